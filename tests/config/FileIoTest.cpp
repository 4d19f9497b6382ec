#include "config/FileIo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FileIoTest, ADirectoryIsNoFileToRead)
{
    char dir[] = "/tmp/fileio-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    std::string bytes = "kept";
    EXPECT_EQ(fileio::ReadWhole(dir, bytes), fileio::ReadResult::CannotOpen);
    EXPECT_EQ(bytes, "kept");
    ::rmdir(dir);
}

} // namespace
