// The mouse through the real program: clicks on the panel view at the edges of its regions, drags
// from the router database's trees onto the editors' grids (dropped, cancelled, let go over other
// controls), Ctrl- and Shift-clicks in the trees and grids, and what OK and Save As keep of it.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/FileIo.h"
#include "config/RelayTable.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/730PropSheet.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/DebugControlsDlg.h"
#include "editors/QT730ppgYorb.h"
#include "editors/RouterOutputTreeDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "panelview/DorvanteView.h"
#include "panelview/QTPButton.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"
#include "support/ui/TreeDriver.h"

namespace {

using griddriver::ClickCell;
using griddriver::Flush;

// A source line of the main file: name, short name, the first two levels, UIDs.
std::string SourceLine(const char* name, const char* shortName, const char* level, const char* uid)
{
    auto pad = [](std::string text, size_t width) {
        text.resize(std::max(text.size(), width), ' ');
        return text;
    };
    std::string line = pad(name, 8) + "," + pad(shortName, 4) + "," + pad(level, 4) + "," + pad(level, 4);
    for (int i = 2; i < 16; ++i)
        line += ",    ";
    return line + "," + pad(uid, 4) + "," + pad(uid, 4) + "\r\n";
}

// A main file with the given source lines, sixteen panel buttons P0 to P15 (none a source) and
// any further sections.
std::string MainFile(const std::string& sources, const std::string& sections = {})
{
    std::string text = "#\r\n# mouse\r\n#\r\n\r\n[CONFIG_DEFINITION_DATA_START]\r\n\r\n"
                       "[ROUTER_SOURCE_DEFINITIONS_START]\r\n"
        + sources + "\r\n[PANEL_BUTTON_DEFINITIONS_START]\r\n";
    for (int i = 0; i < 16; ++i) {
        std::string name = "P" + std::to_string(i);
        name.resize(8, ' ');
        std::string location = std::to_string(i);
        location.resize(2, ' ');
        text += name + ",    ," + location + ",N\r\n";
    }
    return text + "\r\n" + sections + "[END_CONFIG_FILE]\r\n";
}

// Sources CAM1 to CAM3 in CAMERAS, destinations PGM OUT, PST OUT and AUX OUT (video only) in
// OUTS; levels VIDEO and AES.
const char* const kRouter = "[DATASTORE]\r\n[GROUP_NAMES_TABLE]\r\n1,CAMERAS,3\r\n2,OUTS,3\r\n"
                            "[LEVEL_TABLE]\r\n1,VIDEO,0,SDI,1,0\r\n2,AES,0,AES,1,1\r\n"
                            "[PHYS_SRC_TABLE]\r\n"
                            "1,CAM    1,C  1,1,0,T,T, , , , , , , , , , , , , , \r\n"
                            "2,CAM    2,C  2,1,0,T,T, , , , , , , , , , , , , , \r\n"
                            "3,CAM    3,C  3,1,0,T,T, , , , , , , , , , , , , , \r\n"
                            "[PHYS_DST_TABLE]\r\n"
                            "10,PGM OUT,PGM,2,0,T,T, , , , , , , , , , , , , , \r\n"
                            "11,PST OUT,PST,2,0,T,T, , , , , , , , , , , , , , \r\n"
                            "12,AUX OUT,AUX,2,0,T, , , , , , , , , , , , , , , \r\n"
                            "[RZ_7]\r\nMCR1,127.0.0.1,5580\r\n[REVISION]\r\n1\r\n[END_INI]\r\n";

// The line of the saved file that starts with name and a blank or a comma.
std::string LineOf(const std::string& bytes, const std::string& section, const std::string& name)
{
    const size_t from = bytes.find(section);
    if (from == std::string::npos)
        return {};
    for (size_t at = bytes.find("\r\n", from); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
        const size_t start = at + 2;
        if (bytes.compare(start, 1, "[") == 0)
            break;
        if (bytes.compare(start, name.size(), name) == 0 && bytes.size() > start + name.size()
            && (bytes[start + name.size()] == ' ' || bytes[start + name.size()] == ','))
            return bytes.substr(start, bytes.find("\r\n", start) - start);
    }
    return {};
}

using treedriver::CellPoint;
using treedriver::ClickItem;
using treedriver::DoubleClickItem;
using treedriver::DropAt;
using treedriver::ItemPoint;
using treedriver::SelectedItems;
using treedriver::StartDrag;

// Clicks the cell, drops its list down with a click on the arrow and clicks the entry text in the
// list; false when the cell opened no drop-down or its list has no such entry.
bool ChooseWithMouse(CZVListCtrl* grid, int row, int column, const QString& text)
{
    ClickCell(grid, row, column);
    CInPlaceCombo* combo = grid->InPlaceCombo();
    if (!combo || !combo->isVisible())
        return false;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    Flush();
    QAbstractItemView* list = combo->view();
    const int index = combo->findText(text, Qt::MatchExactly);
    if (!list->isVisible() || index < 0)
        return false;
    // The pointer goes down the list to the entry first, as a hand does.
    const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
    QMouseEvent move(QEvent::MouseMove, QPointF(item), list->viewport()->mapToGlobal(QPointF(item)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    Flush();
    return !list->isVisible();
}

class MouseScenario : public ::testing::Test {
protected:
    // Starts the program, with the router database when asked, and opens a main file with these
    // sources.
    void Start(bool routerDatabase, const std::string& sources, const std::string& sections = {})
    {
        ASSERT_TRUE(t.Start());
        if (routerDatabase) {
            ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("router.txt", kRouter), ""));
        }
        t.files.Answer(t.WriteProgramFile("in.confqtp", MainFile(sources, sections)));
        Frame().GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
        ASSERT_TRUE(t.messages.Texts().empty());
    }

    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    CDorvanteView& View() { return *Frame().GetView(); }
    CSystemConfigTable& Table(int section) { return t.app->Config().GetTable(section); }

    std::string SaveAs() { return mainwindow::SaveAs(t, "saved.confqtp"); }

    void ShowPanel(const char* type) { mainwindow::ShowPanel(t, type); }

    // Runs work on every modal dialog that opens while act runs (and the events it posts), then
    // closes the dialog with Cancel unless work closed it.
    void WithModal(const std::function<void()>& act, const std::function<void(QDialog*)>& work)
    {
        dialogdriver::WhileModal(act, work);
    }

    // As WithModal, for a dialog of class Dlg: work gets it, and a dialog of another class
    // fails the test. TRUE when one opened.
    template <class Dlg> bool InModal(const std::function<void()>& act, const std::function<void(Dlg*)>& work)
    {
        bool opened = false;
        WithModal(act, [&](QDialog* modal) {
            auto* dialog = qobject_cast<Dlg*>(modal);
            ASSERT_TRUE(dialog);
            opened = true;
            work(dialog);
        });
        return opened;
    }

    // Clicks the view at point: the class of the dialog that opened ("" for none), and for
    // Button Assignments the current row of its panel grid.
    std::string ClickView(const CPoint& point, int* panelRow = nullptr)
    {
        std::string opened;
        WithModal([&] { QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(point.x, point.y)); },
            [&](QDialog* dialog) {
                opened = dialog->metaObject()->className();
                if (auto* buttons = qobject_cast<CButtonAssignDlg*>(dialog); buttons && panelRow)
                    *panelRow = buttons->PanelGrid()->CurrentRow();
            });
        return opened;
    }

