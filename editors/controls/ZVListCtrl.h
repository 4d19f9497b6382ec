#pragma once

#include <QStringList>
#include <QTableWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editors/controls/ZVCellInfo.h"
#include "editors/controls/ZVColumn.h"

class CInPlaceCombo;
class CInPlaceEdit;

// The editable grid of text cells that the table editors are built on: one row per record, one
// column per field, column 0 the row label (never edited). Each column has an edit rule (read
// only, drop-down, free text, or asked of the parent cell by cell); a click on a cell opens its
// editor, and Tab, Shift+Tab, Return and the arrow keys move from one editable cell to the next.
//
// The parent fills the rows and columns with the list operations (InsertColumn, InsertItem,
// SetItemText, ...) and is told of everything else through the signals below, which keep the
// order and timing of the grid's messages:
//   - CellChanged, ChoicesRequested and CellInfoRequested are emitted directly: the parent runs
//     inside the grid and may call back into it (a correction made with SetCellText from inside
//     CellChanged stands);
//   - CurrentCellChanged and ShiftClicked are queued: they arrive after the current event, so a
//     parent that reads the current cell sees the cell that was clicked.
// Cell codes carry row << 16 | list id << 8 | column (see RowOf, ListIdOf, ColumnOf).
//
// Colours are 0x00BBGGRR values. Keys that reach the grid or its editors never close the
// dialog that holds it, except that Tab past the last editable cell (Shift+Tab before the first)
// moves the focus on to the dialog's next (previous) control.
class CZVListCtrl : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kMaxColumns = 100;
    static constexpr int kDefaultRowHeight = 22;

    // Colours the editors use.
    static constexpr uint32_t kErrorBackground = 0xC8C8FF; // red 255, green 200, blue 200
    static constexpr uint32_t kErrorText = 0x000000;
    static constexpr uint32_t kMarkBackground = 0xA00000; // dark blue
    static constexpr uint32_t kMarkText = 0xFFFFFF;
    static constexpr uint32_t kNoColor = 0xFFFFFF; // background that removes a colour

    // Header pictures of SetSortImage.
    static constexpr int kSortDescendingImage = 280;
    static constexpr int kSortAscendingImage = 281;

    explicit CZVListCtrl(QWidget* parent = nullptr);
    ~CZVListCtrl() override;

    // --- The cell code of the notifications ---
    static uint32_t CellCode(int row, int listId, int column);
    static int RowOf(uint32_t cellCode) { return int(cellCode >> 16); }
    static int ListIdOf(uint32_t cellCode) { return int((cellCode >> 8) & 0xFF); }
    static int ColumnOf(uint32_t cellCode) { return int(cellCode & 0xFF); }
    // The second argument of CurrentCellChanged and ShiftClicked: list id << 8 | column.
    static int ColumnOfIdColumn(int idColumn) { return idColumn & 0xFF; }

    // --- Columns from a table ---
    // Replaces every column with the table's: titles, widths of widthUnits * (client width /
    // unitsPerWidth) pixels, editors, limits, characters and bounds. Give the grid its size
    // first (a layout's activate() or a resize).
    void LayoutColumns(const std::vector<CZVColumn>& columns, int unitsPerWidth);
    // Where a column starts in the grid's own coordinates, as it is scrolled now (the row
    // labels' frame included), for captions placed above it.
    int ColumnPosition(int column) const;
    QString GetHeaderText(int column) const;
    void SetHeaderText(int column, const QString& text);

    // --- List operations ---
    int InsertColumn(int column, const QString& heading, int width);
    int GetColumnCount() const { return columnCount(); }
    void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
    int GetColumnWidth(int column) const { return columnWidth(column); }
    // Width of the area the cells are drawn in; dialogs divide it into column width units.
    // Give the grid its size (resize or a fixed size) before asking.
    int ClientWidth() const;
    // Height that shows the headings and rows rows of the default height, with the frame: a
    // fixed height for grids of a known number of rows. Ask once the headings have their
    // titles.
    int HeightForRows(int rows) const;
    // Inserts a row before row (appends when row is past the end) with its label in column 0;
    // returns the new row's index, -1 when the grid has no columns.
    int InsertItem(int row, const QString& label);
    // Inserts a whole row as InsertItem does: the label in column 0, texts[i] in column i + 1
    // (texts past the last column are dropped, columns past the texts stay empty) and data as
    // the row's number. Each cell is made once with its text and nothing is notified, so a
    // parent that loads its own records fills a list at the cost of a plain table. Returns the
    // new row's index, -1 when the grid has no columns.
    int InsertRow(int row, const QString& label, const QStringList& texts, qint64 data = 0);
    // Sets a cell's text without any notification; false for a cell that does not exist.
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    // The cell's text as the configuration's bytes (text::FromQt).
    std::string GetItemBytes(int row, int column) const;
    bool DeleteItem(int row);
    void DeleteAllItems();
    int GetItemCount() const { return rowCount(); }
    // Each row carries a number for its parent (0 until set).
    bool SetItemData(int row, qint64 data);
    qint64 GetItemData(int row) const;
    // Sorts the rows with their texts, data and selection; compare(a, b) < 0 puts the row with
    // data a first. Rows that compare equal keep their order. The selection and the list's
    // focused row (the row Tab goes on from) go with their rows; colours stay with their cell
    // positions, and so does the current cell. The view does not scroll.
    void SortItems(const std::function<int(qint64, qint64)>& compare);
    int GetSelectedCount() const;
    QList<int> GetSelectedRows() const; // ascending
    bool IsRowSelected(int row) const;
    void EnsureVisible(int row);
    int GetTopIndex() const; // first row shown, 0 when empty
    int GetCountPerPage() const; // rows that fit into the visible area, at least 1
    // One row at a time can be selected instead of several.
    void SetSingleSelection(bool single);
    // Full-row selection is on while rows are selected as a whole and off while a cell editor
    // is in use (the last click opened one); dialogs enable row commands by it.
    bool IsFullRowSelect() const { return m_bFullRowSelect; }
    // Dialogs turn it back on after commands that act on whole rows (sorting, replicating).
    void SetFullRowSelect(bool on);

    // --- Grid operations ---
    // Describes a column's editor (style 0: the type's default). Whatever the column, sets the
    // height of every row to rowHeight pixels and turns full-row selection on.
    void SetColumnType(int column, int type, uint32_t style = 0, int limit = -1,
        const QString& allowed = QString(), int rowHeight = kDefaultRowHeight, int nameMode = 0);
    void SetColumnMax(int column, int value);
    void SetColumnMin(int column, int value);
    // Characters the column's editors never take, typed or pasted: free-text cells whose text
    // goes into a comma-separated file line refuse "," and "\"" this way. refusedFirst: those
    // that the text may not begin with (its first character after any blanks), whatever the
    // user types, pastes or deletes. refusedText: a text that the cell may never come to hold,
    // in the same way.
    void SetColumnRefusedChars(int column, const QString& refused, const QString& refusedFirst = {},
        const QString& refusedText = {});
    static const QString kCommaFieldRefused; // ",\""
    // A text that begins its file line may not begin with "#" (the line would be read as a
    // comment), "[" or "{" (the line would end the section).
    static const QString kLineStartRefused; // "#[{"
    // A text written into a file line as typed may not hold "Version_" (the line would be read
    // as its section's version line, and the record lost).
    static const QString kVersionMarkRefused; // "Version_"
    // Sets a cell's text. With notify and a text that differs from the old one, the cell shows
    // the new text and then CellChanged is emitted with the old one; the text is not set again
    // afterwards, so a parent's correction from inside CellChanged stands. Returns false for a
    // cell that does not exist (the call then does nothing).
    bool SetCellText(int row, int column, const QString& text, bool notify = true);
    // The cell's editor description; for an ask-the-parent column CellInfoRequested fills it.
    // Returns its type.
    int GetCellInfo(int row, int column, CZVCellInfo* info = nullptr);
    // Scrolls the cell into view and queues a click on it, which makes it the current cell and
    // opens its editor. column -1: the current column.
    void GotoCell(int row, int column = -1);
    // Ends the edit of a visible editor, committing its text.
    void EndEdit();
    void GetCurrentCell(int& row, int& column) const;
    int CurrentRow() const { return m_nCurRow; }
    int CurrentColumn() const { return m_nCurCol; }
    // Selects rows first..last only (-1, -1: none) and hides the editors.
    void SelectRows(int first, int last);
    // Gives a cell its colours; background kNoColor returns it to black on white.
    void SetCellColor(int row, int column, uint32_t background, uint32_t text);
    // The row and column of the index-th coloured cell, in the order the colours were set.
    bool GetColorItem(int index, int& row, int& column) const;
    int GetColorItemCount() const { return int(m_colors.size()); }
    bool IsCellColored(int row, int column) const;
    // The colours a cell is drawn in (black on white when it has none).
    void GetCellColors(int row, int column, uint32_t& background, uint32_t& text) const;
    void ClearCellColors();
    void SetListId(int id) { m_nListId = id & 0xFF; }
    int GetListId() const { return m_nListId; }
    // Shows the ascending (281) or descending (280) sort picture on column's heading only.
    void SetSortImage(int column, int imageId);
    int HitTestRow(const QPoint& viewportPoint) const;
    int HitTestColumn(const QPoint& viewportPoint) const;
    // Moves on as Right does: to the next editable cell, wrapping to the next row.
    void NextCell();

    // --- Used by the in-place editors ---
    // Runs a navigation command (Qt::Key_PageUp ... Qt::Key_Down, Key_Home, Key_End) after the
    // current event.
    void QueueNavigation(int key);
    // Runs a navigation command now.
    void RunNavigation(int key);
    // The grid's own key rules for a key pressed in the grid or in one of its editors, before
    // the focused widget handles it; true when the key is consumed.
    bool PreTranslateKey(QKeyEvent* key);
    // An editor's final text for its cell.
    void OnEndEdit(int row, int column, const QString& text);
    CInPlaceEdit* InPlaceEdit() const { return m_pEdit; }
    CInPlaceCombo* InPlaceCombo() const { return m_pCombo; }

