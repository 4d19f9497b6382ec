/*
 * Edits the optos through a grid whose signals drive a working copy of the relay table in
 * m_tables. A change in the opto column, by the user or by the initial fill, goes to that copy,
 * and the opto drop-down draws its choices from it, so the choices follow the grid. Nothing
 * reaches the configuration or the document until OnOK commits the rows.
 */
#include "editors/GPIOptosDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 210;

} // namespace

CGPIOptosDlg::CGPIOptosDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("GPI Optos"));
    m_pGrid->setObjectName(QStringLiteral("optoGrid"));
    m_pGrid->setMinimumSize(600, 8 * CZVListCtrl::kDefaultRowHeight + 32);
    m_pGrid->SetSingleSelection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));

    // The handler fills the list through a reference, so it has to run inside the emit; a queued
    // connection would not return the choices. Both signals are connected before OnInitDialog
    // fills the grid, because that fill relies on CellChanged.
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CGPIOptosDlg::OnChoicesRequested);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CGPIOptosDlg::OnCellChanged);
}

void CGPIOptosDlg::OnInitDialog()
{
    // Must come before the cells are set: each opto text set below reaches OnCellChanged, which
    // updates these tables.
    m_tables.Load(m_doc.m_relays);
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    for (int r = 0; r < CGPIOptoTables::kRowCount; ++r) {
        const int row = m_pGrid->InsertItem(r, QString::number(r + 1));
        const std::optional<CGPIOptoTables::Row> record = CGPIOptoTables::RowOf(m_config, r);
        // An input without a record keeps its numbered row with blank cells, ready to be filled
        // in.
        if (!record)
            continue;
        // With notification, as an edit would: the opto the record holds is already claimed.
        m_pGrid->SetCellText(row, kColOpto, text::ToQt(record->opto));
        m_pGrid->SetCellText(row, kColFunction, text::ToQt(record->function));
        m_pGrid->SetCellText(row, kColValue, text::ToQt(record->value));
        m_pGrid->SetCellText(row, kColType, text::ToQt(record->type));
    }
}

// Does its work once; if the columns are already there when the dialog is initialised again, they
// are kept. The order of the entries has to match the Column enum, and the value column takes a
// single digit from 1 to 8.
void CGPIOptosDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns {
        { .widthUnits = 20, .type = CZVCellInfo::kReadOnly },
        { .title = QStringLiteral("Opto"), .widthUnits = 50, .type = CZVCellInfo::kDropDown },
        { .title = QStringLiteral("Function"), .widthUnits = 96, .type = CZVCellInfo::kDropDown },
        { .title = QStringLiteral("Value"),
            .widthUnits = 50,
            .type = CZVCellInfo::kEdit,
            .limit = 1,
            .allowed = QStringLiteral("12345678") },
        { .title = QStringLiteral("Type"), .widthUnits = 81, .type = CZVCellInfo::kDropDown },
    };
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

void CGPIOptosDlg::OnChoicesRequested(uint32_t cellCode, QStringList& choices)
{
    switch (CZVListCtrl::ColumnOf(cellCode)) {
    case kColOpto:
        // Asks the working relay table at the moment the list opens, so optos picked earlier in
        // this session count as taken.
        choices << CRelayChoiceCombo::FreeChoices(&m_tables.m_relays, CRelayChoiceCombo::kOpto);
        break;
    case kColFunction:
        choices << QStringLiteral("TAKE") << QStringLiteral("PREROLL") << QStringLiteral("MACRO");
        break;
    case kColType:
        choices << QStringLiteral("PULSE") << QStringLiteral("LATCH");
        break;
    default:
        break;
    }
}

void CGPIOptosDlg::OnCellChanged(uint32_t cellCode, const QString& oldText)
{
    if (CZVListCtrl::ColumnOf(cellCode) != kColOpto)
        return;
    const int row = CZVListCtrl::RowOf(cellCode);
    // The signal carries the old text while the cell already holds the new one, so the two
    // together describe the move from one opto to the other.
    m_tables.ChangeOpto(text::FromQt(oldText), m_pGrid->GetItemBytes(row, kColOpto));
}

void CGPIOptosDlg::OnOK()
{
    // Closes a cell still being edited before the rows are read. If that changes an opto,
    // OnCellChanged runs here too, so the relay table is up to date before Commit.
    m_pGrid->EndEdit();
    std::vector<CGPIOptoTables::Row> rows;
    for (int r = 0; r < m_pGrid->GetItemCount(); ++r) {
        // Every row is passed on, including those without an opto, in the field order opto,
        // function, value, type.
        rows.push_back({ m_pGrid->GetItemBytes(r, kColOpto), m_pGrid->GetItemBytes(r, kColFunction),
            m_pGrid->GetItemBytes(r, kColValue), m_pGrid->GetItemBytes(r, kColType) });
    }
    m_tables.Commit(rows, m_config, m_doc);
    CModalDialog::OnOK();
}
