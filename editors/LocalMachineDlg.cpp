#include "editors/LocalMachineDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/SerialSettingsRow.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/LocalMachineDevice.h"
#include "platform/DialogKit.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 90;

CSerialDeviceRules LocalDevices()
{
    CSerialDeviceRules rules;
    rules.serialTypes = { "PINDRO 1", "FLAREQ 1" };
    return rules;
}

} // namespace

CLocalMachineDlg::CLocalMachineDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
    , m_pRow(new CSerialSettingsRow(m_pGrid, m_ports, LocalDevices(), {}, this))
{
    setWindowTitle(QStringLiteral("Local Machine"));
    m_pGrid->setObjectName(QStringLiteral("deviceGrid"));
    m_pGrid->setMinimumWidth(760);
    m_pGrid->SetSingleSelection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
}

void CLocalMachineDlg::OnInitDialog()
{
    m_ports = m_doc.m_serialPorts;
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    if (m_pGrid->GetColumnCount() != kColumnCount) {
        layout()->activate(); // the grid's width decides the column widths
        const std::vector<CZVColumn> columns
            = CSerialSettingsRow::ColumnTable({ 3, 22, 8, 10, 11, 11, 10, 9, 10 }, true);
        m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
        // Tall enough for the headings and the one row.
        m_pGrid->setFixedHeight(m_pGrid->HeightForRows(1));
        adjustSize();
    }
    const int row = m_pRow->AppendRow(QStringLiteral("1"));
    if (const CMachCtrlSerialPortRec* device
        = localmachine::ShownDevice(m_config.GetTable(kSectionMachCtrlSerialPort))) {
        m_pRow->ShowDevice(row, device->GetName());
        // Claims the port for the device again, as the file's reader did.
        ShowPort(device->GetPortIndex());
    }
}

void CLocalMachineDlg::ShowPort(int index)
{
    m_pRow->ShowPort(0, index);
}

void CLocalMachineDlg::OnOK()
{
    m_pGrid->EndEdit();
    const std::string device = m_pRow->DeviceText(0);
    // Only a device that is stored takes the row's line settings into its port.
    const int port = device.empty() ? m_pRow->PortCell(0) : m_pRow->StoreRow(0);
    if (localmachine::Commit(m_config.GetTable(kSectionMachCtrlSerialPort), m_ports, device, port))
        m_doc.SetModifiedFlag(true);
    m_doc.m_serialPorts = m_ports;
    CModalDialog::OnOK();
}
