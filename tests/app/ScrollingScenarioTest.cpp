// Where the view goes when a table is longer than its window, through the real program: the
// grids' moves to a cell (New, a refused name, Verify, Delete, the keys past the first and last
// rows shown), scroll bar and wheel turns while a cell is being edited, a sort while the selected
// row is scrolled away, and the router database's tree (expanding, a band held below it, a drop
// onto rows that only scrolling shows). Each case checks which cell ends up current and edited,
// that it lies in the view, and which record the saved file gives the typed value.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "editors/MacroEditDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"
#include "support/ui/TreeDriver.h"

namespace {

using F = CMainFrame;
using Col = CRouterSourcesDlg::Column;
using Lines = std::vector<std::string>;
using griddriver::Flush;
using griddriver::PressKey;

const char* const kSourcesHeader = "[ROUTER_SOURCE_DEFINITIONS_START]";

// Sources S1 to S<count> (short names 1 to count), each on router input L1 = its number, then
// the given ones.
Lines Sources(int count, const char* prefix = "S")
{
    Lines lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(Src(ascii::Format("%s%d", prefix, i).c_str(), ascii::Format("%d", i).c_str(), { i }));
    return lines;
}

// The saved line of the source, trimmed fields: name, short name, L1 ... (none: empty).
std::vector<std::string> SavedSource(const std::string& saved, const std::string& name)
{
    for (const std::string& line : WrittenSectionLines(saved, kSourcesHeader)) {
        std::vector<std::string> fields;
        size_t from = 0;
        for (size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            fields.push_back(line.substr(from, comma - from));
        fields.push_back(line.substr(from));
        for (std::string& field : fields)
            field.erase(field.find_last_not_of(' ') + 1);
        if (!fields.empty() && fields[0] == name)
            return fields;
    }
    return {};
}

// "" when the cell is the grid's current cell, its row the one selected, and the cell inside the
// view with its editor open on it (unless withEditor is false); else what differs.
std::string EditedCell(CZVListCtrl* grid, int row, int column, bool withEditor = true)
{
    if (grid->CurrentRow() != row || grid->CurrentColumn() != column)
        return ascii::Format("current cell %d,%d", grid->CurrentRow(), grid->CurrentColumn());
    if (grid->GetSelectedRows() != QList<int> { row })
        return "another row is selected";
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    if (!grid->viewport()->rect().contains(cell))
        return ascii::Format("cell at %d,%d is not in the view", cell.x(), cell.y());
    if (!withEditor)
        return "";
    for (QWidget* editor :
        { static_cast<QWidget*>(grid->InPlaceEdit()), static_cast<QWidget*>(grid->InPlaceCombo()) })
        if (editor && editor->isVisible() && editor->geometry().topLeft() == cell.topLeft())
            return "";
    return "no editor on the cell";
}

bool EditorOpen(CZVListCtrl* grid)
{
    return (grid->InPlaceEdit() && grid->InPlaceEdit()->isVisible())
        || (grid->InPlaceCombo() && grid->InPlaceCombo()->isVisible());
}

// Scrolls the grid so that row is its last row shown.
void ShowAsLastRow(CZVListCtrl* grid, int row)
{
    grid->verticalScrollBar()->setValue(row + 1 - grid->GetCountPerPage());
    Flush();
}

// Ways a user scrolls the rows while a cell is being edited.
struct Scroll {
    const char* how;
    std::function<void(CZVListCtrl*)> act;
};

void ClickBelowTheSlider(CZVListCtrl* grid)
{
    QScrollBar* bar = grid->verticalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
    Flush();
}

void DragTheSlider(CZVListCtrl* grid)
{
    QScrollBar* bar = grid->verticalScrollBar();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QPoint handle = bar->style()
                              ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
                              .center();
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(bar, handle + QPoint(0, 100));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, handle + QPoint(0, 100));
    Flush();
}

void TurnTheWheel(CZVListCtrl* grid)
{
    const QPoint inside = grid->viewport()->rect().center();
    QWheelEvent wheel(QPointF(inside), grid->viewport()->mapToGlobal(QPointF(inside)), QPoint(),
        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    Flush();
}

const std::vector<Scroll>& Scrolls()
{
    static const std::vector<Scroll> scrolls = {
        { "a click on the scroll bar below its slider", ClickBelowTheSlider },
        { "a drag of the scroll bar's slider", DragTheSlider },
        { "a turn of the mouse wheel", TurnTheWheel },
    };
    return scrolls;
}

// Replaces the text of the open editor by typing.
void Retype(CZVListCtrl* grid, const QString& text)
{
    PressKey(grid, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        PressKey(grid, Qt::Key_Delete);
    else
        griddriver::TypeText(text);
}

class ScrollingScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
    }
    void Open(const std::string& sections) { mainwindow::Open(t, "long.confqtp", ConfigText(sections)); }
    std::string SaveAs() { return mainwindow::SaveAs(t, "saved.confqtp"); }
    // Runs step in the dialog of the command and presses OK; TRUE when OK closed it.
    bool Ok(int command, const std::function<void(QDialog&)>& step)
    {
        return mainwindow::OkDialog(t, command, step);
    }

    CTestApp t;
};

// --- The grid's moves to a cell in a long list ---------------------------------------------

// In a list of 300 sources, the keys that leave the first or the last row shown move the editor
// to the cell they name and scroll it into view, and New opens the Name cell of the new last
// row; each typed value is saved with the source of the row it was typed in.
TEST_F(ScrollingScenario, KeysAndNewOpenTheCellTheyNameAndTheValueLandsInItsRow)
{
    Open(Section(kSourcesHeader, Sources(300)));
    struct Case {
        const char* what;
        bool lastShown; // the start row is the last row shown, else the first
        int row, column;
        const char* typed;
        int key;
        Qt::KeyboardModifiers modifiers;
        int toRow, toColumn; // -1: the row a page on (Page Down) or back (Page Up)
        const char* source; // the saved source and its field that holds the typed value
        size_t field;
        const char* saved;
    };
    const Case cases[] = {
        { "Return below the last row shown", true, 40, Col::kColFirstLevel, "901", Qt::Key_Return, {}, 41,
            Col::kColFirstLevel, "S41", 2, "901" },
        { "Down below the last row shown", true, 60, Col::kColFirstLevel + 1, "902", Qt::Key_Down, {}, 61,
            Col::kColFirstLevel + 1, "S61", 3, "902" },
        { "Tab from L8 of the last row shown", true, 80, Col::kColLastLevel, "903", Qt::Key_Tab, {}, 81,
            Col::kColName, "S81", 9, "903" },
        { "Page Down on the last row shown", true, 100, Col::kColFirstLevel, "904", Qt::Key_PageDown, {}, -1,
            Col::kColFirstLevel, "S101", 2, "904" },
        { "Up above the first row shown", false, 150, Col::kColFirstLevel, "905", Qt::Key_Up, {}, 149,
            Col::kColFirstLevel, "S151", 2, "905" },
        { "Shift+Tab from Name of the first row shown", false, 170, Col::kColName, "t170", Qt::Key_Backtab,
            Qt::ShiftModifier, 169, Col::kColLastLevel, "T    170", 0, "T    170" },
        { "Page Up on the first row shown", false, 200, Col::kColFirstLevel, "906", Qt::Key_PageUp, {}, -1,
            Col::kColFirstLevel, "S201", 2, "906" },
        { "Return on the last row", true, 299, Col::kColFirstLevel, "907", Qt::Key_Return, {}, 299,
            Col::kColFirstLevel, "S300", 2, "907" },
    };
    ASSERT_TRUE(Ok(F::ID_SOURCE_TABLE, [&](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>();
        const int perPage = grid->GetCountPerPage();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.lastShown)
                ShowAsLastRow(grid, c.row);
            else
                grid->verticalScrollBar()->setValue(c.row);
            griddriver::ClickCell(grid, c.row, c.column);
            ASSERT_EQ(EditedCell(grid, c.row, c.column), "");
            Retype(grid, QString::fromLatin1(c.typed));
            PressKey(grid, c.key, c.modifiers);
            int toRow = c.toRow;
            if (c.key == Qt::Key_PageDown)
                toRow = c.row + perPage - 1;
            else if (c.key == Qt::Key_PageUp)
                toRow = c.row + 1 - perPage;
            if (toRow == c.row) // nothing below the last row: the edit ends there
                EXPECT_FALSE(EditorOpen(grid));
            else
                EXPECT_EQ(EditedCell(grid, toRow, c.toColumn), "");
        }
        dialogdriver::Grab(dialog, "scrolling-keys");

        dialogdriver::Button(dialog, "newButton")->click();
        Flush();
        EXPECT_EQ(EditedCell(grid, 300, Col::kColName), "") << "New";
        griddriver::TypeText(QStringLiteral("fresh1"));
        PressKey(grid, Qt::Key_Tab);
        EXPECT_EQ(EditedCell(grid, 300, Col::kColShortName), "");
        griddriver::TypeText(QStringLiteral("f1"));
        PressKey(grid, Qt::Key_Return);
        dialogdriver::Grab(dialog, "scrolling-new");
    }));
    const std::string saved = SaveAs();
    for (const Case& c : cases) {
        const std::vector<std::string> fields = SavedSource(saved, c.source);
        ASSERT_GT(fields.size(), c.field) << c.what;
        EXPECT_EQ(fields[c.field], c.saved) << c.what;
    }
    EXPECT_TRUE(SavedSource(saved, "S171").empty()) << "renamed to T 170";
    const std::vector<std::string> fresh = SavedSource(saved, "FRESH  1");
    ASSERT_GT(fresh.size(), 2u);
    EXPECT_EQ(fresh[1], "F  1");
    EXPECT_EQ(WrittenSectionLines(saved, kSourcesHeader).back().substr(0, 8), "FRESH  1");
}

