#pragma once

#include "editors/model/SystemInfoValues.h"
#include "platform/ModalDialog.h"

class QLineEdit;

// "System Configuration Data": the configuration's system and customer names, which can be
// edited, and its revision date, file format and file revision, which are only shown. It
// exchanges the five texts with the values it is given; the caller stores them.
class CSysConfigDataDlg : public CModalDialog {
    Q_OBJECT
public:
    explicit CSysConfigDataDlg(const CSystemInfoValues& values, QWidget* parent = nullptr);

    // The texts as the dialog closed with OK (as given until then).
    const CSystemInfoValues& Values() const { return m_values; }
    QLineEdit* Field(int field) const { return m_fields[size_t(field)]; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CSystemInfoValues m_values;
    std::array<QLineEdit*, CSystemInfoValues::kFieldCount> m_fields {};
};
