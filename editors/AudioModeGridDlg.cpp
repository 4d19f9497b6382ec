/*
 * Shows an audio mode table as a grid and writes it back on OK. OnInitDialog lets CreateColumns
 * lay out the columns, then fills the rows from the table section named by the rules. OnOK reads
 * the rows back and hands them to audiomodes::Store. Until then the edits live in the grid alone,
 * so Cancel has nothing to undo.
 */
#include "editors/AudioModeGridDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 175;

} // namespace

CAudioModeGridDlg::CAudioModeGridDlg(
    const Rules& rules, CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_rules(rules)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(text::ToQt(rules.title));
    m_pGrid->setObjectName(QStringLiteral("modeGrid"));
    // Wide enough for three pixels a width unit: every column fits.
    m_pGrid->setMinimumSize(554, 4 * CZVListCtrl::kDefaultRowHeight + 60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
}

void CAudioModeGridDlg::OnInitDialog()
{
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    const std::vector<audiomodes::Row> rows = audiomodes::Show(m_config.GetTable(m_rules.section));
    for (int i = 0; i < int(rows.size()); ++i) {
        const int row = m_pGrid->InsertItem(i, QString::number(i + 1));
        m_pGrid->SetCellText(row, kColName, text::ToQt(rows[size_t(i)].name), false);
        for (int k = 0; k < audiomodes::kShownLevels; ++k)
            m_pGrid->SetCellText(
                row, kColFirstLevel + k, text::ToQt(rows[size_t(i)].levels[size_t(k)]), false);
    }
}

void CAudioModeGridDlg::CreateColumns()
{
    // A repeated OnInitDialog finds the columns in place and just refills the rows.
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    std::vector<CZVColumn> columns {
        { {}, 9, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_NAME), 38, CZVCellInfo::kReadOnly },
    };
    // Headings count from one, indexes from zero: k = 7 gives L8 in column 9, the last of the ten.
    for (int k = 0; k < audiomodes::kShownLevels; ++k)
        columns.push_back({ QStringLiteral("L%1").arg(k + 1), 17, CZVCellInfo::kEdit,
            CZVCellInfo::kDefaultEditStyle, 1, QStringLiteral("01234567") });
    // The widths sum to 9 + 38 + 8 * 17 = 183 units; at three pixels each that is 549, within the
    // minimum width of 554.
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

void CAudioModeGridDlg::OnOK()
{
    // Text still being typed must reach the grid first, or the loop below would miss it.
    m_pGrid->EndEdit();
    std::vector<audiomodes::Row> rows;
    for (int r = 0; r < m_pGrid->GetItemCount(); ++r) {
        audiomodes::Row row;
        row.name = m_pGrid->GetItemBytes(r, kColName);
        for (int k = 0; k < audiomodes::kShownLevels; ++k)
            row.levels[size_t(k)] = m_pGrid->GetItemBytes(r, kColFirstLevel + k);
        rows.push_back(row);
    }
    // Store comes before the test of the rule, so the values are written either way; with
    // markOnlyChanges false the document is marked even when nothing changed.
    const bool changed = audiomodes::Store(m_config.GetTable(m_rules.section), rows, m_rules.off);
    if (changed || !m_rules.markOnlyChanges)
        m_doc.SetModifiedFlag();
    CModalDialog::OnOK();
}
