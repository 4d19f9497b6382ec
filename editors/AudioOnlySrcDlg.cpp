/*
 * Edits the audio-only sources, with their attributes, tallies, machine control and relays, in
 * working copies held by m_tables. OnInitDialog loads the copies and shows the sources in the
 * grid; each cell change is then written to its record by OnCellChanged, so records and grid stay
 * in step. OnProperties lends copies of the name-bound records to the properties dialog and takes
 * them back when that is accepted. The configuration and document receive the result through
 * Commit in OnOK, once the level numbers pass the range check.
 */
#include "editors/AudioOnlySrcDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "config/AudioOnlySrcRec.h"
#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/AudioLevelMessageList.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlyPropDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 210;
// Rows after the user's and the three router-input rows are the embedded inputs: fixed.
constexpr int kFirstFixedRow = 13;

// The input groups offered in the group column; the list adds to neither the grid nor the records
// until one is chosen.
const char* const kInputGroups[] = { "PVWE", "PGM", "PST", "PVW", "EXT1", "EXT2", "EXT3", "MP3" };

} // namespace

// The message list takes the grid pointer, so m_pGrid must be initialised before m_pMessages.
CAudioOnlySrcDlg::CAudioOnlySrcDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pProperties(kit::Button(this, QStringLiteral("&Properties"), "propertiesButton"))
    , m_pAudioMonitor(kit::Button(this, QStringLiteral("Audio &Monitor"), "audioMonitorButton"))
    , m_pVerify(kit::Button(this, QStringLiteral("&Verify"), "verifyButton"))
    , m_pGrid(new CZVListCtrl(this))
    , m_pMessages(new CAudioLevelMessageList(m_pGrid, CAudioLevelCheck::kAudioOnlyRules, this))
{
    setWindowTitle(QStringLiteral("Edit Audio Only Sources"));
    m_pGrid->setObjectName(QStringLiteral("sourceGrid"));
    // Wide enough for three pixels a width unit: every column fits, Properties included.
    m_pGrid->setMinimumSize(830, 390);
    m_pMessages->setMinimumHeight(90);

    m_pMessages->LayOut(this, { m_pVerify, m_pProperties, m_pAudioMonitor });

    connect(m_pVerify, &QPushButton::clicked, this, &CAudioOnlySrcDlg::OnVerify);
    connect(m_pProperties, &QPushButton::clicked, this, &CAudioOnlySrcDlg::OnProperties);
    connect(m_pAudioMonitor, &QPushButton::clicked, this, &CAudioOnlySrcDlg::OnAudioMonitor);
    connect(m_pGrid, &CZVListCtrl::CellInfoRequested, this, &CAudioOnlySrcDlg::OnCellInfo);
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CAudioOnlySrcDlg::OnChoices);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CAudioOnlySrcDlg::OnCellChanged);
    connect(m_pGrid, &CZVListCtrl::CurrentCellChanged, this, &CAudioOnlySrcDlg::UpdatePropertiesButton);
}

// Call this before the dialog runs: OnInitDialog uses the connector and level once the grid is
// filled.
void CAudioOnlySrcDlg::SetOpenedFromMonitor(const std::string& connector, int level)
{
    m_pMessages->SetOpenedFromOther(connector, level);
}

void CAudioOnlySrcDlg::OnInitDialog()
{
    // Loading afresh replaces what the working copies held, so a cancelled dialog leaves the
    // configuration as it was.
    m_tables.Load(m_config, m_doc.m_relays);
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    // Each cell is set with notification: the change finds the record's own value.
    for (int i = 0; i < m_tables.m_sources.GetSize(); ++i) {
        const CAudioOnlySrcRec* source = m_tables.Source(i);
        const int row = m_pGrid->InsertItem(i, QString::number(i + 1));
        // The row's record index must be set before the cells below, because each SetCellText
        // there notifies OnCellChanged, which finds the record by this number.
        m_pGrid->SetItemData(row, i);
        m_pGrid->SetCellText(row, kColName, text::ToQt(source->GetName()));
        m_pGrid->SetCellText(row, kColGroup, text::ToQt(source->GetXpnt()));
        for (int k = 0; k < CAudioLevelCheck::kLevelCount; ++k)
            m_pGrid->SetCellText(row, kColFirstLevel + k, text::ToQt(source->GetLevelText(k)));
        // The properties text is looked up by the name in the grid, so the name cell has to be
        // filled first.
        SetPropertiesCell(row);
    }
    // Needs the filled rows, since opening with a connector verifies them straight away.
    m_pMessages->ShowOpenedFromOther(m_pAudioMonitor, m_config.GetTable(kSectionAudioMonitorSrc));
    UpdatePropertiesButton();
}

void CAudioOnlySrcDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    std::vector<CZVColumn> columns = CAudioLevelMessageList::Columns(36, 27, 11);
    columns.push_back({ text::TableText(IDS_PROPERTIES), 24, CZVCellInfo::kReadOnly });
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

void CAudioOnlySrcDlg::OnCellInfo(uint32_t cellCode, CZVCellInfo& info)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    info = CZVCellInfo();
    // Row 12 is the last one that can be edited at all; from row 13 on the cells keep the default
    // info.
    if (row >= kFirstFixedRow)
        return;
    if (column == kColName) {
        if (row >= kUserRows)
            return; // the router inputs keep their names
        CAudioLevelMessageList::NameCell(info);
    } else if (column == kColGroup) {
        info.type = CZVCellInfo::kDropDown;
        info.style = CZVCellInfo::kListOnlyStyle;
    } else if (column >= kColFirstLevel && column <= kColLastLevel) {
        CAudioLevelMessageList::LevelCell(info);
    }
}

