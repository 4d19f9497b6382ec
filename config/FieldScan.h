#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/AsciiText.h"
#include "config/ConfigRecord.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

// Scanning and writing the comma-separated lines of fixed-width fields that most sections
// use, with every field held as text until the record converts it.
namespace fieldscan {

namespace detail {

    template <size_t Offset, class Format, size_t N, size_t... I>
    int ScanInto(std::string_view text, const Format& format, std::array<std::string, N>& fields,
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

// The N fields of one line: text as views into the line, numbers as numbers. When the C library
// scanned the line (a format the plan does not know), the views point into copies that the
// fields hold; the library reads only text that way, so a format with numeric conversions must
// be one the plan knows (the readers' formats all are), and any other converts nothing.
template <size_t N> class CFields {
public:
    std::string_view operator[](size_t i) const { return m_fields[i].text; }
    // Field i as CConfigRecord::ParseText gives it with an empty default: trimmed, without
    // double quotes. Few lines hold a quote, so the line is searched for one once, not each field.
    std::string Text(size_t i) const
    {
        return m_quoted ? CConfigRecord::ParseText(m_fields[i].text, {})
                        : std::string(ascii::TrimView(m_fields[i].text));
    }
    // The number of a %d, %x or %n field.
    int64_t Number(size_t i) const { return m_fields[i].number; }
    const CScanPlan::Field* data() const { return m_fields.data(); }

    // Scans text with a format of N - Offset conversions into the fields from Offset on;
    // returns what the scan returns.
    template <size_t Offset = 0> int Scan(std::string_view text, const CScanFormat& format)
    {
        constexpr size_t count = N - Offset;
        m_quoted = std::memchr(text.data(), '"', text.size()) != nullptr;
        const int converted = ScanFields(text, format, m_fields.data() + Offset, count);
        if (converted != kNoPlan)
            return converted;
        if (!scan_detail::AssignsTextOnly(format.Text()))
            return 0;
        m_copies = std::make_unique<std::array<std::string, N>>();
        const int copied
            = detail::ScanInto<Offset>(text, format, *m_copies, std::make_index_sequence<count>());
        for (size_t i = 0; i < N; ++i)
            m_fields[i].text = (*m_copies)[i];
        return copied;
    }

    // TRUE when the scan converts all N fields. Lines whose first field may be empty name a
    // fallback format for the other N - 1 fields, tried only when the first scan converts
    // nothing (the line starts with the comma); the first field then stays empty.
    bool ScanAll(std::string_view text, const CScanFormat& format, const CScanFormat* fallback = nullptr)
    {
        const int converted = Scan(text, format);
        if (converted == int(N))
            return true;
        if (converted > 0 || !fallback)
            return false;
        m_fields = {};
        m_copies.reset();
        return Scan<1>(text, *fallback) == int(N - 1);
    }

private:
    std::array<CScanPlan::Field, N> m_fields {};
    std::unique_ptr<std::array<std::string, N>> m_copies;
    bool m_quoted = false;
};

// Writes the N fields with a format of N "%s" conversions.
template <size_t N> void Print(CTextWriter& out, const char* format, const std::array<std::string, N>& fields)
{
    detail::PrintFrom(out, format, fields, std::make_index_sequence<N>());
}

} // namespace fieldscan
