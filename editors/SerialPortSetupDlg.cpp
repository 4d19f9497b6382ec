#include "editors/SerialPortSetupDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/SerialPortTable.h"
#include "editors/controls/SerialSettingsRow.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 90;

} // namespace

CSerialPortSetupDlg::CSerialPortSetupDlg(CSerialPortTable& ports, QWidget* parent)
    : CModalDialog(parent)
    , m_ports(ports)
    , m_pGrid(new CZVListCtrl(this))
    // The rows are the ports themselves: no Port column, nothing claimed; the Device Type
    // cell offers only its own text.
    , m_pRow(new CSerialSettingsRow(
          m_pGrid, ports, {}, { kColDevice, CSerialSettingsRow::kNoPortColumn, kColFirstSetting }, this))
{
    setWindowTitle(QStringLiteral("Serial Port Setup"));
    m_pGrid->setObjectName(QStringLiteral("portGrid"));
    m_pGrid->setMinimumWidth(700);
    m_pGrid->SetSingleSelection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));
}

void CSerialPortSetupDlg::OnInitDialog()
{
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    if (m_pGrid->GetColumnCount() != kColumnCount) {
        layout()->activate(); // the grid's width decides the column widths
        const std::vector<CZVColumn> columns
            = CSerialSettingsRow::ColumnTable({ 4, 24, 13, 12, 13, 10, 10, 11 }, false);
        m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
        // Tall enough for the headings and the four ports.
        m_pGrid->setFixedHeight(m_pGrid->HeightForRows(CSerialPortTable::kLocalPortCount));
        adjustSize();
    }
    for (int port = 0; port < CSerialPortTable::kLocalPortCount; ++port) {
        const int row = m_pRow->AppendRow(QString::number(port + 1));
        m_pRow->ShowDevice(row, m_ports.GetOwner(port));
        m_pRow->ShowSettings(row, port);
    }
}

void CSerialPortSetupDlg::OnOK()
{
    m_pGrid->EndEdit();
    for (int port = 0; port < CSerialPortTable::kLocalPortCount; ++port)
        m_pRow->StoreSettings(port, port);
    CModalDialog::OnOK();
}
