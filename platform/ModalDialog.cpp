#include "platform/ModalDialog.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QShowEvent>

#include <algorithm>

#include "platform/FontScale.h"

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

void CModalDialog::setVisible(bool visible)
{
    if (visible && !m_bFittedToFont) {
        m_bFittedToFont = true;
        fontscale::FitToFont(*this);
    }
    QDialog::setVisible(visible);
}

void CModalDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system (the window restored), not from opening.
    if (!event->spontaneous()) {
        OnInitDialog();
        // When OnInitDialog gave no control the focus, the first control in tab order takes it
        // as the dialog opens, the way it would by the Tab key: an edit there opens with its
        // whole text selected.
        if (!focusWidget())
            focusNextPrevChild(true);
    }
    QDialog::showEvent(event);
}

bool CModalDialog::IsAltKey(const QKeyEvent* key, std::span<const int> keys)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier
        && std::find(keys.begin(), keys.end(), key->key()) != keys.end();
}

bool CModalDialog::ClaimAltKeys(QEvent* event, std::span<const int> keys)
{
    if (event->type() != QEvent::ShortcutOverride || !IsAltKey(static_cast<QKeyEvent*>(event), keys))
        return false;
    event->accept();
    return true;
}
