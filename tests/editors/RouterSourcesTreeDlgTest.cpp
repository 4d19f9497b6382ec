// The router sources editor with a router database, driven through its grid and its tree with
// real mouse and key events.
#include "editors/RouterSourcesTreeDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/KeyMarrySrcRec.h"
#include "config/NamePairTable.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SourcesFixture.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TreeDriver.h"

namespace {

using griddriver::ClickCell;
using griddriver::PressKey;
using Names = std::vector<std::string>;
using Dlg = CRouterSourcesTreeDlg;

// The sources fixture (CAM 1, VTR 1, STUDIO) with the router database of
// routerdata/sources_tree.txt held: CAM 1 (1), CAM 2 (2) in CAMERAS; VTR 1 (3, video only),
// VTR 2 (4), AUDIO (5, audio only) in VTRS; HIDDEN (6) in an unnamed group. Logical levels map
// to physical levels one to one, so level 1 is "VIDEO" and level 2 "AES 1".
struct CTreeEditor : CSourcesFixture {
    CTreeEditor() { EXPECT_TRUE(t.LoadSourcesTreeDatabase()); }
    void Open()
    {
        dialog = std::make_unique<Dlg>(Config(), t.Doc(), *t.app->GetRouterData());
        dialogdriver::Open(*dialog);
    }

    CZVListCtrl* Grid() const { return dialog->Grid(); }
    CMultiTree* Tree() const { return dialog->Tree(); }
    QString Cell(int row, int column) const { return Grid()->GetItemText(row, column); }
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int c = Dlg::kColName; c <= Dlg::kColProperties; ++c)
            cells << Cell(row, c);
        return cells;
    }
    QPushButton* Button(const char* name) const { return dialogdriver::Child<QPushButton>(*dialog, name); }
    void Edit(int row, int column, const QString& text) { dialogdriver::Type(Grid(), row, column, text); }
    // Clicks the first cell (and closes the cell editor the click opens), then Shift-clicks the
    // last: the cells between are marked when they lie in one row or one column.
    void MarkCells(int firstRow, int firstColumn, int lastRow, int lastColumn)
    {
        ClickCell(Grid(), firstRow, firstColumn);
        PressKey(Grid(), Qt::Key_Escape);
        ClickCell(Grid(), lastRow, lastColumn, Qt::ShiftModifier);
    }
    QTreeWidgetItem* Item(const QString& text) const
    {
        const auto found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.value(0);
    }
    QPoint ItemPoint(const QString& text) const
    {
        QTreeWidgetItem* item = Item(text);
        Tree()->scrollToItem(item);
        const QRect rect = Tree()->visualItemRect(item);
        return QPoint(rect.left() + 3, rect.center().y()); // on the item's picture and label
    }
    void DoubleClick(const QString& text) { treedriver::DoubleClickItem(Tree(), text); }
    // Drags the tree item onto the cell and lets go there.
    void Drag(const QString& text, int row, int column)
    {
        QTest::mousePress(Tree()->viewport(), Qt::LeftButton, {}, ItemPoint(text));
        QTest::mouseMove(Tree()->viewport(), ItemPoint(text) + QPoint(0, 30));
        griddriver::Flush();
        ASSERT_TRUE(dialog->IsDragging());
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row, column));
        const QPoint point = Grid()->viewport()->mapTo(dialog.get(), cell.center());
        QTest::mouseMove(dialog.get(), point);
        QTest::mouseRelease(dialog.get(), Qt::LeftButton, {}, point);
        griddriver::Flush();
    }
    void Ok() { dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok)->click(); }
    void Cancel()
    {
        dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Cancel)->click();
    }
    const CRouterSrcRec* Saved(const std::string& name) const
    {
        return static_cast<const CRouterSrcRec*>(Config().GetTable(kSectionRouterSrc).FindByName(name));
    }

    std::unique_ptr<Dlg> dialog;
};

} // namespace

TEST(RouterSourcesTreeDlg, OpensWithRouterNamesTheBlankRowAndTheTreeByGroup)
{
    CTreeEditor e;
    e.Open();
    EXPECT_EQ(e.dialog->windowTitle(), QStringLiteral("Router Sources"));
    dialogdriver::Grab(*e.dialog, "router_sources_tree");
    EXPECT_EQ(e.Grid()->GetHeaderText(3), QStringLiteral("VIDEO"));
    EXPECT_EQ(e.Grid()->GetHeaderText(4), QStringLiteral("AES 1"));
    EXPECT_EQ(e.Grid()->GetHeaderText(5), QStringLiteral("Level 3"));
    ASSERT_EQ(e.Grid()->GetItemCount(), 4);
    // CAM 1 holds input 12 on level 1, which no router source has: the cell is empty.
    EXPECT_EQ(e.Row(0).mid(0, 4), (QStringList { "CAM    1", "C  1", "", "" }));
    EXPECT_EQ(e.Cell(0, Dlg::kColProperties), QStringLiteral("AMT"));
    EXPECT_EQ(e.Row(3), QStringList(11, QString())) << "the blank last row";
    EXPECT_EQ(e.Cell(3, 0), QStringLiteral("4"));

    QTreeWidgetItem* root = e.Tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("MCR1"));
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2) << "the unnamed group and the group without sources are left out";
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("CAMERAS"));
    EXPECT_EQ(root->child(1)->child(2)->text(0), QStringLiteral("AUDIO (AUD)"));
    EXPECT_EQ(root->child(1)->childCount(), 3);

    // OK without a change keeps every source as it was, levels without a router source too.
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STUDIO" }));
    EXPECT_EQ(e.Saved("CAM    1")->m_nLevels[0], 12);
    EXPECT_EQ(e.Saved("VTR    1")->m_nLevels[0], 20);
    EXPECT_TRUE(e.t.Doc().IsModified());
}

