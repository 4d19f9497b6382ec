// A main configuration file with one bad line in one section, opened through File Open as an
// engineer meets a damaged file: the line is named with its section, the file's question follows
// once, and whatever the answer every other line of the file stays read, the document is not
// marked modified and Save writes the file as it would be without the bad line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/FileIo.h"
#include "config/KeypadData.h"
#include "config/RelayTable.h"
#include "config/SerialPortTable.h"
#include "config/SystemConfigFile.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/TestApp.h"

namespace {

// A bad line, placed after the first record line of its section (of the video format's
// subsection for the whole-section types), so that good lines stand before and, where the
// section holds more than one, after it.
struct BadLine {
    const char* header;
    const char* subsection; // nullptr for line sections
    std::string line;
    const char* lineEnd = "\r\n";
};

std::string Columns(const std::string& first, int count, const std::string& value)
{
    std::string line = first;
    for (int i = 0; i < count; ++i)
        line += (line.empty() ? "" : ",") + value;
    return line;
}

const std::vector<BadLine>& BadLines()
{
    static const std::vector<BadLine> lines = {
        { "[FLASH_VERSION_DATA_START]", nullptr, "system_name:   @Studio C" }, // lower-case label
        { "[MISC_START]", nullptr, "AUDIO_CHANNEL:@00FF" }, // misspelt keyword
        { "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]", nullptr, Columns("", 15, "0000") },
        // A name one character wider than its column.
        { "[ROUTER_SOURCE_DEFINITIONS_START]", nullptr,
            "CAM2     ,C2  ," + Columns("2   ", 15, "    ") + ",1   ,1   " },
        { "[ROUTER_SOURCE_ATTRIBUTES_START]", nullptr, "VTR1    ,AES ,STEREO  ,000,XYZ,N  ,000F" },
        { "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]", nullptr, "PROGRAM2,PG2 ,0   ,20  " },
        { "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]", nullptr,
            "VLM_RQLS       ,PORT_03 ,9600    ,8       ,EVEN    ,1       ,ENABLE  " },
        { "[CONTROL_PANEL_TYPE_DEFINITIONS_START]", nullptr,
            "AVAILABLE_PANEL,PORT_04 ,38400   ,8       ,NONE    ,3       ,DISABLE ,DISABLE " },
        { "[PANEL_BUTTON_DEFINITIONS_START]", nullptr, "VTR2    ,V2  ,4 ,X" },
        { "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", nullptr, "CAM    2,C  2" },
        // A line of another section.
        { "[AUDIO_SOURCE_MODE_DEFINITIONS_START]", nullptr, "CAM1    ,C1  ,1 ,Y" },
        { "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]", nullptr, "AUD3    A3  ,3 ,Y" }, // no comma
        { "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", nullptr,
            "AUD4    ,A4  ,12345," + Columns("", 15, "    ") },
        { "[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]", nullptr, "AUD2    ,AES ,STEREO  ,-006,F  ,N  ,000F" },
        { "[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]", nullptr, "MON3    ,MN3 ,8   ,9   " },
        { "[AUDIO_MONITOR_MODE_DEFINITIONS_START]", nullptr, " #not a comment" },
        { "[KEY_INPUT_BUTTON_DEFINITIONS_START]", nullptr, "KEY2    ,K2  ,2 " },
        { "[KEY_MARRY_SOURCE_DEFINITIONS_START]", nullptr, "VTR1", "\n" },
        { "[MACHINE_CONTROL_DEFINITIONS_START]", nullptr, "VTR2    ,V2  ,VTR     ,RELAY   " },
        { "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]", nullptr, "PINDRO 1,PORT_04 ,9600    " },
        { "[DEVICE_TALLY_DEFINITONS_START]", nullptr, "CAM2    ,,LATCH   ,3       ,PULSE   ,        " },
        { "[MISC_RELAY_DEFINITONS_START]", nullptr, "LAMP2   ,11      " },
        { "[MONITOR_TEXT_DEFINTIONS_START]", nullptr, "RTR_PVW   ,YES ,   9,   1" },
        { "[EAS_DISPLAY_CONFIG_DEFINITIONS_START]", nullptr, "EAS_CRAWL ,YES ,   8" },
        { "[MACRO_DEFINTIONS_START]", nullptr, "1   ,ON  ,TRANS_CNTRL " },
        // The opto of the line before it.
        { "[GPI_DEFINITIONS_START]", nullptr, "11  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   " },
        { "[DEBUG_CONTROL_START]", nullptr, "general     ,00000001" },
        { "[ROUTER_SOURCE_MACRO_START]", nullptr, "CAM1    ,PGM ,ON  ,1   " },
        { "[ROUTER_SOURCE_INDEX_DORVANTE_START]", nullptr, "CAM2    ,C2  ,3   " },
        { "[LOGFILE_TARGET_DEFINITIONS_START]", nullptr, ",/var/log/other,AUTO" },
        { "[QT730_VIDEO_FORMAT_HD1080I]", "{MISC}", "enabled:       @TRUE" },
        { "[QT730_VIDEO_FORMAT_HD1080I_50]", "{REF_SIGNAL}", "BLACK2  ,BK2 ,1   " },
        { "[QT730_VIDEO_FORMAT_HD720P]", "{LOG_TO_PHY}", Columns("", 15, "-001") },
        { "[QT730_VIDEO_FORMAT_HD720P_50]", "{OUTPUTS}", "PROGRAM ,PGM " },
        { "[QT730_VIDEO_FORMAT_SD525]", "{BUTTON_ASSIGNMENTS}", "CAM   2 ,C  2,2 ,X" },
        { "[QT730_VIDEO_FORMAT_SD625]", "{BUTTON_ASSIGNMENTS}", "VTR2    ,V2  ,13", "\n" },
    };
    return lines;
}

// Every serial port's owner and settings, one line a port.
std::vector<std::string> Ports(const CSerialPortTable& ports)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i)
        lines.push_back(ports.GetOwner(i) + "|" + std::to_string(ports.IsInUse(i)) + "|"
            + ports.GetBaudText(i) + "|" + ports.GetCharLengthText(i) + "|" + ports.GetParityText(i) + "|"
            + ports.GetStopBitsText(i) + "|" + ports.GetXonXoffText(i) + "|" + ports.GetRtsCtsText(i));
    return lines;
}

