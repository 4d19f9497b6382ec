/*
 * Runs a modal editor that sets a grid of router sources beside a tree of names from router data,
 * and fills the grid by typing, pasting, double-clicking or dragging. A command mostly sets a
 * cell's text; the grid announces the change and OnCellChanged carries it into the working tables.
 * Rows hold a record index as item data, so their order is free of the records' order. Copying or
 * picking in the tree sets m_names, the place to write sets m_targets, and Distribute pairs the
 * two for level cells. The tables must be loaded before columns and rows are built, and OnOK
 * commits them.
 */
#include "editors/RouterSourcesTreeDlg.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <unordered_map>

#include "config/ConfigContext.h"
#include "config/DocumentData.h"
#include "config/Messages.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/GridBesideTree.h"
#include "editors/controls/MarkedCopy.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/NamesTreeItems.h"
#include "editors/controls/TreeGridDrag.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// The dialog's own Alt keys: Copy, Paste and Properties.
constexpr int kAltKeys[] = { Qt::Key_C, Qt::Key_V, Qt::Key_P };

// Column widths are multiples of the grid's client width divided by this (or by the sum of the
// widths, when that is larger, so that every column fits).
constexpr int kWidthUnits = 90;
// Level i is shown in column kColFirstLevel + i, so this count has to agree with the span up to
// kColLastLevel.
constexpr int kLevelCount = CRouterSourceTreeTables::kLevelCount;
// Item data of a row without a record; 0 is a record index like any other.
constexpr qint64 kNoRecord = -1;

// Exact comparison: Ctrl alone or Alt alone passes, while Ctrl+Alt+C or Ctrl+Shift+C does not.
bool IsCommandModifier(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ControlModifier || modifiers == Qt::AltModifier;
}

} // namespace

// m_treeTables is given m_tables, so the class has to declare m_tables first: members are
// initialised in declaration order, whatever the order written here. The tables are filled later,
// in OnInitDialog.
CRouterSourcesTreeDlg::CRouterSourcesTreeDlg(
    CSystemConfigFile& config, CDocumentData& doc, const CRouterDataFile& routerData, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_treeTables(m_tables, routerData)
    , m_pGrid(new CZVListCtrl(this))
    , m_pTree(new CMultiTree(this))
    , m_pDelete(kit::Button(this, QStringLiteral("Delete"), "deleteButton"))
    , m_pCut(kit::Button(this, QStringLiteral("Cut"), "cutButton"))
    , m_pCopy(kit::Button(this, QStringLiteral("Copy"), "copyButton"))
    , m_pPaste(kit::Button(this, QStringLiteral("Paste"), "pasteButton"))
    , m_pProperties(kit::Button(this, QStringLiteral("&Properties"), "propertiesButton"))
    , m_pSynchronize(kit::Button(this, QStringLiteral("Synchronize Names With Yorb"), "synchronizeButton"))
{
    setWindowTitle(QStringLiteral("Router Sources"));
    m_pGrid->setObjectName(QStringLiteral("sourceGrid"));
    m_pGrid->setMinimumSize(820, 400);
    m_pTree->setObjectName(QStringLiteral("sourceTree"));
    m_pTree->setHeaderHidden(true);
    m_pTree->setMinimumWidth(240);

    auto* left = new QVBoxLayout;
    left->addWidget(m_pGrid, 1);
    left->addLayout(kit::ButtonRow({ m_pDelete, m_pCut, m_pCopy, m_pPaste, m_pProperties, m_pSynchronize }));
    LayOutGridBesideTree(this, left, m_pTree);

    connect(m_pDelete, &QPushButton::clicked, this, &CRouterSourcesTreeDlg::OnDelete);
    connect(m_pCut, &QPushButton::clicked, this, &CRouterSourcesTreeDlg::OnCut);
    connect(m_pCopy, &QPushButton::clicked, this, &CRouterSourcesTreeDlg::OnCopy);
    connect(m_pPaste, &QPushButton::clicked, this, &CRouterSourcesTreeDlg::OnPaste);
    connect(m_pProperties, &QPushButton::clicked, this, &CRouterSourcesTreeDlg::OnProperties);
    connect(m_pSynchronize, &QPushButton::clicked, this, &CRouterSourcesTreeDlg::OnSynchronize);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CRouterSourcesTreeDlg::OnCellChanged);
    connect(m_pGrid, &CZVListCtrl::CurrentCellChanged, this, &CRouterSourcesTreeDlg::OnCurrentCellChanged);
    connect(m_pGrid, &CZVListCtrl::ShiftClicked, this, &CRouterSourcesTreeDlg::OnShiftClicked);
    connect(m_pGrid, &CZVListCtrl::PreviewKey, this, &CRouterSourcesTreeDlg::OnPreviewKey);
    connect(m_pGrid, &CZVListCtrl::HeaderClicked, this, &CRouterSourcesTreeDlg::OnSort);
    m_pDrag = new CTreeGridDrag(
        this, m_pTree, m_pGrid, [this](int row, int column) { Drop(row, column); },
        [this](QTreeWidgetItem* item) { OnTreeDoubleClicked(item); });
    // A key pressed in the tree would go to the tree first. The filter offers it to HandleKey
    // before that, so Escape, copy and paste also work from there.
    m_pTree->installEventFilter(this);
}

