#pragma once

#include <string>

#include "app/WaitDlg.h"

class QLineEdit;

// "Please Wait..." while a connection to a target is being made: names the address being
// reached. Shown modeless for the length of one connection attempt.
class CConnectWaitDlg : public CWaitDlg {
    Q_OBJECT
public:
    explicit CConnectWaitDlg(const std::string& address, QWidget* parent = nullptr);

    QString Address() const;

private:
    QLineEdit* m_address = nullptr;
};
