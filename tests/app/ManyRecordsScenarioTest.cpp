// Operations that make or change many records from one action, through the main window, from the
// file read to the saved lines and the relays held: Synchronize Names With Yorb over several
// custom-named sources whose new names are the old names of others; rows deleted together, with
// duplicates and the blank last row among them; router sources dropped together until one is
// refused; names pasted down past the last source; Replicate taken back with one Delete.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "config/DocumentData.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"
#include "support/ui/TreeDriver.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kAttributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";
const char* const kMachines = "[MACHINE_CONTROL_DEFINITIONS_START]";

// An attributes line that tells its record apart by its gain.
std::string Attr(const char* name, int gain)
{
    return ascii::Format("%-8s,AES ,MONO    ,%03d,5  ,N  ,000F", name, gain);
}

} // namespace

// Four custom-named sources take the names of the router sources their first levels use: MY A
// takes CAM 1, which the next source bears and gives up for CAM 2; VTR 2 and VTR 1 swap names.
// Each source keeps its own attributes under its new name, whatever order the renames ran in.
TEST(ManyRecordsScenario, SynchronizeKeepsEachSourcesRecordsWhenNewNamesAreOldOnes)
{
    CTestApp t;
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    ASSERT_TRUE(t.Start());
    const Lines sources = { SrcWithUid("MY A", "MA", 1, 5000), SrcWithUid("CAM    1", "C  1", 2, 5000),
        SrcWithUid("VTR    2", "V  2", 3, 5000), SrcWithUid("VTR    1", "V  1", 4, 5000) };
    const Lines attributes
        = { Attr("MY A", -1), Attr("CAM    1", -2), Attr("VTR    2", -3), Attr("VTR    1", -4) };
    mainwindow::Open(
        t, "custom.confqtp", ConfigText(Section(kSources, sources) + Section(kAttributes, attributes)));
    // Imported after the file was read: the names stay custom until Synchronize.
    ASSERT_TRUE(t.LoadSourcesTreeDatabase());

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
        EXPECT_EQ(names, (QStringList { "CAM    1", "CAM    2", "VTR    1", "VTR    2", "" }));
        EXPECT_TRUE(t.messages.Texts().empty());
        ran = true;
        dialogdriver::Ok(*dialog);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    griddriver::Flush();
    ASSERT_TRUE(ran);

    const std::string saved = mainwindow::SaveAs(t, "synchronized.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources),
        (Lines { SrcWithUid("CAM    1", "C  1", 1, 1), SrcWithUid("CAM    2", "C  2", 2, 2),
            SrcWithUid("VTR    1", "V  1", 3, 3), SrcWithUid("VTR    2", "V  2", 4, 4) }));
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes),
        (Lines { Attr("CAM    1", -1), Attr("CAM    2", -2), Attr("VTR    1", -3), Attr("VTR    2", -4) }));

    // The switcher and the document's archive receive the same records.
    CFakeSwitcher switcher;
    t.Doc().SetTarget1("127.0.0.1", switcher.Port());
    mainwindow::Trigger(t, CMainFrame::ID_SEND_CONFIG);
    const std::vector<std::string> received = switcher.Received();
    ASSERT_EQ(received.size(), 1u);
    const std::vector<uint8_t> archive = t.Doc().StoreArchive(t.app->Config());
    CTestApp other;
    ASSERT_TRUE(other.Start());
    ASSERT_EQ(other.Doc().LoadArchive(archive.data(), archive.size(), other.app->Config()),
        CDocumentData::LoadResult::Loaded);
    const std::string fromArchive = mainwindow::SaveAs(other, "from-archive.confqtp");
    for (const char* header : { kSources, kAttributes })
        EXPECT_EQ(WrittenSectionLines(received[0], header), WrittenSectionLines(saved, header)) << header;
    // The archive keeps no router database indexes; its attributes are those saved.
    EXPECT_EQ(WrittenSectionLines(fromArchive, kAttributes), WrittenSectionLines(saved, kAttributes));
}

namespace {

struct RowsDeletion {
    const char* name;
    bool tree; // the tree form, with a router database and its blank last row
    int first, last; // the rows selected, the last with a Shift+click
    QStringList rowsLeft; // Name cells afterwards
    Lines sourcesSaved, attributesSaved, machinesSaved;
    std::vector<int> relaysHeld; // of relays 3 and 5, by number
};

} // namespace