// Every key's names and unit, one line a key.
std::vector<std::string> Keys(const CKeypadData& keypad)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i)
        lines.push_back(keypad.GetKeyLongName(i) + "|" + keypad.GetKeyShortName(i) + "|"
            + std::to_string(keypad.GetKeyUnit(i)));
    return lines;
}

// text with insert placed after the first record line below header (and subsection).
std::string AfterFirstRecord(const std::string& text, const BadLine& bad, const std::string& insert)
{
    size_t at = text.find("\n" + std::string(bad.header) + "\r\n");
    if (at == std::string::npos)
        return {};
    if (bad.subsection)
        at = text.find("\n" + std::string(bad.subsection) + "\r\n", at);
    if (at == std::string::npos)
        return {};
    at = text.find('\n', at + 1) + 1;
    for (;;) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos)
            return {};
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line != "#\r" && line != "\r")
            break;
    }
    return text.substr(0, at) + insert + text.substr(at);
}

class BadLineScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        ASSERT_EQ(fileio::ReadWhole(DORVANTE_TEST_DATA "/config/full/full.confqtp", m_full),
            fileio::ReadResult::Ok);
        // What the file gives without any bad line, saved.
        Open(t.WriteProgramFile("good.confqtp", m_full));
        ASSERT_TRUE(t.messages.Texts().empty());
        Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
        m_saved = t.ReadProgramFile("good.confqtp");
        m_relays = t.Doc().m_relays;
        m_ports = Ports(t.Doc().m_serialPorts);
        m_keys = Keys(t.Doc().m_keypad);
        ASSERT_FALSE(t.Doc().IsModified());
    }
    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    void Trigger(int command) { Frame().GetAction(command)->trigger(); }
    void Open(const std::string& path)
    {
        t.files.Answer(path);
        Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    }

    CTestApp t;
    std::string m_full;
    std::string m_saved;
    CRelayTable m_relays;
    std::vector<std::string> m_ports;
    std::vector<std::string> m_keys;
};