TEST(RouterSourcesTreeDlg, DoubleClickBringsARouterSourceIntoTheBlankRow)
{
    CTreeEditor e;
    e.Open();
    ClickCell(e.Grid(), 3, Dlg::kColName);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.DoubleClick(QStringLiteral("CAM    2 (C  2)"));
    ASSERT_EQ(e.Grid()->GetItemCount(), 5) << "a new blank row";
    EXPECT_EQ(e.Row(3).mid(0, 4), (QStringList { "CAM    2", "C  2", "CAM    2", "CAM    2" }));
    EXPECT_EQ(e.Cell(3, 5), QString()) << "no input on physical level 2";
    EXPECT_EQ(e.Cell(4, Dlg::kColName), QString());
    EXPECT_EQ(e.Cell(4, 0), QStringLiteral("5"));

    // Double-clicking the root or a group writes nothing.
    e.DoubleClick(QStringLiteral("MCR1"));
    e.DoubleClick(QStringLiteral("VTRS"));
    EXPECT_EQ(e.Grid()->GetItemCount(), 5);

    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STUDIO", "CAM    2" }))
        << "the placeholder never reaches the configuration";
    const CRouterSrcRec* cam2 = e.Saved("CAM    2");
    EXPECT_EQ(cam2->m_nUid8, 2);
    EXPECT_EQ(cam2->m_nLevels[7], 2);
}

TEST(RouterSourcesTreeDlg, ADuplicateRouterSourceIsRefusedWithTheMessage)
{
    CTreeEditor e;
    e.Open();
    ClickCell(e.Grid(), 3, Dlg::kColShortName);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.t.messages.Clear();
    e.DoubleClick(QStringLiteral("CAM    1 (C  1)"));
    EXPECT_EQ(e.t.messages.Texts(), (Names { "CAM    1 is already in the Router Source List." }));
    EXPECT_EQ(e.Grid()->GetItemCount(), 4);
    EXPECT_EQ(e.Cell(3, Dlg::kColName), QString());
    // Typed as another row's name, it is refused the same way, and that row keeps its source.
    e.t.messages.Clear();
    e.Edit(2, Dlg::kColName, QStringLiteral("CAM    1"));
    EXPECT_EQ(e.t.messages.Texts(), (Names { "CAM    1 is already in the Router Source List." }));
    EXPECT_EQ(e.Row(2).mid(0, 2), (QStringList { "STUDIO", "ST" }));
    e.Cancel();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STUDIO" }));
}

TEST(RouterSourcesTreeDlg, DropOnANameReplacesTheSourceAndOnALevelSpreadsTheGroup)
{
    CTreeEditor e;
    e.Open();
    // VTR 2 onto STUDIO's name: STUDIO goes, with its key-input and panel-button names.
    e.Drag(QStringLiteral("VTR    2 (V  2)"), 2, Dlg::kColName);
    EXPECT_EQ(e.Row(2).mid(0, 4), (QStringList { "VTR    2", "V  2", "VTR    2", "VTR    2" }));
    EXPECT_FALSE(e.dialog->IsDragging());
    EXPECT_EQ(e.Grid()->CurrentRow(), 3) << "the row after the last inserted one";

    // The group VTRS onto VTR 2's first level: VTR 1, VTR 2, AUDIO to the right; AUDIO has no
    // input on physical level 2, VTR 1 none on physical level 1 either.
    e.Tree()->SetItemState(e.Item(QStringLiteral("VTR    2 (V  2)")), 0, CMultiTree::kSelected);
    e.Tree()->SetItemState(e.Item(QStringLiteral("VTRS")), CMultiTree::kSelected, CMultiTree::kSelected);
    e.Drag(QStringLiteral("VTRS"), 2, 3);
    EXPECT_EQ(e.Row(2).mid(2, 3), (QStringList { "VTR    1", "VTR    2", "" }));
    e.Ok();
    const CRouterSrcRec* vtr2 = e.Saved("VTR    2");
    ASSERT_NE(vtr2, nullptr);
    EXPECT_EQ(vtr2->m_nLevels[0], 3);
    EXPECT_EQ(vtr2->m_nLevels[1], 4);
    EXPECT_EQ(vtr2->m_nLevels[2], 4) << "AUDIO gives the empty text the cell already showed";
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "VTR    2" }));
    EXPECT_EQ(e.Names(kSectionKeyInputButton), (Names { "CAM    1" }));
    EXPECT_EQ(e.Names(kSectionPanelButton), (Names { "CAM    1", "VTR    1" }));
}

