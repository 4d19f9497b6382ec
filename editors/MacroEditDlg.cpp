/*
 * Edits the configuration's macros in two grids: a list with one row per macro and a details grid
 * with one row per statement, both filled from the macro table when the dialog opens. Commands
 * from buttons and keys act on the grid rows, and OK rebuilds the table from those rows once
 * Verify has passed. Moving in the list selects that macro's statements, while moving in the
 * details clears the list's selection; UpdateButtons then sets the button states, which also
 * decide what a command key does. Copied statements stay in a buffer without being tied to a macro
 * number, so they can be pasted into another macro or as a new one.
 */
#include "editors/MacroEditDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/MacroFormat.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/MacroCellRules.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 66;
// The description runs to the end of its line, so a comma reads back; a quote would not.
const QString kDescriptionRefused = QStringLiteral("\"");
constexpr int kDescriptionLimit = 80;

// Column 0 holds the macro number, which is not one of the statement's fields, so details column 4
// (value) is field 3.
int FieldOf(int column)
{
    return column - 1;
}

// A null widget, as when nothing has the focus, counts as outside the container.
bool IsWithin(const QWidget* widget, const QWidget* container)
{
    return widget && (widget == container || container->isAncestorOf(widget));
}

QPushButton* GroupButton(QWidget* parent, const char* text, const char* name)
{
    return kit::Button(parent, text::ToQt(text), name);
}

} // namespace

