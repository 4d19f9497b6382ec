/*
 * Keeps a table of text cells with floating editors over it. A left press runs through
 * mousePressEvent, which ends the open edit, makes the cell current, looks up its rule with
 * GetCellInfo and opens an editor. An editor's text comes back through OnEndEdit to SetCellText,
 * which notifies the parent. Keyboard moves end the edit first, search for a target cell and then
 * send a queued synthetic click, so they take the same path as the mouse. The current cell
 * (m_nCurRow, m_nCurCol) is kept apart from Qt's current index, and HandleTab brings its row up to
 * date from that index.
 */
#include "editors/controls/ZVListCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "config/ConfigRecord.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/ZVCellDelegate.h"
#include "platform/TextBoundary.h"

namespace {

// The role under which the item in column 0 carries its row's number for the parent. Moving that
// item moves the number with it, which is how SortItems keeps the two together.
constexpr int kItemDataRole = Qt::UserRole;

} // namespace

const QString CZVListCtrl::kCommaFieldRefused = QStringLiteral(",\"");
// Built from the configuration record's own constants, as is the version mark below, so a change
// to the marks there reaches the cells without an edit here.
const QString CZVListCtrl::kLineStartRefused = text::ToQt(std::string(CConfigRecord::kLineStartMarks));
const QString CZVListCtrl::kVersionMarkRefused = text::ToQt(std::string(CConfigRecord::kVersionMark));

CZVListCtrl::CZVListCtrl(QWidget* parent)
    : QTableWidget(parent)
{
    setObjectName(QStringLiteral("grid"));
    setItemDelegate(new CZVCellDelegate(this));
    QPalette colors = palette(); // uncoloured cells are black on white, whatever the theme
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    setPalette(colors);
    // Qt's own item editing stays off: the editors are opened by mousePressEvent, and a second
    // editor from the base class would write to the item without passing through SetCellText.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab is handled by HandleTab, which skips read-only cells and leaves the grid at its ends;
    // the base class would step through every cell instead.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The grid takes the focus itself where a click selects rows; a click that only opens an
    // editor, or hits no row, must not take the focus from an editor first.
    setFocusPolicy(Qt::TabFocus);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    // A column is as wide as its parent sets it, however narrow: a label column of a few units,
    // or of none, is not widened to the style's smallest heading.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(false);
    // actionTriggered comes from the user working the scroll bar, not from a scroll made in code,
    // so the scrolling done by GotoCell and EnsureVisible does not close an editor through this
    // connection.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CZVListCtrl::OnUserScroll);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &CZVListCtrl::OnUserScroll);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CZVListCtrl::HeaderClicked);
}

CZVListCtrl::~CZVListCtrl()
{
    // The editors go first, while the grid is whole: nothing may commit into a grid that is
    // half destroyed.
    delete m_pCombo;
    // Either pointer is null when no cell of its kind was ever opened, and deleting null does
    // nothing.
    delete m_pEdit;
}

uint32_t CZVListCtrl::CellCode(int row, int listId, int column)
{
    // List id and column are cut to 8 bits each so that neither can spill into its neighbour. Row
    // 2, list 1, column 3 gives 0x00020103, from which RowOf, ListIdOf and ColumnOf read back 2, 1
    // and 3.
    return (uint32_t(row) << 16) | (uint32_t(listId & 0xFF) << 8) | uint32_t(column & 0xFF);
}

// --- List operations ---------------------------------------------------------------------

int CZVListCtrl::InsertColumn(int column, const QString& heading, int width)
{
    // A position out of range is moved to the nearest end: -1 inserts at the front and a large
    // number appends. The return value is the index really used.
    column = std::clamp(column, 0, columnCount());
    insertColumn(column);
    setHorizontalHeaderItem(column, new QTableWidgetItem(heading));
    setColumnWidth(column, width);
    return column;
}

void CZVListCtrl::LayoutColumns(const std::vector<CZVColumn>& columns, int unitsPerWidth)
{
    // The open edit is committed while its column still exists; the next line removes the columns
    // together with their items, but the rows stay.
    HideEditors();
    setColumnCount(0);
    // Whole pixels per unit, rounded down: 500 pixels over 60 units gives 8, so 60 units of
    // columns take 480 pixels and 20 remain at the right. A unit count of zero or less gives
    // columns of no width instead of a division by zero.
    const int unit = unitsPerWidth > 0 ? ClientWidth() / unitsPerWidth : 0;
    for (const CZVColumn& column : columns) {
        const int index = InsertColumn(columnCount(), column.title, column.widthUnits * unit);
        SetColumnType(index, column.type, column.style, column.limit, column.allowed, kDefaultRowHeight,
            column.nameMode);
        SetColumnRefusedChars(index, column.refused, column.refusedFirst, column.refusedText);
        if (index < kMaxColumns) {
            // The bounds are written even when the table gives none. SetColumnType leaves them
            // alone, so a bound from an earlier layout would otherwise stay in force for the
            // column that now has this index.
            CZVCellInfo& info = m_columns[size_t(index)];
            info.hasMin = column.min.has_value();
            info.min = column.min.value_or(0);
            info.hasMax = column.max.has_value();
            info.max = column.max.value_or(0);
        }
    }
}

