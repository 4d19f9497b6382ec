#pragma once

#include <cstddef>
#include <string>

// A reading position in a text, with the steps of scanf-style reading that a stream reader
// needs when it scans piece by piece and moves back to a remembered position: skipping white
// space, reading a run of characters of a set, and matching one literal character. A step that
// fails consumes nothing, as a failed scanf conversion leaves the stream where it stood.
class CTextCursor {
public:
    explicit CTextCursor(std::string text)
        : m_text(std::move(text))
    {
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }
    size_t Position() const { return m_pos; }
    void Seek(size_t pos) { m_pos = pos < m_text.size() ? pos : m_text.size(); }

    // A blank in a scanf format: skips any amount of white space, none included.
    void SkipSpace();
    // Skips every character up to the first of stop (or the end).
    void SkipUntil(char stop);
    // "%[...]": reads one or more characters for which inSet holds into out (which may be null
    // for "%*[...]"); false, and nothing read, when the first character is not in the set.
    template <class InSet> bool ReadRun(InSet inSet, std::string* out)
    {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && inSet(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start)
            return false;
        if (out)
            out->assign(m_text, start, m_pos - start);
        return true;
    }
    // Reads up to, not including, the first character of stops; at least one character.
    bool ReadRunExcept(const char* stops, std::string* out);
    // A literal character of a format: consumed when it is the next one.
    bool Match(char c);

private:
    std::string m_text;
    size_t m_pos = 0;
};
