/*
 * Turns item texts and grid cells into points and sends mouse events there. A drag takes two
 * calls: StartDrag presses and moves on the tree's viewport and returns with the button still
 * down, then DropAt moves and releases on the dialog. CellPoint gives its result in the dialog
 * coordinates that DropAt expects.
 */
#include "support/ui/TreeDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/GridDriver.h"

namespace treedriver {

QPoint ItemPoint(CMultiTree* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // The text should be unique in the whole tree: with two matches the test fails but the first
    // is used, with none a null point comes back.
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    if (found.isEmpty())
        return {};
    // Scrolling comes first, because the rectangle read next depends on the scroll position.
    tree->scrollToItem(found[0]);
    const QRect rect = tree->visualItemRect(found[0]);
    return QPoint(rect.left() + 3, rect.center().y());
}

void ClickItem(CMultiTree* tree, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, ItemPoint(tree, text));
    griddriver::Flush();
}

void DoubleClickItem(CMultiTree* tree, const QString& text)
{
    griddriver::DoubleClick(tree->viewport(), ItemPoint(tree, text));
}

QStringList SelectedItems(CMultiTree* tree)
{
    QStringList texts;
    for (QTreeWidgetItem* item = tree->GetFirstSelectedItem(); item; item = tree->GetNextSelectedItem(item))
        texts << item->text(0);
    return texts;
}

QPoint CellPoint(QDialog* dialog, CZVListCtrl* grid, int row, int column)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return grid->viewport()->mapTo(dialog, cell.center());
}

void StartDrag(CMultiTree* tree, const QString& item, Qt::MouseButton button)
{
    const QPoint from = ItemPoint(tree, item);
    QTest::mousePress(tree->viewport(), button, {}, from);
    // With a drag distance of 10, the pointer goes 30 pixels to the right, clearly past the
    // threshold.
    QTest::mouseMove(tree->viewport(), from + QPoint(QApplication::startDragDistance() + 20, 0));
    griddriver::Flush();
}

void DropAt(QDialog* dialog, const QPoint& point)
{
    QTest::mouseMove(dialog, point);
    QTest::mouseRelease(dialog, Qt::LeftButton, {}, point);
    griddriver::Flush();
}

} // namespace treedriver
