// Faults of one kind looked for where the same kind of work is done elsewhere, through the main
// window: Synchronize Names With Yorb and a file opened with a router database over a router
// source without a name, as an emptied name elsewhere; Properties and Verify of the audio editors
// pressed while a cell is being typed into, as in the router sources editors; kept records whose
// names begin with a line-start mark, as saved records are written.
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kAttributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";
const char* const kMachines = "[MACHINE_CONTROL_DEFINITIONS_START]";

const char* const kBlankNameRouter = "[DATASTORE]\n"
                                     "Version_0\n"
                                     "[GROUP_NAMES_TABLE]\n"
                                     "1,CAMERAS,2\n"
                                     "[LEVEL_TABLE]\n"
                                     "1,VIDEO,0,SDI,1,0\n"
                                     "[PHYS_SRC_TABLE]\n"
                                     "Version_0\n"
                                     "1,CAM 1,C1,1,0,T, , , , , , , , , , , , , , , \n"
                                     "2, ,BL,1,0,T, , , , , , , , , , , , , , , \n"
                                     "[REVISION]\n"
                                     "7\n"
                                     "[END_INI]\n";

} // namespace

// Synchronize Names With Yorb over a custom-named source whose router source is named by blanks
// only: such a router source gives no name, so the source keeps its own name, short name and
// custom mark, its attributes and machine control stay with it and its relay stays claimed, and
// no message speaks of an emptied name. The other custom source takes its router source's name.
TEST(SiblingFaultsScenario, SynchronizeLeavesASourceWhoseRouterSourceHasNoName)
{
    CTestApp t;
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    ASSERT_TRUE(t.Start());
    const Lines attributes = { "MY A    ,AES ,MONO    ,-01,5  ,N  ,000F" };
    const Lines machines = { MachineLine("MY A", "MA", "7") };
    mainwindow::Open(t, "custom.confqtp",
        ConfigText(Section(kSources, { SrcWithUid("MY A", "MA", 2, 5000), SrcWithUid("MY B", "MB", 1, 5000) })
            + Section(kAttributes, attributes) + Section(kMachines, machines)));
    // Imported after the file was read: the names stay custom until Synchronize.
    ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("router.txt", kBlankNameRouter), ""));
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CRouterSourcesTreeDlg*>(widget);
        ASSERT_TRUE(dialog);
        griddriver::Flush();
        dialogdriver::Button(*dialog, "synchronizeButton")->click();
        griddriver::Flush();
        QStringList names;
        for (int row = 0; row < dialog->Grid()->GetItemCount(); ++row)
            names << dialog->Grid()->GetItemText(row, CRouterSourcesTreeDlg::kColName);
        EXPECT_EQ(names, (QStringList { "MY A", "CAM 1", "" }));
        EXPECT_EQ(t.messages.Texts(), std::vector<std::string> {});
        ran = true;
        dialogdriver::Ok(*dialog);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    griddriver::Flush();
    ASSERT_TRUE(ran);

    const std::string saved = mainwindow::SaveAs(t, "synchronized.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources),
        (Lines { SrcWithUid("MY A", "MA", 2, 5000), SrcWithUid("CAM 1", "C1", 1, 1) }));
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes), attributes);
    EXPECT_EQ(WrittenSectionLines(saved, kMachines), machines);
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(6)) << "relay 7";
}

namespace {

// An audio-only line: name, input group and L1, the other levels unset.
std::string AudioLine(const char* name, const char* group, const char* l1)
{
    std::string line = ascii::Format("%-8s,%-4s,%-4s,%-4s", name, group, l1, "");
    for (int level = 3; level <= 16; ++level)
        line += ",    ";
    return line;
}

} // namespace

// Alt+P in the audio-only editor presses Properties a moment later without taking the focus, so
// the button's click comes while a new name is still being typed into the selected row: the
// typed name is the row's before the properties open, so the tally chosen there is saved under
// it, beside the renamed source.
TEST(SiblingFaultsScenario, AudioOnlyPropertiesTakeTheNameBeingTyped)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    mainwindow::Open(t, "audio.confqtp",
        ConfigText(Section("[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", { AudioLine("MIC    1", "PGM", "5") })));
    std::string shown;
    EXPECT_TRUE(mainwindow::OkDialog(t, CMainFrame::ID_AUDIO_ONLY_SOURCES, [&](QDialog& d) {
        CZVListCtrl* grid = d.findChild<CZVListCtrl*>();
        griddriver::ClickCell(grid, 0, 0);
        griddriver::ClickCell(grid, 0, CAudioOnlySrcDlg::kColName);
        griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
        griddriver::TypeText(QStringLiteral("VOX1"));
        dialogdriver::OnNextModal([&](QWidget* w) {
            auto& properties = *static_cast<QDialog*>(w);
            griddriver::Flush();
            shown = dialogdriver::Child<QComboBox>(properties, "source")->currentText().toStdString();
            dialogdriver::Choose(properties, "pgmRelay", QStringLiteral("7"));
            properties.accept();
        });
        dialogdriver::Button(d, "propertiesButton")->click();
        griddriver::Flush();
    }));
    EXPECT_EQ(shown, "VOX    1");
    const std::string saved = mainwindow::SaveAs(t, "after.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]")[0],
        AudioLine("VOX    1", "PGM", "5"));
    EXPECT_EQ(WrittenSectionLines(saved, "[DEVICE_TALLY_DEFINITONS_START]"),
        (Lines { "VOX    1,7       ,        ,        ,        ,        " }));
}

