#pragma once

#include <cstdint>

#include "platform/ModalDialog.h"

class CIPAddressCtrl;

// "Ethernet Connection Information": the first target's address typed by hand. The caller sets
// m_dwAddress before the dialog runs and reads it after OK.
class CTargetIPDlg : public CModalDialog {
    Q_OBJECT
public:
    explicit CTargetIPDlg(QWidget* parent = nullptr);

    // The address; the most significant byte is the first field.
    uint32_t m_dwAddress = 0;

    void done(int result) override;

protected:
    void OnInitDialog() override;

private:
    CIPAddressCtrl* m_address;
};
