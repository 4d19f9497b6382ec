#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/FileIo.h"

// The bytes of a fixture under tests/data.
inline std::string FixtureBytes(const std::string& relativePath)
{
    std::string bytes;
    EXPECT_EQ(fileio::ReadWhole(std::string(DORVANTE_TEST_DATA) + "/" + relativePath, bytes),
        fileio::ReadResult::Ok)
        << relativePath;
    return bytes;
}

// The file that fills every section (config/working/every-section.confqtp), with some of its
// lines replaced: each pair is a line's text and what stands there instead.
inline std::string EverySectionWith(const std::vector<std::pair<std::string, std::string>>& replaced)
{
    std::string bytes = FixtureBytes("config/working/every-section.confqtp");
    for (const auto& [line, by] : replaced) {
        const size_t at = bytes.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos)
            bytes.replace(at, line.size(), by);
    }
    return bytes;
}

// The first line where two texts differ, from each ("[a's line] against [b's line]"); empty when
// the texts are the same.
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    if (a == b)
        return {};
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const size_t start = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    const auto lineAt
        = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    return "[" + lineAt(a) + "] against [" + lineAt(b) + "]";
}
