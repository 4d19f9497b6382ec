#include <gtest/gtest.h>

#include "config/RelayTable.h"
#include "support/core/ByteMutations.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/Fixture.h"
#include "support/core/ScriptedMessages.h"

namespace {

// Reads and writes whole main files with the document's relay and serial port tables, as the
// program does.
class FileRoundTrip : public ::testing::Test {
protected:
    std::string ReadAndWrite(const std::string& bytes)
    {
        CSystemConfigFile config;
        EXPECT_TRUE(ParseConfig(config, bytes));
        return WrittenConfig(config);
    }

    CTestContext ctx;
    CDocumentTables tables { ctx.context };
};

// The block of a written file that section header opens: the header block, the record lines
// and the blank line that closes it.
std::string SectionBlock(const std::string& file, const std::string& header)
{
    const size_t start = file.find("#\r\n" + header + "\r\n");
    if (start == std::string::npos)
        return {};
    const size_t next = file.find("\r\n#\r\n[", start);
    const size_t end
        = next != std::string::npos ? next + 2 : file.find("\r\n" + CSystemConfigFile::kEndTag, start);
    return file.substr(start, end - start);
}

std::string WrittenSection(CConfigTable& table)
{
    CTextWriter out;
    table.WriteSection(out);
    return out.Take();
}

// Compares what config writes with a written file, section by section; a table without a
// header of its own is left out.
void ExpectSectionsAsIn(CSystemConfigFile& config, const std::string& file)
{
    for (int id : CSystemConfigFile::kWriteOrder) {
        CSystemConfigTable& table = config.GetTable(id);
        if (table.GetSectionHeader().empty())
            continue;
        EXPECT_EQ(WrittenSection(table), SectionBlock(file, ConfigSectionHeader(id)))
            << ConfigSectionHeader(id);
    }
}

} // namespace

TEST_F(FileRoundTrip, DefaultConfiguration)
{
    CSystemConfigFile config;
    config.SetDefaults();
    const std::string written = WrittenConfig(config);
    ExpectSectionsAsIn(config, FixtureBytes("config/full/default.confqtp"));
    EXPECT_EQ(ReadAndWrite(written), written);
    EXPECT_TRUE(ctx.messages.Texts().empty());
}

// The written file differs from the one read only where the format loses or refreshes data on
// purpose: the file date is the date of writing, the source index section is gone and the
// log-file target section keeps only its header.
TEST_F(FileRoundTrip, FileFillingEverySection)
{
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config, FixtureBytes("config/full/full.confqtp")));
    EXPECT_TRUE(ctx.messages.Texts().empty());
    EXPECT_EQ(tables.relays.GetHardwareType(), CRelayTable::kTypeEightEither);

    const std::string expected = FixtureBytes("config/full/full.written.confqtp");
    const std::string written = WrittenConfig(config);
    EXPECT_EQ(written.substr(0, written.find("#\r\n[")), expected.substr(0, expected.find("#\r\n[")));
    ExpectSectionsAsIn(config, expected);
    EXPECT_EQ(ReadAndWrite(written), written);
    EXPECT_TRUE(ctx.messages.Texts().empty());
}

// Whatever the bytes, reading the complete main file neither crashes nor reads outside the
// text, and what it read can be written.
TEST_F(FileRoundTrip, TruncationsAndByteChangesOfTheFullFile)
{
    // A prime stride moves the changed position through every column of the fixed-width lines.
    ForEachMutation(
        FixtureBytes("config/full/full.confqtp"),
        [this](const std::string& bytes) {
            tables.ports.ResetAll();
            CSystemConfigFile config;
            ParseConfig(config, bytes);
            WrittenConfig(config);
            ctx.messages.Clear();
        },
        199);
}
