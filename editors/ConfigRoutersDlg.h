#pragma once

#include "editors/controls/SerialSettingsRow.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;

// "Configure Routers": the router type and, for a serially connected router, the local serial
// port and its line settings, in one grid row. The port claims and owners reach the document's
// serial port table as the Device Type and Port cells change, and stay after Cancel; OK
// replaces the router serial table with the row's record and writes the row's settings into
// its port. The document is not marked modified.
class CConfigRoutersDlg : public CModalDialog {
    Q_OBJECT
public:
    using Column = CSerialDeviceGrid::Column;
    using enum CSerialDeviceGrid::Column;

    CConfigRoutersDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);
    ~CConfigRoutersDlg() override;

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    // The port claims of the records OK replaces that the new record does not keep: those of
    // the records after the first, and the first's own port when the row could not show it (a
    // port beyond the four local ones), which would stay claimed by nobody.
    void ReleaseDroppedClaims(int keptPort);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CZVListCtrl* m_pGrid;
    CSerialSettingsRow* m_pRow;
};
