#include "config/TextWriter.h"

#include <algorithm>
#include <cstdarg>

#include "config/ConfigRecord.h"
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

void CTextWriter::KeepRecordLine(size_t from)
{
    if (from >= m_bytes.size() || !CConfigRecord::IsLineStartMark(m_bytes[from]))
        return;
    const size_t lineEnd = m_bytes.find('\n', from);
    if (lineEnd != m_bytes.size() - 1)
        return;
    // A column that its text fills has no padding blank to give: the line grows by the blank,
    // which a reader trims away as well.
    const size_t columnEnd = std::min(m_bytes.find(',', from), m_bytes.find('\r', from));
    if (columnEnd != std::string::npos && columnEnd != from && m_bytes[columnEnd - 1] == ' ')
        m_bytes.erase(columnEnd - 1, 1);
    m_bytes.insert(from, 1, ' ');
}
