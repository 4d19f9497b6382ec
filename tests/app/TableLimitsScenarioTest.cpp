// Every table at its limits, from the file through the editors to the saved bytes and back:
// the largest configuration each editor shows in full is opened, every editor is opened and
// closed with OK, and the file saved; after that first save, opening and saving again through
// every editor gives the same bytes. A file with one row more than an editor shows keeps that
// row until the editor's OK rebuilds its table from the rows it shows.
#include <QComboBox>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "config/RelayTable.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/TextBoundary.h"
#include "support/core/ConfigText.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

std::string Section(const char* header, const std::vector<std::string>& lines)
{
    std::string text = std::string(header) + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text + "\n";
}

template <class Make> std::vector<std::string> Lines(int count, Make make)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(make(i));
    return lines;
}

// Sixteen level columns from value on; value -1 gives the widest numbers the columns hold.
std::string Levels(int value)
{
    std::string columns;
    for (int i = 0; i < 16; ++i)
        columns += value < 0 ? (i % 2 ? ",-999" : ",9999") : ascii::Format(",%-4d", value + i);
    return columns;
}

// Sixteen audio levels, each within the audio editors' range 0 to 15.
std::string AudioLevels(int value)
{
    std::string columns;
    for (int i = 0; i < 16; ++i)
        columns += ascii::Format(",%-4d", (value + i) % 16);
    return columns;
}

std::string SourceName(int i)
{
    return ascii::Format("SRC%5d", i);
}

// Row counts of the editors that show a fixed number of rows, and one more when extra is 1.
struct Counts {
    int panelButtons = 30;
    int keyInputButtons = 4;
    int audioOnlyButtons = 4;
    int keyMarry = 25;
    int keypad = 16;
    int sourceMacros = 128;
    int miscRelays = 32;
    int gpi = 8;
    int monitorTexts = 7;
    int sourceModes = 4;
    int monitorModes = 4;
};

Counts Plus(int extra)
{
    Counts c;
    c.panelButtons += extra;
    c.keyInputButtons += extra;
    c.audioOnlyButtons += extra;
    c.keyMarry += extra;
    c.keypad += extra;
    c.sourceMacros += extra;
    c.miscRelays += extra;
    c.gpi += extra;
    c.monitorTexts += extra;
    c.sourceModes += extra;
    c.monitorModes += extra;
    return c;
}

const int kSources = 300;

