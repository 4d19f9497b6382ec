/*
 * Edits the tally relays of the audio modes in a grid while keeping relay claims up to date in a
 * private copy of the document's relay table. OnInitDialog copies that table, fills the grid from
 * the device tally records and notes in m_held which relay each cell holds. From then on each
 * changed relay cell goes through OnCellChanged, which swaps the claim, and OnChoices offers what
 * the copy still has free. OnOK writes the records and the relay copy back together, so that
 * claims and records agree.
 */
#include "editors/AudioModeTalliesDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "config/FieldText.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 175;

} // namespace

CAudioModeTalliesDlg::CAudioModeTalliesDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
{
    // -1 means no relay held; zero-filled entries would read as relay 0.
    for (auto& held : m_held)
        held.fill(-1);
    setWindowTitle(QStringLiteral("Audio Mode Tallies"));
    m_pGrid->setObjectName(QStringLiteral("tallyGrid"));
    // Wide enough for three pixels a width unit: every column fits.
    m_pGrid->setMinimumSize(650, 4 * CZVListCtrl::kDefaultRowHeight + 60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
    // The grid asks for a cell's choices when it needs them, so the relay lists reflect the claims
    // of that moment and not those at opening.
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CAudioModeTalliesDlg::OnChoices);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CAudioModeTalliesDlg::OnCellChanged);
}

void CAudioModeTalliesDlg::OnInitDialog()
{
    // The copy must be in place before a cell can be edited, since the choices and the claims both
    // work on it.
    m_relays.Copy(m_doc.m_relays);
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    const CSystemConfigTable& tallies = m_config.GetTable(kSectionDeviceTally);
    for (int r = 0; r < audiomodetallies::kModeCount; ++r) {
        const std::string mode = audiomodetallies::kModes[size_t(r)];
        m_pGrid->InsertItem(r, QString::number(r + 1));
        m_pGrid->SetCellText(r, kColName, text::ToQt(mode), false);
        const audiomodetallies::Row tally = audiomodetallies::Load(tallies, mode);
        // Set without notification: the record already holds these relays claimed.
        m_pGrid->SetCellText(r, kColPgmRelay, text::ToQt(tally.pgmRelay), false);
        m_pGrid->SetCellText(r, kColPgmType, text::ToQt(tally.pgmType), false);
        m_pGrid->SetCellText(r, kColPstRelay, text::ToQt(tally.pstRelay), false);
        m_pGrid->SetCellText(r, kColPstType, text::ToQt(tally.pstType), false);
        // m_held must match the loaded texts, because OnCellChanged frees the relay noted here. A
        // cell showing relay 12 is noted as 12, one without a number as -1.
        m_held[size_t(r)]
            = { fieldtext::LeadingNumber(tally.pgmRelay, -1), fieldtext::LeadingNumber(tally.pstRelay, -1) };
    }
}

void CAudioModeTalliesDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns {
        { {}, 9, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_NAME), 38, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_PROGRAM_RELAY), 42, CZVCellInfo::kDropDown },
        { text::TableText(IDS_PROGRAM_TYPE), 42, CZVCellInfo::kDropDown },
        { text::TableText(IDS_PRESET_RELAY), 42, CZVCellInfo::kDropDown },
        { text::TableText(IDS_PRESET_TYPE), 42, CZVCellInfo::kDropDown },
    };
    // The widths sum to 9 + 38 + 4 * 42 = 215 units; at three pixels each that is 645, within the
    // minimum width of 650.
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

void CAudioModeTalliesDlg::OnChoices(uint32_t cellCode, QStringList& choices)
{
    switch (CZVListCtrl::ColumnOf(cellCode)) {
    case kColPgmRelay:
    case kColPstRelay:
        // A relay claimed by one cell is no longer free for the others, so two cells are not
        // offered the same one.
        choices << CRelayChoiceCombo::FreeChoices(&m_relays, CRelayChoiceCombo::kRelay);
        break;
    case kColPgmType:
    case kColPstType:
        choices << text::TableText(IDS_LATCH) << text::TableText(IDS_PULSE);
        break;
    default:
        break;
    }
}

void CAudioModeTalliesDlg::OnCellChanged(uint32_t cellCode, const QString&)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // Type columns claim nothing, and the row is checked because it indexes m_held.
    if (row < 0 || row >= audiomodetallies::kModeCount || (column != kColPgmRelay && column != kColPstRelay))
        return;
    int& held = m_held[size_t(row)][column == kColPgmRelay ? 0 : 1];
    // The old claim is given up and the new one taken in one call, whose result becomes the held
    // relay. Changing a cell from 12 to 15 frees 12, claims 15 and leaves 15 in m_held for the
    // next change.
    held = CRelayChoiceCombo::Exchange(
        &m_relays, CRelayChoiceCombo::kRelay, held, m_pGrid->GetItemText(row, column));
}

void CAudioModeTalliesDlg::OnOK()
{
    // Ending the edit can still change a relay cell and so its claim; it has to happen before the
    // records and m_relays are stored.
    m_pGrid->EndEdit();
    CSystemConfigTable& tallies = m_config.GetTable(kSectionDeviceTally);
    for (int r = 0; r < m_pGrid->GetItemCount(); ++r) {
        audiomodetallies::Row row;
        row.pgmRelay = m_pGrid->GetItemBytes(r, kColPgmRelay);
        row.pgmType = m_pGrid->GetItemBytes(r, kColPgmType);
        row.pstRelay = m_pGrid->GetItemBytes(r, kColPstRelay);
        row.pstType = m_pGrid->GetItemBytes(r, kColPstType);
        // The record is found by the mode name, taken from the read-only name column that
        // OnInitDialog filled from kModes.
        audiomodetallies::Store(tallies, m_pGrid->GetItemBytes(r, kColName), row);
    }
    m_doc.m_relays.Copy(m_relays);
    m_doc.SetModifiedFlag();
    CModalDialog::OnOK();
}
