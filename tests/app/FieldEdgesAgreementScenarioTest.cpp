// What the editors let a user type or choose and what the file reader takes back agree, field by
// field at the edges: texts typed through the real cells and saved read back to what the cells
// showed, and files whose fields sit at the reader's edges go through an editor's plain OK and a
// save unchanged.
#include <QApplication>
#include <QClipboard>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/MainFrame.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/EverySectionFile.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

const char* const kMiscRelays = "[MISC_RELAY_DEFINITONS_START]";
const char* const kMacros = "[MACRO_DEFINTIONS_START]";
const char* const kGpi = "[GPI_DEFINITIONS_START]";
const char* const kMonitor = "[MONITOR_TEXT_DEFINTIONS_START]";
const char* const kEasDisplay = "[EAS_DISPLAY_CONFIG_DEFINITIONS_START]";
const char* const kKeypad = "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]";
const char* const kPanels = "[CONTROL_PANEL_TYPE_DEFINITIONS_START]";
const char* const kDevices = "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]";
const char* const kDebug = "[DEBUG_CONTROL_START]";
const char* const kMapping = "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]";
const char* const kSourceMacros = "[ROUTER_SOURCE_MACRO_START]";

// Lines of the file that fills every section, as the edge cases replace them.
const std::string kFan = "FAN     ,9       ,LATCH   ,        ,        ,        ";
const std::string kGpiTake = "11  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   ";
const std::string kSysName = "SYSNAME   ,YES ,   1,  10,  31,TIMEKEY_FG  ,TIMEKEY_BG  ,NO";
const std::string kCrawl = "EAS_CRAWL ,YES ,   8,   3,  40,WHITE_100   ,SAGE_AUTO_BG,NO";
const std::string kNotify = "EAS_NOTIFY,NO  ,   1,   2,  20,YELLOW      ,RED         ,YES";
const std::string kStartShow = "1   ,DESC,Start show";
const std::string kWait = "1   ,ON  ,CONTROL     ,WAIT        ,10          ,    ,        ";
const std::string kSelect = "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,7       ";
const std::string kKey = "CAM    1,C  1,3";
const std::string kPindro = "PINDRO 1,PORT_03 ,110     ,6       ,SPACE   ,3       ,DISABLE ,ENABLE  ";
const std::string kZqtr = "ZQTR_PANEL     ,PORT_01 ,2400    ,8       ,ODD     ,1       ,DISABLE ,DISABLE ";
const std::string kPanelDebug = "PANEL       ,800000FF";
const std::string kLevels = "0000,0001,0002,0003,0004,0005,0006,0020,0009,0015,-001,0003,-001,-001,-001,0012";
const std::string kSourceMacroHeader = "[ROUTER_SOURCE_MACRO_START]\r\n#\r\n";

class FieldEdgesAgreementScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
    }
    void Open(const std::string& bytes) { mainwindow::Open(t, "in.confqtp", bytes); }
    std::string SaveAs(const std::string& name) { return mainwindow::SaveAs(t, name); }
    // Opens what was saved with File Open and saves it again: the same bytes, the section of
    // the case compared on its own first for a readable failure.
    void ExpectReadsBack(const std::string& saved, const char* header)
    {
        mainwindow::Open(t, "saved.confqtp", saved);
        const std::string again = SaveAs("again.confqtp");
        EXPECT_EQ(WrittenSection(again, header), WrittenSection(saved, header));
        EXPECT_TRUE(again == saved) << "the whole file reads back";
    }
    // The text of a grid cell of the command's dialog as it opens; the dialog is cancelled.
    QString CellShown(int command, const char* grid, int row, int column)
    {
        QString shown;
        mainwindow::RunDialog(
            t, command,
            [&](QDialog& dialog) {
                if (auto* g = dialog.findChild<CZVListCtrl*>(QString::fromLatin1(grid)))
                    shown = g->GetItemText(row, column);
            },
            false);
        return shown;
    }

    CTestApp t;
};