// Verify in both audio editors pressed (by Alt+V, which takes no focus) while a level is still
// being typed: the typed level is checked, as it is once the cell is left.
TEST(SiblingFaultsScenario, AudioVerifyChecksTheLevelBeingTyped)
{
    for (const int command :
        { int(CMainFrame::ID_AUDIO_ONLY_SOURCES), int(CMainFrame::ID_AUDIO_MONITOR_SOURCES) }) {
        SCOPED_TRACE(command);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        mainwindow::Open(t, "audio.confqtp",
            ConfigText(Section("[AUDIO_ONLY_SOURCE_DEFINITIONS_START]",
                { AudioLine("MIC    1", "PGM", "5"), AudioLine("MIC    2", "PGM", "") })));
        QStringList typing;
        QStringList typed;
        mainwindow::RunDialog(
            t, command,
            [&](QDialog& d) {
                CZVListCtrl* grid = d.findChild<CZVListCtrl*>();
                griddriver::ClickCell(grid, 1, CAudioOnlySrcDlg::kColFirstLevel);
                griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
                griddriver::TypeText(QStringLiteral("5"));
                typing = dialogdriver::Verified(d);
                griddriver::PressKey(grid, Qt::Key_Return);
                typed = dialogdriver::Verified(d);
            },
            false);
        EXPECT_FALSE(typed.isEmpty());
        EXPECT_EQ(typing, typed);
    }
}

// A file opened while a router database is held whose source carries, as its router source, one
// named by blanks only: the source keeps its names, as Synchronize leaves them, so its attributes
// and machine control stay with it and its relay stays claimed; the other source keeps the name
// its router source gives.
TEST(SiblingFaultsScenario, OpenWithARouterSourceWithoutANameKeepsTheSourcesName)
{
    CTestApp t;
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("router.txt", kBlankNameRouter), ""));
    const Lines sources = { SrcWithUid("MY A", "MA", 2, 2), SrcWithUid("CAM    1", "C  1", 1, 1) };
    const Lines attributes = { "MY A    ,AES ,MONO    ,-01,5  ,N  ,000F" };
    const Lines machines = { MachineLine("MY A", "MA", "7") };
    mainwindow::Open(t, "indexed.confqtp",
        ConfigText(
            Section(kSources, sources) + Section(kAttributes, attributes) + Section(kMachines, machines)));
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string> {});
    const std::string saved = mainwindow::SaveAs(t, "opened.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources), sources);
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes), attributes);
    EXPECT_EQ(WrittenSectionLines(saved, kMachines), machines);
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(6)) << "relay 7";
}

// Records whose names begin with a character that begins a comment or a section, read from a file
// in quotes, in a section that the next file lacks, or across a Retrieve without a first target
// (which reads no file): they are kept with their relays, as every kept record is, and saved as
// they were.
TEST(SiblingFaultsScenario, KeptRecordsWhoseNamesBeginWithLineStartMarks)
{
    const char* const kMisc = "[MISC_RELAY_DEFINITONS_START]";
    for (const bool retrieve : { false, true }) {
        SCOPED_TRACE(retrieve ? "retrieve without a first target" : "a file without the section");
        CTestApp t;
        ASSERT_TRUE(t.Start());
        mainwindow::Open(t, "marks.confqtp",
            ConfigText(Section(kMisc,
                { "\"#FAN\"  ,4       ,LATCH   ,        ,        ,        ",
                    "\"[LAMP\" ,5       ,LATCH   ,        ,        ,        ",
                    "PUMP    ,6       ,LATCH   ,        ,        ,        " })));
        const std::string first = mainwindow::SaveAs(t, "first.confqtp");
        if (retrieve) {
            t.Doc().SetTarget2("127.0.0.1", CDorvanteDoc::kDefaultPort1);
            mainwindow::Trigger(t, CMainFrame::ID_RETRIEVE_CONFIG);
        } else {
            mainwindow::Open(
                t, "sources.confqtp", ConfigText(Section(kSources, { Src("CAM    1", "C  1", { 1 }) })));
        }
        EXPECT_EQ(t.messages.Texts(), std::vector<std::string> {});
        const std::string kept = mainwindow::SaveAs(t, "kept.confqtp");
        EXPECT_EQ(WrittenSectionLines(kept, kMisc), WrittenSectionLines(first, kMisc));
        for (int relay : { 4, 5, 6 })
            EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(relay - 1)) << relay;
    }
}
