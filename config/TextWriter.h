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
    // The record line written from byte from on, when it begins with "#" (a reader would take
    // it for a comment) or "[" or "{" (the end of its section), begins with a blank instead of
    // ending its first column (up to the first comma) with one: the column keeps its width, and
    // a reader, which trims the text, gets it back unchanged. A column that its text fills has no
    // padding blank to give; the line begins with a blank all the same, one character longer.
    // What a record writes on more than one line stays as written.
    void KeepRecordLine(size_t from);
    // Makes room for at least bytes in all, so that writing a file of about that size does not
    // move what was written already.
    void Reserve(size_t bytes) { m_bytes.reserve(bytes); }

    const std::string& Bytes() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};