// Rows selected from one row label to another with a Shift+click go with one Delete, each with
// its source, and what hangs on a name goes with the last source that bears it: a duplicate
// that stays keeps the attributes and the machine control with its relay, and a relay goes free
// with the last. The tree form keeps its blank last row, selected or not, and numbers the rows
// 1 to n afterwards. The saved lines are those of the rows left.
TEST(ManyRecordsScenario, SelectedRowsGoWithOneDelete)
{
    const Lines sources = { Src("CAM    1", "C  1", { 1 }), Src("CAM    1", "C  1", { 2 }),
        Src("VTR    1", "V  1", { 3 }), Src("CAM    2", "C  2", { 2 }) };
    const Lines attributes = { Attr("CAM    1", -1), Attr("VTR    1", -3), Attr("CAM    2", -4) };
    const Lines machines = { MachineLine("CAM    1", "C  1", "3"), MachineLine("VTR    1", "V  1", "5") };
    const RowsDeletion cases[] = {
        { "DuplicateAndNext", false, 1, 2, { "CAM    1", "CAM    2" }, { sources[0], sources[3] },
            { attributes[0], attributes[2] }, { machines[0] }, { 3 } },
        { "BothDuplicates", false, 0, 1, { "VTR    1", "CAM    2" }, { sources[2], sources[3] },
            { attributes[1], attributes[2] }, { machines[1] }, { 5 } },
        { "All", false, 0, 3, {}, {}, {}, {}, {} },
        { "TreeToTheBlankRow", true, 2, 4, { "CAM    1", "CAM    1", "" }, { sources[0], sources[1] },
            { attributes[0] }, { machines[0] }, { 3 } },
        { "TreeAllButTheBlankRow", true, 0, 3, { "" }, {}, {}, {}, {} },
    };
    for (const RowsDeletion& c : cases) {
        SCOPED_TRACE(c.name);
        CTestApp t;
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        mainwindow::Open(t, "rows.confqtp",
            ConfigText(Section(kSources, sources) + Section(kAttributes, attributes)
                + Section(kMachines, machines)));
        ASSERT_TRUE(t.Doc().m_relays.IsRelayUsed(2) && t.Doc().m_relays.IsRelayUsed(4));
        if (c.tree) {
            ASSERT_TRUE(t.LoadSourcesTreeDatabase());
        }
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_TRUE(dialog);
            griddriver::Flush();
            auto* grid = dialog->findChild<CZVListCtrl*>("sourceGrid");
            ASSERT_TRUE(grid);
            griddriver::ClickCell(grid, c.first, 0);
            griddriver::ClickCell(grid, c.last, 0, Qt::ShiftModifier);
            EXPECT_EQ(grid->GetSelectedRows().size(), c.last - c.first + 1);
            dialogdriver::Button(*dialog, "deleteButton")->click();
            griddriver::Flush();
            QStringList names, numbers;
            for (int row = 0; row < grid->GetItemCount(); ++row) {
                names << grid->GetItemText(row, 1);
                numbers << grid->GetItemText(row, 0);
            }
            EXPECT_EQ(names, c.rowsLeft);
            // The tree form numbers its rows anew; the plain form keeps each row's label.
            for (int row = 0; c.tree && row < numbers.size(); ++row)
                EXPECT_EQ(numbers[row], QString::number(row + 1)) << row;
            ran = true;
            dialogdriver::Ok(*dialog);
        });
        if (c.tree)
            t.app->GetMainFrame()->OpenRouterSourcesTree();
        else
            mainwindow::Trigger(t, CMainFrame::ID_SOURCE_TABLE);
        griddriver::Flush();
        ASSERT_TRUE(ran);
        EXPECT_TRUE(t.messages.Texts().empty());
        const std::string saved = mainwindow::SaveAs(t, "deleted.confqtp");
        EXPECT_EQ(WrittenSectionLines(saved, kSources), c.sourcesSaved);
        EXPECT_EQ(WrittenSectionLines(saved, kAttributes), c.attributesSaved);
        EXPECT_EQ(WrittenSectionLines(saved, kMachines), c.machinesSaved);
        std::vector<int> held;
        for (const int relay : { 3, 5 })
            if (t.Doc().m_relays.IsRelayUsed(relay - 1))
                held.push_back(relay);
        EXPECT_EQ(held, c.relaysHeld);
    }
}

