// Which buttons are enabled and which row is selected after each operation of the editors,
// driven through the main window on a file read from disk, and what OK then stores in the saved
// lines: the operation must act on the row the user sees selected, whatever the operations
// before it did to the rows.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "editors/ReplicateDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kAttributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";

// Makes the dialog the active window again, as it is for the user once a dialog opened from it
// has closed, so that typing reaches its focused control.
void Activate(QDialog& dialog)
{
    QApplication::setActiveWindow(&dialog);
    griddriver::Flush();
}

class ControlStatesScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
    }
    void Open(const std::string& sections) { mainwindow::Open(t, "in.confqtp", ConfigText(sections)); }
    void Trigger(int command) { mainwindow::Trigger(t, command); }
    std::string SaveAs() { return mainwindow::SaveAs(t, "out.confqtp"); }
    // Opens the command's dialog active, lets edit work in it, then presses OK (or Cancel).
    void Run(int command, const std::function<void(QDialog&)>& edit, bool ok = true)
    {
        EXPECT_TRUE(mainwindow::RunDialog(
            t, command,
            [&](QDialog& dialog) {
                Activate(dialog);
                edit(dialog);
            },
            ok));
    }

    CTestApp t;
};

CZVListCtrl* SourceGrid(QDialog& d)
{
    return static_cast<CRouterSourcesDlg&>(d).Grid();
}

// Clicks the button and returns the caption of the dialog it opens, closed with Cancel.
QString CaptionOfOpened(QPushButton* button)
{
    QString caption;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        caption = widget->windowTitle();
        qobject_cast<QDialog*>(widget)->reject();
    });
    button->click();
    griddriver::Flush();
    return caption;
}

// The names of the selected rows, top to bottom.
std::vector<std::string> SelectedNames(CZVListCtrl* grid)
{
    std::vector<std::string> names;
    for (int row : grid->GetSelectedRows())
        names.push_back(grid->GetItemBytes(row, CRouterSourcesDlg::kColName));
    return names;
}

bool Enabled(QDialog& d, const char* button)
{
    return dialogdriver::Button(d, button)->isEnabled();
}

// Accepts the Replicate dialog that the click opens, with the count given.
void ReplicateWithCount(QDialog& d, int count)
{
    dialogdriver::OnNextModal([count](QWidget* widget) {
        auto* replicate = qobject_cast<CReplicateDlg*>(widget);
        ASSERT_TRUE(replicate);
        dialogdriver::Child<QSpinBox>(*replicate, "count")->setValue(count);
        replicate->accept();
    });
    dialogdriver::Button(d, "replicateButton")->click();
    Activate(d);
}

const Lines kSortSources = { Src("ZED1", "Z1", { 5 }), Src("CAM1", "C1", { 10 }), Src("MID1", "M1", { 20 }) };
const Lines kSortAttributes = { "ZED1    ,AES ,MONO    ,-12,5  ,N  ,000F" };

} // namespace

