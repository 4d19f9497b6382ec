#pragma once

#include <gtest/gtest.h>

#include <string>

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
