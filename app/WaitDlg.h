#pragma once

#include <QDialog>

class QCloseEvent;

// A "Please Wait..." dialog: up for the length of the wait that made it, which ends it. A close
// from the window system (no user input, so it reaches the program while it waits) leaves it up.
class CWaitDlg : public QDialog {
    Q_OBJECT
public:
    explicit CWaitDlg(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