CRouterSourcesTreeDlg::~CRouterSourcesTreeDlg() = default;

bool CRouterSourcesTreeDlg::IsDragging() const
{
    return m_pDrag->IsDragging();
}

// --- Opening, columns and rows -----------------------------------------------------------

void CRouterSourcesTreeDlg::OnInitDialog()
{
    // The load comes first because the headings and edit flags in CreateColumns, the rows and the
    // tree below are all read from these tables.
    m_treeTables.Load(m_config, m_doc.m_relays);
    m_bSortDescending.fill(false);
    m_names.clear();
    m_nNamesShape = kNamesSingle;
    m_targets.clear();
    m_marks.Clear();
    m_pGrid->DeleteAllItems();
    m_pGrid->ClearCellColors();
    CreateColumns();
    m_pGrid->setUpdatesEnabled(false); // one repaint for the whole list
    const auto properties = m_tables.AllPropertiesTexts();
    // Stands for a source missing from the map. Passing null instead would make RowTexts work the
    // text out again for that row.
    const std::string none;
    for (int i = 0; i < m_tables.m_sources.GetSize(); ++i) {
        const CRouterSrcRec* source = m_tables.Source(i);
        const auto it = source ? properties.find(source->GetName()) : properties.end();
        AppendRow(i, it == properties.end() ? &none : &it->second);
    }
    m_pGrid->setUpdatesEnabled(true);
    m_pGrid->setFocus();
    UpdateButtons();
    BuildTree();
}

void CRouterSourcesTreeDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    std::vector<CZVColumn> columns = CRouterSourcesDlg::NameColumns();
    for (int i = 0; i < kLevelCount; ++i) {
        // A level with no physical level behind it gets a read-only column. LevelGrid repeats this
        // test for marking and distributing.
        const bool mapped = m_treeTables.PhysicalLevel(i) != -1;
        columns.push_back({ text::ToQt(m_treeTables.LevelHeading(i)), 10,
            mapped ? int(CZVCellInfo::kEdit) : int(CZVCellInfo::kReadOnly), 0, 8 });
    }
    // Properties goes in last so that positions in the vector match the column numbers: the name
    // columns, the levels, then kColProperties.
    columns.push_back(CRouterSourcesDlg::PropertiesColumn());
    // With a client width of 900 pixels and widths adding up to 90 units or less, a unit is 10
    // pixels and a level column of 10 units about 100.
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

// Built afresh for each use, because the row count changes as sources are added and deleted.
CLevelGrid CRouterSourcesTreeDlg::LevelGrid() const
{
    CLevelGrid grid { m_pGrid->GetItemCount(), kColFirstLevel, {} };
    for (int i = 0; i < kLevelCount; ++i)
        grid.mapped.push_back(m_treeTables.PhysicalLevel(i) != -1);
    return grid;
}