std::string LargestFile(const Counts& c)
{
    std::string s;
    s += Section("[ROUTER_SOURCE_DEFINITIONS_START]", Lines(kSources, [](int i) {
        return SourceName(i) + ascii::Format(",S%3d", i) + Levels(i == 0 ? -1 : i)
            + ascii::Format(",%-4d,%-4d", i == 1 ? 5000 : i, i == 1 ? 5000 : i);
    }));
    auto attributes
        = Lines(kSources, [](int i) { return SourceName(i) + ",AES ,STEREO  ,-12,F  ,N  ,00FF"; });
    attributes.insert(attributes.begin(), "DEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF");
    s += Section("[ROUTER_SOURCE_ATTRIBUTES_START]", attributes);
    s += Section("[PANEL_BUTTON_DEFINITIONS_START]",
        Lines(c.panelButtons, [](int i) { return SourceName(i) + ascii::Format(",S%3d,%-2d,Y", i, i); }));
    s += Section("[KEY_INPUT_BUTTON_DEFINITIONS_START]",
        Lines(c.keyInputButtons, [](int i) { return SourceName(i) + ascii::Format(",S%3d,%-2d,N", i, i); }));
    s += Section("[AUDIO_ONLY_BUTTON_DEFINITIONS_START]",
        Lines(c.audioOnlyButtons, [](int i) { return ascii::Format("AUDIO%03d,A%3d,%-2d,Y", i, i, i); }));
    s += Section("[KEY_MARRY_SOURCE_DEFINITIONS_START]",
        Lines(c.keyMarry, [](int i) { return SourceName(i) + "," + SourceName(i + 1); }));
    s += Section("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]",
        Lines(c.keypad, [](int i) { return ascii::Format("GROUP%03d,G%03d,%X", i, i, i); }));
    s += Section("[ROUTER_SOURCE_MACRO_START]",
        Lines(c.sourceMacros, [](int i) { return SourceName(i) + ",PGM ,ON  ,1   ,BOTH"; }));
    s += Section("[AUDIO_ONLY_SOURCE_DEFINITIONS_START]",
        Lines(16, [](int i) { return ascii::Format("AUDIO%03d,EXT%d", i, i % 3 + 1) + AudioLevels(i); }));
    s += Section("[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]",
        Lines(12, [](int i) { return ascii::Format("MON%05d,PGM ", i) + AudioLevels(i); }));
    s += Section("[AUDIO_SOURCE_MODE_DEFINITIONS_START]",
        Lines(c.sourceModes, [](int i) { return ascii::Format("MODE%04d,    ", i) + AudioLevels(i); }));
    s += Section("[AUDIO_MONITOR_MODE_DEFINITIONS_START]",
        Lines(c.monitorModes, [](int i) { return ascii::Format("MMOD%04d,    ", i) + AudioLevels(i); }));
    s += Section("[MISC_RELAY_DEFINITONS_START]", Lines(c.miscRelays, [](int i) {
        // Relays 1 to 11 in the first functions, relay 12 in the one after the last row shown.
        if (i < 11 || i == 32)
            return ascii::Format("FUNC%04d,%-8d,LATCH   ,        ,        ,        ", i, i < 11 ? i + 1 : 12);
        return ascii::Format("FUNC%04d,        ,        ,        ,        ,        ", i);
    }));
    // Optos up to point 21, the last row's on 21.
    s += Section("[GPI_DEFINITIONS_START]", Lines(c.gpi, [&c](int i) {
        return ascii::Format("%-4d,TRANS_CNTRL ,TAKE        ,0           ,LATCH   ", 22 - c.gpi + i);
    }));
    s += Section("[MONITOR_TEXT_DEFINTIONS_START]", Lines(c.monitorTexts, [](int i) {
        return ascii::Format("MSG_INFO  ,YES ,%4d,%4d,%4d,WHITE       ,BLACK       ,NO", i % 8 + 1, i + 1, 5);
    }));
    s += Section("[MACRO_DEFINTIONS_START]",
        { "1   ,DESC,First", "1   ,ON  ,CONTROL     ,DONE        ,            ,    ,        ",
            "2   ,DESC,Second", "2   ,ON  ,CONTROL     ,WAIT        ,10          ,    ,        ",
            "2   ,OFF ,CONTROL     ,DONE        ,            ,    ,        " });
    return ConfigText(s);
}

using F = CMainFrame;
// Every command that opens an editor of the working configuration. Relay Properties is left out:
// its OK sets the relay hardware type that its options show, which is not an edit of a table.
const std::vector<int>& EditorCommands()
{
    static const std::vector<int> commands = { F::ID_SOURCE_TABLE, F::ID_DEFAULT_SRC_ATTR,
        F::ID_ROUTER_OUTPUT_CONFIG, F::ID_LOGICAL_TO_PHYSICAL, F::ID_CONFIGURE_ROUTERS,
        F::ID_AUDIO_ONLY_SOURCES, F::ID_AUDIO_MONITOR_SOURCES, F::ID_AUDIO_MODE_TALLIES,
        F::ID_AUDIO_SOURCE_MODE, F::ID_MISC_RELAYS, F::ID_GPI_OPTOS, F::ID_EAS, F::ID_LOCAL_MACHINE,
        F::ID_EDIT_MACROS, F::ID_EDIT_SOURCE_MACROS, F::ID_MISC_PARAMETERS, F::ID_MONITOR_TEXT,
        F::ID_BUTTON_ASSIGNMENTS, F::ID_KEY_MARRY, F::ID_KEYPAD_SETTINGS, F::ID_CONFIGURE_PANELS,
        F::ID_DEBUG_CONTROLS, F::ID_SYSTEM_INFO, F::ID_VIDEO_FORMAT, F::ID_SERIAL_PORT_SETUP };
    return commands;
}

class TableLimitsScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
    }
    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    void Trigger(int command) { Frame().GetAction(command)->trigger(); }
    int Count(int section) { return t.app->Config().GetTable(section).GetSize(); }

    void Open(const std::string& path)
    {
        t.files.Answer(path);
        Trigger(F::ID_FILE_OPEN_CONFIG);
    }
    std::string SaveAs(const std::string& name)
    {
        t.files.Answer(t.ProgramPath(name));
        Trigger(F::ID_FILE_SAVE_AS_CONFIG);
        return t.ReadProgramFile(name);
    }
    bool RunEditor(int command, const std::function<void(QDialog&)>& edit = {})
    {
        return mainwindow::OkDialog(t, command, edit);
    }
    void OkEveryEditor()
    {
        for (int command : EditorCommands())
            EXPECT_TRUE(RunEditor(command)) << "command " << command;
    }

    CTestApp t;
};

const std::vector<const char*> kKeptSections = { "[ROUTER_SOURCE_DEFINITIONS_START]",
    "[ROUTER_SOURCE_ATTRIBUTES_START]", "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
    "[KEY_MARRY_SOURCE_DEFINITIONS_START]", "[ROUTER_SOURCE_MACRO_START]", "[MISC_RELAY_DEFINITONS_START]",
    "[GPI_DEFINITIONS_START]", "[MONITOR_TEXT_DEFINTIONS_START]", "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]",
    "[AUDIO_SOURCE_MODE_DEFINITIONS_START]", "[AUDIO_MONITOR_MODE_DEFINITIONS_START]",
    "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", "[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]",
    "[MACRO_DEFINTIONS_START]" };

// Every table that an editor shows in full at its largest: OK in every editor keeps those tables
// line for line (levels 9 to 16 and the widest level numbers included); the three button tables
// are rebuilt as the button editor writes them; after that first save, the file reads back and
// goes through every editor again to the same bytes. No message is shown on the way.
TEST_F(TableLimitsScenario, TheLargestConfigurationThroughEveryEditorIsStableAfterTheFirstSave)
{
    Open(t.WriteProgramFile("largest.confqtp", LargestFile(Counts {})));
    const std::string opened = WrittenConfig(t.app->Config());
    OkEveryEditor();
    const std::string first = SaveAs("first.confqtp");
    for (const char* header : kKeptSections)
        EXPECT_EQ(WrittenSectionLines(first, header), WrittenSectionLines(opened, header)) << header;
    const auto panel = WrittenSectionLines(first, "[PANEL_BUTTON_DEFINITIONS_START]");
    ASSERT_EQ(panel.size(), 30u);
    EXPECT_EQ(panel[0], "SRC    0,S  0,00,Y");
    EXPECT_EQ(panel[29], "SRC   29,S 29,29,Y");
    EXPECT_EQ(WrittenSectionLines(first, "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]"),
        (std::vector<std::string> {
            "        ,    ,00,N", "AUDIO001,    ,01,Y", "AUDIO002,    ,02,Y", "AUDIO003,    ,03,Y" }));
    EXPECT_EQ(WrittenSectionLines(first, "[KEY_INPUT_BUTTON_DEFINITIONS_START]"),
        (std::vector<std::string> {
            "SRC    0,    ,00,N", "SRC    1,    ,01,N", "SRC    2,    ,02,N", "SRC    3,    ,03,N" }));

    Open(t.ProgramPath("first.confqtp"));
    OkEveryEditor();
    EXPECT_EQ(SaveAs("second.confqtp"), first);
    EXPECT_TRUE(t.messages.Texts().empty());
}

