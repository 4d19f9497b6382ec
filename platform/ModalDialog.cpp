#include "platform/ModalDialog.h"

#include <QFontMetrics>
#include <QShowEvent>

#include <algorithm>

namespace {

// The window icon, the minimise, maximise and close buttons and the margins between them.
const int kTitleBarDecoration = 160;

} // namespace

CModalDialog::CModalDialog(QWidget* parent)
    : QDialog(parent)
{
}

int CModalDialog::TitleBarWidth() const
{
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarDecoration;
}

void CModalDialog::FitTitle()
{
    setMinimumWidth(std::max(minimumWidth(), TitleBarWidth()));
}

void CModalDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system (the window restored), not from opening.
    if (!event->spontaneous())
        OnInitDialog();
    QDialog::showEvent(event);
}
