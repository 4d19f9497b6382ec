#include "config/TextCursor.h"

#include <cstring>

#include "config/AsciiText.h"

void CTextCursor::SkipSpace()
{
    while (m_pos < m_text.size() && ascii::IsSpace(m_text[m_pos]))
        ++m_pos;
}

void CTextCursor::SkipUntil(char stop)
{
    while (m_pos < m_text.size() && m_text[m_pos] != stop)
        ++m_pos;
}

bool CTextCursor::ReadRunExcept(const char* stops, std::string* out)
{
    // strchr would also match the terminating zero; a zero byte in the text is an ordinary
    // character here.
    return ReadRun([stops](char c) { return c == '\0' || std::strchr(stops, c) == nullptr; }, out);
}

bool CTextCursor::Match(char c)
{
    if (m_pos >= m_text.size() || m_text[m_pos] != c)
        return false;
    ++m_pos;
    return true;
}