int CRouterSourcesTreeDlg::AppendRow(int recordIndex, const std::string* propertiesText)
{
    // Appended rows are numbered at once; only an insertion would renumber the rows after it.
    // A new row is filled without notification: the change each cell would announce finds the
    // record's own value and changes nothing.
    const CRouterSrcRec* source = m_tables.Source(recordIndex);
    // The old count is the new row's position and, plus one, its number: with 5 rows the new one
    // goes in at index 5 and shows 6.
    const int count = m_pGrid->GetItemCount();
    // An index with no record behind it still gets a numbered row, with no texts and kNoRecord as
    // its data, which RecordIndexOf reports as -1.
    return m_pGrid->InsertRow(count, QString::number(count + 1),
        source ? RowTexts(*source, propertiesText) : QStringList(), source ? recordIndex : kNoRecord);
}

// Returns the texts in column order starting at kColName, so entry i belongs in column kColName +
// i. The number column is left out, and FillRow counts on this order.
QStringList CRouterSourcesTreeDlg::RowTexts(
    const CRouterSrcRec& source, const std::string* propertiesText) const
{
    QStringList texts { text::ToQt(source.GetName()), text::ToQt(source.GetShortName()) };
    // A source without a name still adds an empty text per level, which keeps the Properties text
    // in its own position.
    for (int i = 0; i < kLevelCount; ++i)
        texts << (source.GetName().empty() ? QString() : text::ToQt(m_treeTables.LevelText(source, i)));
    texts << text::ToQt(propertiesText ? *propertiesText : m_tables.PropertiesText(source.GetName()));
    return texts;
}

// A row that had another source (a router source brought into it) is set with notification,
// as an edit would be.
void CRouterSourcesTreeDlg::FillRow(int row)
{
    const CRouterSrcRec* source = RecordOf(row);
    if (!source)
        return;
    // The texts are all taken before the first cell is set, because each notified cell runs
    // OnCellChanged, which may change the record during the loop.
    const QStringList texts = RowTexts(*source, nullptr);
    for (int i = 0; i < texts.size(); ++i) {
        const int column = kColName + i;
        if (column >= kColFirstLevel && column <= kColLastLevel && source->GetName().empty())
            continue;
        m_pGrid->SetCellText(row, column, texts[i]);
    }
}

void CRouterSourcesTreeDlg::AppendPlaceholderRow()
{
    // NewPlaceholder has to run before this, so that the row takes the index of the new blank
    // record.
    AppendRow(m_treeTables.Placeholder());
}

// The numbers are plain cell text and do not follow the rows, so they are rewritten after rows are
// deleted or sorted.
void CRouterSourcesTreeDlg::Renumber(int from)
{
    for (int row = from; row < m_pGrid->GetItemCount(); ++row)
        m_pGrid->SetItemText(row, kColNumber, QString::number(row + 1));
}

int CRouterSourcesTreeDlg::RecordIndexOf(int row) const
{
    // A row out of range and a row without a record both give -1. Since 0 is a valid index,
    // callers must test for a negative value, not for zero.
    if (row < 0 || row >= m_pGrid->GetItemCount())
        return -1;
    const qint64 index = m_pGrid->GetItemData(row);
    return index == kNoRecord ? -1 : int(index);
}

CRouterSrcRec* CRouterSourcesTreeDlg::RecordOf(int row) const
{
    const int index = RecordIndexOf(row);
    return index < 0 ? nullptr : m_tables.Source(index);
}

bool CRouterSourcesTreeDlg::IsBlankLastRow(int row) const
{
    // A row is blank by virtue of its record, not its position or text. The first test keeps a row
    // without a record from matching should Placeholder() be -1 too.
    return RecordIndexOf(row) != -1 && RecordIndexOf(row) == m_treeTables.Placeholder();
}

