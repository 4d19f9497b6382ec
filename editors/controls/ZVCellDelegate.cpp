/*
 * Adjusts the style option of each cell before the base delegate paints it: first which cells
 * count as selected, then the colours of those that do not.
 */
#include "editors/controls/ZVCellDelegate.h"

#include "editors/controls/ColorRef.h"
#include "editors/controls/ZVListCtrl.h"

CZVCellDelegate::CZVCellDelegate(CZVListCtrl* grid)
    : QStyledItemDelegate(grid)
    , m_pGrid(grid)
{
}

void CZVCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!m_pGrid->IsFullRowSelect() && index.column() != 0)
        option->state &= ~QStyle::State_Selected;
    // Selection wins over a cell's own colours. The test must follow the clearing above, so that
    // cells outside column 0 of a selected row keep theirs.
    if (option->state & QStyle::State_Selected)
        return;
    // Uncoloured cells draw in the grid's own black on white; only coloured ones cost a fill.
    if (!m_pGrid->IsCellColored(index.row(), index.column()))
        return;
    uint32_t background = 0;
    uint32_t text = 0;
    m_pGrid->GetCellColors(index.row(), index.column(), background, text);
    option->backgroundBrush = ColorFromColorRef(background);
    option->palette.setColor(QPalette::Text, ColorFromColorRef(text));
}