// The configuration, document and format are held by reference and must outlive the dialog. Only
// the widgets are made here; columns and rows wait for OnInitDialog.
CMacroEditDlg::CMacroEditDlg(
    CSystemConfigFile& config, CDocumentData& doc, const CMacroFormat& format, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_format(format)
    , m_pStatus(new QLineEdit(this))
    , m_pVerify(kit::Button(this, QStringLiteral("Verify"), "verifyButton"))
    , m_pList(new CZVListCtrl(this))
    , m_pDetails(new CZVListCtrl(this))
    , m_pListPaste(GroupButton(this, "&Paste", "listPasteButton"))
    , m_pListNew(GroupButton(this, "&New", "listNewButton"))
    , m_pListDelete(GroupButton(this, "&Delete", "listDeleteButton"))
    , m_pListCopy(GroupButton(this, "&Copy", "listCopyButton"))
    , m_pDetailsDelete(GroupButton(this, "&Delete", "detailsDeleteButton"))
    , m_pDetailsNew(GroupButton(this, "&New", "detailsNewButton"))
    , m_pDetailsPaste(GroupButton(this, "&Paste", "detailsPasteButton"))
    , m_pDetailsCut(GroupButton(this, "Cu&t", "detailsCutButton"))
    , m_pDetailsCopy(GroupButton(this, "&Copy", "detailsCopyButton"))
{
    setWindowTitle(QStringLiteral("Macro Edit"));
    m_pStatus->setObjectName(QStringLiteral("statusLine"));
    m_pStatus->setReadOnly(true);
    // The status line stays hidden until the first Verify has a result to show.
    m_pStatus->hide();
    m_pList->setObjectName(QStringLiteral("macroList"));
    m_pList->SetListId(kListGridId);
    // The macro commands act on one macro, the first selected list row. The details grid is not
    // limited this way, because a macro usually spans several rows.
    m_pList->SetSingleSelection(true);
    m_pList->setMinimumSize(640, 150);
    m_pDetails->setObjectName(QStringLiteral("macroDetails"));
    m_pDetails->SetListId(kDetailsGridId);
    m_pDetails->setMinimumSize(640, 260);

    auto* listBox = new QGroupBox(QStringLiteral("Macro List"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(m_pList, 1);
    listLayout->addLayout(kit::ButtonRow({ m_pListNew, m_pListCopy, m_pListPaste, m_pListDelete }));

    auto* detailsBox = new QGroupBox(QStringLiteral("Macro Details"), this);
    auto* detailsLayout = new QVBoxLayout(detailsBox);
    detailsLayout->addWidget(m_pDetails, 1);
    detailsLayout->addLayout(
        kit::ButtonRow({ m_pDetailsNew, m_pDetailsCut, m_pDetailsCopy, m_pDetailsPaste, m_pDetailsDelete }));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pStatus, 1);
    bottom->addWidget(m_pVerify);
    bottom->addWidget(kit::OkCancel(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listBox, 2);
    layout->addWidget(detailsBox, 3);
    layout->addLayout(bottom);

    connect(m_pListNew, &QPushButton::clicked, this, &CMacroEditDlg::OnNewMacro);
    connect(m_pListCopy, &QPushButton::clicked, this, &CMacroEditDlg::OnCopyMacro);
    connect(m_pListPaste, &QPushButton::clicked, this, &CMacroEditDlg::OnPasteMacro);
    connect(m_pListDelete, &QPushButton::clicked, this, &CMacroEditDlg::OnDeleteMacro);
    connect(m_pDetailsNew, &QPushButton::clicked, this, &CMacroEditDlg::OnNewStatement);
    connect(m_pDetailsCut, &QPushButton::clicked, this, &CMacroEditDlg::OnCutStatements);
    connect(m_pDetailsCopy, &QPushButton::clicked, this, &CMacroEditDlg::OnCopyStatements);
    connect(m_pDetailsPaste, &QPushButton::clicked, this, &CMacroEditDlg::OnPasteStatements);
    connect(m_pDetailsDelete, &QPushButton::clicked, this, &CMacroEditDlg::OnDeleteStatements);
    connect(m_pVerify, &QPushButton::clicked, this, [this] { Verify(); });

    connect(m_pDetails, &CZVListCtrl::CellInfoRequested, this, &CMacroEditDlg::OnDetailsInfo);
    connect(m_pDetails, &CZVListCtrl::ChoicesRequested, this, &CMacroEditDlg::OnChoices);
    connect(m_pDetails, &CZVListCtrl::CellChanged, this, &CMacroEditDlg::OnDetailsChanged);
    connect(m_pDetails, &CZVListCtrl::CurrentCellChanged, this, &CMacroEditDlg::OnDetailsCurrent);
    connect(m_pList, &CZVListCtrl::CurrentCellChanged, this, &CMacroEditDlg::OnListCurrent);
    // Both grids pass their keys through OnPreviewKey, so the command keys also work while a grid
    // has the focus.
    for (CZVListCtrl* grid : { m_pList, m_pDetails })
        connect(grid, &CZVListCtrl::PreviewKey, this, &CMacroEditDlg::OnPreviewKey);
}

void CMacroEditDlg::CreateColumns()
{
    // The details columns are laid out last, so finding all seven there means both grids are done
    // and a repeated call changes nothing.
    if (m_pDetails->GetColumnCount() == kDetailsText + 1)
        return;
    layout()->activate(); // the grids' widths decide the column widths
    // The units add up to kWidthUnits (3 + 63 = 66), so the two columns fill the grid's width.
    const std::vector<CZVColumn> list {
        { text::TableText(IDS_MACRO_ID), 3, CZVCellInfo::kReadOnly },
        { .title = text::TableText(IDS_MACRO_DESCRIPTION),
            .widthUnits = 63,
            .type = CZVCellInfo::kEdit,
            .limit = kDescriptionLimit,
            .refused = kDescriptionRefused,
            .refusedText = CZVListCtrl::kVersionMarkRefused },
    };
    m_pList->LayoutColumns(list, kWidthUnits);
    // The order must match DetailsColumn, since cells are addressed by those values. The units
    // again add up to 66 (3 + 6 + 15 + 15 + 8 + 8 + 11). The last three columns have no fixed
    // type: OnDetailsInfo decides it for each cell from the function in its row.
    const std::vector<CZVColumn> details {
        { text::TableText(IDS_MACRO_ID), 3, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_MACRO_ACTION), 6, CZVCellInfo::kDropDown, CZVCellInfo::kDefaultListOnlyStyle },
        { text::TableText(IDS_MACRO_AREA), 15, CZVCellInfo::kDropDown, CZVCellInfo::kDefaultListOnlyStyle },
        { text::TableText(IDS_MACRO_FUNCTION), 15, CZVCellInfo::kDropDown,
            CZVCellInfo::kDefaultListOnlyStyle },
        { text::TableText(IDS_MACRO_VALUE), 8, CZVCellInfo::kAskParent },
        { text::TableText(IDS_MACRO_STATE), 8, CZVCellInfo::kAskParent },
        { text::TableText(IDS_MACRO_TEXT), 11, CZVCellInfo::kAskParent },
    };
    m_pDetails->LayoutColumns(details, kWidthUnits);
}

// Loads both grids from one split of the macro table. The columns must exist before any row text
// is set. From here on the grids are the working state, and the table is rebuilt from them only in
// OnOK.
void CMacroEditDlg::OnInitDialog()
{
    m_pList->DeleteAllItems();
    m_pDetails->DeleteAllItems();
    CreateColumns();
    std::vector<CMacroListEntry> list;
    std::vector<CMacroStatement> statements;
    CMacroStatements::Split(m_config.GetTable(kSectionMacro), list, statements);
    for (const CMacroListEntry& entry : list) {
        const int row = m_pList->InsertItem(m_pList->GetItemCount(), QString::number(entry.number));
        m_pList->SetItemText(row, kListDescription, text::ToQt(entry.description));
    }
    for (const CMacroStatement& statement : statements)
        InsertStatement(m_pDetails->GetItemCount(), statement.number, statement);
    m_pList->setFocus();
    // Sets the starting button states; both Paste buttons are off for as long as the copy buffer
    // is empty.
    UpdateButtons(m_pList);
}

// --- Grid rows ----------------------------------------------------------------------------

int CMacroEditDlg::NumberOf(const CZVListCtrl* grid, int row) const
{
    // The number column is read-only and is filled from QString::number, so its text reads back as
    // the same number.
    return ascii::AtoI(grid->GetItemBytes(row, 0));
}

// Entry i belongs to details row i. OnDeleteStatements relies on this when it uses a row as an
// index into the result.
std::vector<int32_t> CMacroEditDlg::DetailNumbers() const
{
    std::vector<int32_t> numbers;
    for (int row = 0; row < m_pDetails->GetItemCount(); ++row)
        numbers.push_back(NumberOf(m_pDetails, row));
    return numbers;
}

// The reverse of InsertStatement: reads the number from column 0 and field i from column i + 1.
CMacroStatement CMacroEditDlg::StatementAt(int row) const
{
    CMacroStatement statement;
    statement.number = NumberOf(m_pDetails, row);
    for (int field = 0; field < CMacroStatement::kFieldCount; ++field)
        statement.fields[size_t(field)] = m_pDetails->GetItemBytes(row, field + 1);
    return statement;
}

std::vector<CMacroStatement> CMacroEditDlg::Statements() const
{
    std::vector<CMacroStatement> statements;
    for (int row = 0; row < m_pDetails->GetItemCount(); ++row)
        statements.push_back(StatementAt(row));
    return statements;
}

std::vector<CMacroListEntry> CMacroEditDlg::ListEntries() const
{
    std::vector<CMacroListEntry> entries;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        entries.push_back({ NumberOf(m_pList, row), m_pList->GetItemBytes(row, kListDescription) });
    return entries;
}

// The number argument is what the row shows; statement.number is ignored, which lets copied
// statements join another macro. The cells are filled at the row InsertItem returns, not at the
// one asked for.
void CMacroEditDlg::InsertStatement(int row, int32_t number, const CMacroStatement& statement)
{
    row = m_pDetails->InsertItem(row, QString::number(number));
    for (int field = 0; field < CMacroStatement::kFieldCount; ++field)
        m_pDetails->SetItemText(row, field + 1, text::ToQt(statement.fields[size_t(field)]));
}

// Macro 4 goes to row 3. The list stays in number order as long as every lower number has a row of
// its own.
int CMacroEditDlg::InsertListRow(int32_t number)
{
    return m_pList->InsertItem(number - 1, QString::number(number));
}

// Selects one range from the macro's first row to its last, so it relies on a macro's statements
// standing together. With the numbers 1 1 2 2 2 3, macro 2 gives rows 2 to 4. Without a match both
// ends stay -1, which clears the selection.
void CMacroEditDlg::SelectMacroRows(int32_t number)
{
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_pDetails->GetItemCount(); ++row) {
        if (NumberOf(m_pDetails, row) != number)
            continue;
        if (first < 0)
            first = row;
        last = row;
    }
    m_pDetails->SelectRows(first, last);
}

// A number with no list row changes nothing. OnDeleteMacro depends on that, having removed the
// list row before the statements go.
void CMacroEditDlg::RemoveListRow(int32_t number)
{
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        if (NumberOf(m_pList, row) == number) {
            m_pList->DeleteItem(row);
            return;
        }
    }
}