CZVListCtrl* GridOf(QDialog& dialog, const char* name)
{
    return dialog.findChild<CZVListCtrl*>(QString::fromLatin1(name));
}

// The ways a user could bring a free-text cell to hold the text that marks a version line: each
// edits the cell from its current text and ends the edit with Return.
struct VersionEdit {
    const char* name;
    std::function<void(CZVListCtrl*, int, int)> edit;
    const char* kept; // what the cell holds afterwards; null: the text it held before
    // What a cell of eight characters holds afterwards, where that differs: it cannot hold the
    // nine that deleting one of would join into "Version_".
    const char* keptInEight = nullptr;
};

const std::vector<VersionEdit>& VersionEdits()
{
    static const std::vector<VersionEdit> edits = {
        { "typed",
            [](CZVListCtrl* grid, int row, int column) {
                dialogdriver::Type(grid, row, column, QStringLiteral("Version_"));
            },
            "Version" },
        { "pasted",
            [](CZVListCtrl* grid, int row, int column) {
                QApplication::clipboard()->setText(QStringLiteral("Version_2"));
                griddriver::ClickCell(grid, row, column);
                griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
                griddriver::PressKey(grid, Qt::Key_V, Qt::ControlModifier);
                griddriver::PressKey(grid, Qt::Key_Return);
            },
            nullptr },
        { "joined by deleting",
            [](CZVListCtrl* grid, int row, int column) {
                dialogdriver::Type(grid, row, column, QStringLiteral("VersionX_"));
                griddriver::ClickCell(grid, row, column);
                griddriver::PressKey(grid, Qt::Key_End);
                griddriver::PressKey(grid, Qt::Key_Left);
                griddriver::PressKey(grid, Qt::Key_Backspace);
                griddriver::PressKey(grid, Qt::Key_Return);
            },
            "VersionX_", "VersioX" },
    };
    return edits;
}

struct VersionCell {
    int command;
    const char* grid;
    int row;
    int column;
    const char* header;
    bool eightCharacters; // the cell takes at most eight characters
};