// A sort while the selected source is scrolled away keeps it selected on its new row, and Tab
// goes on from that row: the name typed there renames the selected source, not the one that
// came to its old row.
TEST_F(ScrollingScenario, TabAfterASortGoesOnFromTheSelectedSourcesNewRow)
{
    Open(Section(kSourcesHeader, Sources(300)));
    ASSERT_TRUE(Ok(F::ID_SOURCE_TABLE, [&](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>();
        griddriver::ClickCell(grid, 250, Col::kColNumber);
        grid->verticalScrollBar()->setValue(0);
        griddriver::ClickHeader(grid, Col::kColFirstLevel); // ascending: the file's order
        griddriver::ClickHeader(grid, Col::kColFirstLevel); // descending: S251 on row 49
        ASSERT_EQ(grid->GetSelectedRows(), QList<int> { 49 });
        EXPECT_EQ(grid->GetItemText(49, Col::kColName), QStringLiteral("S251"));
        EXPECT_EQ(grid->verticalScrollBar()->value(), 0) << "the sort scrolls nothing";
        PressKey(grid, Qt::Key_Tab);
        EXPECT_EQ(EditedCell(grid, 49, Col::kColName), "");
        Retype(grid, QStringLiteral("moved1"));
        PressKey(grid, Qt::Key_Return);
    }));
    const std::string saved = SaveAs();
    EXPECT_EQ(SavedSource(saved, "MOVED  1").at(2), "251");
    EXPECT_EQ(SavedSource(saved, "S50").at(2), "50");
}

