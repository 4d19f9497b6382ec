/*
 * Shows the router outputs in a grid beside a tree of destinations, takes edits from both and
 * writes them back on OK. OnInitDialog loads a working copy, ties rows to its records through
 * their item data and builds the tree. Copy and tree picks put names into m_names, with their
 * shape in m_nNamesShape; paste, drop and double-click choose m_targets, and Distribute writes the
 * names there. A changed cell comes back through the CellChanged signal to OnCellChanged, the one
 * place that stores a destination's key in the copy, so a row needs its record before its cells
 * are written.
 */
#include "editors/RouterOutputTreeDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/GroupNamesRec.h"
#include "config/LevelColumns.h"
#include "config/LevelRec.h"
#include "config/PhysDstRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterPrimaryOutputRec.h"
#include "editors/controls/GridBesideTree.h"
#include "editors/controls/LevelCaptions.h"
#include "editors/controls/MarkedCopy.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/NamesTreeItems.h"
#include "editors/controls/TreeGridDrag.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/OutputRowNames.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 90;
// Item data of a row that no record bears; 0 is a record index like any other.
constexpr qint64 kNoRecord = -1;

QString RowLabel(int row)
{
    return text::ToQt(outputrows::Label(row));
}

} // namespace

// The header gives the row count as a plain number. It has to match the label list, because
// OnInitDialog asks outputrows::Label for each row and uses the result of outputrows::RowOf as a
// grid row.
static_assert(CRouterOutputTreeDlg::kRowCount == outputrows::kCount);

// Builds the widgets and connects the signals, but loads no data: rows, columns and tree items
// come in OnInitDialog. The CellChanged connection must stand before the rows are filled. The
// level map is kept by value, the router data only by reference.
CRouterOutputTreeDlg::CRouterOutputTreeDlg(CSystemConfigTable& outputs, const CLevelMap& levelMap,
    const CRouterDataFile& routerData, CDocumentData* doc, QWidget* parent)
    : CModalDialog(parent)
    , m_outputs(outputs)
    , m_doc(doc)
    , m_routerData(routerData)
    , m_levelMap(levelMap)
    , m_pGrid(new CZVListCtrl(this))
    , m_pTree(new CMultiTree(this))
    , m_pCut(kit::Button(this, QStringLiteral("Cut"), "cutButton"))
    , m_pCopy(kit::Button(this, QStringLiteral("Copy"), "copyButton"))
    , m_pPaste(kit::Button(this, QStringLiteral("Paste"), "pasteButton"))
    , m_pCaptions(new CLevelCaptions(this))
{
    setWindowTitle(QStringLiteral("Router Output Configuration"));
    m_pGrid->setObjectName(QStringLiteral("outputGrid"));
    m_pGrid->setMinimumSize(880, m_pGrid->HeightForRows(kRowCount));
    m_pTree->setObjectName(QStringLiteral("destinationTree"));
    m_pTree->setHeaderHidden(true);
    m_pTree->setMinimumWidth(220);

    auto* left = new QVBoxLayout;
    left->addWidget(m_pCaptions);
    left->addWidget(m_pGrid, 1);
    left->addLayout(kit::ButtonRow({ m_pCut, m_pCopy, m_pPaste }));
    LayOutGridBesideTree(this, left, m_pTree);

    connect(m_pCut, &QPushButton::clicked, this, &CRouterOutputTreeDlg::OnCut);
    connect(m_pCopy, &QPushButton::clicked, this, &CRouterOutputTreeDlg::OnCopy);
    connect(m_pPaste, &QPushButton::clicked, this, &CRouterOutputTreeDlg::OnPaste);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CRouterOutputTreeDlg::OnCellChanged);
    connect(m_pGrid, &CZVListCtrl::CurrentCellChanged, this, &CRouterOutputTreeDlg::OnCurrentCellChanged);
    connect(m_pGrid, &CZVListCtrl::ShiftClicked, this, &CRouterOutputTreeDlg::OnShiftClicked);
    connect(m_pGrid, &CZVListCtrl::PreviewKey, this, &CRouterOutputTreeDlg::OnPreviewKey);
    // The drag helper works on both the tree and the grid and reports a drop or a double-click
    // through the two callbacks, so both widgets must exist before it is made.
    m_pDrag = new CTreeGridDrag(
        this, m_pTree, m_pGrid, [this](int row, int column) { Drop(row, column); },
        [this](QTreeWidgetItem*) { OnTreeDoubleClicked(); });
    // Lets eventFilter see the tree's key presses before the tree does, as OnPreviewKey does for
    // the grid.
    m_pTree->installEventFilter(this);
}

