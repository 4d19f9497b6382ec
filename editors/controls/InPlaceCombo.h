#pragma once

#include <QComboBox>
#include <QRect>

#include "editors/controls/ZVCellInfo.h"

class CTypingFilter;
class CZVListCtrl;

// The grid's drop-down cell editor: an editable combo box over the cell, filled with the
// parent's choices. The grid creates it on first use and moves it from cell to cell; the editor
// reports its final text to the grid when it loses the keyboard focus or when the grid ends the
// edit.
//
// Typing: only the column's allowed characters can be typed; a column without allowed
// characters (every list-only column) takes no typing at all, so its value is always a choice.
// Keys: Return moves to the editable cell below (Shift+Return: above); Escape shows the text the
// cell had and makes the edit end with it; Up and Down move within the choices; Left at the start
// and Right at the end of the text move to the neighbouring editable cell.
class CInPlaceCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kControlId = 1002;
    static constexpr int kMaxDropCells = 11; // the drop-down extends at most this many rows

    CInPlaceCombo(CZVListCtrl* grid, QWidget* parent);

    // Fills the editor for a cell: the choices in their order (sorted when the style asks for
    // it), the cell's text first when it is none of them, and the matching entry selected.
    void Open(int row, int column, const QString& text, const QStringList& choices, const CZVCellInfo& info);
    // Reports the final text to the grid.
    void EndEdit();
    // Reports the final text when the user may have changed it since the last report.
    void EndEditIfPending();

    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    const QString& InitialText() const { return m_sInitialText; }
    bool IsEscaped() const { return m_bEscaped; }
    // The text the edit ends with: the initial text after Escape, else the edit field's text,
    // or the selected choice when the field is empty.
    QString FinalText() const;

    // Rows the dropped list takes below the cell: one more than the choices, at most 11.
    static int DropRows(int choiceCount);
    // The cell's rectangle extended down by the dropped list.
    static QRect DroppedRect(const QRect& cell, int choiceCount);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool HandleOwnKey(QKeyEvent* key);
    void OnUserChange();

    CZVListCtrl* m_pGrid;
    CTypingFilter* m_pFilter;
    int m_nRow = -1;
    int m_nColumn = -1;
    QString m_sInitialText;
    QStringList m_choices;
    bool m_bEscaped = false;
    bool m_bUserChanged = false; // a choice or typing since the editor opened
    bool m_bPending = false; // edited since the last report
};