void CRouterSourcesTreeDlg::WriteLevelName(int row, int column, const std::string& name)
{
    // A row without a name takes no level text. For the others the cell is set with notification,
    // so the record gets the value through OnCellChanged and TakeLevelText.
    if (!IsLevelColumn(column) || m_pGrid->GetItemBytes(row, kColName).empty())
        return;
    m_pGrid->SetCellText(
        row, column, text::ToQt(m_treeTables.LevelTextOfName(name, column - kColFirstLevel)));
}

// --- Cell changes --------------------------------------------------------------------------

void CRouterSourcesTreeDlg::OnCellChanged(uint32_t cellCode, const QString&)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    CRouterSrcRec* source = RecordOf(row);
    if (!source)
        return;
    // The new text is read back from the grid, so typed edits and cells set by other methods
    // follow the same path.
    const std::string text = m_pGrid->GetItemBytes(row, column);
    if (column == kColName) {
        OnNameChanged(row, *source, text);
    } else if (column == kColShortName) {
        m_tables.SetShortName(*source, text);
    } else if (IsLevelColumn(column)) {
        // A text the level does not take is cleared from the cell. That brings this handler back
        // with an empty text, and the test for a non-empty text stops it from clearing again.
        if (!m_treeTables.TakeLevelText(*source, column - kColFirstLevel, text) && !text.empty())
            m_pGrid->SetCellText(row, column, QString());
    }
}

void CRouterSourcesTreeDlg::OnNameChanged(int row, CRouterSrcRec& source, const std::string& text)
{
    if (text.empty()) {
        CConfigContext::ShowMessage("The source name cannot be empty.", kMsgOk);
        m_pGrid->SetCellText(row, kColName, text::ToQt(source.GetName()));
        m_pGrid->GotoCell(row, kColName);
        return;
    }
    // Cells set by FillRow and OnSynchronize come back here with the record's own name. Without
    // this test, the name of a router source just brought in would be inserted a second time.
    if (text == source.GetName())
        return;
    if (const CPhysSrcRec* routerSource = m_treeTables.RouterSources().ByName(text)) {
        // A refused router source leaves the row's source as it was, and so its name.
        if (!InsertRouterSource(row, *routerSource))
            m_pGrid->SetCellText(row, kColName, text::ToQt(source.GetName()), false);
        return;
    }
    // Asked before the tables change, because afterwards the row may no longer be the one that
    // holds the placeholder.
    const bool wasBlank = IsBlankLastRow(row);
    m_treeTables.TakeCustomName(source, text);
    // A name typed into the blank last row makes its placeholder a source of its own.
    if (wasBlank) {
        m_treeTables.NewPlaceholder();
        AppendPlaceholderRow();
    }
}

bool CRouterSourcesTreeDlg::InsertRouterSource(int row, const CPhysSrcRec& routerSource)
{
    const bool wasBlank = IsBlankLastRow(row);
    // A negative index is a refusal. The grid has not been touched at that point, so the row still
    // belongs to its former record and the caller decides what its cells show.
    const int index = m_treeTables.InsertRouterSource(RecordIndexOf(row), routerSource);
    if (index < 0) {
        CConfigContext::ShowMessage(
            routerSource.GetName() + " is already in the Router Source List.", kMsgOk);
        return false;
    }
    // The row must point to its new record before FillRow runs, since FillRow and the
    // notifications it sets off find the record through the item data.
    m_pGrid->SetItemData(row, index);
    FillRow(row);
    // Filling the blank row uses up its placeholder, so a new one follows. This also gives
    // InsertNames a row to go on to when it reaches the end of the grid.
    if (wasBlank) {
        m_treeTables.NewPlaceholder();
        AppendPlaceholderRow();
    }
    return true;
}

// Returns the number of rows filled, by which callers move the cursor. An unknown name is skipped
// without using a row, but a refused one ends the run: for A, X, B, C from row 4, with X unknown
// and C refused, A goes to row 4, B to row 5, and the result is 2.
int CRouterSourcesTreeDlg::InsertNames(int row)
{
    int inserted = 0;
    for (const std::string& name : m_names) {
        const CPhysSrcRec* routerSource = m_treeTables.RouterSources().ByName(name);
        if (!routerSource)
            continue;
        if (row >= m_pGrid->GetItemCount() || !InsertRouterSource(row, *routerSource))
            break;
        ++inserted;
        ++row;
    }
    return inserted;
}