CRouterOutputTreeDlg::~CRouterOutputTreeDlg() = default;

bool CRouterOutputTreeDlg::IsDragging() const
{
    return m_pDrag->IsDragging();
}

// --- Columns and rows ------------------------------------------------------------------

int CRouterOutputTreeDlg::PhysicalLevel(int column) const
{
    // Column 0 holds the output's name. Testing the column first keeps the index into the map
    // within the level columns.
    if (!IsLevelColumn(column))
        return -1;
    const int physical = m_levelMap[size_t(column - kFirstLevelColumn)];
    // A map value outside 0 to 15 counts as unmapped. With 5 in m_levelMap[2], column 3 gives 5;
    // with 16 there it gives -1, so callers have just one value to test.
    return physical >= 0 && physical < 16 ? physical : -1;
}

bool CRouterOutputTreeDlg::IsLevelColumn(int column) const
{
    return column >= kFirstLevelColumn && column < kFirstLevelColumn + kLevelCount;
}

// Describes the grid to the marking and distribution code, which get no access to the widget.
// Entry i of mapped belongs to column kFirstLevelColumn + i, so with level 0 mapped and level 1
// unmapped it begins true, false for columns 1 and 2.
CLevelGrid CRouterOutputTreeDlg::LevelGrid() const
{
    CLevelGrid grid { m_pGrid->GetItemCount(), kFirstLevelColumn, {} };
    for (int i = 0; i < kLevelCount; ++i)
        grid.mapped.push_back(PhysicalLevel(kFirstLevelColumn + i) != -1);
    return grid;
}