// A sort moves the rows; the selection moves with them, and Properties and Replicate act on the
// source that stays selected: its sheet, its names, its inputs and its attributes.
TEST_F(ControlStatesScenario, TheSelectedSourceGoesWithItsRowThroughASort)
{
    struct Case {
        const char* what;
        int selected; // file row clicked before the sort
        std::vector<int> headers; // columns clicked, in turn
        int rowAfter; // where the source stands after the sort
        const char* range;
        const char* caption;
        std::string copy; // the replicated source's line
        bool copiesAttributes;
    };
    const Case cases[] = {
        { "by name", 0, { CRouterSourcesDlg::kColName }, 2, "ZED2 - ZED999",
            "Properties for Source { ZED1 : Z1 }", Src("ZED2", "Z2", { 6 }), true },
        { "by name, reversed", 1, { CRouterSourcesDlg::kColName, CRouterSourcesDlg::kColName }, 2,
            "CAM2 - CAM999", "Properties for Source { CAM1 : C1 }", Src("CAM2", "C2", { 11 }), false },
        { "by input, reversed", 0, { CRouterSourcesDlg::kColFirstLevel, CRouterSourcesDlg::kColFirstLevel },
            2, "ZED2 - ZED999", "Properties for Source { ZED1 : Z1 }", Src("ZED2", "Z2", { 6 }), true },
        { "by properties", 2, { CRouterSourcesDlg::kColProperties }, 2, "MID2 - MID999",
            "Properties for Source { MID1 : M1 }", Src("MID2", "M2", { 21 }), false },
        { "by properties, reversed", 0,
            { CRouterSourcesDlg::kColProperties, CRouterSourcesDlg::kColProperties }, 2, "ZED2 - ZED999",
            "Properties for Source { ZED1 : Z1 }", Src("ZED2", "Z2", { 6 }), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Section(kSources, kSortSources) + Section(kAttributes, kSortAttributes));
        const std::string name = kSortSources[size_t(c.selected)].substr(0, 4);
        Run(F::ID_SOURCE_TABLE, [&](QDialog& d) {
            CZVListCtrl* grid = SourceGrid(d);
            griddriver::ClickCell(grid, c.selected, CRouterSourcesDlg::kColNumber);
            for (int column : c.headers)
                griddriver::ClickHeader(grid, column);
            EXPECT_EQ(grid->GetSelectedRows(), QList<int> { c.rowAfter });
            EXPECT_EQ(SelectedNames(grid), std::vector<std::string> { name });
            EXPECT_EQ(dialogdriver::Child<QLabel>(d, "rangeLong")->text(), c.range);
            EXPECT_EQ(CaptionOfOpened(dialogdriver::Button(d, "propertiesButton")), c.caption);
            ReplicateWithCount(d, 1);
        });
        const std::string saved = SaveAs();
        Lines sources = kSortSources;
        sources.push_back(c.copy);
        EXPECT_EQ(WrittenSectionLines(saved, kSources), sources);
        const Lines attributes = WrittenSectionLines(saved, kAttributes);
        ASSERT_EQ(attributes.size(), c.copiesAttributes ? 2u : 1u);
        if (c.copiesAttributes) {
            EXPECT_EQ(attributes[1], "ZED2" + attributes[0].substr(4));
        }
    }
}

// Each operation of the Router Sources editor leaves a selection that the next one works on,
// and its buttons say what can be done with it; OK then saves what the operations made.
TEST_F(ControlStatesScenario, RouterSourcesButtonsFollowEachOperation)
{
    Open(Section(kSources, { Src("CAM1", "C1", { 1 }), Src("VTR1", "V1", { 2 }), Src("MIX1", "M1", { 3 }) }));
    struct Step {
        const char* what;
        std::function<void(QDialog&)> run;
        std::vector<std::string> selected;
        bool del, properties, replicate;
    };
    const auto clickRow = [](int row) {
        return
            [row](QDialog& d) { griddriver::ClickCell(SourceGrid(d), row, CRouterSourcesDlg::kColNumber); };
    };
    const auto press = [](const char* button) {
        return [button](QDialog& d) {
            dialogdriver::Button(d, button)->click();
            griddriver::Flush();
        };
    };
    const Step steps[] = {
        { "opened", [](QDialog&) {}, {}, false, false, false },
        { "a row clicked", clickRow(1), { "VTR1" }, true, true, true },
        // The row that takes the deleted one's number is selected.
        { "a middle row deleted", press("deleteButton"), { "MIX1" }, true, true, true },
        { "the last row deleted", press("deleteButton"), {}, false, false, false },
        { "the first row clicked", clickRow(0), { "CAM1" }, true, true, true },
        { "two copies made", [](QDialog& d) { ReplicateWithCount(d, 2); }, { "CAM2", "CAM3" }, true, false,
            false },
        { "one copy made of the last",
            [&](QDialog& d) {
                clickRow(2)(d);
                ReplicateWithCount(d, 1);
            },
            { "CAM4" }, true, true, true },
        // The new row's Name cell is open: the row is selected but not as a whole.
        { "a new row", press("newButton"), { "" }, false, true, false },
        { "the new row named",
            [](QDialog& d) { dialogdriver::Type(SourceGrid(d), 4, CRouterSourcesDlg::kColName, "studio"); },
            { "STUDIO" }, false, true, false },
        { "the named row clicked", clickRow(4), { "STUDIO" }, true, true, false },
    };
    Run(F::ID_SOURCE_TABLE, [&](QDialog& d) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.run(d);
            EXPECT_EQ(SelectedNames(SourceGrid(d)), step.selected);
            EXPECT_EQ(Enabled(d, "deleteButton"), step.del);
            EXPECT_EQ(Enabled(d, "propertiesButton"), step.properties);
            EXPECT_EQ(Enabled(d, "replicateButton"), step.replicate);
            EXPECT_EQ(dialogdriver::Child<QLabel>(d, "rangeLong")->text().isEmpty(), !step.replicate);
        }
    });
    EXPECT_EQ(WrittenSectionLines(SaveAs(), kSources),
        (Lines { Src("CAM1", "C1", { 1 }), Src("CAM2", "C2", { 2 }), Src("CAM3", "C3", { 3 }),
            Src("CAM4", "C4", { 4 }), Src("STUDIO", "", {}) }));
}

