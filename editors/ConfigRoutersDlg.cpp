/*
 * Edits one router record in a one-row grid whose device and port cells are run by
 * CSerialSettingsRow. OnInitDialog shows the first record of the router table, and OnOK stores the
 * row and replaces the whole table with it. Port claims live in the document's serial port table,
 * apart from the router records, so OnOK also has to release the claims of the records it drops.
 */
#include "editors/ConfigRoutersDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/RouterSerialConfigRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/SerialSettingsRow.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/PortClaims.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

CSerialDeviceRules RouterRules()
{
    const std::string rqls = strings::Get(IDS_ROUTER_VLM_RQLS);
    const std::string kpx4c = strings::Get(IDS_ROUTER_VLM_KPX4C);
    CSerialDeviceRules rules;
    rules.serialTypes = { rqls, kpx4c };
    rules.releasingTypes = { rqls };
    rules.owningTypes = { kpx4c };
    return rules;
}

} // namespace

// m_pGrid is declared before m_pRow and so is initialised first, which the row helper needs
// because it receives the grid.
CConfigRoutersDlg::CConfigRoutersDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
    , m_pRow(new CSerialSettingsRow(m_pGrid, doc.m_serialPorts, RouterRules(), {}, this))
{
    setWindowTitle(QStringLiteral("Configure Routers"));
    m_pGrid->setObjectName(QStringLiteral("routerGrid"));
    m_pGrid->setMinimumWidth(660);
    m_pGrid->setFixedHeight(90);
    m_pGrid->SetSingleSelection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
}

CConfigRoutersDlg::~CConfigRoutersDlg() = default;

void CConfigRoutersDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns = CSerialDeviceGrid::Columns();
    m_pGrid->LayoutColumns(columns, TotalUnits(columns));
}

void CConfigRoutersDlg::OnInitDialog()
{
    m_pGrid->DeleteAllItems();
    CreateColumns();
    m_pGrid->setFocus();
    // The row is added even when the table has no record, so OnOK can count on row 0.
    const int row = m_pRow->AppendRow(QString::number(1));
    const auto* record = m_config.GetTable(kSectionRouterSerialConfig).GetAtAs<CRouterSerialConfigRec>(0);
    if (!record)
        return;
    m_pRow->ShowDevice(row, record->GetName());
    m_pRow->ShowPort(row, record->GetPortIndex());
}

void CConfigRoutersDlg::ReleaseDroppedClaims(int keptPort)
{
    // Lists the claim of each record, the first included, and passes keptPort as the exception.
    // With records on ports 0 and 2 and keptPort 0, the claim on port 2 is the one to release.
    const CSystemConfigTable& table = m_config.GetTable(kSectionRouterSerialConfig);
    std::vector<CPortClaim> dropped;
    for (int i = 0; i < table.GetSize(); ++i) {
        const auto* record = table.GetAtAs<CRouterSerialConfigRec>(i);
        dropped.push_back({ record->GetName(), record->GetPortIndex() });
    }
    ReleaseDroppedPortClaims(m_doc.m_serialPorts, dropped, { keptPort });
}

void CConfigRoutersDlg::OnOK()
{
    m_pGrid->EndEdit();
    // StoreRow comes first because the port it returns decides which claim is kept.
    const int port = m_pRow->StoreRow(0);
    // This must run before RemoveAll, since it reads the old records from the table.
    ReleaseDroppedClaims(port);
    CSystemConfigTable& table = m_config.GetTable(kSectionRouterSerialConfig);
    table.RemoveAll();
    table.Add(CRouterSerialConfigRec(m_pRow->DeviceText(0), port));
    CModalDialog::OnOK();
}