// Yes keeps what was read; No keeps it too and the open then says the file did not read. A bad
// line inside a video format's subsection is named with the subsection and asks nothing.
TEST_F(BadLineScenario, OneBadLineInASectionLosesOnlyThatLine)
{
    for (const BadLine& bad : BadLines()) {
        for (const int answer : { kAnswerYes, kAnswerNo }) {
            if (bad.subsection && answer == kAnswerNo)
                continue;
            SCOPED_TRACE(std::string(bad.header) + (answer == kAnswerYes ? " Yes" : " No"));
            const std::string text = AfterFirstRecord(m_full, bad, bad.line + bad.lineEnd);
            ASSERT_NE(text, "");
            const std::string path = t.WriteProgramFile("bad.confqtp", text);
            std::vector<std::string> expected = { "Error parsing configuration file.\nSection: "
                + std::string(bad.subsection ? bad.subsection : bad.header) + "\nLine: " + bad.line
                + (bad.lineEnd[0] == '\r' ? "\r" : "") };
            if (!bad.subsection)
                expected.push_back("An error occurred while reading " + path + ".\nDo you want to continue?");
            if (answer == kAnswerNo)
                expected.push_back("Could not open or could not understand configuration input file " + path);

            t.messages.Clear();
            t.messages.m_answers.clear();
            t.messages.Answer(kAnswerOk);
            if (!bad.subsection)
                t.messages.Answer(answer);
            Open(path);
            EXPECT_EQ(t.messages.Texts(), expected);
            std::vector<int> styles;
            for (const auto& shown : t.messages.m_shown)
                styles.push_back(shown.style);
            std::vector<int> expectedStyles = { kMsgOk };
            if (!bad.subsection)
                expectedStyles.push_back(kMsgYesNo);
            if (answer == kAnswerNo)
                expectedStyles.push_back(kMsgOk);
            EXPECT_EQ(styles, expectedStyles);
            EXPECT_FALSE(t.Doc().IsModified());
            EXPECT_TRUE(t.Doc().m_relays.IsEqual(m_relays)) << "a rejected line claims nothing";
            EXPECT_EQ(Ports(t.Doc().m_serialPorts), m_ports);
            EXPECT_EQ(Keys(t.Doc().m_keypad), m_keys);

            t.messages.Clear();
            Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
            EXPECT_TRUE(t.messages.Texts().empty());
            EXPECT_EQ(t.ReadProgramFile("bad.confqtp"), m_saved);
        }
    }
}

// Lines that are no records are passed over in every section without a word: a comment, empty
// lines, a line of blanks and a tab, and a version line.
TEST_F(BadLineScenario, LinesThatAreNoRecordsAreSkippedSilently)
{
    for (const BadLine& section : BadLines()) {
        SCOPED_TRACE(section.header);
        const std::string text
            = AfterFirstRecord(m_full, section, "# a comment\r\n\r\n  \t \r\n\r\nVersion_0\r\n");
        ASSERT_NE(text, "");
        t.messages.Clear();
        Open(t.WriteProgramFile("quiet.confqtp", text));
        EXPECT_TRUE(t.messages.Texts().empty());
        Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
        EXPECT_EQ(t.ReadProgramFile("quiet.confqtp"), m_saved);
    }
}

// A bad line of a megabyte (a section whose line ends were lost, say) is named with its section
// and quoted only as far as a line of the file may run, so that the box fits the screen; the
// question follows, and Yes keeps every other line as a short bad line would.
TEST_F(BadLineScenario, BadLineOfAMegabyteIsQuotedByItsBeginning)
{
    const BadLine bad = { "[ROUTER_SOURCE_DEFINITIONS_START]", nullptr, std::string(1 << 20, 'C') };
    const std::string path
        = t.WriteProgramFile("long.confqtp", AfterFirstRecord(m_full, bad, bad.line + "\r\n"));
    t.messages.Clear();
    Open(path);
    const std::vector<std::string> expected = { "Error parsing configuration file.\nSection: "
            + std::string(bad.header) + "\nLine: " + bad.line.substr(0, 999),
        "An error occurred while reading " + path + ".\nDo you want to continue?" };
    const std::vector<std::string> texts = t.messages.Texts();
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(texts[0].size(), expected[0].size()); // before a megabyte is printed
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(t.Doc().m_relays.IsEqual(m_relays));
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    EXPECT_EQ(t.ReadProgramFile("long.confqtp"), m_saved);
}

} // namespace