// The tree form of the editor deselects every row and clears the marks when it sorts: Delete and
// Properties then have nothing to act on and are greyed, while Cut, Copy and Paste go on
// following the current cell.
TEST_F(ControlStatesScenario, SortingInTheTreeEditorLeavesNothingToDelete)
{
    ASSERT_TRUE(t.app->LoadRouterConfig(
        t.WriteProgramFile("routers.txt", FixtureBytes("routerdata/sources_tree.txt")), ""));
    const Lines sources = { Src("VTR    1", "V  1", { 3 }), Src("CAM    1", "C  1", { 1, 1 }) };
    struct Case {
        const char* what;
        std::function<void(CZVListCtrl*)> select;
        bool onLevel; // the current cell is a level cell
    };
    const Case cases[] = {
        { "a row",
            [](CZVListCtrl* grid) { griddriver::ClickCell(grid, 0, CRouterSourcesTreeDlg::kColNumber); },
            false },
        { "two marked cells",
            [](CZVListCtrl* grid) {
                griddriver::ClickCell(grid, 1, CRouterSourcesTreeDlg::kColFirstLevel);
                griddriver::ClickCell(grid, 1, CRouterSourcesTreeDlg::kColFirstLevel + 1, Qt::ShiftModifier);
            },
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Section(kSources, sources));
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto& d = *qobject_cast<QDialog*>(widget);
            CZVListCtrl* grid = static_cast<CRouterSourcesTreeDlg&>(d).Grid();
            Activate(d);
            c.select(grid);
            ASSERT_TRUE(Enabled(d, "deleteButton"));
            griddriver::ClickHeader(grid, CRouterSourcesTreeDlg::kColName);
            EXPECT_EQ(grid->GetSelectedCount(), 0);
            EXPECT_EQ(grid->GetColorItemCount(), 0);
            EXPECT_FALSE(Enabled(d, "deleteButton"));
            EXPECT_FALSE(Enabled(d, "propertiesButton"));
            EXPECT_EQ(Enabled(d, "cutButton"), c.onLevel);
            EXPECT_EQ(Enabled(d, "copyButton"), c.onLevel);
            ran = true;
            dialogdriver::Cancel(d);
        });
        t.app->GetMainFrame()->OpenRouterSourcesTree();
        EXPECT_TRUE(ran);
    }
}

