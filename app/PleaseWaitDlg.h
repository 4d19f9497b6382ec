#pragma once

#include <string>

#include "app/WaitDlg.h"

class QLabel;

// "Please Wait..." for the length of one transfer with a target: an icon and what is being
// done. Shown modeless, without a parent, and destroyed when the transfer ends.
class CPleaseWaitDlg : public CWaitDlg {
    Q_OBJECT
public:
    explicit CPleaseWaitDlg(const std::string& message, QWidget* parent = nullptr);

    QString Message() const;

private:
    QLabel* m_message = nullptr;
};
