#include "config/TextWriter.h"

#include <cstdarg>
#include <cstdio>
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

void CTextWriter::Write(const std::string& text)
{
    m_bytes.reserve(m_bytes.size() + text.size() + 8);
    for (char c : text) {
        if (c == '\n')
            m_bytes += '\r';
        m_bytes += c;
    }
}