// A router source dropped onto the blank last row is added there, with a new blank row after
// it; one whose name is already a source is refused with the message and changes nothing.
TEST(RouterSourcesTreeDlg, ADropOnTheBlankRowAddsTheRouterSourceUnlessItIsThere)
{
    struct Case {
        const char* item;
        Names messages;
        int rows;
        Names saved;
    };
    const Case cases[] = {
        { "CAM    2 (C  2)", {}, 5, { "CAM    1", "VTR    1", "STUDIO", "CAM    2" } },
        { "CAM    1 (C  1)", { "CAM    1 is already in the Router Source List." }, 4,
            { "CAM    1", "VTR    1", "STUDIO" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CTreeEditor e;
        e.Open();
        e.t.messages.Clear();
        e.Drag(QString::fromLatin1(c.item), 3, Dlg::kColName);
        EXPECT_EQ(e.t.messages.Texts(), c.messages);
        ASSERT_EQ(e.Grid()->GetItemCount(), c.rows);
        EXPECT_EQ(e.Cell(3, Dlg::kColName), c.rows == 5 ? QStringLiteral("CAM    2") : QString());
        EXPECT_EQ(e.Row(c.rows - 1), QStringList(11, QString())) << "the blank last row";
        e.Ok();
        EXPECT_EQ(e.Names(kSectionRouterSrc), c.saved) << "the placeholder never reaches the configuration";
    }
}

// A drop where the grid has no cell, below its rows, writes nothing.
TEST(RouterSourcesTreeDlg, ADropBelowTheRowsWritesNothing)
{
    CTreeEditor e;
    e.Open();
    e.t.messages.Clear();
    const QPoint item = e.ItemPoint(QStringLiteral("CAM    2 (C  2)"));
    QTest::mousePress(e.Tree()->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseMove(e.Tree()->viewport(), item + QPoint(0, 30));
    griddriver::Flush();
    ASSERT_TRUE(e.dialog->IsDragging());
    const QRect last = e.Grid()->visualRect(e.Grid()->model()->index(3, Dlg::kColName));
    const QPoint below(last.center().x(), last.bottom() + 20);
    ASSERT_TRUE(e.Grid()->viewport()->rect().contains(below));
    const QPoint point = e.Grid()->viewport()->mapTo(e.dialog.get(), below);
    QTest::mouseMove(e.dialog.get(), point);
    QTest::mouseRelease(e.dialog.get(), Qt::LeftButton, {}, point);
    griddriver::Flush();
    EXPECT_FALSE(e.dialog->IsDragging());
    EXPECT_EQ(e.Grid()->GetItemCount(), 4);
    EXPECT_EQ(e.Row(3), QStringList(11, QString()));
    EXPECT_TRUE(e.t.messages.Texts().empty());
}

TEST(RouterSourcesTreeDlg, EscapeCancelsADrag)
{
    CTreeEditor e;
    e.Open();
    QTest::mousePress(e.Tree()->viewport(), Qt::LeftButton, {}, e.ItemPoint(QStringLiteral("AUDIO (AUD)")));
    QTest::mouseMove(e.Tree()->viewport(), e.ItemPoint(QStringLiteral("AUDIO (AUD)")) + QPoint(0, 30));
    griddriver::Flush();
    ASSERT_TRUE(e.dialog->IsDragging());
    QTest::keyClick(e.dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(e.dialog->IsDragging());
    EXPECT_TRUE(e.dialog->isVisible()) << "Escape ends the drag, not the dialog";
    const QRect cell = e.Grid()->visualRect(e.Grid()->model()->index(3, 1));
    QTest::mouseRelease(
        e.dialog.get(), Qt::LeftButton, {}, e.Grid()->viewport()->mapTo(e.dialog.get(), cell.center()));
    griddriver::Flush();
    EXPECT_EQ(e.Cell(3, 1), QString());
}

TEST(RouterSourcesTreeDlg, TypedNamesFindRouterSourcesOrBecomeCustomNames)
{
    CTreeEditor e;
    e.Open();
    // A router source's name brings that source in.
    e.Edit(2, Dlg::kColName, QStringLiteral("VTR    2"));
    EXPECT_EQ(e.Row(2).mid(0, 4), (QStringList { "VTR    2", "V  2", "VTR    2", "VTR    2" }));
    // Any other name is a custom name; what follows the source is renamed. A comma or quote is
    // never taken.
    e.Edit(0, Dlg::kColName, QStringLiteral("ST,A\"GE"));
    EXPECT_EQ(e.Cell(0, Dlg::kColName), QStringLiteral("STAGE"));
    // An empty name is refused and put back.
    e.t.messages.Clear();
    e.Edit(1, Dlg::kColName, QString());
    EXPECT_EQ(e.t.messages.Texts(), (Names { "The source name cannot be empty." }));
    EXPECT_EQ(e.Cell(1, Dlg::kColName), QStringLiteral("VTR    1"));
    // A name typed into the blank row makes it a source and a new blank row follows.
    e.Edit(3, Dlg::kColName, QStringLiteral("NEWONE"));
    ASSERT_EQ(e.Grid()->GetItemCount(), 5);
    EXPECT_EQ(e.Cell(4, Dlg::kColName), QString());
    // Level cells take router source names; another text empties the cell and the level.
    e.Edit(0, 4, QStringLiteral("CAM    2"));
    EXPECT_EQ(e.Cell(0, 4), QStringLiteral("CAM    2"));
    e.Edit(0, 3, QStringLiteral("NOBODY"));
    EXPECT_EQ(e.Cell(0, 3), QString());
    e.Ok();

    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "STAGE", "VTR    1", "NEWONE", "VTR    2" }));
    const CRouterSrcRec* stage = e.Saved("STAGE");
    EXPECT_EQ(stage->m_nUid8, CRouterSrcRec::kCustomName);
    EXPECT_EQ(stage->m_nLevels[0], -1);
    EXPECT_EQ(stage->m_nLevels[1], 2);
    EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { "STAGE" }));
    EXPECT_EQ(e.Names(kSectionKeyInputButton), (Names { "STAGE" }));
    EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { "STAGE", "DEFAULT" }));
    EXPECT_EQ(e.Names(kSectionDeviceTally), (Names { "STAGE" }));
    EXPECT_EQ(e.Names(kSectionPanelButton), (Names { "STAGE", "VTR    1" }));
    EXPECT_EQ(e.Names(kSectionKeyMarrySrc), (Names { "STAGE", "VTR    1", "KEYONLY" }));
    EXPECT_EQ(
        e.Config().GetTable(kSectionKeyMarrySrc).GetAtAs<CKeyMarrySrcRec>(1)->GetMarrySource(), "STAGE");
    EXPECT_EQ(e.Saved("NEWONE")->m_nUid8, CRouterSrcRec::kCustomName);
}

