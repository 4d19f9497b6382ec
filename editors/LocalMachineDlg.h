#pragma once

#include "config/SerialPortTable.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSerialSettingsRow;
class CSystemConfigFile;
class CZVListCtrl;

// "Local Machine": one row that chooses the switcher's local system device, the local port it
// uses and that port's line settings. Ports are claimed and freed in a working copy of the
// serial port table as the Device Type and Port cells change; OK replaces the local device
// record (the EAS devices stay), writes the port table back and marks the document modified
// when a device is set. Cancel discards the copy.
class CLocalMachineDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColNumber = 0,
        kColDevice = 1,
        kColPort = 2,
        kColFirstSetting = 3,
        kColumnCount = 9
    };

    CLocalMachineDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }
    // The working copy the row claims ports in.
    const CSerialPortTable& Ports() const { return m_ports; }

    // Shows port index (0 to 3) in the row: the Port cell (with notification, so the port is
    // claimed for the device as a chosen one is), the row's port and the port's settings; any
    // other index empties the port and setting cells.
    void ShowPort(int index);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CSerialPortTable m_ports;
    CZVListCtrl* m_pGrid;
    CSerialSettingsRow* m_pRow;
};
