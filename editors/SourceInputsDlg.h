#pragma once

#include "platform/ModalDialog.h"

class QLineEdit;

// "Number of Source Inputs": how many sources are connected to the master control, 0 to 512.
// The caller sets m_nInputs before the dialog runs and reads it after OK; OK with a text that
// is not such a number says so and keeps the dialog open.
class CSourceInputsDlg : public CModalDialog {
    Q_OBJECT
public:
    static constexpr int kMaxInputs = 512;

    explicit CSourceInputsDlg(QWidget* parent = nullptr);

    int m_nInputs = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    QLineEdit* m_pInputs;
};