TEST(RouterSourcesTreeDlg, CopiedLevelNamesPasteByTheirShape)
{
    CTreeEditor e;
    e.Open();
    // Three sources from the tree into rows 0 to 2 (replacing them), then their video cells
    // marked with a Shift+click in one column and copied.
    ClickCell(e.Grid(), 0, Dlg::kColName);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Tree()->expandAll(); // only items that are shown can be selected
    for (const char* item : { "CAM    2 (C  2)", "VTR    1 (V  1)", "VTR    2 (V  2)" })
        e.Tree()->SetItemState(
            e.Item(QString::fromLatin1(item)), CMultiTree::kSelected, CMultiTree::kSelected);
    // Pressing on a selected item drags the whole selection, in tree order.
    e.Drag(QStringLiteral("VTR    2 (V  2)"), 0, Dlg::kColName);
    EXPECT_EQ(e.Grid()->CurrentRow(), 3);
    ASSERT_EQ(e.Cell(0, 1), QStringLiteral("CAM    2"));
    ASSERT_EQ(e.Cell(1, 1), QStringLiteral("VTR    1"));
    ASSERT_EQ(e.Cell(2, 1), QStringLiteral("VTR    2"));

    e.MarkCells(0, 3, 2, 3);
    ASSERT_EQ(e.dialog->Marks().Cells().size(), 3u);
    uint32_t background = 0;
    uint32_t text = 0;
    e.Grid()->GetCellColors(1, 3, background, text);
    EXPECT_EQ(background, CZVListCtrl::kMarkBackground);
    EXPECT_EQ(text, 0xFFFFFFu) << "white on the mark";
    PressKey(e.Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(e.dialog->Names(), (Names { "CAM    2", "VTR    1", "VTR    2" }));
    EXPECT_EQ(e.dialog->NamesShape(), kNamesFromColumn);

    // Pasted onto one cell: downwards from it.
    ClickCell(e.Grid(), 0, 4);
    PressKey(e.Grid(), Qt::Key_Escape);
    EXPECT_TRUE(e.dialog->Marks().Empty()) << "a plain click clears the marks";
    PressKey(e.Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.Cell(0, 4), QStringLiteral("CAM    2"));
    EXPECT_EQ(e.Cell(1, 4), QString()) << "VTR 1 has no input on AES 1";
    EXPECT_EQ(e.Cell(2, 4), QStringLiteral("VTR    2"));

    // A row of names copied, pasted onto one cell: rightwards, wrapping into the next row.
    e.MarkCells(0, 3, 0, 4);
    e.Button("copyButton")->click();
    EXPECT_EQ(e.dialog->NamesShape(), kNamesFromRow);
    ClickCell(e.Grid(), 1, 10);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Button("pasteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Cell(1, 10), QString()) << "CAM 2 has no input on physical level 7";
    EXPECT_EQ(e.Cell(2, 3), QStringLiteral("CAM    2")) << "wrapped into the next row";

    // Cut empties the marked cells; their levels go with them.
    e.MarkCells(0, 3, 0, 4);
    e.Button("cutButton")->click();
    EXPECT_EQ(e.Cell(0, 3), QString());
    EXPECT_EQ(e.Cell(0, 4), QString());
    e.Ok();
    const CRouterSrcRec* cam2 = e.Saved("CAM    2");
    EXPECT_EQ(cam2->m_nLevels[0], -1);
    EXPECT_EQ(cam2->m_nLevels[1], -1);
    EXPECT_EQ(e.Saved("VTR    2")->m_nLevels[0], 2) << "CAM 2 wrapped onto VTR 2's video level";
}

// A double-click writes its router source into every marked cell.
TEST(RouterSourcesTreeDlg, DoubleClickWritesIntoTheMarkedCells)
{
    CTreeEditor e;
    e.Open();
    e.MarkCells(0, 3, 0, 4);
    ASSERT_EQ(e.dialog->Marks().Cells().size(), 2u);
    e.DoubleClick(QStringLiteral("CAM    2 (C  2)"));
    EXPECT_EQ(e.Row(0).mid(2, 3), (QStringList { "CAM    2", "CAM    2", "" }));
    EXPECT_EQ(e.Grid()->GetItemCount(), 4) << "no source is brought in";
    e.Ok();
    EXPECT_EQ(e.Saved("CAM    1")->m_nLevels[0], 2);
    EXPECT_EQ(e.Saved("CAM    1")->m_nLevels[1], 2);
}

// The Delete key in the grid cuts as the Cut button does: the marked cells are emptied and their
// names kept for a paste; no row goes.
TEST(RouterSourcesTreeDlg, TheDeleteKeyCutsTheMarkedCells)
{
    CTreeEditor e;
    e.Open();
    e.Edit(0, 3, QStringLiteral("CAM    2"));
    e.Edit(0, 4, QStringLiteral("CAM    2"));
    e.MarkCells(0, 3, 0, 4);
    ASSERT_EQ(e.dialog->Marks().Cells().size(), 2u);
    ASSERT_TRUE(e.Grid()->hasFocus());
    PressKey(e.Grid(), Qt::Key_Delete);
    EXPECT_EQ(e.Row(0).mid(0, 4), (QStringList { "CAM    1", "C  1", "", "" }));
    EXPECT_EQ(e.dialog->Names(), (Names { "CAM    2", "CAM    2" }));
    EXPECT_EQ(e.Grid()->GetItemCount(), 4);
}

// Copy and paste keys pressed in the tree, on its current item, act on the grid as they do
// there: the tree does not take Ctrl+C for itself.
TEST(RouterSourcesTreeDlg, CopyAndPasteKeysWorkWhileTheTreeHasTheFocus)
{
    CTreeEditor e;
    e.Open();
    e.Edit(0, 3, QStringLiteral("CAM    2"));
    ClickCell(e.Grid(), 0, 3);
    PressKey(e.Grid(), Qt::Key_Escape);
    QTest::mouseClick(e.Tree()->viewport(), Qt::LeftButton, {}, e.ItemPoint(QStringLiteral("CAMERAS")));
    ASSERT_EQ(QApplication::focusWidget(), e.Tree());
    ASSERT_NE(e.Tree()->currentItem(), nullptr);
    QTest::keyClick(e.Tree(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(e.dialog->Names(), (Names { "CAM    2" }));
    ClickCell(e.Grid(), 1, 3);
    PressKey(e.Grid(), Qt::Key_Escape);
    QTest::mouseClick(e.Tree()->viewport(), Qt::LeftButton, {}, e.ItemPoint(QStringLiteral("CAMERAS")));
    QTest::keyClick(e.Tree(), Qt::Key_V, Qt::ControlModifier);
    griddriver::Flush();
    EXPECT_EQ(e.Cell(1, 3), QStringLiteral("CAM    2"));
}

TEST(RouterSourcesTreeDlg, AShiftClickInAnotherRowAndColumnMarksNothing)
{
    CTreeEditor e;
    e.Open();
    e.MarkCells(0, 3, 1, 4);
    EXPECT_TRUE(e.dialog->Marks().Empty());
    e.MarkCells(1, 4, 1, 6);
    EXPECT_EQ(e.dialog->Marks().Cells(), (std::vector<CGridCell> { { 1, 4 }, { 1, 5 }, { 1, 6 } }));
}

TEST(RouterSourcesTreeDlg, DeletingRowsRemovesTheirSourcesAndKeepsTheBlankRow)
{
    CTreeEditor e;
    e.Open();
    ClickCell(e.Grid(), 0, 0);
    EXPECT_TRUE(e.Button("deleteButton")->isEnabled());
    EXPECT_TRUE(e.Button("propertiesButton")->isEnabled());
    // The Delete key cuts level cells only; a row goes with the Delete button.
    PressKey(e.Grid(), Qt::Key_Delete);
    EXPECT_EQ(e.Grid()->GetItemCount(), 4);
    e.Button("deleteButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Grid()->GetItemCount(), 3);
    EXPECT_EQ(e.Cell(0, 1), QStringLiteral("VTR    1"));
    EXPECT_EQ(e.Cell(0, 0), QStringLiteral("1")) << "renumbered";
    EXPECT_FALSE(e.Config().GetTable(kSectionKeyInputButton).GetAt(0)->GetName().empty()) << "not before OK";

    // The blank last row stays.
    ClickCell(e.Grid(), 2, 0);
    e.Button("deleteButton")->click();
    EXPECT_EQ(e.Grid()->GetItemCount(), 3);
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "VTR    1", "STUDIO" }));
    EXPECT_EQ(e.Names(kSectionKeyInputButton), (Names { "" }));
    EXPECT_TRUE(e.Names(kSectionMachCtrl).empty());
    EXPECT_FALSE(e.t.Doc().m_relays.IsRelayUsed(2)) << "relay 3 freed";
}

// Without marked cells, Delete on a level cell empties that cell alone: the row and its source
// stay, and only that level is unset.
TEST(RouterSourcesTreeDlg, DeleteOnALevelCellEmptiesOnlyThatCell)
{
    CTreeEditor e;
    auto* cam = e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0);
    cam->m_nLevels[0] = 1; // router source CAM 1, on video and audio
    cam->m_nLevels[1] = 1;
    e.Open();
    ASSERT_EQ(e.Cell(0, Dlg::kColFirstLevel), QStringLiteral("CAM    1"));
    ASSERT_EQ(e.Cell(0, Dlg::kColFirstLevel + 1), QStringLiteral("CAM    1"));
    ClickCell(e.Grid(), 0, Dlg::kColFirstLevel);
    PressKey(e.Grid(), Qt::Key_Escape);
    ASSERT_EQ(e.Grid()->CurrentColumn(), int(Dlg::kColFirstLevel));
    ASSERT_TRUE(e.Button("deleteButton")->isEnabled());
    e.Button("deleteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Grid()->GetItemCount(), 4);
    EXPECT_EQ(e.Cell(0, Dlg::kColName), QStringLiteral("CAM    1"));
    EXPECT_EQ(e.Cell(0, Dlg::kColFirstLevel), QString());
    EXPECT_EQ(e.Cell(0, Dlg::kColFirstLevel + 1), QStringLiteral("CAM    1"));
    EXPECT_EQ(e.Grid()->CurrentRow(), 0);
    EXPECT_EQ(e.Grid()->CurrentColumn(), int(Dlg::kColFirstLevel));
    e.Ok();
    ASSERT_NE(e.Saved("CAM    1"), nullptr);
    EXPECT_EQ(e.Saved("CAM    1")->m_nLevels[0], -1);
    EXPECT_EQ(e.Saved("CAM    1")->m_nLevels[1], 1);
}

// OK offers the keypad the device groups of the sources as they stand; Cancel does not.
TEST(RouterSourcesTreeDlg, OkGivesTheKeypadTheGroupsOfTheNewSources)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CTreeEditor e;
        const CNamePairTable& pairs = e.t.Doc().m_keypad.m_pairs;
        ASSERT_EQ(pairs.FindShort("AUD"), -1);
        e.Open();
        ClickCell(e.Grid(), 3, Dlg::kColName);
        PressKey(e.Grid(), Qt::Key_Escape);
        e.DoubleClick(QStringLiteral("AUDIO (AUD)"));
        ASSERT_EQ(e.Cell(3, Dlg::kColName), QStringLiteral("AUDIO"));
        ok ? e.Ok() : e.Cancel();
        EXPECT_EQ(pairs.FindShort("AUD") != -1, ok);
        EXPECT_EQ(pairs.GetLongForShort("AUD"), ok ? "AUDIO" : "");
    }
}

