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

// A text that a read gives at the start of a record line, from inside quotes or after blanks,
// may begin with "#", "[" or "{". Written as it stands, the line would be a comment or the end
// of the section on the next read: the record, and with "[" or "{" every record after it, would
// be lost. The line is written with a blank before the text instead of one of its column's
// padding blanks, and reads back to the same records.
TEST_F(FileRoundTrip, TextsBeginningWithACommentOrHeaderMarkReadBackAfterASave)
{
    std::string levels; // L2 to L16, none set
    for (int level = 2; level <= 16; ++level)
        levels += ",    ";
    struct Case {
        std::string header;
        std::string line; // as read, followed by an ordinary line
        std::string written;
        std::string next; // the ordinary line, as read and as written
    };
    const Case cases[] = {
        { "[MISC_RELAY_DEFINITONS_START]", "\"#FAN\"  ,4       ,LATCH   ,        ,        ,        ",
            " #FAN   ,4       ,LATCH   ,        ,        ,        ",
            "LAMP    ,8       ,PULSE   ,        ,        ,        " },
        { "[ROUTER_SOURCE_DEFINITIONS_START]", "  [CAM1 ,C1  ,12  " + levels + ",12  ,12  ",
            " [CAM1  ,C1  ,12  " + levels + ",12  ,12  ", "VTR1    ,V1  ,13  " + levels + ",13  ,13  " },
        { "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", "\"{AES1\",PGM ,5   " + levels,
            " {AES1  ,PGM ,5   " + levels, "AES3    ,PST ,6   " + levels },
        { "[KEY_INPUT_BUTTON_DEFINITIONS_START]", "\"#K1\"   ,    ,00,N", " #K1    ,    ,00,N",
            "K2      ,    ,01,N" },
        // A column that the text fills has no padding blank to give: the line grows by the blank.
        { "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]",
            "\"[ROUTER_TYPE_LONG\",PORT_02,9600,8,NONE,1,DISABLE,ENABLE",
            " [ROUTER_TYPE_LONG,PORT_02 ,9600    ,8       ,NONE    ,1       ,DISABLE ,ENABLE  ",
            "VLM_RQLS       ,        ,        ,        ,        ,        ,        ,        " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const std::string written = ReadAndWrite(ConfigText(c.header + "\n" + c.line + "\n" + c.next + "\n"));
        const std::vector<std::string> lines = WrittenSectionLines(written, c.header);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.written);
        EXPECT_EQ(lines[1], c.next);
        EXPECT_EQ(ReadAndWrite(written), written) << "read back to the same records";
        EXPECT_TRUE(ctx.messages.m_shown.empty());
    }
}