// --- Grid notifications -------------------------------------------------------------------

void CMacroEditDlg::OnDetailsInfo(uint32_t cellCode, CZVCellInfo& info)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // Only the value, state and text columns ask for their type; the others have a fixed one.
    if (column < kDetailsValue || column > kDetailsText)
        return;
    const int field = FieldOf(column);
    const std::string fcn = m_pDetails->GetItemBytes(row, kDetailsFunction);
    const CMacroFormat::CParamSpec* spec = CMacroCellRules::Spec(m_format, fcn, field);
    // A function the definitions do not know has no spec and counts as kNone, so its value, state
    // and text cells become read-only and keep their contents.
    const int kind = spec ? spec->m_nKind : CMacroCellRules::kNone;
    if (spec && CMacroCellRules::IsDigitsEdited(*spec, field)) {
        info.type = CZVCellInfo::kEdit;
        info.style = CZVCellInfo::kDefaultEditStyle;
        info.allowed = QStringLiteral("0123456789");
        info.refused = CZVListCtrl::kCommaFieldRefused;
        info.limit = CMacroStatements::kFieldWidths[size_t(field)];
        // Only a number range brings its own bounds; other digit fields are limited just by their
        // length.
        if (kind == CMacroCellRules::kNumberRange) {
            info.hasMin = info.hasMax = true;
            info.min = spec->m_nMin;
            info.max = spec->m_nMax;
        }
    } else if (kind == CMacroCellRules::kNone) {
        info.type = CZVCellInfo::kReadOnly;
    } else {
        info.type = CZVCellInfo::kDropDown;
        info.style = CZVCellInfo::kDefaultListOnlyStyle;
    }
}