namespace {

// A router database whose long names fit the source list's eight characters only when cut, two
// of them to the same name.
const char* const kLongNamesRouter = "[DATASTORE]\n"
                                     "Version_0\n"
                                     "[GROUP_NAMES_TABLE]\n"
                                     "1,CAMERAS,3\n"
                                     "[LEVEL_TABLE]\n"
                                     "1,VIDEO,0,SDI,1,0\n"
                                     "[PHYS_SRC_TABLE]\n"
                                     "Version_0\n"
                                     "1,Camera_10,Cam10,1,0,T, , , , , , , , , , , , , , , \n"
                                     "2,Camera 10,Cm10,1,0,T, , , , , , , , , , , , , , , \n"
                                     "3,Studio Desk,SDESK,1,0,T, , , , , , , , , , , , , , , \n"
                                     "[REVISION]\n"
                                     "7\n"
                                     "[END_INI]\n";

} // namespace

// Router sources dropped together on the blank last row go in one after the other, each on a new
// row, until one fits to the name of a source already in the list: that one is refused with the
// message, the run stops there, and the sources before it stay with their fitted names.
TEST(ManyRecordsScenario, DroppedSourcesStopAtTheFirstWhoseFittedNameIsTaken)
{
    CTestApp t;
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    ASSERT_TRUE(t.Start());
    mainwindow::Open(t, "drop.confqtp", ConfigText(Section(kSources, { Src("STUDIO", "ST", { 3 }) })));
    ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("router.txt", kLongNamesRouter), ""));
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CRouterSourcesTreeDlg*>(widget);
        ASSERT_TRUE(dialog);
        griddriver::Flush();
        CZVListCtrl* grid = dialog->Grid();
        CMultiTree* tree = dialog->Tree();
        // The whole group: Camera_10, Camera 10, Studio Desk in the router's order.
        treedriver::ClickItem(tree, QStringLiteral("CAMERAS"));
        treedriver::StartDrag(tree, QStringLiteral("CAMERAS"));
        treedriver::DropAt(dialog, treedriver::CellPoint(dialog, grid, 1, CRouterSourcesTreeDlg::kColName));
        QStringList names;
        for (int row = 0; row < grid->GetItemCount(); ++row)
            names << grid->GetItemText(row, CRouterSourcesTreeDlg::kColName);
        EXPECT_EQ(names, (QStringList { "STUDIO", "Camera10", "" }));
        EXPECT_EQ(t.messages.Texts(),
            (std::vector<std::string> { "Camera 10 is already in the Router Source List." }));
        EXPECT_EQ(grid->CurrentRow(), 2) << "the row after the last inserted";
        ran = true;
        dialogdriver::Ok(*dialog);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    griddriver::Flush();
    ASSERT_TRUE(ran);
    // Made from router source 1: its index on all sixteen levels and as both UIDs.
    std::string camera = "Camera10,Ca10";
    for (int field = 0; field < 18; ++field)
        camera += ",1   ";
    const std::string saved = mainwindow::SaveAs(t, "dropped.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources), (Lines { Src("STUDIO", "ST", { 3 }), camera }));
}

namespace {

// Marks the cells from one to the other with a Shift+click, the first cell's editor closed.
void Mark(CZVListCtrl* grid, int row, int column, int toRow, int toColumn)
{
    griddriver::ClickCell(grid, row, column);
    griddriver::PressKey(grid, Qt::Key_Escape);
    griddriver::ClickCell(grid, toRow, toColumn, Qt::ShiftModifier);
}

} // namespace

