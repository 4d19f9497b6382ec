#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/TextWriter.h"

// One case of a section's line table: a line as the file holds it and the line that the
// record read from it writes back ("" when the line must be rejected).
struct LineCase {
    std::string line;
    std::string written;
};

// Reads line into a fresh record of type R and writes it back without the line end; "" when
// the record rejects the line.
template <class R>
std::string ReadAndWrite(const std::string& line, R* record = nullptr)
{
    R local;
    R& r = record ? *record : local;
    if (r.ParseLine(line, 0, 0) != 1)
        return {};
    CTextWriter out;
    r.WriteRecord(out);
    std::string written = out.Take();
    if (written.size() >= 2 && written.compare(written.size() - 2, 2, "\r\n") == 0)
        written.resize(written.size() - 2);
    return written;
}

// Runs every case of a table against record type R, each line ending in a CR as in the files
// the system writes.
template <class R>
void ExpectLineCases(const std::vector<LineCase>& cases)
{
    for (const LineCase& c : cases) {
        EXPECT_EQ(ReadAndWrite<R>(c.line + "\r"), c.written) << "line: " << c.line;
    }
}
