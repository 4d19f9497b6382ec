#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/TextWriter.h"

// One line of a section as a record reads it: whether it is accepted, what the record holds
// afterwards and the bytes it writes back (written: null means the line itself, without its
// carriage return).
template <class R> struct LineCase {
    LineCase(std::string line_, bool accepted_ = true, const char* written_ = nullptr,
        std::function<void(const R&)> stored_ = {})
        : line(std::move(line_))
        , accepted(accepted_)
        , written(written_)
        , stored(std::move(stored_))
    {
    }

    std::string line;
    bool accepted;
    const char* written;
    std::function<void(const R&)> stored;
};

// The record that one line gives (read as its section's reader reads it), or null when the
// record rejects the line.
template <class R> std::unique_ptr<R> ParsedRecord(const std::string& line)
{
    auto record = std::make_unique<R>();
    if (record->ParseLine(line, 0, 0) != 1)
        return nullptr;
    return record;
}

// The bytes a record writes as its line or lines.
template <class R> std::string WrittenRecord(R& record)
{
    CTextWriter out;
    record.WriteRecord(out);
    return out.Take();
}

template <class R> void RunLineCases(const std::vector<LineCase<R>>& cases, int recordIndex = 0)
{
    for (const auto& c : cases) {
        SCOPED_TRACE("line: [" + c.line + "]");
        R record;
        const int result = record.ParseLine(c.line, recordIndex, 0);
        EXPECT_EQ(result == 1, c.accepted);
        if (result != 1 || !c.accepted)
            continue;
        if (c.stored)
            c.stored(record);
        std::string expected = c.written ? c.written : c.line;
        if (!expected.empty() && expected.back() == '\r')
            expected.pop_back();
        EXPECT_EQ(WrittenRecord(record), expected + "\r\n");
    }
}

// The short form of a table: a line as the file holds it and the line that the record read from
// it writes back ("" when the line must be rejected). Each line is read with the carriage
// return that the files the system writes put before its line feed.
struct LineText {
    std::string line;
    std::string written;
};

template <class R> void ExpectLineCases(const std::vector<LineText>& cases)
{
    std::vector<LineCase<R>> full;
    for (const LineText& c : cases)
        full.emplace_back(c.line + "\r", !c.written.empty(), c.written.c_str());
    RunLineCases(full);
}

// A text padded with blanks to width.
inline std::string Pad(std::string text, size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// Sixteen level columns, each padded to four and followed by a comma except the last; the
// given values by level index, the others blank.
inline std::string LevelColumns(std::vector<std::pair<int, std::string>> values = {})
{
    std::string texts[16];
    for (const auto& [i, text] : values)
        texts[i] = text;
    std::string columns;
    for (int i = 0; i < 16; ++i)
        columns += Pad(texts[i], 4) + (i < 15 ? "," : "");
    return columns;
}