void CRouterOutputTreeDlg::CreateColumns()
{
    // The columns are laid out once; a later OnInitDialog finds them in place and only refills the
    // rows.
    if (m_pGrid->GetColumnCount() == 1 + kLevelCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    std::vector<CZVColumn> columns { { text::TableText(IDS_NAME), 10, CZVCellInfo::kReadOnly } };
    for (int i = 0; i < kLevelCount; ++i) {
        const int physical = PhysicalLevel(kFirstLevelColumn + i);
        // GetLevel counts physical levels from 1 while the map counts from 0, so mapped value 0
        // asks for level 1. An unmapped level, or one without a record, falls back to the fixed
        // name of the logical level.
        const CLevelRec* level = physical == -1 ? nullptr : m_routerData.GetLevel(physical + 1);
        const std::string heading = level ? level->GetName() : CLevelRec::FixedName(i);
        // An unmapped level's column is read-only, since no destination can have a crosspoint
        // there and DestinationText would give an empty text for any name.
        columns.push_back({ text::ToQt(heading), 10,
            physical == -1 ? int(CZVCellInfo::kReadOnly) : int(CZVCellInfo::kEdit), 0, 8 });
    }
    m_pGrid->LayoutColumns(columns, kWidthUnits);
    // The heading's height is known once it has its titles: every row shows whole below it.
    m_pGrid->setMinimumHeight(m_pGrid->HeightForRows(kRowCount));
}

void CRouterOutputTreeDlg::resizeEvent(QResizeEvent* event)
{
    CModalDialog::resizeEvent(event);
    // The captions stand above the grid's level columns, so they are placed again after the base
    // class has handled the new size.
    m_pCaptions->Place(*m_pGrid, kFirstLevelColumn);
}

// The order matters: the copy is loaded first because rows refer to its records, the columns exist
// before any cell is written, and each row exists before a record is looked up for it.
void CRouterOutputTreeDlg::OnInitDialog()
{
    m_copy.Load(m_outputs);
    m_names.clear();
    m_nNamesShape = kNamesSingle;
    m_targets.clear();
    m_marks.Clear();
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    m_pGrid->ClearCellColors();
    CreateColumns();
    for (int row = 0; row < kRowCount; ++row) {
        m_pGrid->InsertItem(row, RowLabel(row));
        // Rows start without a record. One whose output is missing from the table keeps this
        // value, and RecordOf then gives null for it.
        m_pGrid->SetItemData(row, kNoRecord);
    }
    for (int i = 0; i < m_copy.m_outputs.GetSize(); ++i) {
        const std::string name = m_copy.m_outputs.GetAt(i)->GetName();
        // Rows follow the fixed label order, not the table order. A record whose name has no row
        // is left out of the grid but stays in the copy; if two records share a row, the later one
        // takes it.
        if (const int row = outputrows::RowOf(name); row != -1)
            FillRow(row, i);
    }
    UpdateButtons();
    BuildTree();
    m_pCaptions->Place(*m_pGrid, kFirstLevelColumn);
}

void CRouterOutputTreeDlg::FillRow(int row, int recordIndex)
{
    m_pGrid->SetItemText(row, 0, RowLabel(row));
    // Must come before the cells are written: each write can call OnCellChanged, which finds the
    // record to change through this item data.
    m_pGrid->SetItemData(row, recordIndex);
    const auto* record = m_copy.m_outputs.GetAtAs<CRouterPrimaryOutputRec>(recordIndex);
    for (int i = 0; i < kLevelCount; ++i)
        WriteValue(row, kFirstLevelColumn + i, record->m_nLevels[size_t(i)]);
}

CRouterPrimaryOutputRec* CRouterOutputTreeDlg::RecordOf(int row) const
{
    // The item data is a position in the copy's table, not a key. It stays valid because the
    // dialog neither adds nor removes records; code that did so would have to renumber the rows.
    const qint64 index = m_pGrid->GetItemData(row);
    return index == kNoRecord ? nullptr : m_copy.m_outputs.GetAtAs<CRouterPrimaryOutputRec>(int(index));
}

QString CRouterOutputTreeDlg::DestinationText(const CPhysDstRec* destination, int column) const
{
    const int physical = PhysicalLevel(column);
    if (!destination || physical == -1 || destination->GetLevel(physical) == -1)
        return {};
    return text::ToQt(destination->GetName());
}

// Starts from the stored key, where WriteName starts from a name. A key that finds no destination
// shows as an empty cell.
void CRouterOutputTreeDlg::WriteValue(int row, int column, int value)
{
    m_pGrid->SetCellText(row, column, DestinationText(m_routerData.GetPhysDst(value), column));
}

void CRouterOutputTreeDlg::WriteName(int row, int column, const std::string& name)
{
    // A row without a record takes no name: it would show what is stored nowhere.
    if (!RecordOf(row))
        return;
    // The lookup may find nothing; DestinationText then returns an empty text, as it does for a
    // destination without a crosspoint on this column's level, and the cell is emptied.
    const auto* destination = static_cast<const CPhysDstRec*>(m_routerData.m_physDst.FindByName(name));
    m_pGrid->SetCellText(row, column, DestinationText(destination, column));
}

// Runs for typed text and for cells written by the dialog's own code alike, which is why cut,
// paste and drop need no storing code of their own.
void CRouterOutputTreeDlg::OnCellChanged(uint32_t cellCode, const QString&)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    CRouterPrimaryOutputRec* record = RecordOf(row);
    if (!IsLevelColumn(column) || !record)
        return;
    const std::string text = m_pGrid->GetItemBytes(row, column);
    int& level = record->m_nLevels[size_t(column - kFirstLevelColumn)];
    // The destination the record holds keeps its key when it bears the name: another
    // destination of the same name must not take its place.
    const CConfigRecord* held = m_routerData.GetPhysDst(level);
    if (!text.empty() && held && held->GetName() == text)
        return;
    const CConfigRecord* destination = text.empty() ? nullptr : m_routerData.m_physDst.FindByName(text);
    // A destination whose index the level's column cannot hold is none: the saved line would
    // not be read back.
    if (destination && levels::Holds(destination->GetKey())) {
        level = destination->GetKey();
        return;
    }
    // An empty text, an unknown name or a key the level cannot hold all end here: the record gets
    // -1 and the cell is emptied, so that grid and copy agree.
    level = -1;
    m_pGrid->SetCellText(row, column, QString());
}

