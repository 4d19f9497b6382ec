#include "config/AsciiText.h"

#include <climits>
#include <cstdarg>

#include "config/FormatPlan.h"

namespace ascii {

bool IsAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsXDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string Upper(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = ToUpper(c);
    return r;
}

std::string Lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = ToLower(c);
    return r;
}

std::string TrimLeft(std::string_view s)
{
    return std::string(TrimLeftView(s));
}

std::string TrimRight(std::string_view s)
{
    return std::string(TrimRightView(s));
}

std::string Trim(std::string_view s)
{
    return std::string(TrimView(s));
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(ToLower(a[i]));
        const auto y = static_cast<unsigned char>(ToLower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : b.size() < a.size() ? 1 : 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToUpper(a[i]) != ToUpper(b[i]))
            return false;
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int AtoI(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > (long long)INT_MAX + 1)
            value = (long long)INT_MAX + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return int(value);
}

std::string Format(const char* fmt, ...)
{
    std::string out;
    va_list args;
    va_start(args, fmt);
    AppendFormatV(out, fmt, args, false);
    va_end(args);
    return out;
}

} // namespace ascii