    CTestApp t;
};

// --- The view's regions at their edges -------------------------------------------------

// Each clickable region of the view opens its editor at its first and its last pixel and
// nothing one pixel beyond its right or bottom edge.
TEST_F(MouseScenario, EveryRegionOfTheViewOpensAtItsFirstAndLastPixelOnly)
{
    Start(true, SourceLine("CAM    1", "C  1", "1", "1"));
    struct Case {
        const char* panel;
        const char* region;
        std::function<CRect(CDorvanteView&)> rect;
        const char* opens;
    };
    const Case cases[] = {
        { "QT7731_PANEL", "source table button",
            [](CDorvanteView& v) { return v.SourceSel().GetSourceTableButton(); }, "CRouterSourcesTreeDlg" },
        { "QT7731_PANEL", "full button list button",
            [](CDorvanteView& v) { return v.SourceSel().GetFullListButton(); }, "CButtonAssignDlg" },
        { "QT7731_PANEL", "PVW label", [](CDorvanteView& v) { return v.SourceSel().GetPvwLabel(); },
            "CRouterOutputTreeDlg" },
        { "QT7731_PANEL", "PGM label", [](CDorvanteView& v) { return v.SourceSel().GetPgmLabel(); },
            "CRouterOutputTreeDlg" },
        { "QT7731_PANEL", "PST label", [](CDorvanteView& v) { return v.SourceSel().GetPstLabel(); },
            "CRouterOutputTreeDlg" },
        { "QT7731_PANEL", "audio-only assignments",
            [](CDorvanteView& v) { return v.AudioSelect().GetAssignmentRegion(); }, "CButtonAssignDlg" },
        { "QT7731_PANEL", "key-input assignments",
            [](CDorvanteView& v) { return v.KeyerArea().GetAssignmentRegion(); }, "CButtonAssignDlg" },
        { "ZQTR_PANEL", "keypad", [](CDorvanteView& v) { return v.Keypad().GetOuterRect(); },
            "CPanelKeypadDlg" },
        { "ZQTR_PANEL", "source table button",
            [](CDorvanteView& v) { return v.SourceSel().GetSourceTableButton(); }, "CRouterSourcesTreeDlg" },
        { "ZQTR_PANEL", "full button list button",
            [](CDorvanteView& v) { return v.SourceSel().GetFullListButton(); }, "CButtonAssignDlg" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + ": " + c.region);
        ShowPanel(c.panel);
        const CRect r = c.rect(View());
        ASSERT_FALSE(r.IsRectEmpty());
        EXPECT_EQ(ClickView(CPoint(r.left, r.top)), c.opens) << "first pixel";
        EXPECT_EQ(ClickView(CPoint(r.right - 1, r.bottom - 1)), c.opens) << "last pixel";
        EXPECT_EQ(ClickView(CPoint(r.right, r.bottom - 1)), "") << "right of the region";
        EXPECT_EQ(ClickView(CPoint(r.right - 1, r.bottom)), "") << "below the region";
    }
    EXPECT_FALSE(t.Doc().IsModified()) << "cancelled editors change nothing";
}

// Without a router database the source table button and the row labels open the plain sources
// and outputs editors. The sixteen source buttons: a click on the first or the last pixel of a
// column opens Button Assignments at that button's record; the pixel after a group's last
// column is in the gap and opens nothing. The thirteen columns: eight buttons below the
// region's top, the ninth column opens nothing.
TEST_F(MouseScenario, SourceButtonsAnswerFromTheirFirstToTheirLastPixel)
{
    Start(false, SourceLine("CAM1", "C1", "1", "1"));
    ShowPanel("QT7731_PANEL");
    // Without a router database the source table and the row labels open the plain editors.
    const CRect table = View().SourceSel().GetSourceTableButton();
    EXPECT_EQ(ClickView(CPoint(table.right - 1, table.top)), "CRouterSourcesDlg");
    const CRect label = View().SourceSel().GetPvwLabel();
    EXPECT_EQ(ClickView(CPoint(label.left, label.bottom - 1)), "CRouterOutputDlg");
    const CRect pvw = View().SourceSel().GetPvwRow();
    const int uw = View().SourceSel().GetUnitRect().Width();
    const int g = (2 * uw) / 3;
    const int y = pvw.top + 1;
    for (int j = 0; j < 16; ++j) {
        SCOPED_TRACE(j);
        const int left = pvw.left + j * uw + (j / 4) * g;
        int row = -1;
        EXPECT_EQ(ClickView(CPoint(left, y), &row), "CButtonAssignDlg");
        EXPECT_EQ(row, j);
        row = -1;
        EXPECT_EQ(ClickView(CPoint(left + uw - 1, y), &row), "CButtonAssignDlg");
        EXPECT_EQ(row, j);
        if (j % 4 == 3) {
            EXPECT_EQ(ClickView(CPoint(left + uw, y)), "") << "the gap after the group";
        }
    }
    EXPECT_EQ(ClickView(CPoint(pvw.left - 1, y)), "") << "left of the first column";

    ShowPanel("ZQTR_PANEL");
    const CRect row13 = View().SourceSel().GetPvwRow();
    const int uw13 = View().SourceSel().GetUnitRect().Width();
    // The button region starts one unit below the area's top, inside the PVW row: the row's
    // upper pixels open nothing.
    const int regionTop = View().SourceSel().GetOuterRect().top + View().SourceSel().GetUnitRect().Height();
    ASSERT_GT(regionTop, row13.top);
    EXPECT_EQ(ClickView(CPoint(row13.left, regionTop - 1)), "");
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        int row = -1;
        EXPECT_EQ(ClickView(CPoint(row13.left + j * uw13, regionTop), &row), "CButtonAssignDlg");
        EXPECT_EQ(row, j);
        row = -1;
        EXPECT_EQ(
            ClickView(CPoint(row13.left + (j + 1) * uw13 - 1, row13.bottom - 1), &row), "CButtonAssignDlg");
        EXPECT_EQ(row, j);
    }
    EXPECT_EQ(ClickView(CPoint(row13.left + 8 * uw13, row13.top)), "");
}

// --- Dragging destinations onto the outputs --------------------------------------------

