#include "config/AsciiText.h"

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "config/FormatPlan.h"

namespace ascii {

bool IsAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Upper(std::string_view s)
{
    std::string r(s);
    // Eight characters at a time: the high bit of each byte that holds 'a' to 'z' (a byte of
    // its low seven bits plus 0x1F reaches 0x80 from 'a' on, plus 0x05 from past 'z' on, and
    // a byte above 0x7F is no letter), moved down to 0x20 and cleared from the letter.
    const uint64_t high = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= r.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, r.data() + i, 8);
        const uint64_t low = word & ~high;
        const uint64_t lower = (low + 0x1F1F1F1F1F1F1F1Full) & ~(low + 0x0505050505050505ull) & ~word & high;
        word ^= lower >> 2;
        std::memcpy(r.data() + i, &word, 8);
    }
    for (; i < r.size(); ++i)
        r[i] = ToUpper(r[i]);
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