// Unlike the grid editor, the tree editor adds no row on Insert: sources come from the tree.
TEST(RouterSourcesTreeDlg, InsertAddsNoRow)
{
    CTreeEditor e;
    e.Open();
    for (const int column : { 0, int(Dlg::kColName), int(Dlg::kColFirstLevel) }) {
        SCOPED_TRACE(column);
        ClickCell(e.Grid(), 1, column);
        PressKey(e.Grid(), Qt::Key_Escape);
        PressKey(e.Grid(), Qt::Key_Insert);
        EXPECT_EQ(e.Grid()->GetItemCount(), 4);
        EXPECT_EQ(e.Cell(1, Dlg::kColName), QStringLiteral("VTR    1"));
    }
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STUDIO" }));
}

TEST(RouterSourcesTreeDlg, SynchronizeGivesCustomSourcesTheirRouterNames)
{
    CTreeEditor e;
    auto* studio = static_cast<CRouterSrcRec*>(e.Config().GetTable(kSectionRouterSrc).GetAt(2));
    studio->m_nUid8 = CRouterSrcRec::kCustomName;
    studio->m_nLevels[1] = 4;
    e.Open();
    e.Button("synchronizeButton")->click();
    EXPECT_EQ(e.Row(2).mid(0, 2), (QStringList { "VTR    2", "V  2" }));
    e.Cancel();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STUDIO" })) << "Cancel keeps it";
    e.Open();
    e.Button("synchronizeButton")->click();
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "VTR    2" }));
    EXPECT_EQ(e.Saved("VTR    2")->m_nUid8, 4);
}

