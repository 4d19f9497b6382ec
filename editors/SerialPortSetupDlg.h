#pragma once

#include "platform/ModalDialog.h"

class CSerialPortTable;
class CSerialSettingsRow;
class CZVListCtrl;

// "Serial Port Setup": one row per local port (1 to 4) with the device that owns it and its
// line settings, which the user may change. OK writes the settings into the serial port table;
// the owners stay as they are, and the document is not marked modified.
class CSerialPortSetupDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int { kColPort = 0, kColDevice = 1, kColFirstSetting = 2, kColumnCount = 8 };

    CSerialPortSetupDlg(CSerialPortTable& ports, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CSerialPortTable& m_ports;
    CZVListCtrl* m_pGrid;
    CSerialSettingsRow* m_pRow;
};
