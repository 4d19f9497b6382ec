#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/Scan.h"
#include "config/TextWriter.h"

// Scanning and writing the comma-separated lines of fixed-width fields that most sections
// use, with every field held as text until the record converts it.
namespace fieldscan {

namespace detail {

    template <size_t Offset, size_t N, size_t... I>
    int ScanInto(std::string_view text, const char* format, std::array<std::string, N>& fields,
        std::index_sequence<I...>)
    {
        return ScanText(text, format, &fields[Offset + I]...);
    }

    template <size_t N, size_t... I>
    void PrintFrom(CTextWriter& out, const char* format, const std::array<std::string, N>& fields,
        std::index_sequence<I...>)
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        out.Printf(format, fields[I].c_str()...);
#pragma GCC diagnostic pop
    }

} // namespace detail

// Scans text with a format of N string conversions; returns what the scan returns (the
// number of fields converted, or EOF).
template <size_t N> int Scan(std::string_view text, const char* format, std::array<std::string, N>& fields)
{
    return detail::ScanInto<0>(text, format, fields, std::make_index_sequence<N>());
}

// TRUE when the scan converts all N fields. Lines whose first field may be empty name a
// fallback format for the other N - 1 fields, tried only when the first scan converts nothing
// (the line starts with the comma); the first field then stays empty.
template <size_t N>
bool ScanAll(std::string_view text, const char* format, std::array<std::string, N>& fields,
    const char* fallback = nullptr)
{
    const int converted = Scan(text, format, fields);
    if (converted == int(N))
        return true;
    if (converted > 0 || !fallback)
        return false;
    fields = {};
    return detail::ScanInto<1>(text, fallback, fields, std::make_index_sequence<N - 1>()) == int(N - 1);
}

// Writes the N fields with a format of N "%s" conversions.
template <size_t N> void Print(CTextWriter& out, const char* format, const std::array<std::string, N>& fields)
{
    detail::PrintFrom(out, format, fields, std::make_index_sequence<N>());
}

} // namespace fieldscan