// In every grid of fixed rows longer than its window, a value typed or chosen on the last row
// shown is taken by Return, which moves the editor to the row below and scrolls it into view;
// OK saves the value with the record of the row it was given in.
TEST_F(ScrollingScenario, AValueGivenOnTheLastRowShownIsSavedWithItsRow)
{
    Lines misc, sourceMacros, keyMarry;
    for (int i = 0; i < 32; ++i)
        misc.push_back(ascii::Format("FUNC%04d,        ,        ,        ,        ,        ", i));
    for (int i = 0; i < 128; ++i)
        sourceMacros.push_back(ascii::Format("S%-7d,PGM ,ON  ,    ,BOTH", i + 1));
    for (int i = 0; i < 25; ++i)
        keyMarry.push_back(ascii::Format("S%-7d,S%-7d", i + 1, i + 2));
    Open(Section(kSourcesHeader, Sources(40)) + Section("[MISC_RELAY_DEFINITONS_START]", misc)
        + Section("[ROUTER_SOURCE_MACRO_START]", sourceMacros)
        + Section("[KEY_MARRY_SOURCE_DEFINITIONS_START]", keyMarry));
    struct Case {
        int command;
        const char* grid;
        int row, column;
        bool typed; // typed into an edit, else chosen from a drop-down
        const char* value;
        const char* section;
        const char* savedStart; // the start of the row's saved line
    };
    const Case cases[] = {
        { F::ID_MISC_RELAYS, "relayGrid", 20, 1, true, "RELAY20", "[MISC_RELAY_DEFINITONS_START]",
            "RELAY20 ," },
        { F::ID_EDIT_SOURCE_MACROS, "sourceMacroGrid", 100, 2, false, "PST", "[ROUTER_SOURCE_MACRO_START]",
            "S101    ,PST ," },
        { F::ID_BUTTON_ASSIGNMENTS, "panelGrid", 20, 1, false, "S5", "[PANEL_BUTTON_DEFINITIONS_START]",
            "S5      ,5   ,20" },
        { F::ID_KEY_MARRY, "keyMarryGrid", 20, 1, false, "S7", "[KEY_MARRY_SOURCE_DEFINITIONS_START]",
            "S7      ,S22     " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        EXPECT_TRUE(Ok(c.command, [&](QDialog& dialog) {
            auto* grid = dialog.findChild<CZVListCtrl*>(c.grid);
            ASSERT_TRUE(grid);
            ASSERT_GT(c.row + 1, grid->GetCountPerPage()) << "the row is below the first page";
            ShowAsLastRow(grid, c.row);
            if (c.typed) {
                griddriver::ClickCell(grid, c.row, c.column);
                Retype(grid, QString::fromLatin1(c.value));
                PressKey(grid, Qt::Key_Return);
            } else {
                ASSERT_TRUE(gridchoice::Choose(grid, c.row, c.column, QString::fromLatin1(c.value)));
            }
            // The drop-down driver ends the edit of the row below once it has opened there.
            EXPECT_EQ(EditedCell(grid, c.row + 1, c.column, c.typed), "");
            EXPECT_EQ(grid->GetItemText(c.row, c.column), QString::fromLatin1(c.value));
        }));
        const Lines saved = WrittenSectionLines(SaveAs(), c.section);
        ASSERT_GT(saved.size(), size_t(c.row));
        EXPECT_EQ(saved[size_t(c.row)].substr(0, std::string(c.savedStart).size()), c.savedStart);
    }
}

// Deleting rows selected in the middle of a scrolled list selects the row that took the first
// one's number; deleting the last rows selects none, as no row takes it. The saved list lacks
// exactly the rows deleted.
TEST_F(ScrollingScenario, DeleteInAScrolledListSelectsTheRowThatTookTheNumber)
{
    Open(Section(kSourcesHeader, Sources(300)));
    ASSERT_TRUE(Ok(F::ID_SOURCE_TABLE, [&](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>();
        ShowAsLastRow(grid, 152);
        griddriver::ClickCell(grid, 150, Col::kColNumber);
        griddriver::ClickCell(grid, 152, Col::kColNumber, Qt::ShiftModifier);
        ASSERT_EQ(grid->GetSelectedRows(), (QList<int> { 150, 151, 152 }));
        PressKey(grid, Qt::Key_Delete);
        EXPECT_EQ(grid->GetSelectedRows(), QList<int> { 150 });
        EXPECT_EQ(grid->CurrentRow(), 150);
        EXPECT_EQ(grid->GetItemText(150, Col::kColName), QStringLiteral("S154"));
        EXPECT_TRUE(dialogdriver::Button(dialog, "deleteButton")->isEnabled());

        griddriver::ClickCell(grid, 294, Col::kColNumber);
        griddriver::ClickCell(grid, 296, Col::kColNumber, Qt::ShiftModifier);
        PressKey(grid, Qt::Key_Delete);
        EXPECT_EQ(grid->GetItemCount(), 294);
        EXPECT_EQ(grid->GetSelectedCount(), 0);
        EXPECT_FALSE(dialogdriver::Button(dialog, "deleteButton")->isEnabled());
    }));
    const std::string saved = SaveAs();
    EXPECT_EQ(WrittenSectionLines(saved, kSourcesHeader).size(), 294u);
    for (const char* gone : { "S151", "S152", "S153", "S298", "S299", "S300" })
        EXPECT_TRUE(SavedSource(saved, gone).empty()) << gone;
    for (const char* kept : { "S150", "S154", "S297" })
        EXPECT_FALSE(SavedSource(saved, kept).empty()) << kept;
}

// Replicate of a source selected in the middle of a long list, with the view scrolled away from
// it: the new sources are appended, the last row is shown and the new rows are selected; they are
// saved after the list with the router inputs that follow the source's.
TEST_F(ScrollingScenario, ReplicateShowsAndSelectsTheNewRowsAtTheEnd)
{
    Lines sources = Sources(300);
    sources.insert(sources.begin() + 120, Src("CAM1", "C1", { 500 }));
    Open(Section(kSourcesHeader, sources));
    ASSERT_TRUE(Ok(F::ID_SOURCE_TABLE, [&](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>();
        griddriver::ClickCell(grid, 120, Col::kColNumber);
        grid->verticalScrollBar()->setValue(0);
        QPushButton* replicate = dialogdriver::Button(dialog, "replicateButton");
        ASSERT_TRUE(replicate->isEnabled());
        bool asked = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            asked = true;
            auto* count = widget->findChild<QSpinBox*>("count");
            ASSERT_TRUE(count);
            count->setValue(3);
            dialogdriver::Ok(*qobject_cast<QDialog*>(widget));
        });
        replicate->click();
        Flush();
        ASSERT_TRUE(asked);
        EXPECT_EQ(grid->GetSelectedRows(), (QList<int> { 301, 302, 303 }));
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(303, 0))))
            << "the last row is shown";
        EXPECT_EQ(grid->GetItemText(303, Col::kColName), QStringLiteral("CAM4"));
        dialogdriver::Grab(dialog, "scrolling-replicate");
    }));
    const Lines saved = WrittenSectionLines(SaveAs(), kSourcesHeader);
    ASSERT_EQ(saved.size(), 304u);
    EXPECT_EQ(saved[301].substr(0, 19), "CAM2    ,C2  ,501 ,");
    EXPECT_EQ(saved[303].substr(0, 19), "CAM4    ,C4  ,503 ,");
}

