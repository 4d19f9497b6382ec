/*
 * Edits the monitor source table in a grid and checks its level numbers against the audio-only
 * sources. OnInitDialog copies the table's texts into the grid; afterwards the grid is the working
 * state, and OnOK rebuilds the table from it once the range check passes. The message list works
 * on the same grid and keeps the result of the last check, whose connector and level are handed to
 * the audio-only editor when that is opened from here. SetOpenedFromAudioOnly must be called
 * before the dialog runs, since OnInitDialog acts on it.
 */
#include "editors/AudioMonitorSrcDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "config/AsciiText.h"
#include "config/AudioMonitorSrcRec.h"
#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/AudioLevelMessageList.h"
#include "editors/AudioMonitorModeDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 210;

} // namespace

// The message list is given the grid pointer, so m_pGrid has to stay declared before m_pMessages:
// members are initialised in the order of declaration, not in the order of this list.
CAudioMonitorSrcDlg::CAudioMonitorSrcDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pAudioOnly(kit::Button(this, QStringLiteral("Audio &Only"), "audioOnlyButton"))
    , m_pAudioMonitorMode(kit::Button(this, QStringLiteral("Audio Monitor &Mode"), "audioMonitorModeButton"))
    , m_pVerify(kit::Button(this, QStringLiteral("&Verify"), "verifyButton"))
    , m_pGrid(new CZVListCtrl(this))
    , m_pMessages(new CAudioLevelMessageList(m_pGrid, CAudioLevelCheck::kMonitorRules, this))
{
    setWindowTitle(QStringLiteral("Edit Audio Monitor Sources"));
    m_pGrid->setObjectName(QStringLiteral("sourceGrid"));
    // Wide enough for four pixels a width unit: every column fits, the Input Group heading too.
    m_pGrid->setMinimumSize(1012, 320);
    m_pMessages->setMinimumHeight(90);

    m_pMessages->LayOut(this, { m_pVerify, m_pAudioOnly, m_pAudioMonitorMode });

    connect(m_pVerify, &QPushButton::clicked, this, &CAudioMonitorSrcDlg::OnVerify);
    connect(m_pAudioOnly, &QPushButton::clicked, this, &CAudioMonitorSrcDlg::OnAudioOnly);
    connect(m_pAudioMonitorMode, &QPushButton::clicked, this, &CAudioMonitorSrcDlg::OnAudioMonitorMode);
    connect(m_pGrid, &CZVListCtrl::CellInfoRequested, this, &CAudioMonitorSrcDlg::OnCellInfo);
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CAudioMonitorSrcDlg::OnChoices);
}

void CAudioMonitorSrcDlg::SetOpenedFromAudioOnly(const std::string& connector, int level)
{
    m_pMessages->SetOpenedFromOther(connector, level);
}

void CAudioMonitorSrcDlg::OnInitDialog()
{
    // m_sources serves to fill the grid; later edits do not reach it, and OnOK does not read it.
    m_sources.Assign(m_config.GetTable(kSectionAudioMonitorSrc));
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    for (int i = 0; i < m_sources.GetSize(); ++i) {
        const auto* source = m_sources.GetAtAs<CAudioMonitorSrcRec>(i);
        const int row = m_pGrid->InsertItem(i, QString::number(i + 1));
        m_pGrid->SetCellText(row, kColName, text::ToQt(source->GetName()));
        m_pGrid->SetCellText(row, kColGroup, text::ToQt(source->GetXpnt()));
        for (int k = 0; k < CAudioLevelCheck::kLevelCount; ++k)
            m_pGrid->SetCellText(row, kColFirstLevel + k, text::ToQt(source->GetLevelText(k)));
    }
    // This comes after the rows are filled, because a dialog opened with a connector is verified
    // at once and the check needs the grid's contents.
    m_pMessages->ShowOpenedFromOther(m_pAudioOnly, m_config.GetTable(kSectionAudioOnlySrc));
}

void CAudioMonitorSrcDlg::CreateColumns()
{
    // The columns survive DeleteAllItems, so they are laid out on the first run alone.
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns = CAudioLevelMessageList::Columns(32, 19, 12);
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

void CAudioMonitorSrcDlg::OnCellInfo(uint32_t cellCode, CZVCellInfo& info)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // Starting from a default CZVCellInfo means that a cell which matches no case below, such as
    // the number column, stays fixed.
    info = CZVCellInfo();
    // Rows count from zero: row 2, numbered 3 in the grid, is the last fixed one and row 3 the
    // first that can be edited.
    if (row < kFixedRows)
        return; // the program, preset and preview inputs
    if (column == kColName) {
        CAudioLevelMessageList::NameCell(info);
    } else if (column == kColGroup) {
        info.type = CZVCellInfo::kDropDown;
        info.style = CZVCellInfo::kListOnlyStyle;
        info.limit = 4;
    } else if (column >= kColFirstLevel && column <= kColLastLevel) {
        CAudioLevelMessageList::LevelCell(info);
    }
}

void CAudioMonitorSrcDlg::OnChoices(uint32_t cellCode, QStringList& choices)
{
    // The group column is the one drop-down column here, and its choices are the same for each
    // row.
    if (CZVListCtrl::ColumnOf(cellCode) != kColGroup)
        return;
    for (const char* connector : CAudioLevelCheck::kConnectors)
        choices << text::ToQt(connector);
}

void CAudioMonitorSrcDlg::OnVerify()
{
    // The other side is read from the configuration at each call, so sources stored by an
    // audio-only editor opened from here are taken into account by the next Verify.
    m_pMessages->Verify(m_config.GetTable(kSectionAudioOnlySrc));
}

void CAudioMonitorSrcDlg::OnAudioOnly()
{
    const CAudioLevelCheck& check = m_pMessages->Check();
    // The editor gets the configuration and document themselves, not copies: what its OK stores
    // stays stored even if this dialog is cancelled afterwards.
    CAudioOnlySrcDlg audioOnly(m_config, m_doc, this);
    audioOnly.SetOpenedFromMonitor(check.m_strConnector, check.m_nLevel);
    audioOnly.exec();
}

void CAudioMonitorSrcDlg::OnAudioMonitorMode()
{
    // The mode dialog also stores into the configuration on its own OK, independently of how this
    // dialog ends.
    CAudioMonitorModeDlg modes(m_config, m_doc, this);
    modes.exec();
}

void CAudioMonitorSrcDlg::OnOK()
{
    m_pGrid->EndEdit();
    // The range check follows EndEdit so that it sees the level just typed. When it fails the
    // dialog stays open and the table is still untouched, as RemoveAll comes later.
    if (!m_pMessages->CheckRange())
        return;
    CSystemConfigTable& table = m_config.GetTable(kSectionAudioMonitorSrc);
    // The table is rebuilt in grid order, so the row position decides a source's place and the
    // three fixed inputs remain first.
    table.RemoveAll();
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row) {
        CAudioMonitorSrcRec source;
        source.SetName(m_pGrid->GetItemBytes(row, kColName));
        source.m_strXpnt = m_pGrid->GetItemBytes(row, kColGroup);
        for (int k = 0; k < CAudioLevelCheck::kLevelCount; ++k) {
            const std::string level = m_pGrid->GetItemBytes(row, kColFirstLevel + k);
            // An empty cell is stored as -1 to keep it apart from a typed 0, which is a number of
            // its own.
            source.m_nLevels[size_t(k)] = level.empty() ? -1 : ascii::AtoI(level);
        }
        table.Add(source);
    }
    m_doc.SetModifiedFlag();
    CModalDialog::OnOK();
}
