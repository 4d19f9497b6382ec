// The program started with a macro format file and a settings file of any content beside it:
// the readers' own seeds and the small files that once gave a statement back otherwise than the
// macro editor offered it, each driven through every dialog that uses what they hold, a save and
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

// Macro format files that offer what a statement line cannot carry back: an action that reads
// back as the macro's description, and numbers held up to a lowest one wider than the column.
TEST(HostileFormatScenario, AMacroFormatOfferingWhatTheFileCannotHoldOffersItNot)
{
    for (const char* name : { "desc_action.txt", "wide_range_minimum.txt" }) {
        SCOPED_TRACE(name);
        hostilepass::Run(
            { .macroFormat = Bytes(std::filesystem::path(DORVANTE_TEST_DATA) / "macrofmt" / "hostile" / name),
                .settings = {},
                .routerExport = {} });
    }
}