// New in a macro editor with hundreds of macros and both lists scrolled to their tops: the new
// macro takes the free number between 149 and 151, its statements are selected and shown, and
// the description typed into its list row is saved with it. Verify with the lists scrolled away
// again moves to the new macro's empty Area cell and shows it.
TEST_F(ScrollingScenario, MacroNewAndVerifyShowTheCellsTheyMoveTo)
{
    Lines macros;
    for (int m = 1; m <= 300; ++m) {
        if (m == 150)
            continue;
        macros.push_back(ascii::Format("%-4d,DESC,Macro %d", m, m));
        macros.push_back(ascii::Format("%-4d,ON  ,CONTROL     ,WAIT        ,1           ,    ,        ", m));
        macros.push_back(ascii::Format("%-4d,    ,CONTROL     ,DONE        ,            ,    ,        ", m));
    }
    Open(Section("[MACRO_DEFINTIONS_START]", macros));
    using M = CMacroEditDlg;
    ASSERT_TRUE(Ok(F::ID_EDIT_MACROS, [&](QDialog& dialog) {
        auto* list = dialog.findChild<CZVListCtrl*>("macroList");
        auto* details = dialog.findChild<CZVListCtrl*>("macroDetails");
        dialogdriver::Button(dialog, "listNewButton")->click();
        Flush();
        EXPECT_EQ(EditedCell(list, 149, M::kListDescription), "");
        EXPECT_EQ(list->GetItemText(149, M::kListId), QStringLiteral("150"));
        EXPECT_EQ(details->GetSelectedRows(), (QList<int> { 298, 299 }));
        const QRect shown = details->viewport()->rect();
        EXPECT_TRUE(shown.contains(details->visualRect(details->model()->index(299, 0))));
        griddriver::TypeText(QStringLiteral("Fresh one"));
        PressKey(list, Qt::Key_Return);
        dialogdriver::Grab(dialog, "scrolling-macro-new");

        list->verticalScrollBar()->setValue(0);
        details->verticalScrollBar()->setValue(0);
        dialogdriver::Button(dialog, "verifyButton")->click();
        Flush();
        EXPECT_EQ(EditedCell(details, 298, M::kDetailsArea), "");
        EXPECT_EQ(dialogdriver::Child<QLineEdit>(dialog, "statusLine")->text(),
            QStringLiteral("Error: Field can not be empty."));
        EXPECT_TRUE(gridchoice::Choose(details, 298, M::kDetailsArea, QStringLiteral("CONTROL")));
        EXPECT_TRUE(gridchoice::Choose(details, 298, M::kDetailsFunction, QStringLiteral("DONE")));
    }));
    const Lines saved = WrittenSectionLines(SaveAs(), "[MACRO_DEFINTIONS_START]");
    const auto at = std::find(saved.begin(), saved.end(), "150 ,DESC,Fresh one");
    ASSERT_NE(at, saved.end());
    EXPECT_EQ(*(at - 1), "149 ,    ,CONTROL     ,DONE        ,            ,    ,        ");
    EXPECT_EQ(*(at + 1), "150 ,ON  ,CONTROL     ,DONE        ,            ,    ,        ");
    EXPECT_EQ(*(at + 3), "151 ,DESC,Macro 151");
}