namespace {

// The rows selected in a grid, top to bottom.
QList<int> Selected(QDialog& d, const char* grid)
{
    return dialogdriver::Child<CZVListCtrl>(d, grid)->GetSelectedRows();
}

// The names of the dialog's enabled command buttons (OK, Cancel and Verify left out).
std::vector<std::string> EnabledCommands(QDialog& d)
{
    std::vector<std::string> names;
    for (const char* name :
        { "listNewButton", "listCopyButton", "listPasteButton", "listDeleteButton", "detailsNewButton",
            "detailsCutButton", "detailsCopyButton", "detailsPasteButton", "detailsDeleteButton" })
        if (Enabled(d, name))
            names.push_back(name);
    return names;
}

} // namespace

// Each command of the macro editor leaves the rows of both grids selected for the next one and
// the buttons of the grid last used enabled; OK then saves the macros the commands made.
TEST_F(ControlStatesScenario, MacroEditorButtonsFollowEachCommand)
{
    const char* const kMacros = "[MACRO_DEFINTIONS_START]";
    Open(Section(kMacros,
        { "1,DESC,One", "1,ON,CONTROL,WAIT,2", "1,    ,CONTROL,DONE", "2,DESC,Two", "2,ON,CONTROL,WAIT,3",
            "2,    ,CONTROL,DONE" }));
    using Names = std::vector<std::string>;
    const Names listRow = { "listNewButton", "listCopyButton", "listDeleteButton" };
    const Names listRowWithCopy
        = { "listNewButton", "listCopyButton", "listPasteButton", "listDeleteButton" };
    const Names detailsRow = { "listNewButton", "listPasteButton", "detailsNewButton", "detailsCutButton",
        "detailsCopyButton", "detailsPasteButton", "detailsDeleteButton" };
    struct Step {
        const char* what;
        std::function<void(QDialog&)> run;
        QList<int> list, details; // selected rows
        Names enabled;
    };
    const auto click = [](const char* grid, int row) {
        return [grid, row](QDialog& d) { griddriver::ClickCell(d.findChild<CZVListCtrl*>(grid), row, 0); };
    };
    const auto press = [](const char* button) {
        return [button](QDialog& d) {
            dialogdriver::Button(d, button)->click();
            griddriver::Flush();
        };
    };
    const Step steps[] = {
        { "opened", [](QDialog&) {}, {}, {}, { "listNewButton" } },
        { "macro 2 clicked", click("macroList", 1), { 1 }, { 2, 3 }, listRow },
        { "macro 2 copied", press("listCopyButton"), { 1 }, { 2, 3 }, listRowWithCopy },
        // The copy is macro 3, after macro 2, and its rows are selected.
        { "pasted as a macro", press("listPasteButton"), { 2 }, { 4, 5 }, listRowWithCopy },
        { "a statement clicked", click("macroDetails", 1), {}, { 1 }, detailsRow },
        // The new statement goes above the selected one and is selected itself.
        { "a statement added", press("detailsNewButton"), {}, { 1 }, detailsRow },
        // The row that takes the deleted one's place is selected.
        { "the statement deleted", press("detailsDeleteButton"), {}, { 1 }, detailsRow },
        { "macro 1 clicked", click("macroList", 0), { 0 }, { 0, 1 }, listRowWithCopy },
        // Its rows go, and the row now first is selected in the details.
        { "macro 1 deleted", press("listDeleteButton"), {}, { 0 }, detailsRow },
    };
    Run(F::ID_EDIT_MACROS, [&](QDialog& d) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.run(d);
            EXPECT_EQ(Selected(d, "macroList"), step.list);
            EXPECT_EQ(Selected(d, "macroDetails"), step.details);
            EXPECT_EQ(EnabledCommands(d), step.enabled);
        }
    });
    EXPECT_EQ(WrittenSection(SaveAs(), kMacros),
        "2   ,DESC,Two\n"
        "2   ,ON  ,CONTROL     ,WAIT        ,3           ,    ,        \n"
        "2   ,    ,CONTROL     ,DONE        ,            ,    ,        \n"
        "3   ,DESC,Two\n"
        "3   ,ON  ,CONTROL     ,WAIT        ,3           ,    ,        \n"
        "3   ,    ,CONTROL     ,DONE        ,            ,    ,        \n");
}

