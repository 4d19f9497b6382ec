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

void CTextWriter::Put(std::string_view text)
{
    for (size_t lineFeed; (lineFeed = text.find('\n')) != std::string_view::npos;) {
        m_bytes.append(text.substr(0, lineFeed));
        m_bytes.append("\r\n");
        text.remove_prefix(lineFeed + 1);
    }
    m_bytes.append(text);
}

void CTextWriter::Write(const std::string& text)
{
    Put(text);
}