// --- The router sources tree editor over a long list ---------------------------------------

// A router database of two large groups, CAMERAS (CAM 1 to CAM 60) and VTRS (VTR 61 to VTR 120),
// and a small one, SPARE.
std::string LargeRouterDatabase()
{
    std::string text = "[DATASTORE]\r\n[GROUP_NAMES_TABLE]\r\n1,CAMERAS,3\r\n2,VTRS,3\r\n3,SPARE,3\r\n"
                       "[LEVEL_TABLE]\r\n1,VIDEO,0,SDI,1,0\r\n2,AES,0,AES,1,1\r\n[PHYS_SRC_TABLE]\r\n";
    for (int i = 1; i <= 120; ++i)
        text += ascii::Format("%d,%s%5d,%c%3d,%d,0,T,T, , , , , , , , , , , , , , \r\n", i,
            i <= 60 ? "CAM" : "VTR", i, i <= 60 ? 'C' : 'V', i, i <= 60 ? 1 : 2);
    text += "121,SPARE  1,SP 1,3,0,T,T, , , , , , , , , , , , , , \r\n";
    return text + "[PHYS_DST_TABLE]\r\n[RZ_7]\r\nMCR1,127.0.0.1,5580\r\n[REVISION]\r\n1\r\n[END_INI]\r\n";
}