// Three names copied from one column and pasted on two cells of one row run down from each: a
// name whose router source has no input on the column's level leaves its cell empty and the
// level unset, the blank last row takes nothing, and the rows past the end of the list are not
// made. The grid stays on a cell of the list.
TEST(ManyRecordsScenario, NamesPastedDownPastTheLastSourceWriteOnlyIntoSources)
{
    using Dlg = CRouterSourcesTreeDlg;
    CTestApp t;
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    ASSERT_TRUE(t.Start());
    mainwindow::Open(t, "paste.confqtp",
        ConfigText(Section(kSources,
            { Src("CAM    1", "C  1", { 1 }), Src("VTR    1", "V  1", { 3 }),
                Src("VTR    2", "V  2", { 4, 4 }) })));
    ASSERT_TRUE(t.LoadSourcesTreeDatabase());
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<Dlg*>(widget);
        ASSERT_TRUE(dialog);
        griddriver::Flush();
        CZVListCtrl* grid = dialog->Grid();
        const int video = Dlg::kColFirstLevel;
        const int audio = Dlg::kColFirstLevel + 1;
        Mark(grid, 0, video, 2, video);
        dialogdriver::Button(*dialog, "copyButton")->click();
        Mark(grid, 1, video, 1, audio);
        dialogdriver::Button(*dialog, "pasteButton")->click();
        griddriver::Flush();
        const auto row = [grid](int r) {
            QStringList texts;
            for (int column = 0; column <= Dlg::kColFirstLevel + 1; ++column)
                texts << grid->GetItemText(r, column);
            return texts;
        };
        ASSERT_EQ(grid->GetItemCount(), 4);
        EXPECT_EQ(row(0), (QStringList { "1", "CAM    1", "C  1", "CAM    1", "" }));
        EXPECT_EQ(row(1), (QStringList { "2", "VTR    1", "V  1", "CAM    1", "CAM    1" }));
        EXPECT_EQ(row(2), (QStringList { "3", "VTR    2", "V  2", "VTR    1", "" }));
        EXPECT_EQ(row(3), (QStringList { "4", "", "", "", "" }));
        EXPECT_LT(grid->CurrentRow(), grid->GetItemCount());
        EXPECT_TRUE(t.messages.Texts().empty());
        ran = true;
        dialogdriver::Ok(*dialog);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    griddriver::Flush();
    ASSERT_TRUE(ran);
    EXPECT_EQ(WrittenSectionLines(mainwindow::SaveAs(t, "pasted.confqtp"), kSources),
        (Lines { Src("CAM    1", "C  1", { 1 }), Src("VTR    1", "V  1", { 1, 1 }),
            Src("VTR    2", "V  2", { 3 }) }));
}

// Replicate leaves its new rows selected, so one Delete takes them all back: each copy goes with
// the copy of the attributes it was given (machine control is not copied), the source
// replicated keeps its own records and relay, and the saved lines are those read.
TEST(ManyRecordsScenario, DeleteRightAfterReplicateTakesTheCopiesBack)
{
    CTestApp t;
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    ASSERT_TRUE(t.Start());
    const Lines sources = { Src("VTR 9", "V9", { 12, -1, 7 }), Src("CAM1", "C1", { 2 }) };
    const Lines attributes = { Attr("VTR 9", -9) };
    const Lines machines = { MachineLine("VTR 9", "V9", "3") };
    mainwindow::Open(t, "replicate.confqtp",
        ConfigText(
            Section(kSources, sources) + Section(kAttributes, attributes) + Section(kMachines, machines)));
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CRouterSourcesDlg*>(widget);
        ASSERT_TRUE(dialog);
        griddriver::Flush();
        CZVListCtrl* grid = dialog->Grid();
        griddriver::ClickCell(grid, 0, CRouterSourcesDlg::kColNumber);
        dialogdriver::OnNextModal([&](QWidget* replicate) {
            auto* count = dialogdriver::Child<QSpinBox>(*replicate, "count")->findChild<QLineEdit*>();
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("3"));
            dialogdriver::Ok(*qobject_cast<QDialog*>(replicate));
        });
        dialogdriver::Button(*dialog, "replicateButton")->click();
        griddriver::Flush();
        QStringList names;
        for (int row = 0; row < grid->GetItemCount(); ++row)
            names << grid->GetItemText(row, CRouterSourcesDlg::kColName);
        EXPECT_EQ(names, (QStringList { "VTR 9", "CAM1", "VTR 10", "VTR 11", "VTR 12" }));
        EXPECT_EQ(grid->GetSelectedRows(), (QList<int> { 2, 3, 4 }));
        EXPECT_EQ(grid->GetItemText(0, CRouterSourcesDlg::kColProperties), QStringLiteral("AM"));
        EXPECT_EQ(grid->GetItemText(4, CRouterSourcesDlg::kColProperties), QStringLiteral("A"))
            << "machine control is not copied";
        ASSERT_TRUE(dialogdriver::Button(*dialog, "deleteButton")->isEnabled());
        dialogdriver::Button(*dialog, "deleteButton")->click();
        griddriver::Flush();
        EXPECT_EQ(grid->GetItemCount(), 2);
        ran = true;
        dialogdriver::Ok(*dialog);
    });
    mainwindow::Trigger(t, CMainFrame::ID_SOURCE_TABLE);
    griddriver::Flush();
    ASSERT_TRUE(ran);
    const std::string saved = mainwindow::SaveAs(t, "replicated.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources), sources);
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes), attributes);
    EXPECT_EQ(WrittenSectionLines(saved, kMachines), machines);
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(2)) << "relay 3";
}