// A click on a row label opens the outputs editor with the router's destinations. Drops on level
// cells write the destinations (a Ctrl+click selection in tree order, a whole group), while a
// drop on the label column, a release over the disabled Paste button or over OK, a drag cancelled with
// Escape, a release without a move over the dialog and a right-button drag write nothing; a name typed into a
// cell is copied by a click on Copy and pasted by one on Paste; OK and Save As keep it all.
TEST_F(MouseScenario, DestinationsDraggedOntoTheOutputsReachTheSavedFile)
{
    enum { kProgram = 0, kPreset = 1, kPreview = 2, kAux1 = 3, kKey1Fill = 5 };
    Start(true, SourceLine("CAM    1", "C  1", "1", "1"));
    ShowPanel("QT7731_PANEL");
    const std::string before = SaveAs();
    const CRect label = View().SourceSel().GetPgmLabel();
    const bool opened = InModal<CRouterOutputTreeDlg>(
        [&] { QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(label.left, label.top)); },
        [&](CRouterOutputTreeDlg* dialog) {
            CZVListCtrl* grid = dialog->Grid();
            CMultiTree* tree = dialog->Tree();
            auto cells = [grid](int row) {
                return QStringList { grid->GetItemText(row, 1), grid->GetItemText(row, 2),
                    grid->GetItemText(row, 3) };
            };

            // Let go over the disabled Paste button: nothing is pasted, nothing taken.
            QPushButton* paste = dialogdriver::Button(*dialog, "pasteButton");
            ASSERT_TRUE(paste);
            ASSERT_FALSE(paste->isEnabled());
            StartDrag(tree, QStringLiteral("PGM OUT (PGM)"));
            DropAt(dialog, paste->mapTo(dialog, paste->rect().center()));
            EXPECT_FALSE(paste->isEnabled());
            EXPECT_EQ(cells(kProgram), (QStringList { "", "", "" }));

            StartDrag(tree, QStringLiteral("PST OUT (PST)"));
            ASSERT_TRUE(dialog->IsDragging());
            DropAt(dialog, CellPoint(dialog, grid, kProgram, 1));
            EXPECT_FALSE(dialog->IsDragging());
            EXPECT_EQ(cells(kProgram), (QStringList { "PST OUT", "", "" }));

            // Ctrl+click adds an item; pressing on a selected item drags the whole selection.
            ClickItem(tree, QStringLiteral("PST OUT (PST)"));
            ClickItem(tree, QStringLiteral("PGM OUT (PGM)"), Qt::ControlModifier);
            EXPECT_EQ(SelectedItems(tree), (QStringList { "PGM OUT (PGM)", "PST OUT (PST)" }));
            StartDrag(tree, QStringLiteral("PST OUT (PST)"));
            DropAt(dialog, CellPoint(dialog, grid, kAux1, 1));
            EXPECT_EQ(cells(kAux1), (QStringList { "PGM OUT", "PST OUT", "" }));

            // A group brings all its destinations; AUX OUT has no crosspoint on the third level.
            StartDrag(tree, QStringLiteral("OUTS"));
            EXPECT_EQ(SelectedItems(tree), (QStringList { "OUTS" }));
            DropAt(dialog, CellPoint(dialog, grid, kPreview, 1));
            EXPECT_EQ(cells(kPreview), (QStringList { "PGM OUT", "PST OUT", "" }));

            // Drops that write nothing.
            const QStringList preset = cells(kPreset);
            const QStringList key = cells(kKey1Fill);
            StartDrag(tree, QStringLiteral("PGM OUT (PGM)"));
            DropAt(dialog, CellPoint(dialog, grid, kKey1Fill, 0));
            QPushButton* ok = dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok);
            StartDrag(tree, QStringLiteral("PGM OUT (PGM)"));
            DropAt(dialog, ok->mapTo(dialog, ok->rect().center()));
            EXPECT_TRUE(dialog->isVisible()) << "a release over OK does not press it";
            StartDrag(tree, QStringLiteral("PGM OUT (PGM)"));
            QTest::keyClick(dialog, Qt::Key_Escape);
            EXPECT_FALSE(dialog->IsDragging());
            EXPECT_TRUE(dialog->isVisible()) << "Escape ends the drag, not the dialog";
            DropAt(dialog, CellPoint(dialog, grid, kPreset, 1));
            StartDrag(tree, QStringLiteral("PGM OUT (PGM)"));
            ASSERT_TRUE(dialog->IsDragging());
            QTest::mouseRelease(dialog, Qt::LeftButton, {}, CellPoint(dialog, grid, kPreset, 1));
            Flush();
            EXPECT_FALSE(dialog->IsDragging());
            StartDrag(tree, QStringLiteral("PGM OUT (PGM)"), Qt::RightButton);
            EXPECT_FALSE(dialog->IsDragging()) << "the right button drags nothing";
            QTest::mouseRelease(
                tree->viewport(), Qt::RightButton, {}, ItemPoint(tree, QStringLiteral("PGM OUT (PGM)")));
            DropAt(dialog, CellPoint(dialog, grid, kPreset, 1));
            EXPECT_EQ(cells(kPreset), preset);
            EXPECT_EQ(cells(kKey1Fill), key);
            EXPECT_EQ(cells(kProgram), (QStringList { "PST OUT", "", "" }));

            // A double-click on a group writes nothing into the current cell.
            ClickCell(grid, kPreset, 2);
            DoubleClickItem(tree, QStringLiteral("OUTS"));
            EXPECT_EQ(cells(kPreset), preset);

            // A name typed into a cell is committed by the click on Copy that copies it, and
            // pasted by a click on Paste.
            ClickCell(grid, kKey1Fill, 1);
            griddriver::TypeText(QStringLiteral("PST OUT"));
            QTest::mouseClick(dialogdriver::Button(*dialog, "copyButton"), Qt::LeftButton);
            Flush();
            EXPECT_EQ(cells(kKey1Fill), (QStringList { "PST OUT", "", "" }));
            ClickCell(grid, kKey1Fill, 2);
            QTest::mouseClick(paste, Qt::LeftButton);
            Flush();
            EXPECT_EQ(cells(kKey1Fill), (QStringList { "PST OUT", "PST OUT", "" }));
            dialogdriver::Ok(*dialog);
        });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(t.Doc().IsModified());
    const std::string after = SaveAs();
    const char* const section = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
    EXPECT_EQ(LineOf(after, section, "PROGRAM").substr(0, 24), "PROGRAM ,PGM ,11  ,    ,");
    EXPECT_EQ(LineOf(after, section, "PREVIEW").substr(0, 29), "PREVIEW ,PVW ,10  ,11  ,    ,");
    EXPECT_EQ(LineOf(after, section, "AUX_0001").substr(0, 29), "AUX_0001,AX1 ,10  ,11  ,    ,");
    EXPECT_EQ(LineOf(after, section, "PRESET"), LineOf(before, section, "PRESET"));
    EXPECT_EQ(LineOf(after, section, "KEY_FIL1").substr(0, 29), "KEY_FIL1,KF1 ,11  ,11  ,    ,");
}

// --- Dragging router sources into the source list --------------------------------------

