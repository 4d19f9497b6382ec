#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class CMultiTree;
class CZVListCtrl;
class QDialog;

// Drives the router database trees and drags from them onto a grid the way a user does, with
// real mouse events. Each call runs the queued events afterwards.
namespace treedriver {

// The point at the left of the tree item's picture and label, scrolled into view.
QPoint ItemPoint(CMultiTree* tree, const QString& text);
void ClickItem(CMultiTree* tree, const QString& text, Qt::KeyboardModifiers modifiers = {});
// A double-click as the user gives it: press, release, the double-click, release.
void DoubleClickItem(CMultiTree* tree, const QString& text);
// The texts of the selected items in display order.
QStringList SelectedItems(CMultiTree* tree);
// The centre of a grid cell in the dialog's coordinates, as the grid is scrolled now.
QPoint CellPoint(QDialog* dialog, CZVListCtrl* grid, int row, int column);
// Presses the button on the tree item and moves the pointer beyond the drag distance, so that
// the drag starts.
void StartDrag(CMultiTree* tree, const QString& item, Qt::MouseButton button = Qt::LeftButton);
// Moves the dragged item over the dialog to point and lets go there.
void DropAt(QDialog* dialog, const QPoint& point);

} // namespace treedriver