// A router database that holds every source of the largest configuration under its index, on
// the first eight levels, and twenty destinations.
std::string RouterDatabase()
{
    std::string db = "[DATASTORE]\r\n[LEVEL_TABLE]\r\n1,VIDEO,0,SDI,1,0\r\n2,AUDIO,0,AES,1,1\r\n"
                     "[PHYS_SRC_TABLE]\r\n";
    for (int i = 0; i < kSources; ++i)
        db += ascii::Format(
            "%d,%s,S%3d,1,0,T,T,T,T,T,T,T,T, , , , , , , , \r\n", i, SourceName(i).c_str(), i);
    db += "[PHYS_DST_TABLE]\r\n";
    for (int i = 0; i < 20; ++i)
        db += ascii::Format("%d,DST%5d,D%3d,1,0,T,T, , , , , , , , , , , , , , \r\n", i, i, i);
    return db + "[RZ_7]\r\nMCR1,127.0.0.1,5580\r\n[REVISION]\r\n3\r\n[END_INI]\r\n";
}

// With a router database held, the read links the sources and the output and source editors
// are the tree editors; after the first save the largest configuration is stable through them
// and every other editor as well.
TEST(TableLimitsScenarioWithRouterData, TheLargestConfigurationIsStableAfterTheFirstSave)
{
    CTestApp t;
    t.WriteProgramFile("YORBEXPORT.TXT", RouterDatabase());
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(t.app->GetRouterData());
    CMainFrame& frame = *t.app->GetMainFrame();
    std::string path = t.WriteProgramFile("largest.confqtp", LargestFile(Counts {}));
    std::vector<std::string> saved;
    for (const char* name : { "first.confqtp", "second.confqtp" }) {
        t.files.Answer(path);
        frame.GetAction(F::ID_FILE_OPEN_CONFIG)->trigger();
        bool closed = false;
        dialogdriver::OnNextModal([&closed](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_TRUE(dialog);
            griddriver::Flush();
            dialogdriver::Ok(*dialog);
            closed = !dialog->isVisible();
        });
        frame.OpenRouterSourcesTree();
        EXPECT_TRUE(closed);
        for (int command : EditorCommands()) {
            closed = false;
            dialogdriver::OnNextModal([&closed](QWidget* widget) {
                auto* dialog = qobject_cast<QDialog*>(widget);
                ASSERT_TRUE(dialog);
                griddriver::Flush();
                dialogdriver::Ok(*dialog);
                closed = !dialog->isVisible();
                if (!closed)
                    dialogdriver::Cancel(*dialog);
            });
            frame.GetAction(command)->trigger();
            EXPECT_TRUE(closed) << "command " << command;
        }
        t.files.Answer(t.ProgramPath(name));
        frame.GetAction(F::ID_FILE_SAVE_AS_CONFIG)->trigger();
        saved.push_back(t.ReadProgramFile(name));
        path = t.ProgramPath(name);
    }
    EXPECT_EQ(saved[1], saved[0]);
    // The first source's levels name inputs that the router database does not have (9999 and
    // -999): the read drops them, and with them the source; every other source stays.
    const auto sources = WrittenSectionLines(saved[0], "[ROUTER_SOURCE_DEFINITIONS_START]");
    ASSERT_EQ(sources.size(), size_t(kSources - 1));
    EXPECT_EQ(sources[0].substr(0, 9), SourceName(1) + ",");
    EXPECT_TRUE(t.messages.Texts().empty());
}

struct Limit {
    int section;
    const char* header;
    int read;
    int saved;
};

