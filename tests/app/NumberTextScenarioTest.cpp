// Numbers given as text: signs, blanks, leading zeros, a "0x" prefix, trailing letters, empty
// texts and numbers too large for an integer, typed into the editors' cells and fields or read
// from the main file, followed to what OK stores, the saved bytes and the next open.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "config/SerialPortTable.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

// The first of lines that begins with start; "" when none does.
std::string LineStartingWith(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& line : lines)
        if (line.compare(0, start.size(), start) == 0)
            return line;
    return {};
}

class NumberTextScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
    }
    void Trigger(int command) { mainwindow::Trigger(t, command); }
    void Open(const std::string& bytes) { mainwindow::Open(t, "in.confqtp", bytes); }
    std::string SaveAs(const std::string& name) { return mainwindow::SaveAs(t, name); }
    bool RunEditor(int command, const std::function<void(QDialog&)>& edit)
    {
        return mainwindow::OkDialog(t, command, edit);
    }
    // Saves, opens what was saved and saves again: the second save holds the same bytes.
    std::string SaveAndReadBack()
    {
        const std::string first = SaveAs("first.confqtp");
        t.files.Answer(t.ProgramPath("first.confqtp"));
        Trigger(F::ID_FILE_OPEN_CONFIG);
        EXPECT_EQ(SaveAs("second.confqtp"), first);
        return first;
    }

    CTestApp t;
};