void CRouterSourcesTreeDlg::Distribute()
{
    if (!m_treeTables.AnyLevelMapped())
        return;
    // The leading :: picks the free function; without it the name would resolve to this method,
    // which takes no arguments.
    const CDistribution distribution = ::Distribute(LevelGrid(), m_names, m_nNamesShape, m_targets);
    for (const CNameWrite& write : distribution.writes)
        WriteLevelName(write.cell.row, write.cell.column, write.name);
    if (distribution.hasEnd)
        m_pGrid->GotoCell(distribution.end.row, distribution.end.column);
}

// --- Marks and buttons --------------------------------------------------------------------

void CRouterSourcesTreeDlg::ClearMarks()
{
    // The colours are how m_marks is shown, so both go together; otherwise the grid would show
    // marks that no command acts on.
    m_marks.Clear();
    m_pGrid->ClearCellColors();
}

void CRouterSourcesTreeDlg::OnCurrentCellChanged()
{
    // Moving the current cell ends the marking. Code that needs the marks after a move must copy
    // them first, as OnPaste does into m_targets.
    ClearMarks();
    UpdateButtons();
}

void CRouterSourcesTreeDlg::OnShiftClicked(int row, int idColumn)
{
    const CGridCell current { m_pGrid->CurrentRow(), m_pGrid->CurrentColumn() };
    const CGridCell clicked { row, CZVListCtrl::ColumnOfIdColumn(idColumn) };
    if (m_marks.MarkRange(LevelGrid(), current, clicked)) {
        m_pGrid->SelectRows(-1, -1);
        // The earlier colours come off first, because the new range may leave out cells that were
        // coloured before. When MarkRange refuses the click, marks and colours stay as they were.
        m_pGrid->ClearCellColors();
        for (const CGridCell& cell : m_marks.Cells())
            m_pGrid->SetCellColor(
                cell.row, cell.column, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
    }
    UpdateButtons();
}

// HandleKey and OnProperties take these enabled states as their preconditions, so a method that
// changes the marks, the selection or m_names has to call this afterwards, or the keys would act
// on an outdated state.
void CRouterSourcesTreeDlg::UpdateButtons()
{
    const int selected = m_pGrid->GetSelectedCount();
    const bool marked = !m_marks.Empty();
    const bool onLevel = IsLevelColumn(m_pGrid->CurrentColumn());
    m_pDelete->setEnabled(selected > 0 || marked);
    m_pCut->setEnabled(marked || onLevel);
    m_pCopy->setEnabled(marked || onLevel);
    m_pPaste->setEnabled(!m_names.empty() && (marked || onLevel));
    m_pProperties->setEnabled(selected == 1);
}

// --- Commands -----------------------------------------------------------------------------

void CRouterSourcesTreeDlg::OnCopy()
{
    const CCopiedNames copied = CopyMarkedNames(*m_pGrid, m_marks);
    // Names and shape are replaced together, because Distribute reads them as a pair.
    m_names = copied.names;
    m_nNamesShape = copied.shape;
    UpdateButtons();
}

void CRouterSourcesTreeDlg::OnPaste()
{
    // Marked cells come first, and the current level cell serves when there are none. On any other
    // column m_targets stays empty.
    m_targets = m_marks.Cells();
    if (m_targets.empty() && IsLevelColumn(m_pGrid->CurrentColumn()))
        m_targets = { { m_pGrid->CurrentRow(), m_pGrid->CurrentColumn() } };
    Distribute();
    UpdateButtons();
}

void CRouterSourcesTreeDlg::OnCut()
{
    // The names have to be read before OnDelete empties the cells they come from.
    OnCopy();
    OnDelete();
}

void CRouterSourcesTreeDlg::OnDelete()
{
    // Marked cells are emptied first of all; with none, the current cell is emptied; in the number
    // column, the selected rows go with their sources. Emptying a Name cell ends in OnNameChanged,
    // which refuses it and puts the name back.
    if (!m_marks.Empty()) {
        for (const CGridCell& cell : m_marks.Cells())
            m_pGrid->SetCellText(cell.row, cell.column, QString());
    } else if (m_pGrid->CurrentColumn() != kColNumber) {
        const int row = m_pGrid->CurrentRow();
        const int column = m_pGrid->CurrentColumn();
        m_pGrid->SetCellText(row, column, QString());
        m_pGrid->GotoCell(row, column);
    } else {
        // Row positions shift with each deletion, so every round reads the selection afresh and
        // removes one row. The blank last row is passed over, which lets the loop end when it
        // alone is still selected.
        for (;;) {
            int row = -1;
            for (int selected : m_pGrid->GetSelectedRows())
                if (!IsBlankLastRow(selected)) {
                    row = selected;
                    break;
                }
            if (row < 0)
                break;
            // By the row's record: duplicate names are allowed, and the row's own goes.
            const int index = RecordIndexOf(row);
            m_pGrid->DeleteItem(row);
            m_pGrid->GotoCell(row, kColNumber);
            // The other rows keep their item data, so RemoveSource must not shift the index of any
            // other record.
            if (index >= 0)
                m_treeTables.RemoveSource(index);
        }
        Renumber();
    }
    UpdateButtons();
    m_pGrid->setFocus();
}

void CRouterSourcesTreeDlg::OnProperties()
{
    // A name still being typed (Alt+P leaves the editor open) is the row's before the sheet
    // copies the records that bear it.
    m_pGrid->EndEdit();
    const QList<int> selected = m_pGrid->GetSelectedRows();
    // Tested after EndEdit, because storing the typed text can run the change handlers and alter
    // the state of the grid.
    if (!m_pProperties->isEnabled() || selected.size() != 1)
        return;
    const int row = selected.first();
    const CRouterSrcRec* source = RecordOf(row);
    if (!source || IsBlankLastRow(row))
        return; // the blank row stands for no source
    m_pGrid->GotoCell(row, kColNumber);
    const std::string name = m_pGrid->GetItemBytes(row, kColName);
    if (CSrcPropSheet::Edit(this, m_tables, name, m_pGrid->GetItemBytes(row, kColShortName), m_doc, false))
        m_pGrid->SetCellText(row, kColProperties, text::ToQt(m_tables.PropertiesText(name)));
    m_pGrid->setFocus();
}

void CRouterSourcesTreeDlg::OnSynchronize()
{
    // The records already bear their new names when this returns; the cells are only brought into
    // line below.
    const auto synced = m_treeTables.SynchronizeNames();
    if (synced.empty())
        return;
    // The renamed source's own row, whatever other rows bear the same name.
    std::unordered_map<int, int> rowOf;
    // Sorting separates row order from record order, so one pass maps record index to row instead
    // of searching the grid for each change.
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row)
        rowOf.emplace(RecordIndexOf(row), row);
    for (const auto& change : synced) {
        const auto it = rowOf.find(change.index);
        const CRouterSrcRec* source = m_tables.Source(change.index);
        if (it == rowOf.end() || !source)
            continue;
        m_pGrid->SetCellText(it->second, kColName, text::ToQt(source->GetName()));
        m_pGrid->SetCellText(it->second, kColShortName, text::ToQt(source->GetShortName()));
    }
}