// The source table button opens the sources editor with the router's sources. A band selection
// dropped on the blank last row adds each source with a new blank row; a Shift+click
// range that starts with a source already in the list is refused with the message and adds
// nothing; a Ctrl+click selection dropped on a level cell sets that level and the next in tree
// order; drops on the Properties column and on the
// tree, a cancelled drag and a double-click on a group change nothing. OK and Save As keep the sources.
TEST_F(MouseScenario, RouterSourcesDraggedIntoTheListReachTheSavedFile)
{
    using Dlg = CRouterSourcesTreeDlg;
    Start(true, SourceLine("CAM    1", "C  1", "1", "1"));
    ShowPanel("QT7731_PANEL");
    const CRect button = View().SourceSel().GetSourceTableButton();
    const bool opened = InModal<Dlg>(

        [&] { QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(button.right - 1, button.bottom - 1)); },
        [&](Dlg* dialog) {
            CZVListCtrl* grid = dialog->Grid();
            CMultiTree* tree = dialog->Tree();
            auto names = [grid] {
                QStringList texts;
                for (int r = 0; r < grid->rowCount(); ++r)
                    texts << grid->GetItemText(r, Dlg::kColName);
                return texts;
            };
            ASSERT_EQ(names(), (QStringList { "CAM    1", "" }));

            // A band drawn from the empty space right of CAM 2 down to CAM 3 selects both.
            const int right = tree->viewport()->width() - 4;
            const QPoint bandFrom(right, ItemPoint(tree, QStringLiteral("CAM    2 (C  2)")).y());
            const QPoint bandTo(right - 30, ItemPoint(tree, QStringLiteral("CAM    3 (C  3)")).y());
            QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, bandFrom);
            QTest::mouseMove(tree->viewport(), bandTo);
            QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, bandTo);
            Flush();
            EXPECT_EQ(SelectedItems(tree), (QStringList { "CAM    2 (C  2)", "CAM    3 (C  3)" }));
            StartDrag(tree, QStringLiteral("CAM    3 (C  3)"));
            DropAt(dialog, CellPoint(dialog, grid, 1, Dlg::kColName));
            EXPECT_EQ(names(), (QStringList { "CAM    1", "CAM    2", "CAM    3", "" }));
            EXPECT_EQ(grid->CurrentRow(), 3) << "the grid goes to the row after the last inserted";

            // Ctrl+Shift+click adds the range from the last Ctrl+clicked item to the others.
            ClickItem(tree, QStringLiteral("CAM    1 (C  1)"));
            ClickItem(tree, QStringLiteral("CAM    3 (C  3)"), Qt::ControlModifier);
            ClickItem(tree, QStringLiteral("CAMERAS"), Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(SelectedItems(tree),
                (QStringList { "CAMERAS", "CAM    1 (C  1)", "CAM    2 (C  2)", "CAM    3 (C  3)" }));
            ClickItem(tree, QStringLiteral("CAM    1 (C  1)"));
            ClickItem(tree, QStringLiteral("CAM    3 (C  3)"), Qt::ShiftModifier);
            EXPECT_EQ(SelectedItems(tree),
                (QStringList { "CAM    1 (C  1)", "CAM    2 (C  2)", "CAM    3 (C  3)" }));
            StartDrag(tree, QStringLiteral("CAM    2 (C  2)"));
            DropAt(dialog, CellPoint(dialog, grid, 3, Dlg::kColShortName));
            EXPECT_EQ(t.messages.Texts(),
                (std::vector<std::string> { "CAM    1 is already in the Router Source List." }));
            EXPECT_EQ(names(), (QStringList { "CAM    1", "CAM    2", "CAM    3", "" }));

            // A Ctrl+click selection goes in tree order, one level to the right of the other.
            ClickItem(tree, QStringLiteral("CAM    3 (C  3)"));
            ClickItem(tree, QStringLiteral("CAM    2 (C  2)"), Qt::ControlModifier);
            StartDrag(tree, QStringLiteral("CAM    3 (C  3)"));
            DropAt(dialog, CellPoint(dialog, grid, 0, Dlg::kColFirstLevel));
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColFirstLevel), QStringLiteral("CAM    2"));
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColFirstLevel + 1), QStringLiteral("CAM    3"));

            StartDrag(tree, QStringLiteral("CAM    2 (C  2)"));
            DropAt(dialog, CellPoint(dialog, grid, 0, Dlg::kColProperties));
            // Drops on the tree: on the dragged item itself and on a child of the dragged group.
            StartDrag(tree, QStringLiteral("CAM    2 (C  2)"));
            DropAt(
                dialog, tree->viewport()->mapTo(dialog, ItemPoint(tree, QStringLiteral("CAM    2 (C  2)"))));
            StartDrag(tree, QStringLiteral("CAMERAS"));
            DropAt(
                dialog, tree->viewport()->mapTo(dialog, ItemPoint(tree, QStringLiteral("CAM    3 (C  3)"))));
            StartDrag(tree, QStringLiteral("CAM    2 (C  2)"));
            QTest::keyClick(dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible());
            DropAt(dialog, CellPoint(dialog, grid, 3, Dlg::kColName));
            ClickCell(grid, 3, Dlg::kColName);
            griddriver::PressKey(grid, Qt::Key_Escape);
            DoubleClickItem(tree, QStringLiteral("CAMERAS"));
            EXPECT_EQ(names(), (QStringList { "CAM    1", "CAM    2", "CAM    3", "" }));
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColFirstLevel), QStringLiteral("CAM    2"));
            EXPECT_EQ(t.messages.Texts().size(), 1u);
            dialogdriver::Ok(*dialog);
        });
    ASSERT_TRUE(opened);
    const std::string saved = SaveAs();
    const char* const section = "[ROUTER_SOURCE_DEFINITIONS_START]";
    EXPECT_EQ(LineOf(saved, section, "CAM    1").substr(0, 24), "CAM    1,C  1,2   ,3   ,");
    EXPECT_EQ(LineOf(saved, section, "CAM    2").substr(0, 24), "CAM    2,C  2,2   ,2   ,");
    EXPECT_EQ(LineOf(saved, section, "CAM    3").substr(0, 24), "CAM    3,C  3,3   ,3   ,");
    EXPECT_EQ(LineOf(saved, section, ""), "") << "the blank row's placeholder is not saved";
}

// --- Row selection in the grid ---------------------------------------------------------

std::vector<int> SelectedRows(CZVListCtrl* grid)
{
    std::vector<int> rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->selectionModel()->isRowSelected(r))
            rows.push_back(r);
    return rows;
}

