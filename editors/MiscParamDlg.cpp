/*
 * Puts the entries of CMiscParamTable into a grid, one per row, and hands the edited texts back to
 * the configuration. OnInitDialog loads the values; while the user works, the grid asks OnCellInfo
 * and OnChoices how a value cell is edited, and both answer from the row's table entry. Edits stay
 * in the grid until OnOK collects the value cells and passes them to Commit. A row number serves
 * as the index into Rows() throughout, so the grid must keep the table's order.
 */
#include "editors/MiscParamDlg.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/MiscParamTable.h"
#include "platform/DialogKit.h"
#include "platform/HelpViewer.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 60;
constexpr int kDefaultValueLimit = 8;
// The reader drops every double quote of a value.
const QString kValueRefused = QStringLiteral("\"");

} // namespace

CMiscParamDlg::CMiscParamDlg(
    CSystemConfigFile& config, CDocumentData& doc, std::string programDir, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_programDir(std::move(programDir))
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("Miscellaneous Parameters"));
    m_pGrid->setObjectName(QStringLiteral("parameterGrid"));
    m_pGrid->SetSingleSelection(true);
    m_pGrid->setMinimumSize(560, 17 * CZVListCtrl::kDefaultRowHeight + 30);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
    // The slots answer through reference arguments, so these connections have to stay direct: a
    // queued call would run after the grid had already gone on without the answer.
    connect(m_pGrid, &CZVListCtrl::CellInfoRequested, this, &CMiscParamDlg::OnCellInfo);
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CMiscParamDlg::OnChoices);
    connect(m_pGrid, &CZVListCtrl::PreviewKey, this, &CMiscParamDlg::OnPreviewKey);
}

void CMiscParamDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColValue + 1)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns {
        { text::TableText(IDS_NAME), 35, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_MISC_VALUE), 25, CZVCellInfo::kAskParent, 0, kDefaultValueLimit },
    };
    // 35 and 25 units make up the 60 of kWidthUnits: a client width of 600 pixels gives 10 a unit,
    // so 350 and 250.
    m_pGrid->LayoutColumns(columns, kWidthUnits);
}

void CMiscParamDlg::OnInitDialog()
{
    m_pGrid->DeleteAllItems();
    CreateColumns();
    m_pGrid->setFocus();
    const auto shown
        = CMiscParamTable::Load(m_config.GetTable(kSectionMisc), m_config.GetTable(kSectionMacro));
    for (int row = 0; row < CMiscParamTable::kRowCount; ++row) {
        m_pGrid->InsertItem(row, text::ToQt(CMiscParamTable::Rows()[size_t(row)].description));
        if (shown[size_t(row)])
            m_pGrid->SetCellText(row, kColValue, text::ToQt(*shown[size_t(row)]));
    }
}

void CMiscParamDlg::OnCellInfo(uint32_t cellCode, CZVCellInfo& info)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    if (CZVListCtrl::ColumnOf(cellCode) != kColValue || row < 0 || row >= CMiscParamTable::kRowCount)
        return;
    const CMiscParamTable::Row& param = CMiscParamTable::Rows()[size_t(row)];
    // A list cell returns early: the limits and character sets below concern typed text only.
    if (param.dropDown) {
        info.type = CZVCellInfo::kDropDown;
        info.style = CZVCellInfo::kDefaultListOnlyStyle;
        return;
    }
    info.type = CZVCellInfo::kEdit;
    info.style = CZVCellInfo::kDefaultEditStyle;
    info.allowed = text::ToQt(param.allowed);
    info.refused = kValueRefused;
    info.limit = param.limit;
    // The 0 only fills the field when the entry has no bound; hasMin and hasMax tell it from a
    // real bound of 0.
    info.hasMin = param.min.has_value();
    info.min = param.min.value_or(0);
    info.hasMax = param.max.has_value();
    info.max = param.max.value_or(0);
}

// The list is cleared first, so a cell outside the value column or the table gets an empty list.
void CMiscParamDlg::OnChoices(uint32_t cellCode, QStringList& choices)
{
    choices.clear();
    const int row = CZVListCtrl::RowOf(cellCode);
    if (CZVListCtrl::ColumnOf(cellCode) != kColValue || row < 0 || row >= CMiscParamTable::kRowCount)
        return;
    for (const char* choice : CMiscParamTable::Rows()[size_t(row)].choices)
        choices.append(text::ToQt(choice));
}

void CMiscParamDlg::OnOK()
{
    // Text still in an open editor must reach its cell before the cells are read.
    m_pGrid->EndEdit();
    std::array<std::string, CMiscParamTable::kRowCount> cells;
    for (int row = 0; row < CMiscParamTable::kRowCount; ++row)
        cells[size_t(row)] = m_pGrid->GetItemBytes(row, kColValue);
    CMiscParamTable::Commit(cells, m_config.GetTable(kSectionMisc));
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}

void CMiscParamDlg::ShowHelp()
{
    // The help is one file: every topic opens it (kHelpTopic is the page it would show).
    CHelpViewer(m_programDir).Show();
}

// Takes only an F1 press that nobody has handled yet; setting consumed tells the grid that the key
// is used up.
void CMiscParamDlg::OnPreviewKey(QKeyEvent* key, bool& consumed)
{
    if (consumed || key->type() != QEvent::KeyPress || key->key() != Qt::Key_F1)
        return;
    ShowHelp();
    consumed = true;
}

void CMiscParamDlg::keyPressEvent(QKeyEvent* event)
{
    // Help asked for over any other control is ignored, but taken all the same.
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    CModalDialog::keyPressEvent(event);
}
