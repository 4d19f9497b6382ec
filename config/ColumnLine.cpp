#include "config/ColumnLine.h"

std::string_view CColumnLine::Text() const
{
    return !m_spilled.empty() ? std::string_view(m_spilled) : std::string_view(m_text, m_used);
}

void CColumnLine::Spill(const char* text, size_t length)
{
    if (m_spilled.empty())
        m_spilled.assign(m_text, m_used);
    m_spilled.append(text, length);
}

void CColumnLine::SpillBlanks(size_t count)
{
    if (m_spilled.empty())
        m_spilled.assign(m_text, m_used);
    m_spilled.append(count, ' ');
}