// A free-text cell whose text goes into its file line as typed never comes to hold "Version_":
// the reader takes such a line for the section's version line, so the record (a relay function,
// which shifts the functions after it, or a macro's description) would be gone on the next open.
TEST_F(FieldEdgesAgreementScenario, CellsRefuseTheTextThatMarksAVersionLine)
{
    const std::vector<VersionCell> cells = {
        { F::ID_MISC_RELAYS, "relayGrid", 0, 1, kMiscRelays, true },
        { F::ID_EDIT_MACROS, "macroList", 0, 1, kMacros, false },
    };
    for (const VersionCell& c : cells) {
        for (const VersionEdit& e : VersionEdits()) {
            SCOPED_TRACE(std::string(c.header) + " " + e.name);
            Open(FixtureBytes("config/working/every-section.confqtp"));
            QString before, shown;
            ASSERT_TRUE(mainwindow::OkDialog(t, c.command, [&](QDialog& dialog) {
                CZVListCtrl* grid = GridOf(dialog, c.grid);
                ASSERT_TRUE(grid);
                before = grid->GetItemText(c.row, c.column);
                e.edit(grid, c.row, c.column);
                shown = grid->GetItemText(c.row, c.column);
            }));
            // The edit reached the cell, which kept all of it up to the text it refuses.
            const char* kept = c.eightCharacters && e.keptInEight ? e.keptInEight : e.kept;
            EXPECT_EQ(shown, kept ? QString::fromLatin1(kept) : before);
            EXPECT_FALSE(shown.contains(QStringLiteral("Version_"))) << shown.toStdString();
            const std::string saved = SaveAs("edited.confqtp");
            ExpectReadsBack(saved, c.header);
            EXPECT_EQ(CellShown(c.command, c.grid, c.row, c.column), shown);
        }
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

struct TypedEdge {
    int command;
    const char* header;
    const char* grid;
    int row;
    int column;
    const char* typed;
    const char* shown; // what the cell shows once the file is saved and opened again
};

// Texts at the edges of what the cells take, typed through the real cells: what the reopened
// file's editor shows is what the cell showed before Save, and saving again gives the same bytes.
TEST_F(FieldEdgesAgreementScenario, TypedEdgesReadBackAsTheCellsShowedThem)
{
    const std::vector<TypedEdge> cases = {
        // A relay function's name: full width, lower case, inner blanks and characters the
        // line gives no meaning to.
        { F::ID_MISC_RELAYS, kMiscRelays, "relayGrid", 0, 1, "ABCDEFGH", "ABCDEFGH" },
        { F::ID_MISC_RELAYS, kMiscRelays, "relayGrid", 0, 1, "fan x", "fan x" },
        { F::ID_MISC_RELAYS, kMiscRelays, "relayGrid", 1, 1, "a@b:c;d", "a@b:c;d" },
        { F::ID_MISC_RELAYS, kMiscRelays, "relayGrid", 0, 1, "Version", "Version" },
        // Blanks at the ends do not read back; the cell keeps what will.
        { F::ID_MISC_RELAYS, kMiscRelays, "relayGrid", 0, 1, "  ab  ", "ab" },
        // A macro's description: its full 80 characters, with commas and marks of other lines.
        { F::ID_EDIT_MACROS, kMacros, "macroList", 0, 1,
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890" },
        { F::ID_EDIT_MACROS, kMacros, "macroList", 0, 1, "#1, [live] {show}: @ 'x'",
            "#1, [live] {show}: @ 'x'" },
        { F::ID_EDIT_MACROS, kMacros, "macroList", 1, 1, "version_ 2", "version_ 2" },
        // Monitor text: the line's one digit, a column and a length at their two characters.
        { F::ID_MONITOR_TEXT, kMonitor, "monitorTextGrid", 0, 2, "8", "8" },
        { F::ID_MONITOR_TEXT, kMonitor, "monitorTextGrid", 0, 3, "-5", "-5" },
        { F::ID_MONITOR_TEXT, kMonitor, "monitorTextGrid", 1, 4, "-9", "-9" },
        // A GPI input's value at both ends of its digits.
        { F::ID_GPI_OPTOS, kGpi, "optoGrid", 0, 3, "1", "1" },
        { F::ID_GPI_OPTOS, kGpi, "optoGrid", 1, 3, "8", "8" },
    };
    for (const TypedEdge& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " typed \"" + c.typed + "\"");
        Open(FixtureBytes("config/working/every-section.confqtp"));
        ASSERT_TRUE(mainwindow::OkDialog(t, c.command, [&c](QDialog& dialog) {
            CZVListCtrl* grid = GridOf(dialog, c.grid);
            ASSERT_TRUE(grid);
            dialogdriver::Type(grid, c.row, c.column, QString::fromLatin1(c.typed));
        }));
        ExpectReadsBack(SaveAs("edited.confqtp"), c.header);
        EXPECT_EQ(CellShown(c.command, c.grid, c.row, c.column), QString::fromLatin1(c.shown));
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

struct EdgeLine {
    int command;
    const char* header;
    std::string line; // the fixture's line that is replaced
    std::string edge; // by one whose fields sit at the reader's edges
};

// Files whose fields sit at the reader's edges (full width, leading zeros, signs, lower case,
// blanks, values out of range, short lines the reader completes): an editor opened on them and
// closed with a plain OK leaves its sections as the reader took them, and the file saved then
// reads back to the same bytes.
TEST_F(FieldEdgesAgreementScenario, EdgeFieldsPassAPlainOkUnchanged)
{
    const std::vector<EdgeLine> cases = {
        { F::ID_MISC_RELAYS, kMiscRelays, kFan, "ABCDEFGH,09      ,LATCH   ,        ,        ,        " },
        { F::ID_MISC_RELAYS, kMiscRelays, kFan, "fan x   ,+9      ,latch   ,        ,        ,        " },
        { F::ID_MISC_RELAYS, kMiscRelays, kFan, " FAN    ,22      ,PULSE   ,        ,        ,        " },
        { F::ID_MISC_RELAYS, kMiscRelays, kFan, ",9,LATCH,,," },
        { F::ID_MISC_RELAYS, kMiscRelays, kFan, "FAN,9x,LATCH ,a,b,c" },
        { F::ID_GPI_OPTOS, kGpi, kGpiTake, "011 ,TRANS_CNTRL ,ABCDEFGHIJKL,-5          ,latch   " },
        { F::ID_GPI_OPTOS, kGpi, kGpiTake, "11  ,X           ,take        ,  +9        ,LATCHLATCHLATCH" },
        { F::ID_GPI_OPTOS, kGpi, kGpiTake, "11  ,X           ,PREROLL     ,2147483647  ,   " },
        { F::ID_MONITOR_TEXT, kMonitor, kSysName,
            "SYSNAME   ,YES ,  -1,  -5,  99,TIMEKEY_FG  ,TIMEKEY_BG  ,NO" },
        { F::ID_MONITOR_TEXT, kMonitor, kSysName,
            "sysname   ,yes ,9999,0040,0001,timekey_fg  ,xx          ,yes" },
        { F::ID_MONITOR_TEXT, kMonitor, kSysName,
            "SYSNAME   ,YES ,   9,  +5,  -0,BLACK       ,TIMEKEY_FG  ,NO" },
        { F::ID_EAS, kEasDisplay, kCrawl, "EAS_CRAWL ,YES ,   0,  -2,9999,SAGE_AUTO_BG,TIMEKEY_FG  ,YES" },
        { F::ID_EAS, kEasDisplay, kNotify, "EAS_NOTIFY,yes ,   7,   9,  -1,TIMEKEY_BG  ,SAGE_AUTO_BG,yes" },
        { F::ID_EDIT_MACROS, kMacros, kStartShow, "0001,DESC,  \"Start\" , show , and more   " },
        { F::ID_EDIT_MACROS, kMacros, kWait,
            "1   ,ON  ,CONTROL     ,WAIT        ,0010        ,    ,        " },
        { F::ID_EDIT_MACROS, kMacros, kWait,
            "1   ,ON  ,CONTROL     ,WAIT        ,99          ,ABCD,ABCDEFGH" },
        { F::ID_EDIT_MACROS, kMacros, kSelect,
            "1   ,OFF ,SOURCE_SEL  ,SELECT      ,cam1        ,pgm ,+7      " },
        { F::ID_EDIT_MACROS, kMacros, kSelect,
            "1   ,off ,SOURCE_SEL  ,SELECT      ,NOSUCH      ,XX  ,0007    " },
        { F::ID_EDIT_SOURCE_MACROS, kSourceMacros, kSourceMacroHeader,
            kSourceMacroHeader + "CAM1    ,PGM ,ON  ,0003,OFF \r\n" },
        { F::ID_EDIT_SOURCE_MACROS, kSourceMacros, kSourceMacroHeader,
            kSourceMacroHeader + "CAM1    ,PGM ,BOTH,+3  ,BOTH\r\n" },
        { F::ID_KEYPAD_SETTINGS, kKeypad, kKey, "cam1,c1,0A" },
        { F::ID_KEYPAD_SETTINGS, kKeypad, kKey, "ABCDEFGH,ABCD,10" },
        { F::ID_KEYPAD_SETTINGS, kKeypad, kKey, "CAM    1,C  1,-1\r\nVTR1,V1,F\r\nSAT 9,S9,FFFFFFFF" },
        { F::ID_KEYPAD_SETTINGS, kKeypad, kKey, ",C  1,3" },
        { F::ID_SERIAL_PORT_SETUP, kDevices, kPindro,
            "PINDRO 1,PORT_03 ,0009600 ,-1      ,        ,   +1   ,DISABLE ,ENABLE  " },
        { F::ID_SERIAL_PORT_SETUP, kPanels, kZqtr,
            "ZQTR_PANEL     ,PORT_01 ,128000  ,8       ,odd     ,0       ,DISABLE ,DISABLE " },
        { F::ID_DEBUG_CONTROLS, kDebug, kPanelDebug, "PANEL,0xffffffff" },
        { F::ID_DEBUG_CONTROLS, kDebug, kPanelDebug, "PANEL       ,123456789" },
        { F::ID_DEBUG_CONTROLS, kDebug, kPanelDebug, "PANEL" },
        { F::ID_LOGICAL_TO_PHYSICAL, kMapping, kLevels, "7,+6,005,-1,-002,16,  ,0008,x,1,2,3,4,5,6,7" },
    };
    for (const EdgeLine& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " " + c.edge);
        Open(EverySectionWith({ { c.line, c.edge } }));
        EXPECT_TRUE(t.messages.Texts().empty()) << "the edge line reads";
        const std::string before = SaveAs("before.confqtp");
        ASSERT_TRUE(mainwindow::OkDialog(t, c.command));
        const std::string after = SaveAs("after.confqtp");
        EXPECT_EQ(WrittenSection(after, c.header), WrittenSection(before, c.header));
        ExpectReadsBack(after, c.header);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

// Runs step in the router sources tree editor, which a click on the panel's source select area
// opens while a router database is held, then presses OK (or Cancel).
void RunSourcesTree(CTestApp& t, const std::function<void(QDialog&)>& step, bool ok)
{
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* window) {
        auto& dialog = *static_cast<QDialog*>(window);
        step(dialog);
        ran = true;
        dialogdriver::End(dialog, ok);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    griddriver::Flush();
    EXPECT_TRUE(ran);
}

struct TreeTyped {
    int column;
    const char* typed;
    const char* shown; // the cell once the edit ends, and again once the saved file is opened
    const char* written; // the source's saved line, up to its last given column
};

// Names typed into the router sources tree editor, with the router database held: a name that no
// router source bears is normalised and kept as the source's own (never synchronised again), one
// that a router source bears brings that source in, and a level cell takes a router source's
// name exactly or nothing. Saved and opened again (the router pass runs on the sources), the
// editor shows the same and the file reads back to the same bytes.
TEST(FieldEdgesAgreementSourcesTree, TypedNamesReadBackWithTheRouterDatabase)
{
    const std::vector<TreeTyped> cases = {
        { 1, " cam 9 ", "CAM    9",
            "CAM    9,C  1,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
            ",5000," },
        { 1, "CAM    1", "CAM    1", "CAM    1,C  1,1   ,1   ," },
        { 3, "VTR    1", "VTR    1", "CAM    1,C  1,3   ,1   ," },
        { 3, "vtr    1", "", "CAM    1,C  1,    ,1   ," },
        { 3, "", "", "CAM    1,C  1,    ,1   ," },
    };
    for (const TreeTyped& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        CTestApp t;
        OpenEverySectionFile(t, true);
        QString shown;
        RunSourcesTree(
            t,
            [&](QDialog& dialog) {
                CZVListCtrl* grid = GridOf(dialog, "sourceGrid");
                ASSERT_TRUE(grid);
                dialogdriver::Type(grid, 0, c.column, QString::fromLatin1(c.typed));
                shown = grid->GetItemText(0, c.column);
            },
            true);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        const char* header = "[ROUTER_SOURCE_DEFINITIONS_START]";
        const std::string saved = mainwindow::SaveAs(t, "edited.confqtp");
        const std::vector<std::string> lines = WrittenSectionLines(saved, header);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].substr(0, std::string(c.written).size()), c.written);
        mainwindow::Open(t, "saved.confqtp", saved);
        EXPECT_EQ(
            WrittenSection(mainwindow::SaveAs(t, "again.confqtp"), header), WrittenSection(saved, header));
        QString again;
        RunSourcesTree(
            t,
            [&](QDialog& dialog) {
                if (CZVListCtrl* grid = GridOf(dialog, "sourceGrid"))
                    again = grid->GetItemText(0, c.column);
            },
            false);
        EXPECT_EQ(again, shown);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// A macro format whose text choices hold what a statement line gives a meaning to: a comma
// (it ends the field), a quote (the reader removes it), the version-line mark (the reader skips
// the line), and a comment mark inside the line (which means nothing there).
const char* const kAwkwardChoicesFormat = R"([START_CONFIG_FILE]
[TEXT]
TYPE=ACTION
SEL=ON
SEL=OFF
[TEXT]
TYPE=PICKS
SEL=A,B
SEL=Q"Q
SEL=Version_1
SEL=# X
SEL=PLAIN
[FCN]
TYPE=DONE
NAME=End
VALUE=NONE
STATE=NONE
TEXT8=NONE
[FCN]
TYPE=WAIT
NAME=Wait
VALUE=PICKS
STATE=NONE
TEXT8=NONE
[AREA]
TYPE=CONTROL
FCN=DONE
FCN=WAIT
[END_CONFIG_FILE]
)";

// Every choice the macro editor offers for a statement's parameter is one its line carries back:
// chosen, saved and opened again, the statement shows it and the file reads back the same. A
// choice of the macro format that the line could not carry is not offered.
TEST(FieldEdgesAgreementMacroChoices, EveryOfferedParameterChoiceReadsBack)
{
    CTestApp t;
    t.WriteProgramFile("MacroFmt.txt", kAwkwardChoicesFormat);
    ASSERT_TRUE(t.Start());
    const auto valueChoices = [&t] {
        QStringList offered;
        mainwindow::RunDialog(
            t, F::ID_EDIT_MACROS,
            [&](QDialog& dialog) {
                // Macro 1's first statement is CONTROL WAIT, whose value picks from the list.
                if (CZVListCtrl* details = GridOf(dialog, "macroDetails"))
                    offered = gridchoice::Choices(details, 0, 4);
            },
            false);
        return offered;
    };
    mainwindow::Open(t, "in.confqtp", FixtureBytes("config/working/every-section.confqtp"));
    const QStringList offered = valueChoices();
    EXPECT_EQ(offered, (QStringList { "10", "", "# X", "PLAIN" })) << "the cell's own text comes first";
    for (const QString& choice : offered) {
        if (choice.isEmpty() || choice == QStringLiteral("10"))
            continue;
        SCOPED_TRACE(choice.toStdString());
        mainwindow::Open(t, "in.confqtp", FixtureBytes("config/working/every-section.confqtp"));
        ASSERT_TRUE(mainwindow::OkDialog(t, F::ID_EDIT_MACROS, [&choice](QDialog& dialog) {
            CZVListCtrl* details = GridOf(dialog, "macroDetails");
            ASSERT_TRUE(details);
            EXPECT_TRUE(gridchoice::Choose(details, 0, 4, choice));
        }));
        const std::string saved = mainwindow::SaveAs(t, "edited.confqtp");
        mainwindow::Open(t, "saved.confqtp", saved);
        EXPECT_EQ(
            WrittenSection(mainwindow::SaveAs(t, "again.confqtp"), kMacros), WrittenSection(saved, kMacros));
        QString shown;
        mainwindow::RunDialog(
            t, F::ID_EDIT_MACROS,
            [&](QDialog& dialog) {
                if (CZVListCtrl* details = GridOf(dialog, "macroDetails"))
                    shown = details->GetItemText(0, 4);
            },
            false);
        EXPECT_EQ(shown, choice);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

} // namespace
