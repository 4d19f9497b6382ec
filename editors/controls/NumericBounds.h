#pragma once

#include <QString>

#include <optional>

// A field's numeric bounds: after the user changes the text, a leading number above the maximum
// becomes the maximum, and then one below the minimum becomes the minimum. The value of a text
// is its leading integer (leading white space, an optional sign, digits; 0 when there are none).
class CNumericBounds {
public:
    enum EmptyRule { kMinimumAppliesToEmpty, kEmptyStaysEmpty };

    explicit CNumericBounds(EmptyRule emptyRule)
        : m_eEmptyRule(emptyRule)
    {
    }

    void SetMax(int value)
    {
        m_nMax = value;
        m_bHasMax = true;
    }
    void SetMin(int value)
    {
        m_nMin = value;
        m_bHasMin = true;
    }
    void Set(int max, bool hasMax, int min, bool hasMin);

    // The text that replaces text, or nothing when text stays as it is.
    std::optional<QString> Clamp(const QString& text) const;

    static int LeadingValue(const QString& text);

private:
    EmptyRule m_eEmptyRule;
    int m_nMax = 0;
    bool m_bHasMax = false;
    int m_nMin = 0;
    bool m_bHasMin = false;
};
