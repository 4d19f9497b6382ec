/*
 * Shows the key marry rows in a grid and copies them back on OK. m_rows holds the working rows
 * between Load and Commit, while the grid holds what the user edits; the two meet only when the
 * dialog opens and in OnOK. The source names are gathered once on opening and serve both drop-down
 * columns.
 */
#include "editors/KeyMarryDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/ButtonAssignRows.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Sets the grid's height only; the number of rows is CKeyMarryRows::kRows.
constexpr int kVisibleRows = 12;

} // namespace

CKeyMarryDlg::CKeyMarryDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("Key Marry Definitions"));
    m_pGrid->setObjectName(QStringLiteral("keyMarryGrid"));
    m_pGrid->SetSingleSelection(true);
    m_pGrid->setMinimumWidth(340);
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CKeyMarryDlg::OnChoicesRequested);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
}

// Needs to run before any source cell is set, and does nothing once the columns exist. The widths
// 12, 45 and 45 add up to 102 units, so each source column gets 45/102, about 44 percent of the
// width.
void CKeyMarryDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns {
        { {}, 12, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_KEY_VIDEO), 45, CZVCellInfo::kDropDown, CZVCellInfo::kSortedListOnlyStyle },
        { text::TableText(IDS_KEY_SIGNAL), 45, CZVCellInfo::kDropDown, CZVCellInfo::kSortedListOnlyStyle },
    };
    m_pGrid->LayoutColumns(columns, TotalUnits(columns)); // the columns span the grid
    // The heading's height is known once it has its titles.
    m_pGrid->setFixedHeight(m_pGrid->HeightForRows(kVisibleRows));
}

void CKeyMarryDlg::OnInitDialog()
{
    m_sourceChoices = CButtonAssignRows::SourceChoices(m_config);
    m_rows.Load(m_config);
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    // Tells rows backed by a record from spare ones. With 3 records, rows 0 to 2 get their sources
    // and the rest show only their number; records beyond kRows get no grid row.
    const int recordCount = m_config.GetTable(kSectionKeyMarrySrc).GetSize();
    for (int r = 0; r < CKeyMarryRows::kRows; ++r) {
        m_pGrid->InsertItem(r, QString::number(r + 1));
        if (r >= recordCount)
            continue;
        m_pGrid->SetCellText(r, kColKeyVideo, text::ToQt(m_rows.m_rows[size_t(r)].keyVideo));
        m_pGrid->SetCellText(r, kColKeySignal, text::ToQt(m_rows.m_rows[size_t(r)].keySignal));
    }
}

void CKeyMarryDlg::OnChoicesRequested(uint32_t cellCode, QStringList& choices)
{
    // Cleared first, so the number column ends up with no choices at all.
    choices.clear();
    const int column = CZVListCtrl::ColumnOf(cellCode);
    if (column != kColKeyVideo && column != kColKeySignal)
        return;
    choices.append(text::ToQt(m_sourceChoices));
}

void CKeyMarryDlg::OnOK()
{
    // Ends an open edit first, so that the loop reads the finished text. Blank and half-filled
    // rows are copied as well, and Commit sorts them out.
    m_pGrid->EndEdit();
    for (int r = 0; r < CKeyMarryRows::kRows; ++r) {
        m_rows.m_rows[size_t(r)].keyVideo = m_pGrid->GetItemBytes(r, kColKeyVideo);
        m_rows.m_rows[size_t(r)].keySignal = m_pGrid->GetItemBytes(r, kColKeySignal);
    }
    m_rows.Commit(m_config, m_doc);
    CModalDialog::OnOK();
}