class TreeScrollingScenario : public ScrollingScenario {
protected:
    void SetUp() override
    {
        ScrollingScenario::SetUp();
        ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("router.txt", LargeRouterDatabase()), ""));
        Open(Section(kSourcesHeader, Sources(100, "MY")));
        t.messages.Clear();
    }
    // Opens the tree editor as a click on the panel's source area does, runs step in it and
    // presses OK.
    void OkTreeEditor(const std::function<void(QDialog&, CZVListCtrl*, CMultiTree*)>& step)
    {
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_TRUE(dialog);
            Flush();
            step(*dialog, dialog->findChild<CZVListCtrl*>("sourceGrid"),
                dialog->findChild<CMultiTree*>("sourceTree"));
            ran = true;
            dialogdriver::Ok(*dialog);
        });
        t.app->GetMainFrame()->OpenRouterSourcesTree();
        EXPECT_TRUE(ran);
    }
};

// A scroll while a Name cell is being edited commits the typed name to its own row; a scroll
// after the name was emptied refuses it and sends the cursor back to that row's Name cell,
// however far the scroll moved the rows under the point where the cell was.
TEST_F(TreeScrollingScenario, AScrollCommitsANameToItsRowAndARefusedNameBringsTheCursorBack)
{
    OkTreeEditor([&](QDialog& dialog, CZVListCtrl* grid, CMultiTree*) {
        for (size_t i = 0; i < Scrolls().size(); ++i) {
            const Scroll& scroll = Scrolls()[i];
            SCOPED_TRACE(scroll.how);
            const int typedRow = 10 + 30 * int(i);
            grid->verticalScrollBar()->setValue(typedRow - 2);
            griddriver::ClickCell(grid, typedRow, Col::kColName);
            Retype(grid, QStringLiteral("typed%1").arg(i));
            scroll.act(grid);
            EXPECT_FALSE(EditorOpen(grid));
            EXPECT_EQ(grid->GetItemText(typedRow, Col::kColName), QStringLiteral("TYPED  %1").arg(i));

            const int emptiedRow = typedRow + 1;
            grid->verticalScrollBar()->setValue(emptiedRow - 2);
            griddriver::ClickCell(grid, emptiedRow, Col::kColName);
            Retype(grid, QString());
            t.messages.Clear();
            scroll.act(grid);
            EXPECT_EQ(t.messages.Texts(), std::vector<std::string> { "The source name cannot be empty." });
            EXPECT_EQ(
                grid->GetItemText(emptiedRow, Col::kColName), QStringLiteral("MY%1").arg(emptiedRow + 1));
            EXPECT_EQ(EditedCell(grid, emptiedRow, Col::kColName), "");
            Retype(grid, QStringLiteral("back%1").arg(i));
            PressKey(grid, Qt::Key_Return);
        }
        dialogdriver::Grab(dialog, "scrolling-tree-names");
    });
    const std::string saved = SaveAs();
    for (int i = 0; i < int(Scrolls().size()); ++i) {
        SCOPED_TRACE(Scrolls()[size_t(i)].how);
        const int typedRow = 10 + 30 * i;
        EXPECT_EQ(SavedSource(saved, ascii::Format("TYPED  %d", i)).at(2), std::to_string(typedRow + 1));
        EXPECT_EQ(SavedSource(saved, ascii::Format("BACK   %d", i)).at(2), std::to_string(typedRow + 2));
        EXPECT_TRUE(SavedSource(saved, ascii::Format("MY%d", typedRow + 2)).empty());
    }
    EXPECT_EQ(WrittenSectionLines(saved, kSourcesHeader).size(), 100u);
}