// Synchronize gives a custom-named source the names of the router source its first level uses,
// takes that source's index as its key and UID, and renames what refers to the source.
TEST(RouterSourcesTreeDlg, SynchronizeRenamesWhatFollowsTheSource)
{
    CTreeEditor e;
    auto* cam = e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0);
    cam->m_nUid8 = CRouterSrcRec::kCustomName;
    cam->m_nLevels[0] = 2; // router source CAM 2
    e.Open();
    e.Button("synchronizeButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Row(0).mid(0, 2), (QStringList { "CAM    2", "C  2" }));
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    2", "VTR    1", "STUDIO" }));
    const CRouterSrcRec* synchronized = e.Saved("CAM    2");
    ASSERT_NE(synchronized, nullptr);
    EXPECT_EQ(synchronized->GetShortName(), "C  2");
    EXPECT_EQ(synchronized->GetKey(), 2);
    EXPECT_EQ(synchronized->m_nUid8, 2);
    EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { "CAM    2", "DEFAULT" }));
    EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { "CAM    2" }));
    EXPECT_EQ(e.Names(kSectionDeviceTally), (Names { "CAM    2" }));
    EXPECT_EQ(e.Names(kSectionPanelButton), (Names { "CAM    2", "VTR    1" }));
    EXPECT_EQ(e.Names(kSectionKeyInputButton), (Names { "CAM    2" }));
    EXPECT_EQ(e.Names(kSectionKeyMarrySrc), (Names { "CAM    2", "VTR    1", "KEYONLY" }));
    EXPECT_EQ(
        e.Config().GetTable(kSectionKeyMarrySrc).GetAtAs<CKeyMarrySrcRec>(1)->GetMarrySource(), "CAM    2");
}

// Cut and Copy need a marked cell or a current level cell; Paste needs that and copied names;
// Delete needs a selected row or a marked cell.
TEST(RouterSourcesTreeDlg, CellCommandsFollowTheCurrentCellMarksAndCopiedNames)
{
    CTreeEditor e;
    e.Open();
    auto states = [&e] {
        QString s;
        for (const char* name : { "cutButton", "copyButton", "pasteButton" })
            s += e.Button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    ClickCell(e.Grid(), 0, Dlg::kColName);
    PressKey(e.Grid(), Qt::Key_Escape);
    EXPECT_EQ(states(), QStringLiteral("000")) << "a name cell, nothing copied";
    ClickCell(e.Grid(), 0, Dlg::kColFirstLevel);
    PressKey(e.Grid(), Qt::Key_Escape);
    EXPECT_EQ(states(), QStringLiteral("110")) << "a level cell, nothing copied";
    e.Button("copyButton")->click();
    griddriver::Flush();
    EXPECT_EQ(states(), QStringLiteral("111")) << "a level cell, a name copied";
    ClickCell(e.Grid(), 1, Dlg::kColName);
    PressKey(e.Grid(), Qt::Key_Escape);
    EXPECT_EQ(states(), QStringLiteral("000")) << "a name cell, a name copied";
    e.MarkCells(0, Dlg::kColFirstLevel, 0, Dlg::kColFirstLevel + 2);
    EXPECT_EQ(states(), QStringLiteral("111")) << "marked cells";
    EXPECT_TRUE(e.Button("deleteButton")->isEnabled()) << "marked cells";
}

TEST(RouterSourcesTreeDlg, SortingByALevelKeepsTheBlankRowLastAndTheSavedOrder)
{
    CTreeEditor e;
    e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0)->m_nLevels[0] = 4; // VTR 2
    e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(1)->m_nLevels[0] = 1; // CAM 1
    e.Open();
    QTest::mouseClick(e.Grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(e.Grid()->columnViewportPosition(3) + 5, e.Grid()->horizontalHeader()->height() / 2));
    griddriver::Flush();
    // STUDIO (no level: the empty name), VTR 1 (CAM 1), CAM 1 (VTR 2), then the blank row.
    ASSERT_EQ(e.Grid()->GetItemCount(), 4);
    EXPECT_EQ(e.Cell(0, 1), QStringLiteral("STUDIO"));
    EXPECT_EQ(e.Cell(1, 1), QStringLiteral("VTR    1"));
    EXPECT_EQ(e.Cell(2, 1), QStringLiteral("CAM    1"));
    EXPECT_EQ(e.Cell(3, 1), QString());
    EXPECT_EQ(e.Cell(3, 0), QStringLiteral("4"));
    e.Edit(0, Dlg::kColName, QStringLiteral("STAGE"));
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STAGE" })) << "record order";
}

TEST(RouterSourcesTreeDlg, WithoutMappedLevelsNothingIsDistributed)
{
    CTreeEditor e;
    auto* map = e.Config().GetTable(kSectionRouterLogicalToPhysical).GetAtAs<CRouterLogicalToPhysicalRec>(0);
    for (int i = 0; i < 16; ++i)
        map->SetPhysicalLevel(i, -1);
    e.Open();
    EXPECT_EQ(e.Grid()->GetHeaderText(3), QStringLiteral("Video"));
    e.Drag(QStringLiteral("CAM    2 (C  2)"), 3, Dlg::kColName);
    ASSERT_EQ(e.Grid()->GetItemCount(), 5);
    e.Drag(QStringLiteral("VTR    2 (V  2)"), 3, 3);
    EXPECT_EQ(e.Cell(3, 3), QString());
    e.Ok();
    EXPECT_EQ(e.Saved("CAM    2")->m_nLevels[0], 2)
        << "a source made from the router source keeps its levels";
}

