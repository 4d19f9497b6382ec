/*
 * Takes over once a column line outgrows its fixed buffer, moving the text so far into a string
 * that later pieces extend.
 */
#include "config/ColumnLine.h"

std::string_view CColumnLine::Text() const
{
    return !m_spilled.empty() ? std::string_view(m_spilled) : std::string_view(m_text, m_used);
}

std::string& CColumnLine::StartSpill()
{
    if (m_spilled.empty())
        m_spilled.assign(m_text, m_used);
    return m_spilled;
}

void CColumnLine::Spill(const char* text, size_t length)
{
    StartSpill().append(text, length);
}

void CColumnLine::SpillBlanks(size_t count)
{
    StartSpill().append(count, ' ');
}
