#pragma once

#include <string>
#include <string_view>

// Text helpers for file text. They are ASCII-only on purpose: the files are 8-bit text and a
// byte above 0x7F must never change with the machine's locale.
namespace ascii {

// blank, tab, line feed, vertical tab, form feed, carriage return
constexpr bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsAlpha(char c);
inline char ToUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
inline char ToLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string Upper(std::string_view s);
std::string Lower(std::string_view s);
std::string Trim(std::string_view s); // white space at both ends
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// The same, as views into s.
inline std::string_view TrimLeftView(std::string_view s)
{
    size_t begin = 0;
    while (begin < s.size() && IsSpace(s[begin]))
        ++begin;
    s.remove_prefix(begin);
    return s;
}
inline std::string_view TrimRightView(std::string_view s)
{
    size_t end = s.size();
    while (end > 0 && IsSpace(s[end - 1]))
        --end;
    s.remove_suffix(s.size() - end);
    return s;
}
inline std::string_view TrimView(std::string_view s)
{
    return TrimLeftView(TrimRightView(s));
}
bool EqualsNoCase(std::string_view a, std::string_view b);
// <0, 0 or >0 as a orders before, with or after b, letter case ignored; bytes compare unsigned.
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// The value that C's atoi gives: leading white space, an optional sign, digits up to the first
// non-digit; 0 when no digit follows. Saturates instead of overflowing.
int AtoI(std::string_view s);

// printf into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace ascii