TEST(RouterSourcesTreeDlg, FrameOpensTheTreeEditorOnlyWithARouterDatabase)
{
    CTreeEditor e;
    CMainFrame* frame = e.t.app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* modal) {
        opened = qobject_cast<CRouterSourcesTreeDlg*>(modal) != nullptr;
        modal->close();
    });
    frame->OpenRouterSourcesTree();
    EXPECT_TRUE(opened);

    bool plain = false;
    CSourcesFixture::OnNextModal([&](QWidget* modal) {
        plain = qobject_cast<CRouterSourcesDlg*>(modal) != nullptr;
        modal->close();
    });
    frame->GetAction(CMainFrame::ID_SOURCE_TABLE)->trigger();
    EXPECT_TRUE(plain) << "Source Table always opens the plain editor";
}

// Alt+P opens the sheet of the selected row at once, and once, from the grid or a cell editor.
TEST(RouterSourcesTreeDlg, AltPOpensThePropertiesOfTheSelectedRow)
{
    for (const bool inEditor : { false, true }) {
        CTreeEditor e;
        e.Open();
        ClickCell(e.Grid(), 1, 0);
        if (inEditor)
            ClickCell(e.Grid(), 1, Dlg::kColShortName);
        QStringList opened;
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            opened << w->windowTitle();
            qobject_cast<QDialog*>(w)->reject();
        });
        PressKey(e.Grid(), Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(opened, QStringList { "Properties for Source { VTR    1 : V  1 }" }) << inEditor;
    }
}

// The blank last row stands for no source: Properties on it opens nothing, and no record is made
// for an empty name.
TEST(RouterSourcesTreeDlg, PropertiesOnTheBlankRowOpenNothing)
{
    CTreeEditor e;
    e.Open();
    ClickCell(e.Grid(), 3, Dlg::kColNumber);
    ASSERT_TRUE(e.Button("propertiesButton")->isEnabled());
    EXPECT_EQ(dialogdriver::ModalOpenedBy([&] { e.Button("propertiesButton")->click(); }), QString());
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { "CAM    1", "DEFAULT" }));
    EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { "CAM    1" }));
    EXPECT_EQ(e.Names(kSectionDeviceTally), (Names { "CAM    1" }));
}

// Alt+C and Alt+V copy and paste, also where the desktop gives the Cancel button the Alt key C.
TEST(RouterSourcesTreeDlg, AltCAndAltVCopyAndPasteBeforeAButtonsAltKey)
{
    CTreeEditor e;
    e.Open();
    dialogdriver::Child<QDialogButtonBox>(*e.dialog)->button(QDialogButtonBox::Cancel)->setText("&Cancel");
    e.Edit(0, 3, QStringLiteral("CAM    2"));
    ClickCell(e.Grid(), 0, 3);
    PressKey(e.Grid(), Qt::Key_Escape);
    PressKey(e.Grid(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(e.dialog->Names(), (Names { "CAM    2" }));
    ClickCell(e.Grid(), 1, 3);
    PressKey(e.Grid(), Qt::Key_Escape);
    PressKey(e.Grid(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(e.Cell(1, 3), QStringLiteral("CAM    2"));
    EXPECT_TRUE(e.dialog->isVisible());
}

TEST(RouterSourcesTreeDlg, PropertiesChangeOnlyTheWorkingCopiesAndDoNotMarkTheDocument)
{
    for (const bool ok : { true, false }) {
        CTreeEditor e;
        e.t.Doc().SetModifiedFlag(false);
        e.Open();
        ClickCell(e.Grid(), 1, 0);
        ASSERT_TRUE(e.Button("propertiesButton")->isEnabled());
        QString caption;
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            auto* sheet = qobject_cast<CSrcPropSheet*>(w);
            ASSERT_TRUE(sheet);
            caption = sheet->windowTitle();
            dialogdriver::Child<QCheckBox>(*sheet, "keyer1")->setChecked(false);
            sheet->accept();
        });
        e.Button("propertiesButton")->click();
        griddriver::Flush();
        EXPECT_EQ(caption, "Properties for Source { VTR    1 : V  1 }");
        EXPECT_EQ(e.Cell(1, Dlg::kColProperties), "A");
        EXPECT_FALSE(e.t.Doc().IsModified()) << "the sheet's OK does not mark the document";
        ok ? e.Ok() : e.Cancel();
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
        EXPECT_EQ(e.Names(kSectionRouterSrcAttr),
            ok ? (Names { "CAM    1", "DEFAULT", "VTR    1" }) : (Names { "CAM    1", "DEFAULT" }));
    }
}

// A double-click on a router source with no cell marked writes at the current cell. From a
// column up to Name 4 it fills the current row and moves one row down in the same column (a
// refused source moves nothing); from a level column it writes that cell and moves on to the
// next level cell, from the last level column to the first one of the next row.
TEST(RouterSourcesTreeDlg, ADoubleClickWritesAtTheCurrentCellAndMovesOn)
{
    struct Case {
        int row;
        int column;
        const char* item;
        const char* name; // the row's Name afterwards
        const char* cell; // the clicked cell's text afterwards
        int toRow;
        int toColumn;
        bool refused;
    };
    const Case cases[] = {
        { 3, Dlg::kColName, "CAM    2 (C  2)", "CAM    2", "CAM    2", 4, Dlg::kColName, false },
        { 0, Dlg::kColShortName, "VTR    2 (V  2)", "VTR    2", "V  2", 1, Dlg::kColShortName, false },
        { 2, Dlg::kColNumber, "VTR    2 (V  2)", "VTR    2", "3", 3, Dlg::kColNumber, false },
        { 1, Dlg::kColName, "CAM    1 (C  1)", "VTR    1", "VTR    1", 1, Dlg::kColName, true },
        { 0, Dlg::kColFirstLevel + 1, "CAM    2 (C  2)", "CAM    1", "CAM    2", 0, Dlg::kColFirstLevel + 2,
            false },
        // CAM 2 has no input on the physical level of the last column: the cell stays empty.
        { 1, Dlg::kColLastLevel, "CAM    2 (C  2)", "VTR    1", "", 2, Dlg::kColFirstLevel, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " at " << c.row << "," << c.column);
        CTreeEditor e;
        e.Open();
        ClickCell(e.Grid(), c.row, c.column);
        PressKey(e.Grid(), Qt::Key_Escape);
        ASSERT_EQ(e.Grid()->CurrentRow(), c.row);
        ASSERT_EQ(e.Grid()->CurrentColumn(), c.column);
        e.t.messages.Clear();
        e.DoubleClick(QString::fromLatin1(c.item));
        EXPECT_EQ(e.Cell(c.row, Dlg::kColName), QString::fromLatin1(c.name));
        EXPECT_EQ(e.Cell(c.row, c.column), QString::fromLatin1(c.cell));
        EXPECT_EQ(e.Grid()->CurrentRow(), c.toRow);
        EXPECT_EQ(e.Grid()->CurrentColumn(), c.toColumn);
        EXPECT_EQ(e.t.messages.Texts(),
            c.refused ? Names { "CAM    1 is already in the Router Source List." } : Names {});
    }
}

// Typing a source's own name again changes nothing, even where a router source bears it: the
// row keeps its levels, and what follows the source keeps it.
TEST(RouterSourcesTreeDlg, RetypingTheSameNameChangesNothing)
{
    CTreeEditor e;
    const int uid = e.Saved("CAM    1")->m_nUid8;
    e.Open();
    const QStringList row = e.Row(0);
    e.Edit(0, Dlg::kColName, QStringLiteral("CAM    1"));
    EXPECT_EQ(e.Row(0), row);
    EXPECT_TRUE(e.t.messages.Texts().empty());
    e.Ok();
    const CRouterSrcRec* cam = e.Saved("CAM    1");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->m_nUid8, uid);
    EXPECT_EQ(cam->m_nLevels[0], 12);
    EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { "CAM    1" }));
    EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { "CAM    1", "DEFAULT" }));
}

