/*
 * Links the rows of a grid to serial ports: it shows a port's settings in a row's cells, stores
 * edited cells back into the port table and answers the grid's signals while the user edits. The
 * rules object decides which choices and edits a device type allows; this code only maps between
 * cells and those rules. Each row keeps its port number as item data beside the visible port text.
 * StoreRow has to be called for edited settings to be copied to the table, since OnCellChanged
 * does not act on setting cells.
 */
#include "editors/controls/SerialSettingsRow.h"

#include <utility>

#include "config/SerialPortTable.h"
#include "editors/controls/ZVCellInfo.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

CSerialSettingsRow::CSerialSettingsRow(
    CZVListCtrl* grid, CSerialPortTable& ports, CSerialDeviceRules rules, Layout layout, QObject* parent)
    : QObject(parent)
    , m_pGrid(grid)
    , m_rules(ports, std::move(rules))
    , m_layout(layout)
{
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CSerialSettingsRow::OnChoicesRequested);
    connect(m_pGrid, &CZVListCtrl::CellInfoRequested, this, &CSerialSettingsRow::OnCellInfoRequested);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CSerialSettingsRow::OnCellChanged);
}

std::vector<CZVColumn> CSerialSettingsRow::ColumnTable(const std::vector<int>& widthUnits, bool withPort)
{
    std::vector<int> titles { IDS_DEVICE_TYPE };
    if (withPort)
        titles.push_back(IDS_PORT);
    // The settings follow in the order of their indexes from the layout's first setting column, so
    // this list must stay in step with the setting numbers used by SettingText and
    // StoreSettingText.
    for (int id : { IDS_BAUD_RATE, IDS_CHAR_LENGTH, IDS_PARITY, IDS_STOP_BITS, IDS_XON_XOFF, IDS_RTS_CTS })
        titles.push_back(id);
    // With a port column, whether these cells can be edited depends on the row, so the grid asks
    // through OnCellInfoRequested. Without one they are plain drop-downs.
    const int portType = withPort ? CZVCellInfo::kAskParent : CZVCellInfo::kDropDown;
    std::vector<CZVColumn> columns;
    columns.push_back({ {}, widthUnits.empty() ? 0 : widthUnits[0], CZVCellInfo::kReadOnly });
    for (size_t i = 0; i < titles.size(); ++i) {
        // Width 0 belongs to the untitled label column, so title i takes width i + 1: the device
        // type (i = 0) gets 22 in the device grid. A missing width becomes 0.
        const int width = i + 1 < widthUnits.size() ? widthUnits[i + 1] : 0;
        columns.push_back(
            { text::TableText(titles[i]), width, i == 0 ? int(CZVCellInfo::kDropDown) : portType });
    }
    return columns;
}

std::vector<CZVColumn> CSerialDeviceGrid::Columns()
{
    return CSerialSettingsRow::ColumnTable({ 3, 22, 7, 10, 11, 10, 9, 9, 10 }, true);
}

int CSerialSettingsRow::AppendRow(const QString& label)
{
    const int row = m_pGrid->InsertItem(m_pGrid->GetItemCount(), label);
    // -1 marks a row that has no port yet; RowPort returns it until a port is set.
    m_pGrid->SetItemData(row, -1);
    return row;
}

int CSerialSettingsRow::RowPort(int row) const
{
    return int(m_pGrid->GetItemData(row));
}

std::string CSerialSettingsRow::DeviceText(int row) const
{
    return m_pGrid->GetItemBytes(row, m_layout.device);
}

void CSerialSettingsRow::ShowDevice(int row, const std::string& device)
{
    m_pGrid->SetCellText(row, m_layout.device, text::ToQt(device));
}

void CSerialSettingsRow::ShowPort(int row, int port)
{
    if (!CSerialRowRules::IsLocalPort(port)) {
        // Only the cells are emptied here. The item data keeps its old number, so a caller that
        // drops a port must set it, as OnCellChanged does.
        EmptyPortCells(row);
        return;
    }
    m_pGrid->SetCellText(row, m_layout.port, text::ToQt(CSerialRowRules::PortText(port)));
    m_pGrid->SetItemData(row, port);
    ShowSettings(row, port);
}