int CZVListCtrl::ColumnPosition(int column) const
{
    // columnViewportPosition counts from the viewport's left edge, so the viewport's own offset
    // inside the grid is added. The result falls as the grid is scrolled to the right and can be
    // negative.
    return viewport()->x() + columnViewportPosition(column);
}

QString CZVListCtrl::GetHeaderText(int column) const
{
    const QTableWidgetItem* item = horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

void CZVListCtrl::SetHeaderText(int column, const QString& text)
{
    if (column < 0 || column >= columnCount())
        return;
    if (QTableWidgetItem* item = horizontalHeaderItem(column))
        item->setText(text);
    else
        setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

int CZVListCtrl::ClientWidth() const
{
    // From the grid's own size, which a resize sets at once (the viewport follows only when
    // the grid is shown), less a vertical scroll bar that is showing.
    const QScrollBar* bar = verticalScrollBar();
    // The bar's width is taken off only while it shows, so the answer can change once enough rows
    // are added to bring the bar up.
    return contentsRect().width() - (bar->isVisible() ? bar->width() : 0);
}

int CZVListCtrl::HeightForRows(int rows) const
{
    // With a heading of 24 pixels, 5 rows and a frame of 1, this gives 24 + 110 + 2 + 2 = 138. The
    // default row height is used, not a height passed to SetColumnType.
    return horizontalHeader()->sizeHint().height() + rows * kDefaultRowHeight + 2 * frameWidth() + 2;
}

int CZVListCtrl::InsertItem(int row, const QString& label)
{
    if (columnCount() == 0)
        return -1;
    // An open editor belongs to a row number, so its text is committed before the insertion shifts
    // the rows below.
    HideEditors();
    row = std::clamp(row, 0, rowCount());
    insertRow(row);
    SetItemText(row, 0, label);
    return row;
}

int CZVListCtrl::InsertRow(int row, const QString& label, const QStringList& texts, qint64 data)
{
    const int columns = columnCount();
    if (columns == 0)
        return -1;
    HideEditors();
    row = std::clamp(row, 0, rowCount());
    // Done before the signals are blocked: the view has to hear of the new row, or its layout
    // would not match the model.
    insertRow(row);
    // Items get their texts before they join the table, and the model's change signal for each
    // is held back: the inserted row is laid out and painted anew whatever its cells hold, and
    // the grid gives out no signal of the table underneath. Empty cells get no item, as
    // SetCellText leaves them.
    const QSignalBlocker quiet(model());
    auto* labelItem = new QTableWidgetItem(label);
    labelItem->setData(kItemDataRole, data);
    setItem(row, 0, labelItem);
    // Column 0 is taken by the label, which leaves columns - 1 places. With 4 columns and 5 texts,
    // 3 are used and the last 2 dropped.
    const int filled = std::min(int(texts.size()), columns - 1);
    for (int i = 0; i < filled; ++i)
        if (!texts[i].isEmpty())
            setItem(row, i + 1, new QTableWidgetItem(texts[i]));
    return row;
}

bool CZVListCtrl::CellExists(int row, int column) const
{
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

QTableWidgetItem* CZVListCtrl::Item(int row, int column, bool create)
{
    // Callers check the cell first. A cell that exists may still have no item, because empty cells
    // are left without one; create makes the item on demand.
    QTableWidgetItem* cell = item(row, column);
    if (!cell && create) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    return cell;
}

bool CZVListCtrl::SetItemText(int row, int column, const QString& text)
{
    if (!CellExists(row, column))
        return false;
    // A new cell is made with its text: one change for the view instead of two.
    if (QTableWidgetItem* cell = item(row, column))
        cell->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
    return true;
}

QString CZVListCtrl::GetItemText(int row, int column) const
{
    const QTableWidgetItem* cell = CellExists(row, column) ? item(row, column) : nullptr;
    return cell ? cell->text() : QString();
}

std::string CZVListCtrl::GetItemBytes(int row, int column) const
{
    return text::FromQt(GetItemText(row, column));
}

bool CZVListCtrl::DeleteItem(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    // Commits the edit while its row number still means the same record. The current cell and the
    // colours are kept by position and are not shifted by the removal.
    HideEditors();
    removeRow(row);
    return true;
}

void CZVListCtrl::DeleteAllItems()
{
    // The rows go, but the columns, their descriptors and the cell colours stay; ClearCellColors
    // removes the colours.
    HideEditors();
    setRowCount(0);
}

bool CZVListCtrl::SetItemData(int row, qint64 data)
{
    if (!CellExists(row, 0))
        return false;
    // A row with an empty label may have no item in column 0, so one is created to hold the
    // number.
    Item(row, 0, true)->setData(kItemDataRole, data);
    return true;
}

qint64 CZVListCtrl::GetItemData(int row) const
{
    const QTableWidgetItem* label = CellExists(row, 0) ? item(row, 0) : nullptr;
    return label ? label->data(kItemDataRole).toLongLong() : 0;
}

// Takes every item out of the table, sorts a list of row numbers by the data in column 0, then
// puts the items back in that order. Data of 30, 10, 20 gives the order 1, 2, 0: new row 0
// receives old row 1, new row 1 old row 2, and new row 2 old row 0.
void CZVListCtrl::SortItems(const std::function<int(qint64, qint64)>& compare)
{
    HideEditors(); // an open editor would otherwise commit into whichever row moved there
    const int rows = rowCount();
    const int columns = columnCount();
    std::vector<std::vector<QTableWidgetItem*>> taken(static_cast<size_t>(rows));
    std::vector<int> order(static_cast<size_t>(rows));
    std::vector<bool> selected(static_cast<size_t>(rows));
    // Focus and selection are noted by old row number before anything moves; order later
    // translates them into the new rows.
    const QModelIndex focusedBefore = currentIndex();
    for (int r = 0; r < rows; ++r) {
        order[size_t(r)] = r;
        selected[size_t(r)] = IsRowSelected(r);
        for (int c = 0; c < columns; ++c)
            taken[size_t(r)].push_back(takeItem(r, c));
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QTableWidgetItem* la = taken[size_t(a)][0];
        const QTableWidgetItem* lb = taken[size_t(b)][0];
        // A row without a label item compares as 0, the same number GetItemData reports for it.
        return compare(la ? la->data(kItemDataRole).toLongLong() : 0,
                   lb ? lb->data(kItemDataRole).toLongLong() : 0)
            < 0;
    });
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (QTableWidgetItem* cell = taken[size_t(order[size_t(r)])][size_t(c)])
                setItem(r, c, cell);
    // A selected row stays selected where its record goes, as the rows' texts do, and so does
    // the list's focused row, which Tab takes as the current row: Tab after a sort goes on
    // from the row that was focused, not from the record that came to its place. The view
    // stays where it is.
    selectionModel()->clearSelection();
    int focused = -1;
    for (int r = 0; r < rows; ++r) {
        if (selected[size_t(order[size_t(r)])])
            selectionModel()->select(
                model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (order[size_t(r)] == focusedBefore.row())
            focused = r;
    }
    if (focused >= 0) {
        // Setting the current index makes the view scroll to it while auto scroll is on, so that
        // is switched off for the call and then restored. NoUpdate keeps the selection just
        // rebuilt.
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(
            model()->index(focused, focusedBefore.column()), QItemSelectionModel::NoUpdate);
        setAutoScroll(scrolls);
    }
}

int CZVListCtrl::GetSelectedCount() const
{
    return int(selectionModel()->selectedRows().size());
}

QList<int> CZVListCtrl::GetSelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model lists rows in no promised order, often the order of selecting, so they
    // are sorted to keep the ascending order callers rely on.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool CZVListCtrl::IsRowSelected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void CZVListCtrl::EnsureVisible(int row)
{
    if (row >= 0 && row < rowCount() && columnCount() > 0)
        ScrollIntoView(row, 0);
}

void CZVListCtrl::ScrollIntoView(int row, int column)
{
    // Rows just added are laid out first: until then the scroll bars keep the range of the rows
    // before, and a scroll to a new row stops short of it.
    executeDelayedItemsLayout();
    // The name is qualified because this class has a method called EnsureVisible that hides the
    // enumerator.
    scrollTo(model()->index(row, column), QAbstractItemView::EnsureVisible);
}

int CZVListCtrl::GetTopIndex() const
{
    // rowAt gives -1 when no row lies at the top edge, as in an empty grid; that becomes 0.
    const int top = rowAt(0);
    return top < 0 ? 0 : top;
}

int CZVListCtrl::GetCountPerPage() const
{
    const int height = verticalHeader()->defaultSectionSize();
    // Counts whole rows: 230 pixels at 22 each give 10, and the part row at the bottom is left
    // out. The inner max guards the division, the outer one keeps paging from working with a page
    // of no rows.
    return std::max(1, viewport()->height() / std::max(1, height));
}

void CZVListCtrl::SetSingleSelection(bool single)
{
    setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

// --- Column descriptors and cells --------------------------------------------------------

void CZVListCtrl::SetColumnType(
    int column, int type, uint32_t style, int limit, const QString& allowed, int rowHeight, int nameMode)
{
    // Columns from kMaxColumns on have no descriptor, and GetCellInfo answers for them with a
    // default CZVCellInfo. Bounds and refused characters are left as they were, so the setters for
    // those may be called before or after this one.
    if (column >= 0 && column < kMaxColumns) {
        CZVCellInfo& info = m_columns[size_t(column)];
        info.type = type;
        if (style == 0 && type == CZVCellInfo::kDropDown)
            style = CZVCellInfo::kDefaultDropDownStyle;
        else if (style == 0 && type == CZVCellInfo::kEdit)
            style = CZVCellInfo::kDefaultEditStyle;
        info.style = style;
        info.limit = limit;
        info.allowed = allowed;
        info.nameMode = nameMode;
    }
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setShowGrid(true);
    SetFullRowSelect(true);
}

void CZVListCtrl::SetColumnMax(int column, int value)
{
    if (column >= 0 && column < kMaxColumns) {
        m_columns[size_t(column)].max = value;
        // The flag is what puts the bound in force, so 0 can serve as a real bound.
        m_columns[size_t(column)].hasMax = true;
    }
}

void CZVListCtrl::SetColumnMin(int column, int value)
{
    if (column >= 0 && column < kMaxColumns) {
        m_columns[size_t(column)].min = value;
        m_columns[size_t(column)].hasMin = true;
    }
}

void CZVListCtrl::SetColumnRefusedChars(
    int column, const QString& refused, const QString& refusedFirst, const QString& refusedText)
{
    if (column >= 0 && column < kMaxColumns) {
        m_columns[size_t(column)].refused = refused;
        m_columns[size_t(column)].refusedFirst = refusedFirst;
        m_columns[size_t(column)].refusedText = refusedText;
    }
}

// Every text an editor commits comes through here. The old text is read before the change, and an
// equal text returns true without a notification, so leaving a cell unedited does not tell the
// parent of a change.
bool CZVListCtrl::SetCellText(int row, int column, const QString& text, bool notify)
{
    if (!CellExists(row, column))
        return false;
    // An editor that stands on this cell has to follow, or it would later commit its old text over
    // the new one. This runs before the comparison, so the editor is brought into line even when
    // the cell already holds the text.
    if (m_pEdit && row == m_nCurRow && column == m_nCurCol)
        m_pEdit->SetTexts(text);
    const QString oldText = GetItemText(row, column);
    if (oldText == text)
        return true;
    SetItemText(row, column, text);
    if (notify)
        emit CellChanged(CellCode(row, m_nListId, column), oldText);
    return true;
}

int CZVListCtrl::GetCellInfo(int row, int column, CZVCellInfo* info)
{
    CZVCellInfo local;
    CZVCellInfo& result = info ? *info : local;
    // The caller gets a copy, so whatever the parent fills in below holds for this one request and
    // does not alter the column's descriptor. An ask-the-parent column therefore asks again each
    // time, including for every cell that a Tab search tests.
    result = (column >= 0 && column < kMaxColumns) ? m_columns[size_t(column)] : CZVCellInfo();
    if (result.type == CZVCellInfo::kAskParent)
        emit CellInfoRequested(CellCode(row, m_nListId, column), result);
    return result.type;
}

void CZVListCtrl::GetCurrentCell(int& row, int& column) const
{
    row = m_nCurRow;
    column = m_nCurCol;
}

QRect CZVListCtrl::CellRect(int row, int column) const
{
    return visualRect(model()->index(row, column));
}

// --- Colours -----------------------------------------------------------------------------

int CZVListCtrl::ColorIndexOf(int row, int column) const
{
    // A plain search is enough to find the one entry of a cell: SetCellColor overwrites an
    // existing entry instead of adding a second.
    for (size_t i = 0; i < m_colors.size(); ++i)
        if (m_colors[i].row == row && m_colors[i].column == column)
            return int(i);
    return -1;
}

void CZVListCtrl::SetCellColor(int row, int column, uint32_t background, uint32_t text)
{
    const int index = ColorIndexOf(row, column);
    // White is the mark for "no colour", so a white background cannot be stored, whatever the text
    // colour. Erasing keeps the order of the remaining entries, on which GetColorItem depends.
    if (background == kNoColor) {
        if (index < 0)
            return;
        m_colors.erase(m_colors.begin() + index);
    } else if (index >= 0) {
        m_colors[size_t(index)].background = background;
        m_colors[size_t(index)].text = text;
    } else {
        m_colors.push_back({ row, column, text, background });
    }
    // Colours may be set for a cell that is not there yet; they are stored, and just the redraw is
    // skipped.
    if (CellExists(row, column))
        viewport()->update(CellRect(row, column));
}

bool CZVListCtrl::GetColorItem(int index, int& row, int& column) const
{
    if (index < 0 || index >= int(m_colors.size()))
        return false;
    row = m_colors[size_t(index)].row;
    column = m_colors[size_t(index)].column;
    return true;
}

bool CZVListCtrl::IsCellColored(int row, int column) const
{
    return ColorIndexOf(row, column) >= 0;
}

void CZVListCtrl::GetCellColors(int row, int column, uint32_t& background, uint32_t& text) const
{
    const int index = ColorIndexOf(row, column);
    background = index < 0 ? kNoColor : m_colors[size_t(index)].background;
    text = index < 0 ? 0x000000 : m_colors[size_t(index)].text;
}

void CZVListCtrl::ClearCellColors()
{
    std::vector<ColorItem> old;
    // The list is emptied before the redraws are asked for, and the old copy tells which rows had
    // colours.
    old.swap(m_colors);
    for (const ColorItem& color : old)
        RedrawRow(color.row);
}

void CZVListCtrl::RedrawRow(int row)
{
    if (row >= 0 && row < rowCount() && columnCount() > 0)
        viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void CZVListCtrl::SetSortImage(int column, int imageId)
{
    QHeaderView* header = horizontalHeader();
    // Any other picture number takes the arrow away. The arrow is display only; the rows are put
    // in order by SortItems.
    if (imageId != kSortAscendingImage && imageId != kSortDescendingImage) {
        header->setSortIndicatorShown(false);
        return;
    }
    header->setSortIndicatorShown(true);
    header->setSortIndicator(
        column, imageId == kSortAscendingImage ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int CZVListCtrl::HitTestRow(const QPoint& viewportPoint) const
{
    return rowAt(viewportPoint.y());
}

int CZVListCtrl::HitTestColumn(const QPoint& viewportPoint) const
{
    return columnAt(viewportPoint.x());
}

// --- Selection and editors ---------------------------------------------------------------

void CZVListCtrl::SetFullRowSelect(bool on)
{
    if (m_bFullRowSelect == on)
        return;
    m_bFullRowSelect = on;
    viewport()->update();
}

void CZVListCtrl::SelectRows(int first, int last)
{
    // The current cell is not moved by this call: the selection and the cell that Tab starts from
    // are separate, and HandleTab relies on that when it leaves the grid.
    SetFullRowSelect(true);
    HideEditors();
    if (rowCount() == 0 || columnCount() == 0)
        return;
    selectionModel()->clearSelection();
    // Rows outside the grid are cut off. For -1, -1 first becomes 0 while last stays -1, so the
    // range is empty and nothing is selected; in a grid of 5 rows, 3 to 9 becomes 3 to 4.
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first <= last) {
        const QItemSelection rows(model()->index(first, 0), model()->index(last, columnCount() - 1));
        selectionModel()->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EnsureVisible(last);
    }
    RedrawRow(m_nCurRow);
}

bool CZVListCtrl::EditorHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // An editor may hold the focus through a child widget, such as the text field inside a combo
    // box, so descendants count too.
    return (m_pEdit && (focus == m_pEdit || m_pEdit->isAncestorOf(focus)))
        || (m_pCombo && (focus == m_pCombo || m_pCombo->isAncestorOf(focus)));
}

void CZVListCtrl::HideEditors()
{
    // Hiding a focused editor would hand the focus to the dialog's next control: keep it in the
    // grid. The editor commits as it loses the focus (or here, when no focus change was seen).
    if (EditorHasFocus())
        setFocus(Qt::OtherFocusReason);
    if (m_pCombo && m_pCombo->isVisible()) {
        m_pCombo->EndEditIfPending();
        m_pCombo->hidePopup();
        m_pCombo->hide();
    }
    if (m_pEdit && m_pEdit->isVisible()) {
        m_pEdit->EndEditIfPending();
        m_pEdit->hide();
    }
}

void CZVListCtrl::EndEdit()
{
    // The editor is asked to finish but is not hidden here; that happens in OnEndEdit, once the
    // text has reached the cell.
    if (m_pCombo && m_pCombo->isVisible())
        m_pCombo->EndEdit();
    if (m_pEdit && m_pEdit->isVisible())
        m_pEdit->EndEdit();
}

void CZVListCtrl::OnEndEdit(int row, int column, const QString& text)
{
    // Column 0 is the row label and never takes text from an editor.
    if (row < 0 || column <= 0)
        return;
    SetCellText(row, column, text, true);
    // Tested after the notification, because the parent may have made another cell current from
    // inside CellChanged; an editor now open there must not be closed.
    if (row == m_nCurRow && column == m_nCurCol)
        HideEditors();
}

void CZVListCtrl::OpenEdit(int row, int column, const CZVCellInfo& info)
{
    // One editor is made at first use and then moved from cell to cell. It is a child of the
    // viewport, so its geometry is in the same coordinates as CellRect.
    if (!m_pEdit)
        m_pEdit = new CInPlaceEdit(this, viewport());
    m_pEdit->setGeometry(CellRect(row, column));
    m_pEdit->Open(row, column, GetItemText(row, column), info);
    m_pEdit->show();
    // The focus comes last, when the editor is filled and visible.
    m_pEdit->setFocus(Qt::MouseFocusReason);
}

void CZVListCtrl::OpenCombo(int row, int column, const CZVCellInfo& info)
{
    // The text is read before the parent is asked for choices, since the parent may change the
    // grid while answering.
    const QString text = GetItemText(row, column);
    QStringList choices;
    emit ChoicesRequested(CellCode(row, m_nListId, column), choices);
    if (!CellExists(row, column)) // the parent changed the rows while answering
        return;
    if (!m_pCombo)
        m_pCombo = new CInPlaceCombo(this, viewport());
    m_pCombo->setGeometry(CellRect(row, column));
    m_pCombo->Open(row, column, text, choices, info);
    m_pCombo->show();
    m_pCombo->setFocus(Qt::MouseFocusReason);
}

void CZVListCtrl::PostCurrentCellChanged()
{
    // The values are copied now, so the signal reports this cell even if another becomes current
    // before it is delivered. List 2, column 3 gives 515, from which ColumnOfIdColumn returns 3.
    // With the grid as the context object, a call still waiting when the grid is destroyed is
    // dropped.
    const int row = m_nCurRow;
    const int idColumn = m_nListId * 256 + m_nCurCol;
    QMetaObject::invokeMethod(
        this, [this, row, idColumn] { emit CurrentCellChanged(row, idColumn); }, Qt::QueuedConnection);
}

void CZVListCtrl::PostShiftClick(int row, int column)
{
    const int idColumn = m_nListId * 256 + column;
    QMetaObject::invokeMethod(
        this, [this, row, idColumn] { emit ShiftClicked(row, idColumn); }, Qt::QueuedConnection);
}

// --- Mouse -------------------------------------------------------------------------------

void CZVListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Records whether the base class saw this press. Moves and the release are passed on by it, so
    // the base class does not get the rest of a gesture whose start it missed.
    m_bBasePressed = false;
    if (event->button() != Qt::LeftButton) {
        m_bBasePressed = true;
        QTableWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const int row = HitTestRow(point);
    const int column = HitTestColumn(point);
    if (row < 0 || column < 0)
        return;
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift+click outside column 0 goes to the parent alone: the current cell, the selection
        // and an open editor stay as they are. In column 0 it extends the row selection, provided
        // the current cell is in column 0 too.
        if (column != 0) {
            PostShiftClick(row, column);
        } else if (m_nCurCol == 0) {
            m_bBasePressed = true;
            setFocus(Qt::MouseFocusReason);
            QTableWidget::mousePressEvent(event);
        }
        return;
    }
    // The old edit is committed before the current cell moves, because OnEndEdit compares the
    // editor's cell with the current one.
    HideEditors();
    if (!CellExists(row, column)) // a commit may have changed the rows
        return;
    m_nCurRow = row;
    m_nCurCol = column;
    setFocus(Qt::MouseFocusReason);
    selectionModel()->clearSelection();
    // NoUpdate moves Qt's current index without touching the selection; the next line then selects
    // the row as a whole.
    selectionModel()->setCurrentIndex(model()->index(row, column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Queued, so the parent hears of the new cell after the editor below has been opened.
    PostCurrentCellChanged();

    CZVCellInfo info;
    switch (GetCellInfo(row, column, &info)) {
    case CZVCellInfo::kReadOnly:
        SetFullRowSelect(true);
        // A read-only cell lets the base class follow the gesture, which allows a drag to select
        // several rows. For the editor cells the flag stays false, and dragging from them selects
        // nothing.
        m_bBasePressed = true;
        QTableWidget::mousePressEvent(event);
        break;
    case CZVCellInfo::kDropDown:
        SetFullRowSelect(false);
        OpenCombo(row, column, info);
        break;
    case CZVCellInfo::kEdit:
        SetFullRowSelect(false);
        OpenEdit(row, column, info);
        break;
    // A type that is none of these, such as an ask-the-parent cell the parent did not settle,
    // becomes current without an editor.
    default:
        break;
    }
}

void CZVListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Moves with no button down always pass, so hovering works as in any table.
    if (m_bBasePressed || event->buttons() == Qt::NoButton)
        QTableWidget::mouseMoveEvent(event);
}

void CZVListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bBasePressed)
        QTableWidget::mouseReleaseEvent(event);
    m_bBasePressed = false;
}

void CZVListCtrl::wheelEvent(QWheelEvent* event)
{
    // The editor is placed over its cell in viewport coordinates and would stay behind when the
    // rows scroll under it.
    HideEditors();
    QTableWidget::wheelEvent(event);
}

void CZVListCtrl::OnUserScroll()
{
    HideEditors();
}

void CZVListCtrl::GotoCell(int row, int column)
{
    // -1 keeps the current column. A cell that does not exist is ignored, so the navigation
    // methods may pass a target outside the grid, such as row -1 when there are no rows.
    if (column == -1)
        column = m_nCurCol;
    if (!CellExists(row, column))
        return;
    ShowCell(row, column);
    // The queued click is aimed at the cell, not at a point of the view: when the view scrolls
    // before it arrives (a scroll bar or wheel turn that ended the edit that asked for the
    // cell), it still selects and opens the cell asked for, not the row that moved under the
    // point.
    QMetaObject::invokeMethod(
        this, [this, row, column] { ClickQueuedCell(row, column); }, Qt::QueuedConnection);
}

void CZVListCtrl::ShowCell(int row, int column)
{
    ScrollIntoView(row, column);
    RedrawRow(row);
}

void CZVListCtrl::ClickQueuedCell(int row, int column)
{
    if (!CellExists(row, column)) // the rows changed meanwhile: the cell is gone
        return;
    // Shown again because the view may have scrolled since the click was queued; the rectangle is
    // taken after that.
    ShowCell(row, column);
    const QRect cell = CellRect(row, column);
    // Adding the width to the left edge avoids QRect's right(), which is one less than left +
    // width. Left 100 and width 80 give x = 140.
    const QPoint centre(
        (cell.left() + cell.left() + cell.width()) / 2, (cell.top() + cell.top() + cell.height()) / 2);
    const QPointF global = viewport()->mapToGlobal(QPointF(centre));
    // Sent without modifiers on purpose: after Shift+Tab the Shift key is still down, and a press
    // carrying it would be taken for a Shift+click and open no editor.
    QMouseEvent press(
        QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &release);
}

// --- Keys and navigation -----------------------------------------------------------------

bool CZVListCtrl::event(QEvent* event)
{
    // Tab and Shift+Tab must be seen before the widget uses them to move the focus.
    if (event->type() == QEvent::KeyPress && PreTranslateKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QTableWidget::event(event);
}

void CZVListCtrl::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Printable text is swallowed here; keys without text, and Ctrl or Alt combinations, go on to
    // the base class.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept(); // characters typed while the grid itself has the focus do nothing
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool CZVListCtrl::PreTranslateKey(QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // With Ctrl or Alt held, Tab is not a move between cells and goes on to PreviewKey like other
    // keys.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    switch (key->key()) {
    case Qt::Key_Tab:
        if (plain)
            return HandleTab(modifiers & Qt::ShiftModifier);
        break;
    // Qt reports Shift+Tab as Backtab on most platforms and as Tab with Shift on others, so both
    // forms are handled.
    case Qt::Key_Backtab:
        if (plain)
            return HandleTab(true);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        key->accept();
        return true; // never closes the dialog from the grid
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Just the notification is posted here. The key itself goes on to PreviewKey and then, if
        // not consumed, to the widget that has the focus.
        PostCurrentCellChanged();
        break;
    case Qt::Key_Home:
        RunNavigation(Qt::Key_Home);
        return true;
    default:
        break;
    }
    bool consumed = false;
    emit PreviewKey(key, consumed);
    return consumed;
}

bool CZVListCtrl::HandleTab(bool backwards)
{
    const QModelIndex focused = currentIndex();
    // Arrow keys handled by the base class move Qt's current index but not m_nCurRow, so the row
    // is taken from the index before the move starts. The column stays that of the last cell
    // clicked.
    if (focused.isValid())
        m_nCurRow = focused.row();
    if (backwards) {
        if (m_nCurRow == 0 && m_nCurCol == 0) {
            PassFocus(false);
            return true;
        }
        RunNavigation(Qt::Key_Left);
        return true;
    }
    const int lastRow = rowCount() - 1;
    // On the last row, Tab stays in the grid only while an editable cell lies further right. With
    // column 1 editable and column 2 read-only, Tab from column 1 of the last row selects that row
    // and passes the focus on.
    if (m_nCurRow >= lastRow) {
        bool editableRight = false;
        // A grid without rows has no cell right of the current one.
        if (m_nCurRow == lastRow)
            for (int c = m_nCurCol + 1; c < columnCount() && !editableRight; ++c)
                editableRight = IsEditable(m_nCurRow, c);
        if (!editableRight) {
            SelectRows(m_nCurRow, m_nCurRow);
            PassFocus(true);
            return true;
        }
    }
    RunNavigation(Qt::Key_Right);
    return true;
}

void CZVListCtrl::PassFocus(bool next)
{
    HideEditors();
    // Qt looks for the next control from the widget that has the focus, so the grid must hold it
    // before the move.
    if (!hasFocus())
        setFocus(Qt::TabFocusReason);
    // Skip the item view's own Tab handling: the focus leaves the grid for the dialog.
    QWidget::focusNextPrevChild(next);
}

void CZVListCtrl::QueueNavigation(int key)
{
    // An editor asks for a move while it is still handling its own key, and the move ends and
    // hides that editor; queuing lets the key event finish first.
    QMetaObject::invokeMethod(
        this, [this, key] { RunNavigation(key); }, Qt::QueuedConnection);
}

void CZVListCtrl::NextCell()
{
    RunNavigation(Qt::Key_Right);
}

void CZVListCtrl::RunNavigation(int key)
{
    if (columnCount() == 0)
        return;
    // Read before EndEdit, which can hide the editor and move the focus to the grid. Home needs
    // the answer: from an editor it goes to the start of the same row, from the grid itself to row
    // 0.
    const bool fromEditor = EditorHasFocus();
    // The commit comes first, so the search for the next cell sees whatever the parent changed in
    // answer to it.
    EndEdit();
    switch (key) {
    case Qt::Key_PageUp:
        PageUp();
        break;
    case Qt::Key_PageDown:
        PageDown();
        break;
    case Qt::Key_Home:
        GotoCell(fromEditor ? m_nCurRow : 0, 0);
        break;
    case Qt::Key_Left:
        GoBack();
        break;
    case Qt::Key_Right:
        GoForward();
        break;
    case Qt::Key_Up:
        GoVertical(-1);
        break;
    case Qt::Key_Down:
        GoVertical(1);
        break;
    default: // End and anything else: nothing
        break;
    }
}

bool CZVListCtrl::IsEditable(int row, int column)
{
    // Every type except read-only counts, including an ask-the-parent cell whose type the parent
    // left as it was.
    return GetCellInfo(row, column) != CZVCellInfo::kReadOnly;
}

void CZVListCtrl::GoBack()
{
    int row = m_nCurRow;
    int column = m_nCurCol;
    // At most one step per column, which reaches the same column one row up. With columns
    // read-only, read-only, editable, going back from row 2, column 2 tests (2,1) and (2,0) and
    // stops at (1,2). If no editable cell turns up, the move ends on the cell reached last.
    for (int step = 0; step < columnCount(); ++step) {
        if (row == 0 && column == 0)
            break;
        if (column == 0) {
            --row;
            column = columnCount() - 1;
        } else {
            --column;
        }
        if (IsEditable(row, column))
            break;
    }
    GotoCell(row, column);
}

void CZVListCtrl::GoForward()
{
    const int lastRow = rowCount() - 1;
    const int lastColumn = columnCount() - 1;
    int row = m_nCurRow;
    int column = m_nCurCol;
    // The mirror of GoBack: at most one full row of steps, wrapping from the last column to column
    // 0 of the next row, and stopping at the grid's last cell even if that is read-only.
    for (int step = 0; step < columnCount(); ++step) {
        if (row >= lastRow && column == lastColumn)
            break;
        if (column == lastColumn) {
            ++row;
            column = 0;
        } else {
            ++column;
        }
        if (IsEditable(row, column))
            break;
    }
    GotoCell(row, column);
}

void CZVListCtrl::GoVertical(int step)
{
    // Searches the current column alone and does not wrap. Without an editable cell in that
    // direction nothing is opened, and the current cell stays where it was.
    for (int row = m_nCurRow + step; row >= 0 && row < rowCount(); row += step) {
        if (IsEditable(row, m_nCurCol)) {
            GotoCell(row, m_nCurCol);
            return;
        }
    }
}

void CZVListCtrl::PageUp()
{
    const int top = GetTopIndex();
    // The first press goes to the top row shown, the next ones a page back less one row, so the
    // old top row stays in view. With 10 rows to a page and row 20 on top, row 25 goes to 20, then
    // 20 goes to 20 + 1 - 10 = 11.
    if (m_nCurRow != top)
        GotoCell(top, m_nCurCol);
    else
        GotoCell(std::max(0, m_nCurRow + 1 - GetCountPerPage()), m_nCurCol);
}

void CZVListCtrl::PageDown()
{
    const int perPage = GetCountPerPage();
    const int bottom = GetTopIndex() + perPage - 1;
    // Works as PageUp does, downwards: with row 20 on top and 10 rows to a page the bottom is 29,
    // so row 25 goes to 29 and row 29 to 38. The next line holds the target to the last row, which
    // is -1 in an empty grid, and GotoCell then does nothing.
    int target = m_nCurRow != bottom ? bottom : m_nCurRow + perPage - 1;
    target = std::min(target, rowCount() - 1);
    GotoCell(target, m_nCurCol);
}
