#pragma once

#include <QLineEdit>

#include "editors/controls/NumericBounds.h"

class CTypingFilter;

// A single-line number field: only the allowed letters and digits can be typed, and whenever its
// text changes (typed or set by the program) a number above the maximum becomes the maximum and
// one below the minimum the minimum. An empty field stays empty.
class CLimitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CLimitEdit(QWidget* parent = nullptr);

    void SetMax(int value);
    void SetMin(int value);
    // Letters and digits (A-Z, a-z, 0-9) that may be typed; empty: no restriction.
    void SetAllowedChars(const QString& allowed);

private:
    void OnTextChanged(const QString& text);

    CTypingFilter* m_pFilter;
    CNumericBounds m_bounds { CNumericBounds::kEmptyStaysEmpty };
};
