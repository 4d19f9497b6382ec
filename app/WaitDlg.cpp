/*
 * Ignores close events, so a close request leaves the dialog up.
 */
#include "app/WaitDlg.h"

#include <QCloseEvent>

CWaitDlg::CWaitDlg(QWidget* parent)
    : QDialog(parent)
{
}

void CWaitDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
