#pragma once

#include <QStyledItemDelegate>

class CZVListCtrl;

// Draws the grid's cells in their colours: black on white unless the grid holds a colour item
// for the cell. Selected rows are highlighted across the row in full-row selection and in the
// label column only while a cell editor is in use.
class CZVCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CZVCellDelegate(CZVListCtrl* grid);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CZVListCtrl* m_pGrid;
};
