#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <ostream>

class CZVListCtrl;
class QPoint;
class QWidget;

// Drives a grid the way a user does, with real mouse and key events, for tests of the grid and
// of the dialogs built on it. Each call runs the queued events and calls afterwards, so the
// grid's queued notifications and clicks have arrived when it returns.
namespace griddriver {

// Clicks the centre of a cell (scrolled into view first) on the grid's viewport.
void ClickCell(CZVListCtrl* grid, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the heading of a column, near its left edge.
void ClickHeader(CZVListCtrl* grid, int column);
// Presses and releases a key in the open pop-up, else in the widget that has the keyboard
// focus (the grid when none).
void PressKey(CZVListCtrl* grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types text into the widget that has the keyboard focus, a key for each character, beyond
// ASCII too.
void TypeText(const QString& text);
// Runs every queued event and call.
void Flush();
// A double-click as the user gives it at point on widget: press, release, the double-click,
// release. (QTest's double-click alone leaves the button held for the rest of the program.)
void DoubleClick(QWidget* widget, const QPoint& point, Qt::MouseButton button = Qt::LeftButton);

} // namespace griddriver

// Readable QString values in test failure messages.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);