void CRouterSourcesTreeDlg::OnSort(int column)
{
    m_pGrid->setFocus();
    if (column < 0 || column >= kColumnCount)
        return;
    m_pGrid->SelectRows(-1, -1);
    ClearMarks();
    // The blank last row and its placeholder stay out of the order.
    const int last = m_pGrid->GetItemCount() - 1;
    if (IsBlankLastRow(last)) {
        m_pGrid->DeleteItem(last);
        m_treeTables.DropPlaceholder();
    }
    // Holds the direction of the next click on this column. It starts as false, so the first click
    // sorts ascending and sets it to true, and the second sorts descending and sets it back. Each
    // column keeps its own.
    const bool descending = m_bSortDescending[size_t(column)];
    // The comparison gets the rows' item data, so Compare works on records rather than cell texts.
    // Negating the result reverses the order and leaves equal rows equal.
    m_pGrid->SortItems([this, column, descending](qint64 a, qint64 b) {
        const int order = m_treeTables.Compare(column, int(a), int(b));
        return descending ? -order : order;
    });
    Renumber();
    // The blank row comes back once the order is settled. AppendRow numbers it from the row count,
    // so it needs no renumbering.
    m_treeTables.NewPlaceholder();
    AppendPlaceholderRow();
    m_pGrid->SetSortImage(
        column, descending ? CZVListCtrl::kSortDescendingImage : CZVListCtrl::kSortAscendingImage);
    m_bSortDescending[size_t(column)] = !descending;
    m_pGrid->SetFullRowSelect(true);
    // No row is selected and no cell marked any more: Delete and Properties have nothing to act on.
    UpdateButtons();
}