// --- The tree -------------------------------------------------------------------------

void CRouterOutputTreeDlg::BuildTree()
{
    m_pTree->clear();
    const CNamesTreeItems items(style());
    QTreeWidgetItem* root = items.Root(m_routerData.GetRouterName());
    m_pTree->addTopLevelItem(root);
    const CRouterDataTable& groups = m_routerData.m_groupNames;
    const CRouterDataTable& destinations = m_routerData.m_physDst;
    for (int g = 0; g < groups.GetSize(); ++g) {
        const CConfigRecord* group = groups.GetAt(g);
        // Groups without a name are left out, and so are their destinations.
        if (group->GetName().empty())
            continue;
        QTreeWidgetItem* groupItem = nullptr;
        for (int d = 0; d < destinations.GetSize(); ++d) {
            const auto* destination = static_cast<const CPhysDstRec*>(destinations.GetAt(d));
            if (destination->m_nGroupId != group->GetKey())
                continue;
            // The group item is made at its first destination, so a group without destinations
            // does not appear in the tree.
            if (!groupItem)
                groupItem = items.Group(root, group->GetName(), g);
            // Group and entry items carry positions in their tables, not keys; GroupNames and the
            // lookups for picks and double-clicks go by position accordingly.
            groupItem->addChild(items.Entry(destination->GetName(), destination->GetShortName(), d));
        }
    }
    root->setExpanded(true);
}

std::vector<std::string> CRouterOutputTreeDlg::GroupNames(int groupPosition) const
{
    std::vector<std::string> names;
    const CConfigRecord* group = m_routerData.m_groupNames.GetAt(groupPosition);
    if (!group)
        return names;
    const CRouterDataTable& destinations = m_routerData.m_physDst;
    for (int d = 0; d < destinations.GetSize(); ++d) {
        const auto* destination = static_cast<const CPhysDstRec*>(destinations.GetAt(d));
        if (destination->m_nGroupId == group->GetKey())
            names.push_back(destination->GetName());
    }
    return names;
}

void CRouterOutputTreeDlg::CollectTreeSelection()
{
    const auto picks = CNamesTreeItems::SelectedPicks(
        *m_pTree, [this](int groupPosition) { return GroupNames(groupPosition); },
        [this](int position) { return m_routerData.m_physDst.GetAt(position); });
    // Turns the picked groups and entries into one list of names. The shape goes back to single,
    // since one left from an earlier grid copy would not fit this list.
    m_names = CollectTreeNames(picks);
    m_nNamesShape = kNamesSingle;
}

