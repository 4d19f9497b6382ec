#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// One line of fixed-width columns, built column by column byte for byte as printf builds it
// with "%-<width>s" and "%-<width>d", and handed to the writer in one piece. Lines of many
// short columns are built without touching the heap; a longer line moves to a string.
class CColumnLine {
public:
    CColumnLine() = default;
    CColumnLine(const CColumnLine&) = delete;
    CColumnLine& operator=(const CColumnLine&) = delete;

    void Put(char c)
    {
        if (m_spilled.empty() && m_used < sizeof m_text)
            m_text[m_used++] = c;
        else
            Spill(&c, 1);
    }
    // text left-justified in width, blanks after, never cut; a C string: it ends at its first
    // NUL, as "%s" reads it.
    void Left(const char* text, int width)
    {
        const size_t length = std::strlen(text);
        Append(text, length);
        if (width > 0 && length < size_t(width))
            Pad(size_t(width) - length);
    }
    // value left-justified in width.
    void Left(int value, int width)
    {
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
        *end = '\0';
        Left(digits, width);
    }

    std::string_view Text() const;

private:
    void Append(const char* text, size_t length)
    {
        if (!m_spilled.empty() || length > sizeof m_text - m_used)
            return Spill(text, length);
        std::memcpy(m_text + m_used, text, length);
        m_used += length;
    }
    void Pad(size_t count)
    {
        if (!m_spilled.empty() || count > sizeof m_text - m_used)
            return SpillBlanks(count);
        std::memset(m_text + m_used, ' ', count);
        m_used += count;
    }
    // The line goes on in m_spilled.
    void Spill(const char* text, size_t length);
    void SpillBlanks(size_t count);
    // m_spilled, holding the line so far.
    std::string& StartSpill();

    char m_text[256];
    size_t m_used = 0;
    // The whole line once it has outgrown m_text (never empty then).
    std::string m_spilled;
};