// One row more than each fixed-row editor shows: the file keeps the row (the keypad's
// seventeenth line, which addresses no key, is refused with the section and the line named), the
// editor's OK drops it and gives back the relay and the opto that it held; the saved file
// then reads back with the rows the editors showed.
TEST_F(TableLimitsScenario, ARowBeyondWhatAnEditorShowsIsKeptUntilItsOk)
{
    std::string text = LargestFile(Plus(1));
    const std::string beyond = Section("[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", Lines(17, [](int i) {
        return ascii::Format("AUDIO%03d,EXT1", i) + AudioLevels(i);
    })) + Section("[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]", Lines(13, [](int i) {
        return ascii::Format("MON%05d,PGM ", i) + AudioLevels(i);
    }));
    text.insert(text.find(CSystemConfigFile::kEndTag), beyond);
    const std::string path = t.WriteProgramFile("more.confqtp", text);
    Open(path);
    EXPECT_EQ(t.messages.Texts(),
        (std::vector<std::string> { "Error parsing configuration file.\nSection: "
                                    "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\nLine: GROUP016,G016,10",
            "An error occurred while reading " + path + ".\nDo you want to continue?" }));
    t.messages.Clear();
    const CRelayTable& relays = t.Doc().m_relays;
    EXPECT_TRUE(relays.IsRelayUsed(11)); // relay 12, of the 33rd miscellaneous relay function
    EXPECT_TRUE(relays.IsOptoUsed(20)); // opto 21, of the ninth GPI line

    const std::vector<Limit> limits = {
        { kSectionPanelButton, "[PANEL_BUTTON_DEFINITIONS_START]", 31, 30 },
        { kSectionKeyInputButton, "[KEY_INPUT_BUTTON_DEFINITIONS_START]", 5, 4 },
        { kSectionAudioOnlyButton, "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]", 5, 4 },
        { kSectionKeyMarrySrc, "[KEY_MARRY_SOURCE_DEFINITIONS_START]", 26, 25 },
        { kSectionRouterSrcMacro, "[ROUTER_SOURCE_MACRO_START]", 129, 128 },
        { kSectionMiscRelay, "[MISC_RELAY_DEFINITONS_START]", 33, 32 },
        { kSectionGPI, "[GPI_DEFINITIONS_START]", 9, 8 },
        { kSectionPanelKeypadButton, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", 16, 16 },
        // Shown up to their limit and kept beyond it.
        { kSectionMonitorText, "[MONITOR_TEXT_DEFINTIONS_START]", 8, 8 },
        { kSectionAudioSrcMode, "[AUDIO_SOURCE_MODE_DEFINITIONS_START]", 5, 5 },
        { kSectionAudioMonitorMode, "[AUDIO_MONITOR_MODE_DEFINITIONS_START]", 5, 5 },
        // Shown whole.
        { kSectionAudioOnlySrc, "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", 17, 17 },
        { kSectionAudioMonitorSrc, "[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]", 13, 13 },
    };
    const std::string opened = WrittenConfig(t.app->Config());
    for (const Limit& l : limits)
        EXPECT_EQ(Count(l.section), l.read) << l.header;
    OkEveryEditor();
    EXPECT_FALSE(relays.IsRelayUsed(11));
    EXPECT_FALSE(relays.IsOptoUsed(20));
    const std::string first = SaveAs("first.confqtp");
    for (const Limit& l : limits) {
        const auto read = WrittenSectionLines(opened, l.header);
        const auto saved = WrittenSectionLines(first, l.header);
        EXPECT_EQ(int(saved.size()), l.saved) << l.header;
        if (l.read == l.saved) {
            EXPECT_EQ(saved, read) << l.header;
        }
    }
    // The rows the editors rebuild keep their records in order up to the last row shown.
    EXPECT_EQ(WrittenSectionLines(first, "[KEY_MARRY_SOURCE_DEFINITIONS_START]").back(), "SRC   24,SRC   25");
    EXPECT_EQ(WrittenSectionLines(first, "[GPI_DEFINITIONS_START]").back(),
        "20  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   ");
    EXPECT_EQ(WrittenSectionLines(first, "[MISC_RELAY_DEFINITONS_START]").back(),
        "FUNC0031,        ,        ,        ,        ,        ");

    Open(t.ProgramPath("first.confqtp"));
    EXPECT_TRUE(t.messages.Texts().empty());
    for (const Limit& l : limits)
        EXPECT_EQ(Count(l.section), l.saved) << l.header;
    EXPECT_FALSE(relays.IsRelayUsed(11));
    EXPECT_FALSE(relays.IsOptoUsed(20));
}

struct Typed {
    int command;
    const char* grid;
    int row;
    int column;
    const char* text;
    const char* header;
    int line;
    const char* written; // the saved line, or nullptr when OK refuses the value
};

// Numbers at the edges of their columns typed into the editors: the saved line holds what the
// editor took (cut to the cell's limit, clamped to its bounds), within the file's column widths,
// and reads back to the same bytes; a value that the editor's check refuses keeps OK from closing.
TEST_F(TableLimitsScenario, NumbersAtTheEdgesOfTheirColumnsAreSavedAndReadBack)
{
    const char* sources = "[ROUTER_SOURCE_DEFINITIONS_START]";
    const char* outputs = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
    const char* monitor = "[MONITOR_TEXT_DEFINTIONS_START]";
    const char* misc = "[MISC_START]";
    const std::vector<Typed> cases = {
        // The source's first level column (written from character 14 on) takes four digits.
        { F::ID_SOURCE_TABLE, "sourceGrid", 1, 3, "9999", sources, 1, "9999" },
        { F::ID_SOURCE_TABLE, "sourceGrid", 1, 3, "99999", sources, 1, "9999" },
        { F::ID_SOURCE_TABLE, "sourceGrid", 1, 3, "0", sources, 1, "0   " },
        { F::ID_SOURCE_TABLE, "sourceGrid", 1, 3, "", sources, 1, "    " },
        { F::ID_ROUTER_OUTPUT_CONFIG, "primaryGrid", 0, 1, "999", outputs, 0,
            "PROGRAM ,PGM ,999 ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    " },
        { F::ID_ROUTER_OUTPUT_CONFIG, "primaryGrid", 0, 1, "1000", outputs, 0,
            "PROGRAM ,PGM ,100 ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    " },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 3, "15", "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", 0,
            "AUDIO000,EXT1,15  ,1   ,2   ,3   ,4   ,5   ,6   ,7   ,8   ,9   ,10  ,11  ,12  ,13  ,14  ,15  " },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 3, "16", "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", 0,
            nullptr },
        { F::ID_AUDIO_MONITOR_SOURCES, "sourceGrid", 3, 3, "16", "[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]",
            3, nullptr },
        { F::ID_AUDIO_SOURCE_MODE, "modeGrid", 0, 2, "7", "[AUDIO_SOURCE_MODE_DEFINITIONS_START]", 0,
            "MODE0000,    ,7   ,1   ,2   ,3   ,4   ,5   ,6   ,7   ,8   ,9   ,10  ,11  ,12  ,13  ,14  ,15  " },
        // Column and length: a column past 40 becomes 40 and the length what is left of the
        // line; nothing raises a number below the range.
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 3, "99", monitor, 0,
            "MSG_INFO  ,YES ,   1,  40,   1,WHITE       ,BLACK       ,NO" },
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 3, "-1", monitor, 0,
            "MSG_INFO  ,YES ,   1,  -1,   5,WHITE       ,BLACK       ,NO" },
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 4, "99", monitor, 0,
            "MSG_INFO  ,YES ,   1,   1,  40,WHITE       ,BLACK       ,NO" },
        { F::ID_MONITOR_TEXT, "monitorTextGrid", 0, 2, "99", monitor, 0,
            "MSG_INFO  ,YES ,   1,   1,   5,WHITE       ,BLACK       ,NO" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 1, 1, "-46", misc, 1, "AUDIO_DIM_ADJUST:@-45" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 1, 1, "1", misc, 1, "AUDIO_DIM_ADJUST:@0" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 5, 1, "999", misc, 5, "TRANS_SPEED_FAST:@360" },
        { F::ID_MISC_PARAMETERS, "parameterGrid", 13, 1, "361", misc, 20,
            "STARTUP_CONFIG_MACRO_NUMBER:@360" },
        { F::ID_MISC_RELAYS, "relayGrid", 0, 1, "ABCDEFGHIJ", "[MISC_RELAY_DEFINITONS_START]", 0,
            "ABCDEFGH,1       ,LATCH   ,        ,        ,        " },
    };
    const std::string path = t.WriteProgramFile("largest.confqtp", LargestFile(Counts {}));
    for (const Typed& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " " + c.text);
        Open(path);
        const std::string before = WrittenConfig(t.app->Config());
        const bool closed = RunEditor(c.command, [&c](QDialog& dialog) {
            auto* grid = dialog.findChild<CZVListCtrl*>(QString::fromLatin1(c.grid));
            ASSERT_TRUE(grid);
            dialogdriver::Type(grid, c.row, c.column, QString::fromLatin1(c.text));
        });
        EXPECT_EQ(closed, c.written != nullptr);
        const std::string first = SaveAs("first.confqtp");
        const auto lines = WrittenSectionLines(first, c.header);
        const auto read = WrittenSectionLines(before, c.header);
        ASSERT_GT(lines.size(), size_t(c.line));
        ASSERT_EQ(lines.size(), read.size());
        if (!c.written)
            EXPECT_EQ(lines, read);
        else if (c.command == F::ID_SOURCE_TABLE)
            EXPECT_EQ(lines[size_t(c.line)], std::string(read[size_t(c.line)]).replace(14, 4, c.written));
        else
            EXPECT_EQ(lines[size_t(c.line)], c.written);
        Open(t.ProgramPath("first.confqtp"));
        EXPECT_EQ(SaveAs("second.confqtp"), first);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