void CRouterSourcesTreeDlg::OnOK()
{
    // Text in an open cell editor reaches the tables only when the edit ends, so this has to come
    // before Commit or the last entry would be lost.
    m_pGrid->EndEdit();
    m_pDrag->CancelDrag();
    m_treeTables.Commit(m_config, m_doc);
    CModalDialog::OnOK();
}

void CRouterSourcesTreeDlg::OnCancel()
{
    // Without Commit the edits stay in the working tables, which the next OnInitDialog loads anew.
    m_pDrag->CancelDrag();
    CModalDialog::OnCancel();
}

// --- Keys ---------------------------------------------------------------------------------

bool CRouterSourcesTreeDlg::HandleKey(QKeyEvent* key)
{
    // Serves three routes: the grid's PreviewKey, the tree's event filter and the dialog's
    // keyPressEvent. True means the key is used up; false leaves it to the usual handling.
    if (key->type() != QEvent::KeyPress)
        return false;
    // Keys on the number pad carry an extra flag that would make the exact modifier tests below
    // fail.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Escape:
        return m_pDrag->CancelDrag();
    case Qt::Key_Insert:
        return modifiers == Qt::NoModifier; // taken, and nothing happens
    case Qt::Key_Delete:
        // Delete acts as Cut, so the removed names can be pasted again. The focus test leaves the
        // key to the tree, or to a cell editor that has the focus.
        if (modifiers != Qt::NoModifier || !m_pCut->isEnabled() || !m_pGrid->hasFocus())
            return false;
        OnCut();
        return true;
    case Qt::Key_C:
        if (!IsCommandModifier(modifiers) || !m_pCopy->isEnabled())
            return false;
        OnCopy();
        return true;
    case Qt::Key_V:
        if (!IsCommandModifier(modifiers) || !m_pPaste->isEnabled())
            return false;
        OnPaste();
        return true;
    case Qt::Key_P:
        if (modifiers != Qt::AltModifier || !m_pProperties->isEnabled())
            return false;
        OnProperties();
        return true;
    default:
        return false;
    }
}

void CRouterSourcesTreeDlg::OnPreviewKey(QKeyEvent* key, bool& consumed)
{
    if (!consumed)
        consumed = HandleKey(key);
}

bool CRouterSourcesTreeDlg::event(QEvent* event)
{
    // Alt+C, Alt+V and Alt+P are the dialog's own keys, ahead of a button's Alt key
    // ("&Properties", and "&Cancel" where the desktop names it so).
    return ClaimAltKeys(event, kAltKeys) || CModalDialog::event(event);
}

void CRouterSourcesTreeDlg::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event))
        CModalDialog::keyPressEvent(event);
}

// --- The tree -----------------------------------------------------------------------------