// Replaces the text of an editable combo box by typing, as a user does.
void TypeInto(QComboBox* box, const QString& text)
{
    ASSERT_TRUE(box);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

struct TypedCell {
    int command;
    const char* grid;
    int row;
    int column;
    const char* typed;
    const char* header;
    const char* written; // the saved line that starts with the same text, or nullptr when OK refuses
};

// Signs, blanks and leading zeros pass the cells' letter-and-digit filters; the value the record
// takes is the text's leading integer, a bound the cell has holds it, and what is saved reads
// back to the same bytes.
TEST_F(NumberTextScenario, SignsBlanksAndLeadingZerosTypedIntoNumberCells)
{
    const char* sources = "[ROUTER_SOURCE_DEFINITIONS_START]";
    const char* outputs = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
    const char* monitor = "[MONITOR_TEXT_DEFINTIONS_START]";
    const char* misc = "[MISC_START]";
    const char* audioOnly = "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]";
    const std::vector<TypedCell> cases = {
        // Level cells: empty and -1 are both "none"; other texts their leading number.
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "+5", sources, "CAM1    ,C1  ,5   ,1   ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "-0", sources, "CAM1    ,C1  ,0   ,1   ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "-1", sources, "CAM1    ,C1  ,    ,1   ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, " 7 ", sources, "CAM1    ,C1  ,7   ,1   ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "007", sources, "CAM1    ,C1  ,7   ,1   ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "0x1F", sources, "CAM1    ,C1  ,1   ,1   ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "12abc", sources, "CAM1    ,C1  ,12  ,1   ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "2147483648", sources, "CAM1    ,C1  ,2147,1   ," },
        { F::ID_ROUTER_OUTPUT_CONFIG, "primaryGrid", 0, 1, "+5", outputs, "PROGRAM ,PGM ,5   ,20  ," },
        { F::ID_ROUTER_OUTPUT_CONFIG, "primaryGrid", 0, 1, "-1", outputs, "PROGRAM ,PGM ,    ,20  ," },
        { F::ID_ROUTER_OUTPUT_CONFIG, "primaryGrid", 0, 1, "99999999999", outputs,
            "PROGRAM ,PGM ,999 ,20  ," },
        // The audio editors' range check takes -1 as a number below 0.
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 3, "-1", audioOnly, nullptr },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 3, "-0", audioOnly, "AUD1    ,A1  ,0   ,2   ," },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 3, "+9", audioOnly, "AUD1    ,A1  ,9   ,2   ," },
        // Column and length take any two characters: no number is 0.
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 3, "+5", monitor, "SYSNAME   ,YES ,   1,   5,  31," },
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 3, "0x1F", monitor, "SYSNAME   ,YES ,   1,   0,  31," },
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 4, " 7", monitor, "SYSNAME   ,YES ,   1,  10,   7," },
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 2, "-", monitor, "SYSNAME   ,YES ,   0,  10,  31," },
        // Parameters are stored as text within the cell's bounds.
        { F::ID_MISC_PARAMETERS, "parameterGrid", 5, 1, "+5", misc, "TRANS_SPEED_FAST:@+5" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 5, 1, "-1", misc, "TRANS_SPEED_FAST:@0" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 5, 1, "007", misc, "TRANS_SPEED_FAST:@007" },
        // The file gives a parameter back without blanks at its ends; it is stored so.
        { F::ID_MISC_PARAMETERS, "parameterGrid", 5, 1, " 7 ", misc, "TRANS_SPEED_FAST:@7" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 13, 1, " 3 ", misc, "STARTUP_CONFIG_MACRO_NUMBER:@3" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 5, 1, "99999999999", misc, "TRANS_SPEED_FAST:@360" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 1, 1, "+5", misc, "AUDIO_DIM_ADJUST:@0" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 1, 1, "-0", misc, "AUDIO_DIM_ADJUST:@-0" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 1, 1, "-99", misc, "AUDIO_DIM_ADJUST:@-45" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 13, 1, "2147483648", misc,
            "STARTUP_CONFIG_MACRO_NUMBER:@214" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 0, 1, "0x1F", misc, "AUDIO_CHANNELS:@01F" },
    };
    for (const TypedCell& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " typed \"" + c.typed + "\"");
        Open(FixtureBytes("config/working/every-section.confqtp"));
        const std::vector<std::string> before = WrittenSectionLines(SaveAs("before.confqtp"), c.header);
        const bool closed = RunEditor(c.command, [&c](QDialog& dialog) {
            auto* grid = dialog.findChild<CZVListCtrl*>(QString::fromLatin1(c.grid));
            ASSERT_TRUE(grid);
            dialogdriver::Type(grid, c.row, c.column, QString::fromLatin1(c.typed));
        });
        EXPECT_EQ(closed, c.written != nullptr);
        const std::vector<std::string> lines = WrittenSectionLines(SaveAndReadBack(), c.header);
        if (!c.written) {
            EXPECT_EQ(lines, before);
            continue;
        }
        const std::string written(c.written);
        const std::string key = written.substr(0, written.find_first_of(",:") + 1);
        bool found = false;
        for (const std::string& line : lines) {
            if (line.compare(0, key.size(), key) == 0) {
                // A record line is compared up to its last given column; a parameter line whole.
                EXPECT_EQ(written.back() == ',' ? line.substr(0, written.size()) : line, written);
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

struct TypedSerial {
    const char* port;
    const char* baud;
    const char* written; // the saved "EAS_STD" line
    bool portFourTaken;
};

// The EAS serial port and its baud rate are the integers of what is typed into their boxes. A
// number too large for an integer names no port and no small baud rate: it neither claims a
// local port nor becomes one of the listed rates.
TEST_F(NumberTextScenario, TypedEASPortAndBaudRateAreTheirTextsIntegers)
{
    const std::string none = "EAS_STD ,        ,        ,        ,        ,        ,        ,        ";
    const std::vector<TypedSerial> cases = {
        { "4", "9600", "EAS_STD ,PORT_04 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE ", true },
        { "+4", "+9600", "EAS_STD ,PORT_04 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE ", true },
        { " 04", "009600", "EAS_STD ,PORT_04 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE ", true },
        { "4abc", "9600baud", "EAS_STD ,PORT_04 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE ",
            true },
        { "4", "4294976896", "EAS_STD ,PORT_04 ,2147483647,8       ,NONE    ,1       ,DISABLE ,DISABLE ",
            true },
        { "0x4", "9600", none.c_str(), false },
        { "", "9600", none.c_str(), false },
        { "4294967300", "9600", none.c_str(), false },
        { "-4294967292", "9600", none.c_str(), false },
        { "-2147483648", "9600", none.c_str(), false },
        { "2147483648", "9600", none.c_str(), false },
    };
    for (const TypedSerial& c : cases) {
        SCOPED_TRACE(std::string("port \"") + c.port + "\" baud \"" + c.baud + "\"");
        Open(FixtureBytes("config/working/every-section.confqtp"));
        EXPECT_TRUE(RunEditor(F::ID_EAS, [&c](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("easSerial"))->click();
            TypeInto(dialog.findChild<QComboBox*>(QStringLiteral("port")), QString::fromLatin1(c.port));
            TypeInto(dialog.findChild<QComboBox*>(QStringLiteral("baudRate")), QString::fromLatin1(c.baud));
        }));
        EXPECT_EQ(t.Doc().m_serialPorts.IsInUse(3) != 0, c.portFourTaken);
        const auto lines
            = WrittenSectionLines(SaveAndReadBack(), "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.written);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

struct EASValueCase {
    const char* line; // the file's line
    const char* control; // the control that shows it
    const char* shown; // its text when the dialog opens
    const char* written; // the saved line after OK
};

// EAS values read from the file as numbers: a number beyond the integers is no macro number
// and no iteration count, whatever its low 32 bits are.
TEST_F(NumberTextScenario, EASNumbersFromTheFileBeyondTheIntegersAreNoneOfTheChoices)
{
    const std::vector<EASValueCase> cases = {
        { "EAS_AUTOMATIC_ACTION:@+2", "audioMacro", "2", "EAS_AUTOMATIC_ACTION:@2" },
        { "EAS_AUTOMATIC_ACTION:@ 03", "audioMacro", "3", "EAS_AUTOMATIC_ACTION:@3" },
        { "EAS_AUTOMATIC_ACTION:@4294967298", "audioMacro", "1", "EAS_AUTOMATIC_ACTION:@1" },
        { "EAS_CRAWL_ITERATION_COUNT:@+7", "iterations", "+7", "EAS_CRAWL_ITERATION_COUNT:@+7" },
        { "EAS_CRAWL_ITERATION_COUNT:@0", "iterations", "", "EAS_CRAWL_ITERATION_COUNT:@" },
        { "EAS_CRAWL_ITERATION_COUNT:@4294967297", "iterations", "", "EAS_CRAWL_ITERATION_COUNT:@" },
    };
    for (const EASValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find(':') + 1);
        const std::string original
            = key == "EAS_AUTOMATIC_ACTION:" ? "EAS_AUTOMATIC_ACTION:@12" : "EAS_CRAWL_ITERATION_COUNT:@4";
        Open(EverySectionWith({ { original, c.line } }));
        QString shown;
        EXPECT_TRUE(RunEditor(F::ID_EAS, [&](QDialog& dialog) {
            QWidget* control = dialog.findChild<QWidget*>(QString::fromLatin1(c.control));
            ASSERT_TRUE(control);
            if (auto* combo = qobject_cast<QComboBox*>(control))
                shown = combo->currentText();
            else if (auto* edit = qobject_cast<QLineEdit*>(control))
                shown = edit->text();
        }));
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(LineStartingWith(WrittenSectionLines(SaveAndReadBack(), "[MISC_START]"), key), c.written);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

struct ReadColumn {
    const char* header;
    const char* line; // the fixture's line
    const char* by; // what the file holds in its place
    const char* written; // the line saved after reading it
};

// Number columns of the main file read as the Parts' conversions read them: a sign, blanks and
// leading zeros are taken, a "0x" prefix is no number (hexadecimal columns excepted), trailing
// letters are dropped, and a number beyond the integers is held at the nearest end. What is
// saved reads back to the same bytes.
TEST_F(NumberTextScenario, NumberColumnsOfTheMainFileReadAsTheirLeadingNumbers)
{
    const std::vector<ReadColumn> columns = {
        // Baud rate, bits and stop bits: "%d" in router serial lines, the integer reader in the
        // lines of the other port owners.
        { "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]",
            "VLM_RQLS       ,PORT_01 ,31250   ,5       ,MARK    ,2       ,ENABLE  ,ENABLE  ",
            "VLM_RQLS       ,PORT_04 ,4294976896,+7,MARK    ,-2  ,ENABLE  ,ENABLE  ",
            "VLM_RQLS       ,PORT_04 ,2147483647,7       ,MARK    ,-2      ,ENABLE  ,ENABLE  " },
        { "[CONTROL_PANEL_TYPE_DEFINITIONS_START]",
            "AVAILABLE_PANEL,PORT_02 ,38400   ,8       ,NONE    ,1       ,DISABLE ,DISABLE ",
            "AVAILABLE_PANEL,PORT_02 ,+9600   ,007     ,NONE    , 02     ,DISABLE ,DISABLE ",
            "AVAILABLE_PANEL,PORT_02 ,9600    ,7       ,NONE    ,2       ,DISABLE ,DISABLE " },
        { "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]",
            "PINDRO 1,PORT_03 ,110     ,6       ,SPACE   ,3       ,DISABLE ,ENABLE  ",
            "PINDRO 1,PORT_03 , +9600 ,006     ,SPACE   ,2147483648,DISABLE ,ENABLE  ",
            "PINDRO 1,PORT_03 ,9600    ,6       ,SPACE   ,2147483647,DISABLE ,ENABLE  " },
        { "[ROUTER_SOURCE_DEFINITIONS_START]",
            "CAM1    ,C1  ,1   ,1   ,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,1 "
            "  ,1   ",
            "CAM1    ,C1  ,+5  , -0 ,0x1F,12ab,-1  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
            ",+01 ,1   ",
            "CAM1    ,C1  ,5   ,0   ,0   ,12  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,1 "
            "  ,1   " },
        { "[GPI_DEFINITIONS_START]", "11  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   ",
            "+11 ,TRANS_CNTRL ,TAKE        ,4294967297  ,LATCH   ",
            "11  ,TRANS_CNTRL ,TAKE        ,2147483647  ,LATCH   " },
        { "[GPI_DEFINITIONS_START]", "12  ,PANEL_MISC  ,MACRO       ,2           ,PULSE   ",
            " 012,PANEL_MISC  ,MACRO       ,-0x2        ,PULSE   ",
            "12  ,PANEL_MISC  ,MACRO       ,0           ,PULSE   " },
        // The keypad's unit is hexadecimal: "0x" is part of the number.
        { "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", "CAM    1,C  1,3", "CAM    1,C  1,0x0A",
            "CAM     ,C   ,A" },
        { "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
            "0000,0001,0002,0003,0004,0005,0006,0020,0009,0015,-001,0003,-001,-001,-001,0012",
            "+000,0001,0x02,0003, 4  ,05ab,-000,0020,0009,0015,-001,0003,-001,-001,-001,9999",
            "0000,0001,0000,0003,0004,0005,0000,0020,0009,0015,-001,0003,-001,-001,-001,9999" },
        { "[MONITOR_TEXT_DEFINTIONS_START]", "SYSNAME   ,YES ,   1,  10,  31,",
            "SYSNAME   ,YES ,  +1, 0x5,  -1,",
            "SYSNAME   ,YES ,   1,   0,  -1,TIMEKEY_FG  ,TIMEKEY_BG  ,NO" },
    };
    std::vector<std::pair<std::string, std::string>> replaced;
    for (const ReadColumn& c : columns)
        replaced.emplace_back(c.line, c.by);
    Open(EverySectionWith(replaced));
    EXPECT_TRUE(t.messages.Texts().empty());
    const std::string saved = SaveAndReadBack();
    for (const ReadColumn& c : columns) {
        SCOPED_TRACE(c.by);
        const auto lines = WrittenSectionLines(saved, c.header);
        const std::string written(c.written);
        const std::string key = written.substr(0, written.find(','));
        bool found = false;
        for (const std::string& line : lines) {
            if (line.compare(0, key.size() + 1, key + ",") == 0 && !found) {
                EXPECT_EQ(line, written);
                found = true;
            }
        }
        EXPECT_TRUE(found);
    }
}

struct ShownParameter {
    const char* line; // the file's line
    int row; // the parameter's row
    const char* shown; // its Value cell when the dialog opens
    const char* written; // the saved line after OK
};

// Parameters read from the file are shown through their integers, with a sign, leading zeros
// or a number beyond the integers, and OK stores what is shown.
TEST_F(NumberTextScenario, ParametersFromTheFileAreShownThroughTheirIntegers)
{
    const std::vector<ShownParameter> cases = {
        { "AUDIO_DIM_ADJUST:@-020", 1, "-20", "AUDIO_DIM_ADJUST:@-20" },
        { "AUDIO_DIM_ADJUST:@-4294967316", 1, "-4294967316", "AUDIO_DIM_ADJUST:@-4294967316" },
        { "VIDEO_MIX_POSITION:@+5", 2, "5", "VIDEO_MIX_POSITION:@5" },
        { "VIDEO_MIX_POSITION:@4294967299", 2, "4294967299", "VIDEO_MIX_POSITION:@4294967299" },
        { "TRANS_SPEED_FAST:@ 0090", 5, "90", "TRANS_SPEED_FAST:@90" },
        { "TRANS_SPEED_FAST:@4294967306", 5, "360", "TRANS_SPEED_FAST:@360" },
        { "TRANS_SPEED_FAST:@-4294967306", 5, "0", "TRANS_SPEED_FAST:@0" },
        { "TRANS_SPEED_FAST:@0x20", 5, "0", "TRANS_SPEED_FAST:@0" },
        { "STARTUP_CONFIG_MACRO_NUMBER:@03", 13, "3", "STARTUP_CONFIG_MACRO_NUMBER:@3" },
        { "STARTUP_CONFIG_MACRO_NUMBER:@4294967297", 13, "", "STARTUP_CONFIG_MACRO_NUMBER:@" },
        { "STARTUP_CONFIG_MACRO_NUMBER:@12abc", 13, "12", "STARTUP_CONFIG_MACRO_NUMBER:@12" },
        { "QT8Z_KEYER_MODE:@02", 15, "KEYERS 4 UP", "QT8Z_KEYER_MODE:@2" },
        { "QT8Z_KEYER_MODE:@+0", 15, "+0", "QT8Z_KEYER_MODE:@+0" },
        { "QT8Z_KEYER_MODE:@4294967298", 15, "KEYERS 2 UP 2 DOWN", "QT8Z_KEYER_MODE:@1" },
    };
    for (const ShownParameter& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find('@') + 1);
        const std::string fixture = FixtureBytes("config/working/every-section.confqtp");
        const size_t at = fixture.find("\n" + key);
        ASSERT_NE(at, std::string::npos);
        const std::string original = fixture.substr(at + 1, fixture.find('\n', at + 1) - at - 1);
        Open(EverySectionWith({ { original, c.line } }));
        QString shown;
        EXPECT_TRUE(RunEditor(F::ID_MISC_PARAMETERS, [&](QDialog& dialog) {
            auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("parameterGrid"));
            ASSERT_TRUE(grid);
            shown = grid->GetItemText(c.row, 1);
        }));
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(LineStartingWith(WrittenSectionLines(SaveAndReadBack(), "[MISC_START]"), key), c.written);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

struct RevisionCase {
    const char* held; // the revision text of the export read first
    const char* now; // the revision text of the export as it is now
    bool current;
};

// Verify Router Configuration compares the two revisions as numbers: a sign, blanks, leading
// zeros and trailing text give the same number; a number beyond the integers, or one in
// hexadecimal, is another revision.
TEST_F(NumberTextScenario, VerifyComparesRevisionTextsAsNumbers)
{
    const RevisionCase cases[] = {
        { "7", " 007", true },
        { "7", "+7", true },
        { "7", "7abc", true },
        { "+07", "7", true },
        { "-0", "0", true },
        { "7", "4294967303", false },
        { "7", "0x7", false },
    };
    auto exportWith = [](const char* revision) {
        return std::string("[DATASTORE]\r\n[RZ_7]\r\nMCR1,127.0.0.1,5580\r\n[REVISION]\r\n") + revision
            + "\r\n[END_INI]\r\n";
    };
    for (const RevisionCase& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " then " + c.now);
        const std::string path = t.WriteProgramFile("export.txt", exportWith(c.held));
        t.app->SetRouterConfigPath(path);
        ASSERT_TRUE(t.app->LoadRouterConfig(path, ""));
        t.WriteProgramFile("export.txt", exportWith(c.now));
        t.messages.Clear();
        Trigger(F::ID_VERIFY_ROUTER_CONFIG);
        EXPECT_EQ(t.messages.Texts(),
            std::vector<std::string> { c.current
                    ? "Your Router Configuration is Current."
                    : "Your Router Configuration is out of date. To update, "
                      "please Reload the Router Configuration from the File Menu." });
    }
}

struct TypedParameter {
    const char* typed;
    const char* written; // the saved statement, or nullptr when OK refuses
};

// A number parameter of a macro statement is written blank-padded and read back trimmed: blanks
// around the number are not kept, and a parameter of blanks only is an empty one, which OK
// refuses as it refuses an empty cell, rather than saving a macro that is refused once read.
TEST_F(NumberTextScenario, MacroNumberParametersWithBlanksReadBackAsTheyWereSaved)
{
    const std::string before = "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,7       ";
    const TypedParameter cases[] = {
        { "   ", nullptr },
        { " 7 ", "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,7       " },
        { "  12", "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,12      " },
        { "+5", "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,+5      " },
        { "0x1F", "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,01      " },
        { "99999999999", "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,99999999" },
    };
    for (const TypedParameter& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        Open(FixtureBytes("config/working/every-section.confqtp"));
        QString status;
        const bool closed = RunEditor(F::ID_EDIT_MACROS, [&](QDialog& dialog) {
            auto* details = dialog.findChild<CZVListCtrl*>(QStringLiteral("macroDetails"));
            ASSERT_TRUE(details);
            dialogdriver::Type(details, 1, 6, QString::fromLatin1(c.typed));
            dialogdriver::Button(dialog, "verifyButton")->click();
            status = dialog.findChild<QWidget*>(QStringLiteral("statusLine"))->property("text").toString();
        });
        EXPECT_EQ(closed, c.written != nullptr);
        EXPECT_EQ(status,
            c.written ? QStringLiteral("Verification completed with no errors.")
                      : QStringLiteral("Error: Field can not be empty."));
        const auto lines = WrittenSectionLines(SaveAndReadBack(), "[MACRO_DEFINTIONS_START]");
        ASSERT_GT(lines.size(), 2u);
        EXPECT_EQ(lines[2], c.written ? c.written : before);
        // What was saved passes the editor's check when it is opened again.
        EXPECT_TRUE(RunEditor(F::ID_EDIT_MACROS, [](QDialog&) {}));
    }
}

struct TypedLevels {
    const char* typed;
    int stored;
    const char* message; // nullptr when the count is taken
};

// Set Levels reads the typed count as a decimal number: a sign, a blank before it and text after
// it are taken; no number, or one outside 1 to 16, keeps the count with its message.
TEST_F(NumberTextScenario, SetLevelsReadsTheTypedCountAsADecimalNumber)
{
    const TypedLevels cases[] = {
        { "+5", 5, nullptr },
        { " 5", 5, nullptr },
        { "5a", 5, nullptr },
        { "08", 8, nullptr },
        { "-0", 4, "Value out of range 1 to 16" },
        { "0x", 4, "Value out of range 1 to 16" },
        { "-1", 4, "Value out of range 1 to 16" },
        { " ", 4, "Invalid value was entered" },
        { "+", 4, "Invalid value was entered" },
    };
    for (const TypedLevels& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        t.Doc().m_nActiveLevels = 4;
        t.messages.Clear();
        dialogdriver::OnNextModal([&c](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_TRUE(dialog);
            TypeInto(
                dialog->findChild<QComboBox*>(QStringLiteral("levelsBox")), QString::fromLatin1(c.typed));
            dialogdriver::Ok(*dialog);
        });
        Trigger(F::ID_SET_LEVELS);
        EXPECT_EQ(t.Doc().m_nActiveLevels, c.stored);
        EXPECT_EQ(t.messages.Texts(),
            c.message ? std::vector<std::string> { c.message } : std::vector<std::string> {});
    }
}

enum class UidOutcome { Synchronised, OwnNames, Removed };

struct SourceUid {
    const char* uid8; // the source line's UID8 column
    UidOutcome outcome;
};

// A source's UID8 names the router database source whose names it carries: a sign, blanks and
// leading zeros name the same source, so its names are taken from the router database; a UID
// above 5000, and -1 with names that differ, make the source one with names of its own (5000);
// a "0x" prefix reads as 0, a source the router database lacks, so the source is removed.
TEST_F(NumberTextScenario, SourceUidTextsNameTheirRouterSourceByNumber)
{
    ASSERT_TRUE(t.LoadSourcesTreeDatabase());
    auto sourceLine = [](const std::string& names, const std::string& uid8) {
        std::string line = names + ",1   ,1   ";
        for (int i = 0; i < 14; ++i)
            line += ",    ";
        return line + "," + uid8 + ",1   ";
    };
    const SourceUid cases[] = {
        { "1   ", UidOutcome::Synchronised },
        { "+1  ", UidOutcome::Synchronised },
        { " 01 ", UidOutcome::Synchronised },
        { "0001", UidOutcome::Synchronised },
        { "-1  ", UidOutcome::OwnNames },
        { "9999", UidOutcome::OwnNames },
        { "0x1 ", UidOutcome::Removed },
    };
    for (const SourceUid& c : cases) {
        SCOPED_TRACE(std::string("UID8 \"") + c.uid8 + "\"");
        Open(ConfigText("[ROUTER_SOURCE_DEFINITIONS_START]\n" + sourceLine("CAM1    ,C1  ", c.uid8) + "\n"));
        EXPECT_TRUE(t.messages.Texts().empty());
        const auto lines = WrittenSectionLines(SaveAndReadBack(), "[ROUTER_SOURCE_DEFINITIONS_START]");
        if (c.outcome == UidOutcome::Removed) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0],
            c.outcome == UidOutcome::Synchronised ? sourceLine("CAM    1,C  1", "1   ")
                                                  : sourceLine("CAM1    ,C1  ", "5000"));
    }
}

struct TypedAudioLevel {
    const char* typed;
    std::vector<std::string> messages; // the verification's list
    const char* written; // the saved line of the second source
};

// An audio level cell of blanks only stores no level, so verification counts no level there; a
// sign alone is level 0, stored and counted alike.
TEST_F(NumberTextScenario, AudioLevelCellsAreVerifiedAsTheyAreStored)
{
    const std::string none
        = std::string(",    ") + ",    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ";
    const std::string first = "AUD1    ,EXT1,0   " + none;
    const std::string used = "EXT1: level 0 is used more than once.";
    const std::vector<TypedAudioLevel> cases = {
        { " ", { "Verification completed with no errors." }, "AUD2    ,EXT1,    ,    ," },
        { "  ", { "Verification completed with no errors." }, "AUD2    ,EXT1,    ,    ," },
        { "+", { used }, "AUD2    ,EXT1,0   ,    ," },
        { "00", { used }, "AUD2    ,EXT1,0   ,    ," },
        { "", { "Verification completed with no errors." }, "AUD2    ,EXT1,    ,    ," },
    };
    for (const TypedAudioLevel& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        Open(ConfigText(
            "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]\n" + first + "\nAUD2    ,EXT1,1   " + none + "\n"));
        std::vector<std::string> shown;
        EXPECT_TRUE(RunEditor(F::ID_AUDIO_ONLY_SOURCES, [&](QDialog& dialog) {
            auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
            ASSERT_TRUE(grid);
            dialogdriver::Type(grid, 1, 3, QString::fromLatin1(c.typed));
            dialogdriver::Button(dialog, "verifyButton")->click();
            griddriver::Flush();
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("messageList"));
            ASSERT_TRUE(list);
            for (int i = 0; i < list->count(); ++i)
                shown.push_back(list->item(i)->text().toStdString());
        }));
        EXPECT_EQ(shown, c.messages);
        const auto lines = WrittenSectionLines(SaveAndReadBack(), "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].substr(0, std::string(c.written).size()), c.written);
    }
}

// The key and processing enables are hexadecimal columns three and four digits wide: a
// negative number read from them keeps the bits its column can hold, so that Save writes a line
// that reads back to the same record instead of one too wide for its column.
TEST_F(NumberTextScenario, NegativeEnablesInHexadecimalColumnsReadBackAfterSave)
{
    const std::vector<ReadColumn> columns = {
        { "[ROUTER_SOURCE_ATTRIBUTES_START]", "CAM1    ,AES ,DOLBY E ,-15,3  ,N  ,000F",
            "CAM1    ,AES ,DOLBY E ,-15,-1 ,N  ,000F", "CAM1    ,AES ,DOLBY E ,-15,FFF,N  ,000F" },
        { "[ROUTER_SOURCE_ATTRIBUTES_START]", "CAM   2 ,EMB ,MONO    ,-48,0  ,N  ,FFFF",
            "CAM   2 ,EMB ,MONO    ,-48,+F ,N  ,-001", "CAM   2 ,EMB ,MONO    ,-48,F  ,N  ,FFFF" },
        { "[ROUTER_SOURCE_ATTRIBUTES_START]", "GHOST   ,AES ,SAP     ,012,F  ,N  ,0001",
            "GHOST   ,AES ,SAP     ,012,-01,N  ,-2", "GHOST   ,AES ,SAP     ,012,FFF,N  ,FFFE" },
        { "[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]", "AUD1    ,AES ,STEREO  ,-06,F  ,N  ,000F",
            "AUD1    ,AES ,STEREO  ,-06,-1 ,N  ,-001", "AUD1    ,AES ,STEREO  ,-06,FFF,N  ,FFFF" },
    };
    std::vector<std::pair<std::string, std::string>> replaced;
    for (const ReadColumn& c : columns)
        replaced.emplace_back(c.line, c.by);
    Open(EverySectionWith(replaced));
    const std::string saved = SaveAndReadBack();
    EXPECT_TRUE(t.messages.Texts().empty());
    for (const ReadColumn& c : columns) {
        SCOPED_TRACE(c.by);
        const auto lines = WrittenSectionLines(saved, c.header);
        const std::string written(c.written);
        EXPECT_NE(std::find(lines.begin(), lines.end(), written), lines.end());
    }
}

struct RangeCase {
    const char* range; // what the WAIT function's VALUE takes, as the macro format file gives it
    const char* typed; // typed into the first statement's Value cell
    const char* value; // the Value the saved statement holds
};

// A macro format range whose ends lie beyond the integers is held at the nearest end, as every
// other number read from a file is, not cut to its low 32 bits: 1:4294967306 is a range too wide
// to list, edited as a number, not the choices 1 to 10.
TEST_F(NumberTextScenario, MacroFormatRangesBeyondTheIntegersAreNotCutToSmallRanges)
{
    const RangeCase cases[] = {
        { "NUMBER,1:10", "12", "10" },
        { "NUMBER, +1:010", "12", "10" },
        { "NUMBER,1:4294967306", "12", "12" },
        { "NUMBER,-4294967295:5", "12", "5" },
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.range);
        std::string format = kSmallMacroFormat;
        const std::string wait = "VALUE=NUMBER,1:10";
        format.replace(format.find(wait), wait.size(), std::string("VALUE=") + c.range);
        t.NextRun();
        t.WriteProgramFile("MacroFmt.txt", format);
        ASSERT_TRUE(t.Start());
        Open(FixtureBytes("config/working/every-section.confqtp"));
        EXPECT_TRUE(RunEditor(F::ID_EDIT_MACROS, [&c](QDialog& dialog) {
            auto* details = dialog.findChild<CZVListCtrl*>(QStringLiteral("macroDetails"));
            ASSERT_TRUE(details);
            dialogdriver::Type(details, 0, 4, QString::fromLatin1(c.typed));
        }));
        const auto lines = WrittenSectionLines(SaveAndReadBack(), "[MACRO_DEFINTIONS_START]");
        ASSERT_GT(lines.size(), 1u);
        EXPECT_EQ(
            lines[1], ascii::Format("1   ,ON  ,CONTROL     ,WAIT        ,%-12s,    ,        ", c.value));
    }
}

} // namespace
