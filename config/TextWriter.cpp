#include "config/TextWriter.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "config/FormatPlan.h"
#include "config/PlanCache.h"

void CTextWriter::Printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    if (const CFormatPlan* plan = CPlanCache<CFormatPlan>::For(fmt)) {
        plan->Run(m_bytes, args, true);
        va_end(args);
        return;
    }
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n > 0) {
        std::vector<char> buf(size_t(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), fmt, args);
        Write(std::string(buf.data(), size_t(n)));
    }
    va_end(args);
}

void CTextWriter::Put(std::string_view text)
{
    if (text.find('\n') == std::string_view::npos)
        m_bytes.append(text);
    else
        Write(std::string(text));
}

void CTextWriter::PutLeft(const char* text, int width)
{
    const size_t length = std::strlen(text);
    if (std::memchr(text, '\n', length))
        Write(std::string(text, length));
    else
        m_bytes.append(text, length);
    if (width > 0 && length < size_t(width))
        m_bytes.append(size_t(width) - length, ' ');
}

void CTextWriter::PutLeft(int value, int width)
{
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const long length = end - digits;
    m_bytes.append(digits, size_t(length));
    if (length < width)
        m_bytes.append(size_t(width - length), ' ');
}

void CTextWriter::Write(const std::string& text)
{
    m_bytes.reserve(m_bytes.size() + text.size() + 8);
    for (char c : text) {
        if (c == '\n')
            m_bytes += '\r';
        m_bytes += c;
    }
}
