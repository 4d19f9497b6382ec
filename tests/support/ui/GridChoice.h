#pragma once

#include <QString>
#include <QStringList>

class CZVListCtrl;

// Drop-down cells of a grid, used as a user does: a click opens the cell's list, the arrow keys
// move to an entry and Return takes it.
namespace gridchoice {

// The entries the cell's drop-down offers when it is clicked (empty when the click opened no
// drop-down). The list is closed again with Escape, which keeps the cell's text.
QStringList Choices(CZVListCtrl* grid, int row, int column);
// Whether a click on the cell opens an editor.
bool OpensEditor(CZVListCtrl* grid, int row, int column);
// Clicks the cell, moves to the entry text with the arrow keys and takes it with Return; false
// when the cell opened no drop-down or offers no such entry.
bool Choose(CZVListCtrl* grid, int row, int column, const QString& text);

} // namespace gridchoice
