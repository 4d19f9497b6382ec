/*
 * Edits the router source macro table as a grid of CSrcMacroRows::kRowCount rows. OnInitDialog
 * reads the source and macro choices from the configuration, then turns each record into cell
 * texts; OnChoices supplies the lists for the cells, and OnOK hands the texts to
 * CSrcMacroRows::Rebuild. Beside the grid, m_readMacroNumbers keeps one entry per row with the
 * macro number the record came with. That entry is emptied once the row's Macro cell changes, so
 * Rebuild gets a number only for a macro left as read.
 */
#include "editors/SrcMacroDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/RouterSrcMacroRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/SrcMacroRows.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 150;

} // namespace

CSrcMacroDlg::CSrcMacroDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("Router Source Macro Definitions"));
    m_pGrid->setObjectName(QStringLiteral("sourceMacroGrid"));
    m_pGrid->SetSingleSelection(true);
    m_pGrid->setMinimumSize(720, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CSrcMacroDlg::OnChoices);
    // The size test matters while OnInitDialog fills the grid: a row's entry is added only after
    // its cells, so a change reported during filling finds no entry to empty.
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, [this](uint32_t cellCode, const QString&) {
        const size_t row = size_t(CZVListCtrl::RowOf(cellCode));
        if (CZVListCtrl::ColumnOf(cellCode) == kColMacro && row < m_readMacroNumbers.size())
            m_readMacroNumbers[row].reset();
    });
}

// The columns are laid out once; a later opening finds all six and keeps them. Their order has to
// match the Column enum, by which cells are read and written. A width of 15 units is 15/150, a
// tenth of the grid's client width.
void CSrcMacroDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColMacro + 1)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns {
        { {}, 6, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_SRC_MACRO_SOURCE), 18, CZVCellInfo::kDropDown,
            CZVCellInfo::kDefaultSortedListOnlyStyle, 8 },
        { text::TableText(IDS_SRC_MACRO_BUS), 15, CZVCellInfo::kDropDown,
            CZVCellInfo::kDefaultSortedListOnlyStyle, 4 },
        { text::TableText(IDS_SRC_MACRO_ACTION), 15, CZVCellInfo::kDropDown,
            CZVCellInfo::kDefaultSortedListOnlyStyle, 4 },
        { text::TableText(IDS_SRC_MACRO_STATE), 15, CZVCellInfo::kDropDown,
            CZVCellInfo::kDefaultSortedListOnlyStyle, 4 },
        { text::TableText(IDS_SRC_MACRO_MACRO), 89, CZVCellInfo::kDropDown,
            CZVCellInfo::kDefaultSortedListOnlyStyle, 80 },
    };
    m_pGrid->LayoutColumns(columns, kWidthUnits);
}

void CSrcMacroDlg::OnInitDialog()
{
    // Both lists are read before the rows, because FromRecord needs m_macroChoices to work out a
    // row's macro text.
    m_sourceChoices = CSrcMacroRows::SourceChoices(m_config.GetTable(kSectionRouterSrc));
    m_macroChoices = CSrcMacroRows::MacroChoices(m_config.GetTable(kSectionMacro));
    m_pGrid->DeleteAllItems();
    CreateColumns();
    m_pGrid->setFocus();
    const CSystemConfigTable& table = m_config.GetTable(kSectionRouterSrcMacro);
    // Entries are only appended below, so one left from an earlier opening would put every number
    // on the wrong row.
    m_readMacroNumbers.clear();
    for (int i = 0; i < CSrcMacroRows::kRowCount; ++i) {
        const int row = m_pGrid->InsertItem(i, QString::number(i + 1));
        const auto* record = i < table.GetSize() ? table.GetAtAs<CRouterSrcMacroRec>(i) : nullptr;
        if (!record) {
            // A row without a record stays blank but still takes an entry, which keeps the index
            // in m_readMacroNumbers equal to the row number.
            m_readMacroNumbers.emplace_back();
            continue;
        }
        const CSrcMacroRow shown = CSrcMacroRows::FromRecord(*record, m_macroChoices);
        m_pGrid->SetCellText(row, kColSource, text::ToQt(shown.source));
        m_pGrid->SetCellText(row, kColBus, text::ToQt(shown.bus));
        m_pGrid->SetCellText(row, kColAction, text::ToQt(shown.action));
        m_pGrid->SetCellText(row, kColState, text::ToQt(shown.state));
        m_pGrid->SetCellText(row, kColMacro, text::ToQt(shown.macro));
        // Taken after the row's cells are filled, so that their filling changes nothing.
        m_readMacroNumbers.push_back(shown.readMacroNumber);
    }
}

void CSrcMacroDlg::OnChoices(uint32_t cellCode, QStringList& choices)
{
    choices.clear();
    switch (CZVListCtrl::ColumnOf(cellCode)) {
    case kColSource:
        choices.append(text::ToQt(m_sourceChoices));
        break;
    case kColBus:
        // The empty first choice lets the user blank the cell again; the same holds for the action
        // and state list.
        choices = QStringList { {}, QStringLiteral("PGM"), QStringLiteral("PST"), QStringLiteral("PVW") };
        break;
    case kColAction:
    case kColState:
        choices = QStringList { {}, QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("BOTH") };
        break;
    case kColMacro:
        choices.append(text::ToQt(m_macroChoices));
        break;
    default:
        break;
    }
}

void CSrcMacroDlg::OnOK()
{
    // Ends any edit still open before the cells are read, so that texts and macro numbers are
    // gathered from a grid at rest.
    m_pGrid->EndEdit();
    std::vector<CSrcMacroRow> rows;
    // Blank rows are passed on too; choosing which rows become records is left to Rebuild.
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row)
        rows.push_back({ m_pGrid->GetItemBytes(row, kColSource), m_pGrid->GetItemBytes(row, kColBus),
            m_pGrid->GetItemBytes(row, kColAction), m_pGrid->GetItemBytes(row, kColState),
            m_pGrid->GetItemBytes(row, kColMacro),
            size_t(row) < m_readMacroNumbers.size() ? m_readMacroNumbers[size_t(row)] : std::nullopt });
    // This is the first write to the configuration, which is why Cancel has nothing to undo. The
    // document is marked modified even if no cell was changed.
    CSrcMacroRows::Rebuild(rows, m_config.GetTable(kSectionRouterSrcMacro));
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}
