/*
 * Opens a cell's editor with a click, reads it or picks from it, and closes it again. Choices and
 * Choose share OpenCombo, while OpensEditor accepts a text editor too. A cell that opened
 * something is always closed with a key and EndEdit, so that the next call starts without an open
 * editor.
 */
#include "support/ui/GridChoice.h"

#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/GridDriver.h"

namespace gridchoice {

namespace {

    CInPlaceCombo* OpenCombo(CZVListCtrl* grid, int row, int column)
    {
        griddriver::ClickCell(grid, row, column);
        CInPlaceCombo* combo = grid->InPlaceCombo();
        // A combo that is hidden or belongs to another cell was not opened by this click.
        if (!combo || !combo->isVisible() || combo->Row() != row || combo->Column() != column)
            return nullptr;
        return combo;
    }

} // namespace

QStringList Choices(CZVListCtrl* grid, int row, int column)
{
    CInPlaceCombo* combo = OpenCombo(grid, row, column);
    QStringList entries;
    if (!combo)
        return entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    griddriver::PressKey(grid, Qt::Key_Escape);
    grid->EndEdit();
    griddriver::Flush();
    return entries;
}

bool OpensEditor(CZVListCtrl* grid, int row, int column)
{
    griddriver::ClickCell(grid, row, column);
    const CInPlaceCombo* combo = grid->InPlaceCombo();
    const CInPlaceEdit* edit = grid->InPlaceEdit();
    const bool open = (combo && combo->isVisible()) || (edit && edit->isVisible());
    if (open) {
        griddriver::PressKey(grid, Qt::Key_Escape);
        grid->EndEdit();
        griddriver::Flush();
    }
    return open;
}

bool Choose(CZVListCtrl* grid, int row, int column, const QString& text)
{
    CInPlaceCombo* combo = OpenCombo(grid, row, column);
    if (!combo)
        return false;
    const int target = combo->findText(text, Qt::MatchExactly);
    if (target < 0) {
        griddriver::PressKey(grid, Qt::Key_Escape);
        grid->EndEdit();
        return false;
    }
    // The direction is worked out anew after each key: from entry 0 to entry 2 takes two Downs.
    // The guard ends the loop after 100 keys should the index never reach the target.
    for (int guard = 0; combo->currentIndex() != target && guard < 100; ++guard)
        griddriver::PressKey(grid, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    griddriver::PressKey(grid, Qt::Key_Return);
    grid->EndEdit();
    griddriver::Flush();
    return true;
}

} // namespace gridchoice
