#include "config/TextWriter.h"

#include <cstdarg>

#include "config/FormatPlan.h"

void CTextWriter::Printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    AppendFormatV(m_bytes, fmt, args, true);
    va_end(args);
}

void CTextWriter::Put(std::string_view text)
{
    AppendText(m_bytes, text, true);
}
