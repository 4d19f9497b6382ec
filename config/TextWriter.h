#pragma once

#include <string>
#include <string_view>

// The one sink through which every text file is written. Records format their lines with
// printf format strings in which each line ends in "\n"; the writer stores every line feed as
// a carriage return and a line feed, the form in which configuration files are kept and
// exchanged with the target.
class CTextWriter {
public:
    void Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Write(const std::string& text);

    // The pieces of a fixed-width line written one by one, byte for byte as Printf writes them
    // with the same conversion, and quicker for lines of many columns:
    // a literal character (a line feed is translated as in a format) ...
    void Put(char c)
    {
        if (c == '\n')
            m_bytes += '\r';
        m_bytes += c;
    }
    // ... text as "%s" writes a text of that length (line feeds translated) ...
    void Put(std::string_view text);
    // ... as "%-<width>s" writes it: left-justified, blanks after, never cut ...
    void PutLeft(const char* text, int width);
    // ... and value as "%-<width>d" writes it.
    void PutLeft(int value, int width);
    // Makes room for at least bytes in all, so that writing a file of about that size does not
    // move what was written already.
    void Reserve(size_t bytes) { m_bytes.reserve(bytes); }

    const std::string& Bytes() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};