// Several selected rows go together with Delete, each with what follows its source; the blank
// last row among them stays.
TEST(RouterSourcesTreeDlg, DeleteRemovesEverySelectedRowsSource)
{
    CTreeEditor e;
    e.Open();
    ClickCell(e.Grid(), 1, Dlg::kColNumber);
    ClickCell(e.Grid(), 3, Dlg::kColNumber, Qt::ShiftModifier);
    ASSERT_EQ(e.Grid()->GetSelectedRows(), (QList<int> { 1, 2, 3 }));
    e.Button("deleteButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Grid()->GetItemCount(), 2);
    EXPECT_EQ(e.Cell(0, Dlg::kColName), QStringLiteral("CAM    1"));
    EXPECT_EQ(e.Cell(1, Dlg::kColName), QString());
    EXPECT_EQ(e.Cell(1, 0), QStringLiteral("2"));
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1" }));
    EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { "CAM    1" }));
}

// A mapped level cell takes at most 8 characters, as typed (no name rules) and looked up by
// exact name; the cell of an unmapped level takes no text.
TEST(RouterSourcesTreeDlg, LevelCellsTakeEightCharactersAsTypedOnMappedLevelsOnly)
{
    struct Case {
        int column;
        const char* typed;
        const char* shown;
        int level; // the source's level of that column after OK
    };
    const Case cases[] = {
        { Dlg::kColFirstLevel + 1, "CAM    2X", "CAM    2", 2 },
        { Dlg::kColFirstLevel + 1, "cam    2", "", -1 },
        { Dlg::kColFirstLevel + 2, "CAM    2", "", -1 }, // logical level 3 unmapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " in column " << c.column);
        CTreeEditor e;
        e.Config()
            .GetTable(kSectionRouterLogicalToPhysical)
            .GetAtAs<CRouterLogicalToPhysicalRec>(0)
            ->SetPhysicalLevel(2, -1);
        e.Open();
        e.Edit(1, c.column, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.Cell(1, c.column), QString::fromLatin1(c.shown));
        e.Ok();
        EXPECT_EQ(e.Saved("VTR    1")->m_nLevels[c.column - Dlg::kColFirstLevel], c.level);
    }
}

// A drop on a marked level cell writes into every marked cell; a drop on an unmarked one
// writes into that cell alone.
TEST(RouterSourcesTreeDlg, ADropOnAMarkedCellFillsAllMarksAndElsewhereOneCell)
{
    struct Case {
        int row; // the drop's row, in column 4
        QStringList row0; // columns 3 and 4 of row 0 afterwards
        QString row1; // column 4 of row 1 afterwards
    };
    const Case cases[] = {
        { 0, { "CAM    2", "CAM    2" }, QString() },
        { 1, { "", "" }, QStringLiteral("CAM    2") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CTreeEditor e;
        e.Open();
        e.MarkCells(0, Dlg::kColFirstLevel, 0, Dlg::kColFirstLevel + 1);
        ASSERT_EQ(e.dialog->Marks().Cells().size(), 2u);
        e.Drag(QStringLiteral("CAM    2 (C  2)"), c.row, Dlg::kColFirstLevel + 1);
        EXPECT_EQ(e.Row(0).mid(2, 2), c.row0);
        EXPECT_EQ(e.Cell(1, Dlg::kColFirstLevel + 1), c.row1);
        EXPECT_EQ(e.Grid()->GetItemCount(), 4) << "no source is brought in";
    }
}
