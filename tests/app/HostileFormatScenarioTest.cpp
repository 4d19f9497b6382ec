// The program started with a macro format file and a settings file of any content beside it:
// the readers' own seeds, each driven through every dialog that uses what they hold, a save and
// an open again, the exit and the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/HostileFormatPass.h"
#include "config/FileIo.h"
#include "support/core/SmallMacroFormat.h"

namespace {

std::string Bytes(const std::filesystem::path& path)
{
    std::string bytes;
    EXPECT_EQ(fileio::ReadWhole(path.string(), bytes), fileio::ReadResult::Ok) << path;
    return bytes;
}

std::filesystem::path Seeds(const char* target)
{
    return std::filesystem::path(DORVANTE_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / target;
}

} // namespace

TEST(HostileFormatScenario, EachMacroFormatSeedHoldsThroughEveryDialogAndTheNextRun)
{
    for (const auto& entry : std::filesystem::directory_iterator(Seeds("fuzz_macro_format"))) {
        SCOPED_TRACE(entry.path().filename().string());
        hostilepass::Run({ .macroFormat = Bytes(entry.path()), .settings = {}, .routerExport = {} });
    }
}

TEST(HostileFormatScenario, EachSettingsSeedHoldsThroughEveryDialogAndTheNextRun)
{
    for (const auto& entry : std::filesystem::directory_iterator(Seeds("fuzz_ini_file"))) {
        SCOPED_TRACE(entry.path().filename().string());
        hostilepass::Run(
            { .macroFormat = kSmallMacroFormat, .settings = Bytes(entry.path()), .routerExport = {} });
    }
}