void CSerialSettingsRow::ShowSettings(int row, int port)
{
    for (int setting = 0; setting < kSettingCount; ++setting)
        m_pGrid->SetCellText(row, m_layout.firstSetting + setting,
            text::ToQt(CSerialRowRules::SettingText(m_rules.Ports(), port, setting)));
}

void CSerialSettingsRow::StoreSettings(int row, int port)
{
    for (int setting = 0; setting < kSettingCount; ++setting)
        CSerialRowRules::StoreSettingText(
            m_rules.Ports(), port, setting, m_pGrid->GetItemBytes(row, m_layout.firstSetting + setting));
}

int CSerialSettingsRow::PortCell(int row) const
{
    return CSerialRowRules::PortIndexOf(m_pGrid->GetItemBytes(row, m_layout.port));
}

int CSerialSettingsRow::StoreRow(int row)
{
    // The port comes from the cell's text, not from the item data. When it is not a local port
    // nothing is stored, but the number is still returned so that the caller can tell.
    const int port = PortCell(row);
    if (CSerialRowRules::IsLocalPort(port))
        StoreSettings(row, port);
    return port;
}

void CSerialSettingsRow::EmptyPortCells(int row)
{
    if (m_layout.port != kNoPortColumn)
        m_pGrid->SetCellText(row, m_layout.port, QString());
    for (int setting = 0; setting < kSettingCount; ++setting)
        m_pGrid->SetCellText(row, m_layout.firstSetting + setting, QString());
}

bool CSerialSettingsRow::IsPortCell(int column) const
{
    return (m_layout.port != kNoPortColumn && column == m_layout.port) || SettingOf(column) >= 0;
}

int CSerialSettingsRow::SettingOf(int column) const
{
    // With the first setting in column 3, column 5 gives setting 2, while column 2 gives -1.
    const int setting = column - m_layout.firstSetting;
    return setting >= 0 && setting < kSettingCount ? setting : -1;
}

void CSerialSettingsRow::OnChoicesRequested(uint32_t cellCode, QStringList& choices)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    if (column == m_layout.device) {
        const bool hasPort
            = m_layout.port != kNoPortColumn && !m_pGrid->GetItemBytes(row, m_layout.port).empty();
        choices = text::ToQt(m_rules.DeviceChoices(hasPort));
        return;
    }
    if (!IsPortCell(column))
        return;
    // Cleared before the device is checked, so a device type without port choices gets an empty
    // list. Columns that are neither device nor port cells keep the list they came with.
    choices.clear();
    if (!m_rules.PortCellsHaveChoices(DeviceText(row)))
        return;
    if (column == m_layout.port)
        choices = text::ToQt(m_rules.PortChoices());
    else
        choices = text::ToQt(CSerialRowRules::SettingChoices(SettingOf(column)));
}

void CSerialSettingsRow::OnCellInfoRequested(uint32_t cellCode, CZVCellInfo& info)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // Without a port column the type given by ColumnTable stands.
    if (m_layout.port == kNoPortColumn || !IsPortCell(column))
        return;
    const bool hasPort = !m_pGrid->GetItemBytes(row, m_layout.port).empty();
    if (m_rules.PortCellsEditable(DeviceText(row), hasPort)) {
        info.type = CZVCellInfo::kDropDown;
        info.style = CZVCellInfo::kDefaultDropDownStyle;
    } else {
        info.type = CZVCellInfo::kReadOnly;
    }
}

void CSerialSettingsRow::OnCellChanged(uint32_t cellCode, const QString&)
{
    if (m_layout.port == kNoPortColumn)
        return;
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    if (column == m_layout.device) {
        int port = RowPort(row);
        // When the rules report that the port no longer fits the device, the row's number is
        // updated and its port and setting cells are emptied together, so that no settings of the
        // former port stay on show.
        if (m_rules.DeviceChanged(DeviceText(row), port)) {
            m_pGrid->SetItemData(row, port);
            EmptyPortCells(row);
        }
    } else if (column == m_layout.port) {
        // The item data still holds the port from before the edit while the cell already has the
        // new text, so the rules receive both.
        const int port
            = m_rules.PortChanged(RowPort(row), m_pGrid->GetItemBytes(row, column), DeviceText(row));
        // Stored before ShowPort, which leaves the item data alone when the port is not a local
        // one.
        m_pGrid->SetItemData(row, port);
        ShowPort(row, port);
    }
}
