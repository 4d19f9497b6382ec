#pragma once

#include <string>

#include "platform/ModalDialog.h"

class QComboBox;

// "Active Levels": asks for the number of active router levels in an editable list of 1 to 16
// that takes at most two typed characters. The opener sets m_strLevels before running it and
// reads it after OK; the dialog itself checks nothing.
class CActiveLevelsDlg : public CModalDialog {
    Q_OBJECT
public:
    explicit CActiveLevelsDlg(QWidget* parent = nullptr);

    QComboBox* Box() const { return m_pBox; }

    std::string m_strLevels;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    QComboBox* m_pBox;
};