signals:
    // A cell's text changed from oldText; the grid already shows the new text.
    void CellChanged(uint32_t cellCode, const QString& oldText);
    // The combo editor is about to open on the cell; append its choices.
    void ChoicesRequested(uint32_t cellCode, QStringList& choices);
    // The current cell changed (a click, or Page Up, Page Down, Up, Down). Queued.
    void CurrentCellChanged(int row, int idColumn);
    // An ask-the-parent column wants the cell's editor: set info.type (0, 1 or 2) and the rest.
    void CellInfoRequested(uint32_t cellCode, CZVCellInfo& info);
    // Shift+click on a cell outside column 0. Queued.
    void ShiftClicked(int row, int idColumn);
    // A click on a column's heading (a dialog sorts by it).
    void HeaderClicked(int column);
    // Every key the grid's own rules leave alone, in the grid or an editor, before the focused
    // widget handles it; set consumed to stop it there (a dialog's cut, copy and paste keys).
    void PreviewKey(QKeyEvent* key, bool& consumed);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyboardSearch(const QString&) override { } // typing in the grid itself does nothing

private:
    struct ColorItem {
        int row;
        int column;
        uint32_t text;
        uint32_t background;
    };

    bool CellExists(int row, int column) const;
    QTableWidgetItem* Item(int row, int column, bool create);
    QRect CellRect(int row, int column) const;
    bool EditorHasFocus() const;
    void HideEditors();
    void OpenEdit(int row, int column, const CZVCellInfo& info);
    void OpenCombo(int row, int column, const CZVCellInfo& info);
    void PostCurrentCellChanged();
    void PostShiftClick(int row, int column);
    // Scrolls the cell into view, the rows added so far laid out first.
    void ScrollIntoView(int row, int column);
    // Scrolls the cell into view (partly visible is enough) and redraws its row.
    void ShowCell(int row, int column);
    // The click that GotoCell queued: at the centre of the cell, shown again first.
    void ClickQueuedCell(int row, int column);
    bool IsEditable(int row, int column);
    bool HandleTab(bool backwards);
    void PassFocus(bool next);
    void GoBack();
    void GoForward();
    void GoVertical(int step);
    void PageUp();
    void PageDown();
    void OnUserScroll();
    int ColorIndexOf(int row, int column) const;
    void RedrawRow(int row);

    std::array<CZVCellInfo, kMaxColumns> m_columns;
    std::vector<ColorItem> m_colors;
    int m_nCurRow = 0;
    int m_nCurCol = 0;
    CInPlaceEdit* m_pEdit = nullptr;
    CInPlaceCombo* m_pCombo = nullptr;
    int m_nListId = 0;
    bool m_bFullRowSelect = true;
    bool m_bBasePressed = false; // the list's own handling saw the last press
};