void CAudioOnlySrcDlg::OnChoices(uint32_t cellCode, QStringList& choices)
{
    if (CZVListCtrl::ColumnOf(cellCode) != kColGroup)
        return;
    for (const char* group : kInputGroups)
        choices << text::ToQt(group);
}

void CAudioOnlySrcDlg::OnCellChanged(uint32_t cellCode, const QString&)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // The record comes from the row's item data and not from the row number; without a record the
    // change is ignored.
    CAudioOnlySrcRec* source = m_tables.Source(int(m_pGrid->GetItemData(row)));
    if (!source)
        return;
    const std::string text = m_pGrid->GetItemBytes(row, column);
    if (column == kColName) {
        // Renaming goes through m_tables and not just the record, because the properties belonging
        // to a source are looked up by its name.
        m_tables.RenameSource(*source, text);
        // The selected row may have been renamed: its properties are those of the new name.
        UpdatePropertiesButton();
    } else if (column == kColGroup)
        source->m_strXpnt = text;
    else if (column >= kColFirstLevel && column <= kColLastLevel)
        source->SetLevelText(column - kColFirstLevel, text);
}

void CAudioOnlySrcDlg::SetPropertiesCell(int row)
{
    m_pGrid->SetCellText(
        row, kColProperties, text::ToQt(m_tables.PropertiesText(m_pGrid->GetItemBytes(row, kColName))));
}

// Enables Properties for a named source in one of the user's rows and remembers its name. With no
// selection, an empty name or a row from kUserRows on, the button is disabled.
void CAudioOnlySrcDlg::UpdatePropertiesButton()
{
    const QList<int> selected = m_pGrid->GetSelectedRows();
    const int row = selected.isEmpty() ? -1 : selected.first();
    const std::string name
        = row >= 0 && row < kUserRows ? m_pGrid->GetItemBytes(row, kColName) : std::string();
    // An empty name does not overwrite the last one, so m_strSelectedName may be out of date while
    // the button is disabled; OnProperties must test the button before using it.
    if (!name.empty())
        m_strSelectedName = name;
    m_pProperties->setEnabled(!name.empty());
}

void CAudioOnlySrcDlg::OnVerify()
{
    // Compares with the monitor sources as they are stored now, including those a monitor editor
    // opened from here has just saved.
    m_pMessages->Verify(m_config.GetTable(kSectionAudioMonitorSrc));
}

void CAudioOnlySrcDlg::OnProperties()
{
    // A name still being typed (Alt+P presses the button without taking the focus) is the row's
    // before the properties copy the records that bear it.
    m_pGrid->EndEdit();
    // Ending the edit can rename the selected row and so update the button. If its name was just
    // erased, the button is now disabled and there is no source to show.
    if (!m_pProperties->isEnabled())
        return;
    CAudioOnlyPropDlg properties(this);
    // The rows are limited both by kNamedRows and by what the grid holds, so a short table is not
    // read past its end. Empty names are passed on too.
    for (int row = 0; row < std::min(m_pGrid->GetItemCount(), int(kNamedRows)); ++row)
        properties.m_sourceNames.push_back(m_pGrid->GetItemBytes(row, kColName));
    properties.m_strSourceName = m_strSelectedName;
    // The dialog works on copies of the working copies, so its Cancel drops its changes without
    // touching edits made here earlier.
    properties.m_props.m_attrs.Assign(m_tables.m_attrs);
    properties.m_props.m_tallies.Assign(m_tables.m_tallies);
    properties.m_props.m_machCtrl.Assign(m_tables.m_machCtrl);
    // Relays travel with the records that claim them, on the way in and on the way back; otherwise
    // claims and records would drift apart.
    properties.m_props.m_relays.Copy(m_tables.m_relays);
    if (properties.exec() != QDialog::Accepted)
        return;
    m_tables.m_attrs.Assign(properties.m_props.m_attrs);
    m_tables.m_tallies.Assign(properties.m_props.m_tallies);
    m_tables.m_machCtrl.Assign(properties.m_props.m_machCtrl);
    m_tables.m_relays.Copy(properties.m_props.m_relays);
    // The user may have gone through several sources in the dialog, so the text is renewed for
    // each row and not just the selected one.
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row)
        SetPropertiesCell(row);
}

void CAudioOnlySrcDlg::OnAudioMonitor()
{
    const CAudioLevelCheck& check = m_pMessages->Check();
    // The monitor editor stores into the configuration on its own OK, whatever happens to this
    // dialog later.
    CAudioMonitorSrcDlg monitor(m_config, m_doc, this);
    monitor.SetOpenedFromAudioOnly(check.m_strConnector, check.m_nLevel);
    monitor.exec();
}

void CAudioOnlySrcDlg::OnOK()
{
    m_pGrid->EndEdit();
    // A failed check keeps the dialog open before Commit, so no part of the edits reaches the
    // configuration. EndEdit comes first to include the cell still being typed.
    if (!m_pMessages->CheckRange())
        return;
    m_tables.Commit(m_config, m_doc);
    CModalDialog::OnOK();
}