void CRouterOutputTreeDlg::OnTreeDoubleClicked()
{
    m_names.clear();
    m_nNamesShape = kNamesSingle;
    m_targets.clear();
    const int position = CNamesTreeItems::EntryNumber(m_pTree->GetFirstSelectedItem());
    const CConfigRecord* destination = position >= 0 ? m_routerData.m_physDst.GetAt(position) : nullptr;
    if (!destination)
        return;
    m_names = { destination->GetName() };
    if (!m_marks.Empty()) {
        // The marks are copied before Distribute runs: its final GotoCell can change the current
        // cell, and OnCurrentCellChanged then clears m_marks.
        m_targets = m_marks.Cells();
        Distribute();
    } else if (IsLevelColumn(m_pGrid->CurrentColumn())) {
        // The target is noted before NextCell moves on, so the name lands in the cell that was
        // current at the double-click, and repeated double-clicks can fill successive cells.
        m_targets = { { m_pGrid->CurrentRow(), m_pGrid->CurrentColumn() } };
        m_pGrid->NextCell();
        Distribute();
    }
    UpdateButtons();
}

// --- Drag and drop --------------------------------------------------------------------

void CRouterOutputTreeDlg::Drop(int row, int column)
{
    // Column 0 holds the output names and takes no drop.
    if (column <= 0)
        return;
    m_targets.clear();
    CollectTreeSelection();
    const CGridCell cell { row, column };
    // A drop on a marked cell goes to all marked cells. A drop anywhere else goes to that cell
    // alone, even while other cells are marked.
    m_targets = m_marks.IsMarked(cell) ? m_marks.Cells() : std::vector<CGridCell> { cell };
    Distribute();
    UpdateButtons();
}

// --- Marks, buttons, cut, copy and paste ------------------------------------------------

void CRouterOutputTreeDlg::ClearMarks()
{
    // The colours are reset first, while m_marks still knows which cells were coloured.
    for (const CGridCell& cell : m_marks.Cells())
        m_pGrid->SetCellColor(cell.row, cell.column, CZVListCtrl::kNoColor, 0x000000);
    m_marks.Clear();
}

void CRouterOutputTreeDlg::OnCurrentCellChanged(int, int)
{
    ClearMarks();
    UpdateButtons();
}

