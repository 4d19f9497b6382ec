/*
 * Tells whether the user altered a page by comparing a snapshot of its input controls with their
 * present values. Activate lets OnSetActive fill the page, then takes the snapshot on the first
 * showing. ControlState builds it as strings and passes over widgets that IsOwnState finds to
 * report their own edits.
 */
#include "platform/PropertyPage.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

CPropertyPage::CPropertyPage(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_strCaption(caption)
{
}

void CPropertyPage::Activate()
{
    // Later showings keep the first snapshot; a new one would take edits made before a tab change
    // as the baseline, and OK would skip them.
    const bool first = !m_bShown;
    m_bShown = true;
    OnSetActive();
    if (first)
        m_shownState = ControlState();
}

bool CPropertyPage::IsOwnState(const QWidget* child) const
{
    for (const QWidget* w = child; w && w != this; w = w->parentWidget())
        if (w->property(kOwnStateProperty).toBool())
            return true;
    return false;
}

QStringList CPropertyPage::ControlState() const
{
    QStringList state;
    for (const QWidget* child : findChildren<QWidget*>()) {
        if (IsOwnState(child))
            continue;
        // Text counts beside the index, so typing into an editable combo is a change even while
        // its index stays.
        if (const auto* combo = qobject_cast<const QComboBox*>(child))
            state << QString::number(combo->currentIndex()) + u':' + combo->currentText();
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(child))
            state << spin->text();
        else if (const auto* slider = qobject_cast<const QAbstractSlider*>(child))
            state << QString::number(slider->value());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child);
                 button && button->isCheckable())
            state << QString::number(button->isChecked());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(child); edit
                 && !qobject_cast<const QComboBox*>(edit->parentWidget())
                 && !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
            state << edit->text();
    }
    return state;
}
