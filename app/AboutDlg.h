#pragma once

#include "platform/ModalDialog.h"

// The About box: the program's icon, its name, its version and an OK button.
class CAboutDlg : public CModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kVersion = "3.2 build 9";

    explicit CAboutDlg(QWidget* parent = nullptr);
};