// The File menu's states follow what the editors and dialogs left when they closed: the
// sources a Router Sources editor kept with OK (not those it dropped before Cancel), and the
// router database that Select Router Configuration loaded, after the new configuration it starts
// with (which forgets the target addresses), and Clear Router Configuration with its defaults.
TEST_F(ControlStatesScenario, TheFileMenuFollowsWhatTheDialogsLeft)
{
    Open(Section(kSources, { Src("CAM1", "C1", { 1 }) }));
    t.Doc().SetTarget1("127.0.0.1", 6749);
    const std::string routers = t.WriteProgramFile("routers.txt", CTestApp::RouterDatabase(3));
    const auto deleteAll = [](QDialog& d) {
        CZVListCtrl* grid = SourceGrid(d);
        griddriver::ClickCell(grid, 0, CRouterSourcesDlg::kColNumber);
        dialogdriver::Button(d, "deleteButton")->click();
        griddriver::Flush();
    };
    struct Step {
        const char* what;
        std::function<void()> run;
        bool target; // Retrieve and Reset
        bool send; // Send and Default Source Attributes
        bool routerHeld; // Verify and Clear Router Configuration
    };
    const Step steps[] = {
        { "opened", [] {}, true, true, false },
        { "every source deleted, then Cancel", [&] { Run(F::ID_SOURCE_TABLE, deleteAll, false); }, true, true,
            false },
        { "every source deleted, then OK", [&] { Run(F::ID_SOURCE_TABLE, deleteAll); }, true, false, false },
        { "a router database selected",
            [&] {
                t.Doc().SetModifiedFlag(false);
                Run(F::ID_SELECT_ROUTER_CONFIG, [&](QDialog& d) {
                    dialogdriver::Child<QLineEdit>(d, "pathEdit")->setText(QString::fromStdString(routers));
                });
            },
            false, false, true },
        { "a target and a new source named, then OK",
            [&] {
                t.Doc().SetTarget1("127.0.0.1", 6749);
                Run(F::ID_SOURCE_TABLE, [](QDialog& d) {
                    dialogdriver::Button(d, "newButton")->click();
                    griddriver::Flush();
                    dialogdriver::Type(SourceGrid(d), 0, CRouterSourcesDlg::kColName, "vtr1");
                });
            },
            true, true, true },
        // The defaults it starts again from hold no source.
        { "the router database cleared", [&] { Trigger(F::ID_CLEAR_ROUTER_CONFIG); }, true, false, false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        emit t.app->GetMainFrame()->GetMenus()[0]->aboutToShow();
        const auto enabled
            = [&](int command) { return t.app->GetMainFrame()->GetAction(command)->isEnabled(); };
        EXPECT_EQ(enabled(F::ID_SEND_CONFIG), step.send);
        EXPECT_EQ(enabled(F::ID_DEFAULT_SRC_ATTR), step.send);
        EXPECT_EQ(enabled(F::ID_RETRIEVE_CONFIG), step.target);
        EXPECT_EQ(enabled(F::ID_RESET_TARGET), step.target);
        EXPECT_TRUE(enabled(F::ID_SELECT_ROUTER_CONFIG));
        EXPECT_EQ(enabled(F::ID_VERIFY_ROUTER_CONFIG), step.routerHeld);
        EXPECT_EQ(enabled(F::ID_CLEAR_ROUTER_CONFIG), step.routerHeld);
        EXPECT_TRUE(enabled(F::ID_FILE_SAVE_CONFIG));
    }
}