// In the sources editor, a click on a row number and a Shift+click on a later one select the
// rows between; a Shift+click while a cell of another column is current, or on another column,
// changes no selection; Delete removes every selected row's source, and the saved file lacks
// them.
TEST_F(MouseScenario, ShiftClickedRowsAreDeletedTogetherAndLeaveTheSavedFile)
{
    using Dlg = CRouterSourcesDlg;
    Start(false,
        SourceLine("CAM1", "C1", "1", "1") + SourceLine("CAM2", "C2", "2", "2")
            + SourceLine("VTR1", "V1", "3", "3") + SourceLine("VTR2", "V2", "4", "4"));
    const bool opened = InModal<Dlg>([&] { Frame().GetAction(CMainFrame::ID_SOURCE_TABLE)->trigger(); },
        [&](Dlg* dialog) {
            CZVListCtrl* grid = dialog->findChild<CZVListCtrl*>();
            QPushButton* remove = dialogdriver::Button(*dialog, "deleteButton");
            ASSERT_TRUE(remove);

            ClickCell(grid, 0, Dlg::kColNumber);
            ClickCell(grid, 2, Dlg::kColNumber, Qt::ShiftModifier);
            EXPECT_EQ(SelectedRows(grid), (std::vector<int> { 0, 1, 2 }));

            ClickCell(grid, 3, Dlg::kColName);
            griddriver::PressKey(grid, Qt::Key_Escape);
            const std::vector<int> afterEdit = SelectedRows(grid);
            ClickCell(grid, 1, Dlg::kColNumber, Qt::ShiftModifier);
            EXPECT_EQ(SelectedRows(grid), afterEdit) << "the current column is not the row numbers";
            ClickCell(grid, 1, Dlg::kColFirstLevel, Qt::ShiftModifier);
            EXPECT_EQ(SelectedRows(grid), afterEdit);

            ClickCell(grid, 0, Dlg::kColNumber);
            ClickCell(grid, 2, Dlg::kColNumber, Qt::ShiftModifier);
            ASSERT_TRUE(remove->isEnabled());
            QTest::mouseClick(remove, Qt::LeftButton);
            Flush();
            ASSERT_EQ(grid->rowCount(), 1);
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColName), QStringLiteral("VTR2"));
            dialogdriver::Ok(*dialog);
        });
    ASSERT_TRUE(opened);
    const std::string saved = SaveAs();
    const char* const section = "[ROUTER_SOURCE_DEFINITIONS_START]";
    EXPECT_EQ(LineOf(saved, section, "VTR2").substr(0, 24), "VTR2    ,V2  ,4   ,4   ,");
    for (const char* gone : { "CAM1", "CAM2", "VTR1" })
        EXPECT_EQ(LineOf(saved, section, gone), "") << gone;
}

// --- Clicks and turns that end an edit -------------------------------------------------

// A name typed into a cell is committed to its own source before a click on a column heading
// sorts the rows, and before a turn of the mouse wheel scrolls them; the saved file has both
// renames on the right sources.
TEST_F(MouseScenario, HeadingClicksAndWheelTurnsCommitTheOpenCellToItsOwnRow)
{
    using Dlg = CRouterSourcesDlg;
    Start(false,
        SourceLine("CAM1", "C1", "1", "1") + SourceLine("CAM2", "C2", "2", "2")
            + SourceLine("VTR1", "V1", "3", "3"));
    const bool opened = InModal<Dlg>([&] { Frame().GetAction(CMainFrame::ID_SOURCE_TABLE)->trigger(); },
        [&](Dlg* dialog) {
            CZVListCtrl* grid = dialog->findChild<CZVListCtrl*>();
            ClickCell(grid, 0, Dlg::kColName);
            griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
            griddriver::TypeText(QStringLiteral("zz1"));
            const QRect heading(grid->horizontalHeader()->sectionViewportPosition(Dlg::kColName), 0,
                grid->horizontalHeader()->sectionSize(Dlg::kColName), grid->horizontalHeader()->height());
            QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, heading.center());
            Flush();
            QStringList names;
            for (int r = 0; r < grid->rowCount(); ++r)
                names << grid->GetItemText(r, Dlg::kColName) + "/"
                        + grid->GetItemText(r, Dlg::kColFirstLevel);
            EXPECT_EQ(names, (QStringList { "CAM2/2", "VTR1/3", "ZZ     1/1" }));

            ClickCell(grid, 0, Dlg::kColName);
            griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
            griddriver::TypeText(QStringLiteral("yy2"));
            const QPoint inside = grid->visualRect(grid->model()->index(1, 1)).center();
            QWheelEvent wheel(QPointF(inside), grid->viewport()->mapToGlobal(QPointF(inside)), QPoint(),
                QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &wheel);
            Flush();
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColName), QStringLiteral("YY     2"));
            dialogdriver::Ok(*dialog);
        });
    ASSERT_TRUE(opened);
    const std::string saved = SaveAs();
    const char* const section = "[ROUTER_SOURCE_DEFINITIONS_START]";
    EXPECT_EQ(LineOf(saved, section, "ZZ     1").substr(0, 24), "ZZ     1,C1  ,1   ,1   ,");
    EXPECT_EQ(LineOf(saved, section, "YY     2").substr(0, 24), "YY     2,C2  ,2   ,2   ,");
    EXPECT_EQ(LineOf(saved, section, "VTR1").substr(0, 24), "VTR1    ,V1  ,3   ,3   ,");
}

// --- Choices taken with the mouse ------------------------------------------------------

// Button Assignments opened from source button 5: entries clicked in the drop-down lists stand
// once another cell is clicked, and once OK is clicked while a list's cell is still open; the
// saved button lines carry them.
TEST_F(MouseScenario, EntriesClickedInTheListsAreSavedByAClickOnOk)
{
    Start(false, SourceLine("CAM1", "C1", "1", "1") + SourceLine("VTR1", "V1", "3", "3"));
    ShowPanel("QT7731_PANEL");
    const CRect pvw = View().SourceSel().GetPvwRow();
    const int uw = View().SourceSel().GetUnitRect().Width();
    const int g = (2 * uw) / 3;
    const bool opened = InModal<CButtonAssignDlg>(

        [&] {
            QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(pvw.left + 5 * uw + g + 1, pvw.top + 1));
        },
        [&](CButtonAssignDlg* dialog) {
            CZVListCtrl* panel = dialog->PanelGrid();
            EXPECT_EQ(panel->CurrentRow(), 5);
            EXPECT_TRUE(ChooseWithMouse(panel, 5, CButtonAssignDlg::kColName, QStringLiteral("VTR1")));
            EXPECT_TRUE(ChooseWithMouse(panel, 5, CButtonAssignDlg::kColAssignment, QStringLiteral("Fixed")));
            ClickCell(panel, 6, CButtonAssignDlg::kColNumber);
            EXPECT_EQ(panel->GetItemText(5, CButtonAssignDlg::kColName), QStringLiteral("VTR1"));
            EXPECT_EQ(panel->GetItemText(5, CButtonAssignDlg::kColAssignment), QStringLiteral("Fixed"));
            EXPECT_TRUE(ChooseWithMouse(panel, 7, CButtonAssignDlg::kColName, QStringLiteral("CAM1")));
            EXPECT_TRUE(ChooseWithMouse(panel, 7, CButtonAssignDlg::kColAssignment, QStringLiteral("Auto")));
            QPushButton* ok = dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton);
            Flush();
            EXPECT_FALSE(dialog->isVisible());
        });
    ASSERT_TRUE(opened);
    const std::string saved = SaveAs();
    const char* const section = "[PANEL_BUTTON_DEFINITIONS_START]";
    EXPECT_EQ(LineOf(saved, section, "VTR1"), "VTR1    ,V1  ,05,Y");
    EXPECT_EQ(LineOf(saved, section, "CAM1"), "CAM1    ,C1  ,07,A");
    EXPECT_EQ(LineOf(saved, section, "P6"), "P6      ,    ,06,N");
}

