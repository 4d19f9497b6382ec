#pragma once

#include <QObject>
#include <QStringList>

#include <string>
#include <vector>

#include "editors/controls/ZVColumn.h"
#include "editors/model/SerialRowRules.h"

class CSerialPortTable;
class CZVListCtrl;

// Where the serial columns of a grid lie.
struct CSerialRowLayout {
    static constexpr int kNoPortColumn = -1;

    int device = 1; // Device Type
    int port = 2; // Port, or kNoPortColumn
    int firstSetting = 3; // Baud Rate; the other five follow it
};

// The serial columns of a grid whose rows give devices the switcher's local serial ports:
// Device Type, Port and the six line settings (Baud Rate, Char Length, Parity, Stop Bits,
// Xon Xoff, RTS CTS). It answers the grid for those columns of every row: the choice lists,
// whether a port cell can be edited, and the cell changes, which claim and free ports in the
// serial port table at once (a new port is claimed for the row's device, the old one freed).
// Each row keeps its port index (0 to 3, -1 for none) as its item data.
//
// The dialogs differ in their device types (CSerialDeviceRules) and in where the columns lie.
// A grid whose rows are the ports themselves, without a Port column (kNoPortColumn), gets the
// choice lists and ShowSettings/StoreSettings only, and claims nothing.
class CSerialSettingsRow : public QObject {
    Q_OBJECT
public:
    using Layout = CSerialRowLayout;
    static constexpr int kNoPortColumn = CSerialRowLayout::kNoPortColumn;

    // Handles the grid's choice, cell-info and cell-changed signals for the layout's columns.
    // ports must outlive the row; changes reach it as they are made.
    CSerialSettingsRow(CZVListCtrl* grid, CSerialPortTable& ports, CSerialDeviceRules rules,
        Layout layout = {}, QObject* parent = nullptr);

    // The columns of such a grid for CZVListCtrl::LayoutColumns: an untitled read-only label
    // column, Device Type (a drop-down list), Port (when withPort) and the six settings, with
    // the widths given in that order (8 or 9 of them). With a Port column the port and setting
    // cells ask the row for their editor; without one they are drop-down lists.
    static std::vector<CZVColumn> ColumnTable(const std::vector<int>& widthUnits, bool withPort);

    // Appends a row labelled label with no port.
    int AppendRow(const QString& label);
    // The row's port index (its item data); -1 for none.
    int RowPort(int row) const;
    std::string DeviceText(int row) const;
    // Sets the Device Type cell, with notification (a releasing type frees the row's port).
    void ShowDevice(int row, const std::string& device);
    // Shows port p in the row: for 0 to 3 the Port cell p + 1, the row's port p and the
    // port's settings; for anything else the port cells are emptied. Every cell is set with
    // notification, so a changed Port cell claims as a user's choice does.
    void ShowPort(int row, int port);
    // Sets the six setting cells from port p of the table, with notification.
    void ShowSettings(int row, int port);
    // Writes the row's six setting cells into port p of the table.
    void StoreSettings(int row, int port);
    // The port index that the Port cell names; -1 when it is empty.
    int PortCell(int row) const;
    // For OK: PortCell; when it is 0 to 3 the row's settings are written into that port.
    int StoreRow(int row);

    const CSerialRowRules& Rules() const { return m_rules; }
    const Layout& GetLayout() const { return m_layout; }

private:
    bool IsPortCell(int column) const;
    int SettingOf(int column) const;
    void OnChoicesRequested(uint32_t cellCode, QStringList& choices);
    void OnCellInfoRequested(uint32_t cellCode, struct CZVCellInfo& info);
    void OnCellChanged(uint32_t cellCode, const QString& oldText);
    void EmptyPortCells(int row);

    CZVListCtrl* m_pGrid;
    CSerialRowRules m_rules;
    Layout m_layout;
};

// The grid of the dialogs whose rows each give one device a local port (routers, control
// panels): the row label, Device Type, Port and the six settings, in the default layout.
struct CSerialDeviceGrid {
    enum Column : int {
        kColNumber = 0,
        kColDeviceType = 1,
        kColPort = 2,
        kColBaudRate = 3,
        kColRtsCts = 8,
        kColumnCount = 9,
    };
    // Dividing the width by the sum of the columns' widths (TotalUnits) keeps every column in
    // view without a scroll bar, in the same proportions.
    static std::vector<CZVColumn> Columns();
};