// The keypad offers at most 256 device groups: with more sources than that, the Panel Keypad
// Configuration boxes hold the 256 groups and the empty entry, and a key whose group is beyond
// them selects nothing and keeps its names through OK and Save.
TEST_F(TableLimitsScenario, KeypadGroupsBeyondThe256thAreNotOfferedAndTheirKeysKeepTheirNames)
{
    auto letters
        = [](int i) { return ascii::Format("%c%c%c", 'A' + i / 676, 'A' + i / 26 % 26, 'A' + i % 26); };
    std::string s = Section("[ROUTER_SOURCE_DEFINITIONS_START]", Lines(300, [&letters](int i) {
        return "G" + letters(i) + "   1," + letters(i) + "1" + Levels(i) + ",    ,    ";
    }));
    // The 300th group (ALN) and the first (AAA).
    const std::vector<std::string> keys = { "GALN    ,ALN ,1", "GAAA    ,AAA ,2" };
    s += Section("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", keys);
    Open(t.WriteProgramFile("groups.confqtp", ConfigText(s)));
    EXPECT_EQ(t.Doc().m_keypad.m_pairs.GetCount(), 256);
    EXPECT_TRUE(RunEditor(F::ID_KEYPAD_SETTINGS, [&](QDialog& dialog) {
        auto* group1 = dialog.findChild<QComboBox*>(QStringLiteral("group1"));
        auto* group2 = dialog.findChild<QComboBox*>(QStringLiteral("group2"));
        ASSERT_TRUE(group1 && group2);
        const QStringList entries = dialogdriver::Entries(group1);
        ASSERT_EQ(entries.size(), 257);
        EXPECT_EQ(entries.front(), QString());
        EXPECT_EQ(entries[1], QStringLiteral("AAA"));
        EXPECT_EQ(entries.back(), text::ToQt(letters(255)));
        EXPECT_EQ(group1->currentIndex(), -1);
        EXPECT_EQ(group2->currentText(), QStringLiteral("AAA"));
    }));
    EXPECT_EQ(WrittenSectionLines(SaveAs("first.confqtp"), "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"), keys);
}

} // namespace