void CMacroEditDlg::OnChoices(uint32_t cellCode, QStringList& choices)
{
    const int column = CZVListCtrl::ColumnOf(cellCode);
    if (column < kDetailsAction || column > kDetailsText)
        return;
    // The whole statement is passed, not just the cell, so that the choices can depend on the
    // row's other fields.
    const CMacroStatement statement = StatementAt(CZVListCtrl::RowOf(cellCode));
    for (const std::string& choice :
        CMacroCellRules::Choices(m_format, m_config.GetTable(kSectionRouterSrc), statement, FieldOf(column)))
        choices.append(text::ToQt(choice));
}

void CMacroEditDlg::OnDetailsChanged(uint32_t cellCode, const QString&)
{
    // A new area, function, value or state makes the cells after it meaningless.
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // A new action clears nothing, and the text column has none after it. A new function (column
    // 3) clears columns 4 to 6 and leaves the action and area alone.
    if (column < kDetailsArea || column > kDetailsState)
        return;
    const int row = CZVListCtrl::RowOf(cellCode);
    for (int right = column + 1; right <= kDetailsText; ++right)
        m_pDetails->SetCellText(row, right, QString(), true);
}

void CMacroEditDlg::OnListCurrent()
{
    SelectListMacroRows();
    UpdateButtons(m_pList);
}