// --- Outputs of a video format through the page's own level map ------------------------

// On a video-format page the video level is mapped to AES with a click in its list; Edit
// Outputs then opens the outputs editor on that map: a destination without an AES crosspoint
// dropped on the video column writes nothing, one with it is stored, a group dropped on an
// unmapped column goes on down the video column. A disabled page opens nothing to clicks and is
// saved as it was. The page's OK saves the new
// map and the format's outputs; the main outputs keep theirs.
TEST_F(MouseScenario, DestinationsDroppedThroughAVideoFormatsOwnMapReachItsSavedOutputs)
{
    Start(true, SourceLine("CAM    1", "C  1", "1", "1"));
    const std::string before = SaveAs();
    bool sheetOpened = false;
    bool editorOpened = false;
    WithModal([&] { Frame().GetAction(CMainFrame::ID_VIDEO_FORMAT)->trigger(); },
        [&](QDialog* sheet) {
            auto* formats = qobject_cast<C730PropSheet*>(sheet);
            ASSERT_TRUE(formats);
            sheetOpened = true;
            // A disabled page: clicks on its grid and on Edit Outputs open nothing.
            formats->SetActivePage(1);
            Flush();
            CQT730ppgYorb* disabled = formats->FormatPage(1);
            ASSERT_FALSE(disabled->EnableBox()->isChecked());
            ASSERT_FALSE(disabled->MappingGrid()->isEnabled());
            ClickCell(disabled->MappingGrid(), 0, 1);
            EXPECT_FALSE(disabled->MappingGrid()->InPlaceCombo()
                && disabled->MappingGrid()->InPlaceCombo()->isVisible());
            QTest::mouseClick(disabled->findChild<QPushButton*>("editOutputsButton"), Qt::LeftButton);
            Flush();
            EXPECT_EQ(QApplication::activeModalWidget(), sheet);
            formats->SetActivePage(0);
            Flush();
            CQT730ppgYorb* page = formats->FormatPage(0);
            if (!page->EnableBox()->isChecked()) {
                QTest::mouseClick(page->EnableBox(), Qt::LeftButton);
                Flush();
            }
            ASSERT_TRUE(page->MappingGrid()->isEnabled());
            EXPECT_TRUE(ChooseWithMouse(page->MappingGrid(), 0, 1, QStringLiteral("AES")));
            auto* edit = page->findChild<QPushButton*>("editOutputsButton");
            WithModal([&] { QTest::mouseClick(edit, Qt::LeftButton); },
                [&](QDialog* modal) {
                    auto* dialog = qobject_cast<CRouterOutputTreeDlg*>(modal);
                    ASSERT_TRUE(dialog);
                    editorOpened = true;
                    CZVListCtrl* grid = dialog->Grid();
                    EXPECT_EQ(grid->GetHeaderText(1), QStringLiteral("AES"));
                    StartDrag(dialog->Tree(), QStringLiteral("AUX OUT (AUX)"));
                    DropAt(dialog, CellPoint(dialog, grid, 0, 1));
                    EXPECT_EQ(grid->GetItemText(0, 1), QString());
                    // A group dropped on an unmapped (read-only) column: its first name goes
                    // there and writes nothing, the next go on in the mapped column below.
                    StartDrag(dialog->Tree(), QStringLiteral("OUTS"));
                    DropAt(dialog, CellPoint(dialog, grid, 0, 2));
                    EXPECT_EQ(grid->GetItemText(0, 2), QString());
                    EXPECT_EQ(grid->GetItemText(1, 1), QStringLiteral("PST OUT"));
                    EXPECT_EQ(grid->GetItemText(2, 1), QString()) << "AUX OUT has no AES crosspoint";
                    StartDrag(dialog->Tree(), QStringLiteral("PST OUT (PST)"));
                    DropAt(dialog, CellPoint(dialog, grid, 2, 1));
                    EXPECT_EQ(grid->GetItemText(2, 1), QStringLiteral("PST OUT"));
                    QTest::mouseClick(
                        dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
                    Flush();
                });
            QTest::mouseClick(
                dialogdriver::Child<QDialogButtonBox>(*sheet)->button(QDialogButtonBox::Ok), Qt::LeftButton);
            Flush();
        });
    ASSERT_TRUE(sheetOpened);
    ASSERT_TRUE(editorOpened);
    const std::string after = SaveAs();
    const char* const format = "[QT730_VIDEO_FORMAT_HD1080I]";
    const size_t map = after.find("{LOG_TO_PHY}\r\n#\r\n", after.find(format));
    ASSERT_NE(map, std::string::npos);
    std::string videoOnAes = "0001"; // video on the AES level (index 1), the others unmapped
    for (int i = 1; i < 16; ++i)
        videoOnAes += ",-001";
    EXPECT_EQ(after.substr(map + 17, videoOnAes.size() + 2), videoOnAes + "\r\n");
    EXPECT_EQ(LineOf(after, format, "PROGRAM").substr(0, 19), "PROGRAM ,PGM ,    ,");
    EXPECT_EQ(LineOf(after, format, "PRESET").substr(0, 19), "PRESET  ,PST ,11  ,");
    EXPECT_EQ(LineOf(after, format, "PREVIEW").substr(0, 19), "PREVIEW ,PVW ,11  ,");
    const char* const main = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
    EXPECT_EQ(LineOf(after, main, "PREVIEW"), LineOf(before, main, "PREVIEW"));
    auto format1 = [](const std::string& bytes) {
        const size_t from = bytes.find("[QT730_VIDEO_FORMAT_HD1080I_50]");
        return bytes.substr(from, bytes.find("[QT730_VIDEO_FORMAT_HD720P]") - from);
    };
    EXPECT_EQ(format1(after), format1(before)) << "the disabled page is saved as it was";
}

// In the sources editor with the router's tree, rows Shift+clicked down to the blank last row
// are deleted by a click on Delete, all but the blank row, which is numbered 1 again; the saved
// file keeps no source.
TEST_F(MouseScenario, ShiftClickedRowsOfTheTreeEditorAreDeletedButTheBlankRow)
{
    using Dlg = CRouterSourcesTreeDlg;
    Start(true,
        SourceLine("CAM    1", "C  1", "1", "1") + SourceLine("CAM    2", "C  2", "2", "2")
            + SourceLine("CAM    3", "C  3", "3", "3"));
    ShowPanel("QT7731_PANEL");
    const CRect button = View().SourceSel().GetSourceTableButton();
    const bool opened = InModal<Dlg>(
        [&] { QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(button.left, button.top)); },
        [&](Dlg* dialog) {
            CZVListCtrl* grid = dialog->Grid();
            ASSERT_EQ(grid->rowCount(), 4);
            ClickCell(grid, 0, Dlg::kColNumber);
            ClickCell(grid, 3, Dlg::kColNumber, Qt::ShiftModifier);
            EXPECT_EQ(SelectedRows(grid), (std::vector<int> { 0, 1, 2, 3 }));
            QPushButton* remove = dialogdriver::Button(*dialog, "deleteButton");
            ASSERT_TRUE(remove->isEnabled());
            QTest::mouseClick(remove, Qt::LeftButton);
            Flush();
            ASSERT_EQ(grid->rowCount(), 1);
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColName), QString());
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColNumber), QStringLiteral("1"));
            dialogdriver::Ok(*dialog);
        });
    ASSERT_TRUE(opened);
    const std::string saved = SaveAs();
    const size_t from = saved.find("[ROUTER_SOURCE_DEFINITIONS_START]");
    ASSERT_NE(from, std::string::npos);
    const std::string sources = saved.substr(from, saved.find("[", from + 1) - from);
    EXPECT_EQ(sources.find("CAM"), std::string::npos) << sources;
}

