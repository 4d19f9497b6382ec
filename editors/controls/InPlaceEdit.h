#pragma once

#include <QLineEdit>

#include "editors/controls/NumericBounds.h"
#include "editors/controls/ZVCellInfo.h"

class CTypingFilter;
class CZVListCtrl;

// The grid's single-line cell editor. The grid creates it on first use and moves it from cell to
// cell; the editor reports its final text to the grid when it loses the keyboard focus or when
// the grid ends the edit.
//
// Keys: Return moves to the editable cell below (Shift+Return: above); Escape puts back the text
// the editor started with and stays open; Page Up, Page Down, Up and Down move the grid as well;
// Left at the start of the text and Right at its end move to the neighbouring editable cell.
class CInPlaceEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kControlId = 1001;

    CInPlaceEdit(CZVListCtrl* grid, QWidget* parent);

    // Prepares the editor for a cell: the cell's text shown, all selected, and the column's
    // limit, character rules, bounds and name mode.
    void Open(int row, int column, const QString& text, const CZVCellInfo& info);
    // Shows text and makes it the text that Escape returns to.
    void SetTexts(const QString& text);
    // Reports the final text to the grid.
    void EndEdit();
    // Reports the final text when the user may have changed it since the last report.
    void EndEditIfPending();

    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    const QString& InitialText() const { return m_sInitialText; }
    // The shown text, normalised as a source name in name mode.
    QString FinalText() const;

    // Whether a line edit's selection (or its caret) starts at the beginning of its text, or
    // ends at its end: there Left and Right move on to the neighbouring cell.
    static bool SelectionAtStart(const QLineEdit* edit);
    static bool SelectionAtEnd(const QLineEdit* edit);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool HandleOwnKey(QKeyEvent* key);
    void OnTextEdited(const QString& text);

    CZVListCtrl* m_pGrid;
    CTypingFilter* m_pFilter;
    int m_nRow = -1;
    int m_nColumn = -1;
    int m_nNameMode = 0;
    int m_nLimit = -1;
    CNumericBounds m_bounds { CNumericBounds::kMinimumAppliesToEmpty };
    QString m_sInitialText;
    bool m_bPending = false; // edited since the last report
};