void CRouterOutputTreeDlg::OnShiftClicked(int row, int idColumn)
{
    const CGridCell current { m_pGrid->CurrentRow(), m_pGrid->CurrentColumn() };
    const CGridCell clicked { row, CZVListCtrl::ColumnOfIdColumn(idColumn) };
    // The range is tried on a copy. If MarkRange refuses it, the old marks and colours stay; if it
    // succeeds, ClearMarks still needs the old cells in m_marks to uncolour them.
    CCellMarks marks = m_marks;
    if (marks.MarkRange(LevelGrid(), current, clicked)) {
        m_pGrid->SelectRows(-1, -1);
        ClearMarks();
        m_marks = marks;
        for (const CGridCell& cell : m_marks.Cells())
            m_pGrid->SetCellColor(
                cell.row, cell.column, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
    }
    UpdateButtons();
}

// Called after changes to the marks, the names or the current cell. HandleKey also reads the
// enabled states, so these conditions govern the keys as well as the buttons.
void CRouterOutputTreeDlg::UpdateButtons()
{
    const bool marked = !m_marks.Empty();
    const bool levelColumn = IsLevelColumn(m_pGrid->CurrentColumn());
    m_pCut->setEnabled(m_pGrid->GetSelectedCount() > 0 || marked);
    m_pCopy->setEnabled(marked || levelColumn);
    m_pPaste->setEnabled(!m_names.empty() && (marked || levelColumn));
}

void CRouterOutputTreeDlg::OnCopy()
{
    m_targets.clear();
    const CCopiedNames copied = CopyMarkedNames(*m_pGrid, m_marks);
    // Names and shape belong together: Distribute uses the shape to spread the names over the
    // target cells.
    m_names = copied.names;
    m_nNamesShape = copied.shape;
    UpdateButtons();
}

// Empties the marked cells or, without marks, the current level cell; OnCellChanged then sets
// those levels to -1. The names cut are not put into m_names, which keeps what a copy or a tree
// pick left there.
void CRouterOutputTreeDlg::OnCut()
{
    if (!m_marks.Empty()) {
        for (const CGridCell& cell : m_marks.Cells())
            m_pGrid->SetCellText(cell.row, cell.column, QString());
    } else if (IsLevelColumn(m_pGrid->CurrentColumn())) {
        const int row = m_pGrid->CurrentRow();
        const int column = m_pGrid->CurrentColumn();
        m_pGrid->SetCellText(row, column, QString());
        m_pGrid->GotoCell(row, column);
    }
    UpdateButtons();
    // Clicking the button may have taken the focus; the Delete key cuts only while the grid has
    // it.
    m_pGrid->setFocus();
}

void CRouterOutputTreeDlg::OnPaste()
{
    if (!m_marks.Empty())
        m_targets = m_marks.Cells();
    else if (IsLevelColumn(m_pGrid->CurrentColumn()))
        m_targets = { { m_pGrid->CurrentRow(), m_pGrid->CurrentColumn() } };
    else
        m_targets.clear();
    Distribute();
}

void CRouterOutputTreeDlg::Distribute()
{
    // The leading :: is needed, because the member of the same name hides the free function. That
    // function only computes the writes and the end cell; nothing changes until the loop below.
    const CDistribution distribution = ::Distribute(LevelGrid(), m_names, m_nNamesShape, m_targets);
    for (const CNameWrite& write : distribution.writes)
        WriteName(write.cell.row, write.cell.column, write.name);
    // Moving comes after all writes, since a change of the current cell clears the marks.
    if (distribution.hasEnd)
        m_pGrid->GotoCell(distribution.end.row, distribution.end.column);
}

// --- Keys -----------------------------------------------------------------------------

bool CRouterOutputTreeDlg::HandleKey(QKeyEvent* key)
{
    // Ctrl or Alt makes C and V commands; without either they remain ordinary letters for typing.
    const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    switch (key->key()) {
    case Qt::Key_Escape:
        return m_pDrag->CancelDrag();
    case Qt::Key_Insert:
        // Insert is consumed without any action, so it reaches neither the grid nor the tree.
        return true;
    case Qt::Key_Delete:
        // Requires the focus on the grid itself, so Delete in a cell's open editor removes text
        // there and does not cut the cell.
        if (m_pCut->isEnabled() && m_pGrid->hasFocus())
            OnCut();
        return false;
    case Qt::Key_C:
        if (command && m_pCopy->isEnabled())
            OnCopy();
        return false;
    case Qt::Key_V:
        if (!command)
            return false;
        // Ctrl+V is consumed even while Paste is disabled, so the focused widget never does a
        // paste of its own with it.
        if (m_pPaste->isEnabled())
            OnPaste();
        return true;
    default:
        return false;
    }
}

void CRouterOutputTreeDlg::OnPreviewKey(QKeyEvent* key, bool& consumed)
{
    // A key already consumed is left alone, and only presses count, so that another event for the
    // same key does not run a command twice.
    if (!consumed && key->type() == QEvent::KeyPress)
        consumed = HandleKey(key);
}

bool CRouterOutputTreeDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false passes the key on to the tree, which keeps its own navigation.
    if (watched == m_pTree && event->type() == QEvent::KeyPress)
        return HandleKey(static_cast<QKeyEvent*>(event));
    return CModalDialog::eventFilter(watched, event);
}

void CRouterOutputTreeDlg::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event))
        CModalDialog::keyPressEvent(event);
}

void CRouterOutputTreeDlg::OnOK()
{
    // Closes an open cell editor first, so that the text still being typed reaches the copy
    // through OnCellChanged before Commit compares and writes it.
    m_pGrid->EndEdit();
    m_pDrag->CancelDrag();
    m_copy.Commit(m_outputs, m_doc);
    CModalDialog::OnOK();
}

// Edits went only into the copy, so there is nothing to undo in the table; just a drag in progress
// has to be ended.
void CRouterOutputTreeDlg::OnCancel()
{
    m_pDrag->CancelDrag();
    CModalDialog::OnCancel();
}
