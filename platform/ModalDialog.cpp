#include "platform/ModalDialog.h"

#include <QShowEvent>

CModalDialog::CModalDialog(QWidget* parent)
    : QDialog(parent)
{
}

void CModalDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system (the window restored), not from opening.
    if (!event->spontaneous())
        OnInitDialog();
    QDialog::showEvent(event);
}
