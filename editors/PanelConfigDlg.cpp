#include "editors/PanelConfigDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/ConfigSection.h"
#include "config/ControlPanelTypeRec.h"
#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/SerialSettingsRow.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/PortClaims.h"
#include "platform/DialogKit.h"
#include "res/StringTable.h"

namespace {

CSerialDeviceRules PanelRules()
{
    const std::string standard = strings::Get(IDS_PANEL_QT7731);
    const std::string none = strings::Get(IDS_PANEL_NONE);
    CSerialDeviceRules rules;
    for (int id : { IDS_PANEL_ZQTR, IDS_PANEL_DLN, IDS_PANEL_DLN_AUTO, IDS_PANEL_RWK_AUTO,
             IDS_PANEL_RWK_AUTO_REV2, IDS_PANEL_RWK_AUTO_EXTEND })
        rules.serialTypes.push_back(strings::Get(id));
    rules.fixedTypes = { standard, none };
    // The standard panel and no panel need no serial port: they give up the row's port.
    rules.releasingTypes = { standard, none };
    rules.portlessTypes = { standard, none };
    rules.choicelessTypes = { standard };
    return rules;
}

} // namespace

CPanelConfigDlg::CPanelConfigDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
    , m_pRow(new CSerialSettingsRow(m_pGrid, doc.m_serialPorts, PanelRules(), {}, this))
{
    setWindowTitle(QStringLiteral("Panel Configuration"));
    m_pGrid->setObjectName(QStringLiteral("panelGrid"));
    // Whole pixels per unit, so the columns fill the grid's width exactly.
    m_pGrid->setFixedWidth(TotalUnits(CSerialDeviceGrid::Columns()) * 8 + 2 * m_pGrid->frameWidth() + 4);
    m_pGrid->SetSingleSelection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
}

void CPanelConfigDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns = CSerialDeviceGrid::Columns();
    m_pGrid->LayoutColumns(columns, TotalUnits(columns));
    // The heading's height is known once it has its titles.
    m_pGrid->setFixedHeight(m_pGrid->HeightForRows(kRows));
}

void CPanelConfigDlg::OnInitDialog()
{
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    const CSystemConfigTable& table = m_config.GetTable(kSectionControlPanelType);
    const std::string standard = strings::Get(IDS_PANEL_QT7731);
    for (int r = 0; r < kRows; ++r) {
        const int row = m_pRow->AppendRow(QString::number(r + 1));
        const auto* record = table.GetAtAs<CControlPanelTypeRec>(r);
        if (!record)
            continue;
        m_pRow->ShowDevice(row, record->GetName());
        if (record->GetName() != standard)
            m_pRow->ShowPort(row, record->GetPortIndex());
    }
}

void CPanelConfigDlg::OnOK()
{
    m_pGrid->EndEdit();
    std::vector<CControlPanelTypeRec> records;
    std::vector<int> keptPorts;
    for (int r = 0; r < kRows; ++r) {
        const int port = m_pRow->StoreRow(r);
        records.emplace_back(m_pRow->DeviceText(r), port);
        keptPorts.push_back(port);
    }
    // The ports of records that are gone (beyond the eighth row) or whose row shows no port
    // (a standard panel read with one) would stay claimed by nobody.
    CSystemConfigTable& table = m_config.GetTable(kSectionControlPanelType);
    std::vector<CPortClaim> old;
    for (int i = 0; i < table.GetSize(); ++i) {
        const auto* record = table.GetAtAs<CControlPanelTypeRec>(i);
        old.push_back({ record->GetName(), record->GetPortIndex() });
    }
    ReleaseDroppedPortClaims(m_doc.m_serialPorts, old, keptPorts);
    table.RemoveAll();
    for (const CControlPanelTypeRec& record : records)
        table.Add(record);
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}