// --- Debug options toggled by their pictures -------------------------------------------

// Debug Controls from the menu: a group opened with a double-click on its name; a click on the
// first or the last pixel of an option's picture toggles it, one beyond the picture does not,
// a double-click on the picture is one click, as the tree gives it: the option toggles once; a
// press on one picture let go on another toggles neither.
// OK saves the group's flags with exactly that option changed.
TEST_F(MouseScenario, ADoubleClickOnAnOptionsPictureTogglesItOnce)
{
    Start(false, SourceLine("CAM1", "C1", "1", "1"));
    const std::string before = SaveAs();
    const char* const section = "[DEBUG_CONTROL_START]";
    const std::string general = LineOf(before, section, "GENERAL");
    ASSERT_FALSE(general.empty());
    const unsigned long flags = std::stoul(general.substr(general.find(',') + 1), nullptr, 16);
    const bool opened = InModal<CDebugControlsDlg>(
        [&] { Frame().GetAction(CMainFrame::ID_DEBUG_CONTROLS)->trigger(); },
        [&](CDebugControlsDlg* dialog) {
            QTreeWidget* tree = dialog->Tree();
            QTreeWidgetItem* group = tree->topLevelItem(0);
            ASSERT_EQ(group->text(0), QStringLiteral("GENERAL"));
            const QRect name = tree->visualItemRect(group);
            const QPoint onName(dialog->ImageRect(group).right() + 20, name.center().y());
            griddriver::DoubleClick(tree->viewport(), onName);
            ASSERT_TRUE(group->isExpanded());
            EXPECT_EQ(CDebugControlsDlg::ImageOf(group), CDebugControlsDlg::kGroupImage);

            ASSERT_GE(group->childCount(), 2);
            QTreeWidgetItem* option = group->child(1);
            const int image = CDebugControlsDlg::ImageOf(option);
            const QRect picture = dialog->ImageRect(option);
            auto click = [&](int x) {
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(x, picture.center().y()));
                Flush();
                return CDebugControlsDlg::ImageOf(option);
            };
            const int toggled = image == CDebugControlsDlg::kOnImage ? CDebugControlsDlg::kOffImage
                                                                     : CDebugControlsDlg::kOnImage;
            EXPECT_EQ(click(picture.left()), toggled) << "first pixel";
            EXPECT_EQ(click(picture.right()), image) << "last pixel";
            EXPECT_EQ(click(picture.right() + 1), image) << "beyond the picture";

            const QPoint onPicture = picture.center();
            griddriver::DoubleClick(tree->viewport(), onPicture);
            EXPECT_EQ(CDebugControlsDlg::ImageOf(option), toggled) << "a double-click toggles once";

            // A press on one picture let go on another, beyond the drag distance, is a drag
            // and no click: neither option toggles.
            QTreeWidgetItem* first = group->child(0);
            const int firstImage = CDebugControlsDlg::ImageOf(first);
            const int optionImage = CDebugControlsDlg::ImageOf(option);
            const QPoint from = dialog->ImageRect(first).center();
            QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, from);
            QTest::mouseMove(tree->viewport(), onPicture);
            QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, onPicture);
            Flush();
            EXPECT_EQ(CDebugControlsDlg::ImageOf(first), firstImage);
            EXPECT_EQ(CDebugControlsDlg::ImageOf(option), optionImage);
            QTest::mouseClick(
                dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok), Qt::LeftButton);
            Flush();
        });
    ASSERT_TRUE(opened);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%08lX", flags ^ 0x2ul);
    EXPECT_EQ(LineOf(SaveAs(), section, "GENERAL"), general.substr(0, general.find(',') + 1) + expected);
}

// A router source dropped on the name of a source of the list takes its row: the source that
// was there leaves the attributes, machine control, tallies and key marry pairs, its relays and
// optos come free and the buttons that named it keep no name. OK and Save As keep that.
TEST_F(MouseScenario, ARouterSourceDroppedOnASourcesNameRemovesThatSourceEverywhere)
{
    using Dlg = CRouterSourcesTreeDlg;
    const std::string sections
        = "[ROUTER_SOURCE_ATTRIBUTES_START]\r\nCAM    1,AES ,DOLBY E ,-15,3  ,N  ,000F\r\n\r\n"
          "[MACHINE_CONTROL_DEFINITIONS_START]\r\nCAM    1,C  1,VTR     ,RELAY   ,        ,"
          "        ,05:10   ,3:5     ,4       ,        ,        ,        ,        ,        ,"
          "        ,        ,        \r\n\r\n"
          "[DEVICE_TALLY_DEFINITONS_START]\r\nCAM    1,1       ,LATCH   ,2       ,PULSE   ,"
          "        \r\n\r\n"
          "[KEY_MARRY_SOURCE_DEFINITIONS_START]\r\nCAM    1,CAM    3\r\n\r\n"
          "[KEY_INPUT_BUTTON_DEFINITIONS_START]\r\nCAM    1,C  1,00,N\r\n\r\n";
    Start(
        true, SourceLine("CAM    1", "C  1", "1", "1") + SourceLine("CAM    3", "C  3", "3", "3"), sections);
    const CRelayTable& relays = t.Doc().m_relays;
    for (int index : { 0, 1, 2, 3 })
        ASSERT_TRUE(relays.IsRelayUsed(index)) << index;
    ASSERT_TRUE(relays.IsOptoUsed(4));
    ShowPanel("QT7731_PANEL");
    const CRect button = View().SourceSel().GetSourceTableButton();
    const bool opened = InModal<Dlg>(
        [&] { QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(button.left, button.bottom - 1)); },
        [&](Dlg* dialog) {
            CZVListCtrl* grid = dialog->Grid();
            ASSERT_EQ(grid->GetItemText(0, Dlg::kColProperties), QStringLiteral("AMT"));
            ClickItem(dialog->Tree(), QStringLiteral("CAM    2 (C  2)"));
            StartDrag(dialog->Tree(), QStringLiteral("CAM    2 (C  2)"));
            DropAt(dialog, CellPoint(dialog, grid, 0, Dlg::kColName));
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColName), QStringLiteral("CAM    2"));
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColProperties), QString());
            EXPECT_EQ(grid->GetItemText(1, Dlg::kColName), QStringLiteral("CAM    3"));
            dialogdriver::Ok(*dialog);
        });
    ASSERT_TRUE(opened);
    for (int index : { 0, 1, 2, 3 })
        EXPECT_FALSE(relays.IsRelayUsed(index)) << index;
    EXPECT_FALSE(relays.IsOptoUsed(4));
    const std::string saved = SaveAs();
    for (const char* section : { "[ROUTER_SOURCE_ATTRIBUTES_START]", "[MACHINE_CONTROL_DEFINITIONS_START]",
             "[DEVICE_TALLY_DEFINITONS_START]", "[KEY_MARRY_SOURCE_DEFINITIONS_START]" })
        EXPECT_EQ(LineOf(saved, section, "CAM    1"), "") << section;
    EXPECT_EQ(LineOf(saved, "[ROUTER_SOURCE_DEFINITIONS_START]", "CAM    2").substr(0, 24),
        "CAM    2,C  2,2   ,2   ,");
    EXPECT_EQ(LineOf(saved, "[KEY_INPUT_BUTTON_DEFINITIONS_START]", "").substr(0, 8), "        ");
}

