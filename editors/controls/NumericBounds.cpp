/*
 * Checks an edited text against optional integer bounds and returns a replacement only when a
 * bound is broken.
 */
#include "editors/controls/NumericBounds.h"

#include "config/AsciiText.h"
#include "platform/TextBoundary.h"

void CNumericBounds::Set(int max, bool hasMax, int min, bool hasMin)
{
    m_nMax = max;
    m_bHasMax = hasMax;
    m_nMin = min;
    m_bHasMin = hasMin;
}

int CNumericBounds::LeadingValue(const QString& text)
{
    return ascii::AtoI(text::FromQt(text));
}

std::optional<QString> CNumericBounds::Clamp(const QString& text) const
{
    std::optional<QString> result;
    QString current = text;
    if (m_bHasMax && LeadingValue(current) > m_nMax) {
        current = QString::number(m_nMax);
        result = current;
    }
    // Works on the text the maximum left, so the minimum wins if they cross: with maximum 5 and
    // minimum 10, "7" becomes "5", then "10".
    const bool minApplies = !current.isEmpty() || m_eEmptyRule == kMinimumAppliesToEmpty;
    if (m_bHasMin && minApplies && LeadingValue(current) < m_nMin)
        result = QString::number(m_nMin);
    return result;
}