int CMacroEditDlg::SelectListMacroRows()
{
    const QList<int> selected = m_pList->GetSelectedRows();
    if (selected.isEmpty())
        return -1;
    SelectMacroRows(NumberOf(m_pList, selected.first()));
    return selected.first();
}

// Clearing the list's selection leaves only one grid with a selection to act on.
void CMacroEditDlg::OnDetailsCurrent()
{
    m_pList->SelectRows(-1, -1);
    UpdateButtons(m_pDetails);
}

// The grid argument is the one the user is working in, so at most one group has its selection
// commands on. Those need whole rows selected. The list's New and Paste do not, because they make
// a macro under a free number. HandleCommandKey reads these states to choose between statement and
// macro commands, so a change here also changes the keys.
void CMacroEditDlg::UpdateButtons(CZVListCtrl* grid)
{
    const bool details
        = grid == m_pDetails && m_pDetails->IsFullRowSelect() && m_pDetails->GetSelectedCount() > 0;
    m_pDetailsNew->setEnabled(details);
    m_pDetailsCut->setEnabled(details);
    m_pDetailsCopy->setEnabled(details);
    m_pDetailsDelete->setEnabled(details);
    m_pDetailsPaste->setEnabled(details && !m_copyBuffer.empty());

    const bool list = grid == m_pList && m_pList->IsFullRowSelect() && m_pList->GetSelectedCount() > 0;
    m_pListCopy->setEnabled(list);
    m_pListDelete->setEnabled(list);
    m_pListPaste->setEnabled(!m_copyBuffer.empty());
    m_pListNew->setEnabled(true);
}

// --- Commands -----------------------------------------------------------------------------

void CMacroEditDlg::OnNewMacro()
{
    // The free number and the details row for it come from the statements, not from the list. The
    // new macro starts with two statements, an ON action and CONTROL / DONE, and the cursor ends
    // in its empty description.
    const auto [number, row] = CMacroStatements::FindFreeMacroNumber(DetailNumbers());
    if (number > CMacroStatements::kMaxNumber) // the file's number column holds no more
        return;
    const auto n = int32_t(number);
    CMacroStatement on;
    on.fields[CMacroStatement::kAction] = "ON";
    InsertStatement(row, n, on);
    CMacroStatement done;
    done.fields[CMacroStatement::kArea] = "CONTROL";
    done.fields[CMacroStatement::kFcn] = "DONE";
    InsertStatement(row + 1, n, done);
    m_pDetails->EnsureVisible(row + 1);
    const int listRow = InsertListRow(n);
    m_pList->EnsureVisible(listRow);
    m_pList->GotoCell(listRow, kListDescription);
}

// Puts a blank statement at the first selected row, pushing that row down, and gives it the same
// macro number. It therefore always joins an existing macro.
void CMacroEditDlg::OnNewStatement()
{
    const QList<int> selected = m_pDetails->GetSelectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.first();
    InsertStatement(row, NumberOf(m_pDetails, row), CMacroStatement());
    m_pDetails->GotoCell(row, kDetailsId);
}

// Replaces the buffer and drops any copied description, so loose statements later pasted as a
// macro do not get the description of one copied earlier. The buttons are updated after the buffer
// is filled, as Paste depends on it.
void CMacroEditDlg::OnCopyStatements()
{
    m_copyBuffer.clear();
    m_strCopiedDescription.clear();
    for (int row : m_pDetails->GetSelectedRows())
        m_copyBuffer.push_back(StatementAt(row));
    m_pDetails->setFocus();
    UpdateButtons(m_pDetails);
}