// The tree's item with the text, none when there is not exactly one.
QTreeWidgetItem* Item(CMultiTree* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.first() : nullptr;
}

// Longer than any test runs.
constexpr int kHour = 3600 * 1000;

// A tick of the tree's running timers, as the band's timer gives while the pointer stays put.
void TimerTick(CMultiTree* tree)
{
    for (QTimer* timer : tree->findChildren<QTimer*>()) {
        if (timer->isActive()) {
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
        }
    }
    Flush();
}

// Expanding a group with the tree scrolled to its end brings the group before it into view; a
// band dragged from CAM 3 and held below the tree keeps scrolling and selecting at every tick;
// the sources so selected, dropped on the Name of row 90, which only scrolling shows, replace
// rows 90 on, add rows past the end, and leave the cursor on the row after the last one.
TEST_F(TreeScrollingScenario, ExpandBandAndDropReachWhatOnlyScrollingShows)
{
    QStringList banded;
    OkTreeEditor([&](QDialog& dialog, CZVListCtrl* grid, CMultiTree* tree) {
        QTreeWidgetItem* cameras = Item(tree, QStringLiteral("CAMERAS"));
        QTreeWidgetItem* vtrs = Item(tree, QStringLiteral("VTRS"));
        ASSERT_TRUE(cameras && vtrs);
        cameras->setExpanded(true);
        tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
        Flush();
        ASSERT_LT(tree->visualItemRect(cameras).bottom(), 0);
        const QRect vtrsRect = tree->visualItemRect(vtrs);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
            QPoint(vtrsRect.left() - tree->indentation() / 2, vtrsRect.center().y())); // its expand button
        Flush();
        EXPECT_TRUE(vtrs->isExpanded());
        EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualItemRect(cameras))) << "CAMERAS shown";

        tree->scrollToItem(cameras->child(0), QAbstractItemView::PositionAtTop);
        Flush();
        const QPoint start(
            tree->viewport()->width() - 5, tree->visualItemRect(cameras->child(2)).center().y());
        const QPoint below(start.x() - 10, tree->viewport()->height() + 10);
        // Only the ticks below drive the band's timer: on a slow run its own interval would pass
        // between them and add a line.
        for (QTimer* timer : tree->findChildren<QTimer*>())
            timer->setInterval(kHour);
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(tree->viewport(), start + QPoint(-10, 30));
        QTest::mouseMove(tree->viewport(), below);
        const int scrolledByMoves = tree->verticalScrollBar()->value();
        for (int i = 0; i < 5; ++i)
            TimerTick(tree);
        EXPECT_EQ(tree->verticalScrollBar()->value(), scrolledByMoves + 5) << "a line a tick";
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, below);
        Flush();
        banded = treedriver::SelectedItems(tree);
        // Every item whose row the band meets, from CAM 3 to the one under the pointer, which
        // lies below the rows shown.
        int last = 2;
        while (last + 1 < cameras->childCount()
            && tree->visualItemRect(cameras->child(last + 1)).top() <= below.y())
            ++last;
        ASSERT_GT(tree->visualItemRect(cameras->child(last)).bottom(), tree->viewport()->height());
        QStringList expected;
        for (int i = 2; i <= last; ++i)
            expected << cameras->child(i)->text(0);
        EXPECT_EQ(banded, expected);

        treedriver::StartDrag(tree, banded.value(1));
        grid->scrollTo(grid->model()->index(90, Col::kColName));
        Flush();
        treedriver::DropAt(&dialog, treedriver::CellPoint(&dialog, grid, 90, Col::kColName));
        const int afterLast = 90 + int(banded.size());
        EXPECT_EQ(grid->GetItemText(90, Col::kColName), QStringLiteral("CAM    3"));
        EXPECT_EQ(grid->GetItemText(afterLast - 1, Col::kColName),
            cameras->child(last)->text(0).section(QStringLiteral(" ("), 0, 0));
        EXPECT_EQ(grid->GetItemCount(), afterLast + 1) << "a blank last row again";
        EXPECT_EQ(EditedCell(grid, afterLast, Col::kColName), "");
        dialogdriver::Grab(dialog, "scrolling-tree-drop");
    });
    const std::string saved = SaveAs();
    EXPECT_EQ(WrittenSectionLines(saved, kSourcesHeader).size(), 90 + size_t(banded.size()));
    EXPECT_FALSE(SavedSource(saved, "MY90").empty());
    EXPECT_TRUE(SavedSource(saved, "MY91").empty());
    EXPECT_EQ(SavedSource(saved, "CAM    3").at(1), "C  3");
}

} // namespace