// A drop lands in the cell that holds the release point, from the cell's first pixel to its
// last; one pixel to the right or below is the next cell.
TEST_F(MouseScenario, DropsLandInTheCellFromItsFirstToItsLastPixel)
{
    Start(true, SourceLine("CAM    1", "C  1", "1", "1"));
    ShowPanel("QT7731_PANEL");
    const CRect label = View().SourceSel().GetPstLabel();
    const bool opened = InModal<CRouterOutputTreeDlg>(

        [&] { QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(label.right - 1, label.bottom - 1)); },
        [&](CRouterOutputTreeDlg* dialog) {
            CZVListCtrl* grid = dialog->Grid();
            // The cell's whole extent, its grid lines included.
            const QRect cell(grid->columnViewportPosition(1), grid->rowViewportPosition(0),
                grid->columnWidth(1), grid->rowHeight(0));
            auto dropAt = [&](const char* item, QPoint point) {
                StartDrag(dialog->Tree(), QString::fromLatin1(item));
                DropAt(dialog, grid->viewport()->mapTo(dialog, point));
            };
            dropAt("PGM OUT (PGM)", cell.topLeft());
            EXPECT_EQ(grid->GetItemText(0, 1), QStringLiteral("PGM OUT"));
            dropAt("PST OUT (PST)", cell.bottomRight());
            EXPECT_EQ(grid->GetItemText(0, 1), QStringLiteral("PST OUT"));
            EXPECT_EQ(grid->GetItemText(0, 2), QString());
            EXPECT_EQ(grid->GetItemText(1, 1), QString());
            dropAt("PGM OUT (PGM)", cell.bottomRight() + QPoint(1, 0));
            EXPECT_EQ(grid->GetItemText(0, 2), QStringLiteral("PGM OUT"));
            dropAt("PGM OUT (PGM)", cell.bottomRight() + QPoint(0, 1));
            EXPECT_EQ(grid->GetItemText(1, 1), QStringLiteral("PGM OUT"));
            EXPECT_EQ(grid->GetItemText(0, 1), QStringLiteral("PST OUT"));
        });
    ASSERT_TRUE(opened);
}

// In the tree editor a router source's name typed into the blank last row and left open is
// committed by a click on the Name heading before the sort: the source takes the row, the sort
// puts it in its place and a blank row stays last; the saved file has it with its router inputs.
TEST_F(MouseScenario, AHeadingClickCommitsANameTypedIntoTheBlankRowBeforeItSorts)
{
    using Dlg = CRouterSourcesTreeDlg;
    Start(true, SourceLine("CAM    1", "C  1", "1", "1") + SourceLine("CAM    3", "C  3", "3", "3"));
    ShowPanel("QT7731_PANEL");
    const CRect button = View().SourceSel().GetSourceTableButton();
    const bool opened = InModal<Dlg>(

        [&] { QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(button.left + 1, button.top + 1)); },
        [&](Dlg* dialog) {
            CZVListCtrl* grid = dialog->Grid();
            ClickCell(grid, 2, Dlg::kColName);
            griddriver::TypeText(QStringLiteral("cam    2"));
            QHeaderView* header = grid->horizontalHeader();
            const QPoint heading(
                header->sectionViewportPosition(Dlg::kColName) + header->sectionSize(Dlg::kColName) / 2,
                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
            Flush();
            QStringList rows;
            for (int r = 0; r < grid->rowCount(); ++r)
                rows << grid->GetItemText(r, Dlg::kColNumber) + " " + grid->GetItemText(r, Dlg::kColName)
                        + " " + grid->GetItemText(r, Dlg::kColFirstLevel);
            EXPECT_EQ(rows,
                (QStringList { "1 CAM    1 CAM    1", "2 CAM    2 CAM    2", "3 CAM    3 CAM    3", "4  " }));
            dialogdriver::Ok(*dialog);
        });
    ASSERT_TRUE(opened);
    const std::string saved = SaveAs();
    EXPECT_EQ(LineOf(saved, "[ROUTER_SOURCE_DEFINITIONS_START]", "CAM    2"),
        "CAM    2,C  2,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   ,2   "
        ",2   ");
}

} // namespace

// --- The lamp key at its edges ---------------------------------------------------------

// A right press tells the key's upper half from its first pixel row to the row above the middle,
// the lower half from the middle to the last row, at both side edges; left presses at the
// corners never press it, and a left double-click there tells the id.
TEST(MouseLampKey, RightPressesTellTheHalfFromEdgeToEdge)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* key = new CQTPButton;
    ASSERT_TRUE(key->Create(QString(), QRect(10, 10, 80, 40), &parent, 9));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy right(key, &CQTPButton::RightPressed);
    QSignalSpy doubled(key, &CQTPButton::LeftDoubleClicked);
    QSignalSpy clicked(key, &QAbstractButton::clicked);
    const struct {
        int y;
        int upper;
    } rows[] = { { 0, 1 }, { 19, 1 }, { 20, 0 }, { 39, 0 } };
    for (const auto& row : rows) {
        for (int x : { 0, 79 }) {
            SCOPED_TRACE(testing::Message() << x << "," << row.y);
            right.clear();
            QTest::mousePress(key, Qt::RightButton, {}, QPoint(x, row.y));
            QTest::mouseRelease(key, Qt::RightButton, {}, QPoint(x, row.y));
            ASSERT_EQ(right.count(), 1);
            EXPECT_EQ(right[0][0].toInt(), 9);
            EXPECT_EQ(right[0][1].toInt(), row.upper);
            QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(x, row.y));
            EXPECT_FALSE(key->isDown());
        }
    }
    QTest::mouseDClick(key, Qt::LeftButton, {}, QPoint(79, 39));
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(79, 39));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled[0][0].toInt(), 9);
    EXPECT_EQ(clicked.count(), 0);
}