void CMacroEditDlg::OnCopyMacro()
{
    const int listRow = SelectListMacroRows();
    if (listRow < 0)
        return;
    OnCopyStatements();
    // Must come after OnCopyStatements, which clears the description. That call also moves the
    // focus and button states to the details grid, so both are set back to the list below.
    m_strCopiedDescription = m_pList->GetItemBytes(listRow, kListDescription);
    m_pList->setFocus();
    UpdateButtons(m_pList);
}

void CMacroEditDlg::OnPasteStatements()
{
    const QList<int> selected = m_pDetails->GetSelectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.last();
    // Read before anything is inserted, because afterwards this row holds a pasted statement. With
    // three statements and row 7, they take rows 7 to 9 and the old row 7 becomes row 10.
    const int32_t number = NumberOf(m_pDetails, row);
    for (size_t i = 0; i < m_copyBuffer.size(); ++i)
        InsertStatement(row + int(i), number, m_copyBuffer[i]);
}

void CMacroEditDlg::OnPasteMacro()
{
    // The check is needed even though the button is off for an empty buffer: the paste keys call
    // this method whenever the details Paste is disabled.
    if (m_copyBuffer.empty())
        return;
    const auto [number, row] = CMacroStatements::FindFreeMacroNumber(DetailNumbers());
    if (number > CMacroStatements::kMaxNumber)
        return;
    const auto n = int32_t(number);
    for (size_t i = 0; i < m_copyBuffer.size(); ++i)
        InsertStatement(row + int(i), n, m_copyBuffer[i]);
    SelectMacroRows(n);
    const int listRow = InsertListRow(n);
    m_pList->SetCellText(listRow, kListDescription, text::ToQt(m_strCopiedDescription), true);
    m_pList->GotoCell(listRow, kListId);
}

// The copy must come first, since deleting leaves no selection to copy from.
void CMacroEditDlg::OnCutStatements()
{
    OnCopyStatements();
    OnDeleteStatements();
}

// Deletes one row per pass and reads the selection and numbers afresh each time, because every
// deletion shifts the rows below. With the numbers 1 2 2 3 and rows 1 and 2 selected, the first
// pass leaves macro 2 one statement and its list entry; the second finds row 1 both first and last
// of macro 2 and removes the entry too.
void CMacroEditDlg::OnDeleteStatements()
{
    int lastDeleted = -1;
    while (m_pDetails->GetSelectedCount() > 0) {
        const int row = m_pDetails->GetSelectedRows().first();
        const std::vector<int32_t> numbers = DetailNumbers();
        // The macro's list entry goes with its last remaining statement, and only then.
        if (CMacroStatements::IsFirstOfMacro(numbers, row) && CMacroStatements::IsLastOfMacro(numbers, row))
            RemoveListRow(numbers[size_t(row)]);
        m_pDetails->DeleteItem(row);
        lastDeleted = row;
    }
    const int rows = m_pDetails->GetItemCount();
    // Moves to the row that took the last deleted one's place, or to the new last row: if row 5
    // was deleted and five rows remain, that is row 4.
    if (lastDeleted >= 0 && rows > 0)
        m_pDetails->GotoCell(std::min(lastDeleted, rows - 1), kDetailsId);
    else // no row to move to, so none selected: the commands that act on a selection are off
        UpdateButtons(m_pDetails);
}

void CMacroEditDlg::OnDeleteMacro()
{
    // Also selects the macro's statements, which has to happen while the list row still exists:
    // OnDeleteStatements removes whatever the details grid has selected.
    const int listRow = SelectListMacroRows();
    if (listRow < 0)
        return;
    m_pList->DeleteItem(listRow);
    OnDeleteStatements();
    m_pList->setFocus();
}

bool CMacroEditDlg::Verify()
{
    // Statements() gives one entry per details row in grid order, so the verdict's row can be used
    // directly as a grid row.
    const CMacroVerdict verdict = CMacroStatements::Verify(Statements(), m_format);
    m_pStatus->show();
    m_pStatus->setText(text::TableText(verdict.messageId));
    if (!verdict.Passed())
        m_pDetails->GotoCell(verdict.row, verdict.column);
    return verdict.Passed();
}

