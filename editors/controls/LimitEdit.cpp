/*
 * Filters what is typed and clamps the number after each text change.
 */
#include "editors/controls/LimitEdit.h"

#include "editors/controls/TypingFilter.h"

CLimitEdit::CLimitEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_pFilter(new CTypingFilter(this, this))
{
    connect(this, &QLineEdit::textChanged, this, &CLimitEdit::OnTextChanged);
}

void CLimitEdit::SetMax(int value)
{
    // The text already shown is not checked against a new bound until it next changes.
    m_bounds.SetMax(value);
}

void CLimitEdit::SetMin(int value)
{
    m_bounds.SetMin(value);
}

void CLimitEdit::SetAllowedChars(const QString& allowed)
{
    m_pFilter->SetAllowed(allowed);
}

void CLimitEdit::OnTextChanged(const QString& text)
{
    // setText emits textChanged, so this slot runs again with the clamped text.
    if (const auto clamped = m_bounds.Clamp(text))
        setText(*clamped);
}