void CRouterSourcesTreeDlg::BuildTree()
{
    m_pTree->clear();
    const CPhysSrcIndex& index = m_treeTables.RouterSources();
    const CRouterDataFile& routerData = index.RouterData();
    const CNamesTreeItems items(style());
    QTreeWidgetItem* root = items.Root(routerData.GetRouterName());
    const CRouterDataTable& groups = routerData.m_groupNames;
    for (int g = 0; g < groups.GetSize(); ++g) {
        const CConfigRecord* group = groups.GetAt(g);
        if (!group || group->GetName().empty())
            continue;
        // A group without sources gets no item, just like one without a record or a name.
        const std::vector<int>& members = index.GroupSources(group->GetKey());
        if (members.empty())
            continue;
        QTreeWidgetItem* groupItem = items.Group(root, group->GetName(), group->GetKey());
        QList<QTreeWidgetItem*> entries;
        entries.reserve(qsizetype(members.size()));
        for (int position : members) {
            // The position in the index travels with the entry; double-clicks and selections use
            // it to find the source again.
            const CPhysSrcRec* source = index.At(position);
            entries.push_back(items.Entry(source->GetName(), source->GetShortName(), position));
        }
        groupItem->addChildren(entries);
    }
    // The root joins the tree once it is complete, which spares the view an update for each item.
    // Expanding comes after that, because Qt requires the item to be in a tree first.
    m_pTree->addTopLevelItem(root);
    root->setExpanded(true);
}

void CRouterSourcesTreeDlg::CollectTreeSelection()
{
    const auto picks = CNamesTreeItems::SelectedPicks(
        *m_pTree, [this](int groupKey) { return m_treeTables.GroupNames(groupKey); },
        [this](int position) -> const CConfigRecord* { return m_treeTables.RouterSources().At(position); });
    // Replaces whatever was copied before, so a later Paste writes the names picked in the tree.
    m_names = CollectTreeNames(picks);
    m_nNamesShape = kNamesSingle;
}

void CRouterSourcesTreeDlg::OnTreeDoubleClicked(QTreeWidgetItem* item)
{
    const int position = CNamesTreeItems::EntryNumber(item);
    const CPhysSrcRec* source = position >= 0 ? m_treeTables.RouterSources().At(position) : nullptr;
    if (!source)
        return;
    m_names = { source->GetName() };
    m_nNamesShape = kNamesSingle;
    // The grid decides where the name goes: to the marked cells if there are any, otherwise by the
    // current column. Number and name columns bring the source into the row, a level column takes
    // the name, and Properties takes nothing.
    m_targets = m_marks.Cells();
    const int row = m_pGrid->CurrentRow();
    const int column = m_pGrid->CurrentColumn();
    if (!m_targets.empty()) {
        Distribute();
    } else if (column >= kColNumber && column <= kColShortName) {
        // The cursor moves past the filled row, so repeated double-clicks fill successive rows:
        // from row 3 it goes to row 4.
        if (const int inserted = InsertNames(row); inserted > 0)
            m_pGrid->GotoCell(row + inserted, column);
    } else if (IsLevelColumn(column)) {
        m_targets = { { row, column } };
        // The target was fixed before this moves the cursor, so the name still goes to the cell
        // that was current. Distribute may move the cursor again.
        m_pGrid->NextCell();
        Distribute();
    }
    UpdateButtons();
}

// --- Drag and drop ------------------------------------------------------------------------

void CRouterSourcesTreeDlg::Drop(int row, int column)
{
    m_targets.clear();
    CollectTreeSelection();
    if (column <= kColShortName) {
        if (const int inserted = InsertNames(row); inserted > 0)
            m_pGrid->GotoCell(row + inserted, column);
    } else if (IsLevelColumn(column)) {
        const CGridCell cell { row, column };
        // A drop on a marked cell fills all the marked cells, a drop elsewhere just the cell under
        // it. With rows 2 to 4 marked in a level column, dropping on row 3 targets all three cells
        // and dropping on row 7 only that one.
        m_targets = m_marks.IsMarked(cell) ? m_marks.Cells() : std::vector<CGridCell> { cell };
        Distribute();
    }
    UpdateButtons();
}

bool CRouterSourcesTreeDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps a key that HandleKey has used from reaching the tree, which might
    // otherwise act on it too.
    if (watched == m_pTree && event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return CModalDialog::eventFilter(watched, event);
}