// Cell edits still open are ended first, so that the checks and the rebuild read the final cells.
// If Verify fails, the dialog stays open and neither the table nor the modified flag is touched.
void CMacroEditDlg::OnOK()
{
    m_pList->EndEdit();
    m_pDetails->EndEdit();
    if (!Verify())
        return;
    CMacroStatements::Rebuild(Statements(), ListEntries(), m_config.GetTable(kSectionMacro));
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}

// --- Keys ---------------------------------------------------------------------------------

bool CMacroEditDlg::IsCommandKey(const QKeyEvent* key)
{
    // Other modifiers are masked out, so Insert and Delete on the numeric keypad, which Qt reports
    // with KeypadModifier, still count as unmodified.
    const Qt::KeyboardModifiers modifiers
        = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key->key()) {
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return modifiers == Qt::NoModifier;
    case Qt::Key_N:
    case Qt::Key_T:
        return modifiers == Qt::AltModifier;
    case Qt::Key_C:
    case Qt::Key_P:
        // C works with Alt or Ctrl, but P only with Alt; Ctrl+P is not a command.
        return modifiers == Qt::AltModifier || (key->key() == Qt::Key_C && modifiers == Qt::ControlModifier);
    case Qt::Key_V:
    case Qt::Key_X:
        return modifiers == Qt::ControlModifier;
    default:
        return false;
    }
}

// The enabled buttons decide the target: details commands go first, and the list's apply when
// those are off. Only Insert is reported as used up. The other keys run their command and still go
// on to the normal key handling.
bool CMacroEditDlg::HandleCommandKey(QKeyEvent* key)
{
    if (!IsCommandKey(key))
        return false;
    switch (key->key()) {
    case Qt::Key_Insert:
    case Qt::Key_N:
        m_pDetailsNew->isEnabled() ? OnNewStatement() : OnNewMacro();
        return key->key() == Qt::Key_Insert;
    case Qt::Key_Delete:
        if (m_pDetailsDelete->isEnabled())
            OnDeleteStatements();
        else if (m_pListDelete->isEnabled())
            OnDeleteMacro();
        return false;
    case Qt::Key_C:
        m_pDetailsCopy->isEnabled() ? OnCopyStatements() : OnCopyMacro();
        return false;
    case Qt::Key_P:
    case Qt::Key_V:
        m_pDetailsPaste->isEnabled() ? OnPasteStatements() : OnPasteMacro();
        return false;
    case Qt::Key_T:
    case Qt::Key_X:
        if (m_pDetailsCut->isEnabled())
            OnCutStatements();
        return false;
    default:
        return false;
    }
}

void CMacroEditDlg::OnPreviewKey(QKeyEvent* key, bool& consumed)
{
    // Acts on presses only, so a key release or a shortcut override does not run the command
    // again.
    if (!consumed && key->type() == QEvent::KeyPress)
        consumed = HandleCommandKey(key);
}

bool CMacroEditDlg::event(QEvent* event)
{
    // The command keys are the dialog's before any control's: the buttons' own Alt keys (two
    // "&New", two "&Copy", ...) must not act on them.
    if (event->type() == QEvent::ShortcutOverride && IsCommandKey(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // matching it against shortcuts. The command itself runs later, from that press.
        event->accept();
        return true;
    }
    return CModalDialog::event(event);
}

// Runs the command keys when the focus is outside both grids, for example on a button. Most
// commands do not report their key as used up, so a press already handled in a grid can still
// arrive here; the focus test keeps it from running twice.
void CMacroEditDlg::keyPressEvent(QKeyEvent* event)
{
    // Keys from the grids and their editors have been seen there already (OnPreviewKey).
    const QWidget* focus = QApplication::focusWidget();
    if (IsWithin(focus, m_pList) || IsWithin(focus, m_pDetails) || !HandleCommandKey(event))
        CModalDialog::keyPressEvent(event);
}
