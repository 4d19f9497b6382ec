#pragma once

#include "editors/controls/SerialSettingsRow.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;

// "Panel Configuration": up to eight control panels, each with its panel type and, for the
// serially connected types, one of the four local serial ports with its line settings. Port
// claims and owners reach the document's serial port table as the Device Type and Port cells
// change, and stay after Cancel. OK rebuilds the control panel type table from all eight rows,
// writes each row's settings into its port, frees the ports of the records it no longer keeps
// and marks the document modified.
class CPanelConfigDlg : public CModalDialog {
    Q_OBJECT
public:
    using Column = CSerialDeviceGrid::Column;
    using enum CSerialDeviceGrid::Column;
    static constexpr int kRows = 8;

    CPanelConfigDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CZVListCtrl* m_pGrid;
    CSerialSettingsRow* m_pRow;
};
