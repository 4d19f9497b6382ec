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

    // text as "%s" writes a text of that length (line feeds translated): for lines built
    // beforehand (CColumnLine).
    void Put(std::string_view text);
    // Makes room for at least bytes in all, so that writing a file of about that size does not
    // move what was written already.
    void Reserve(size_t bytes) { m_bytes.reserve(bytes); }

    const std::string& Bytes() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};
