#pragma once

#include <QApplication>
#include <QFont>

// While it lives, the application font has the given point size, as on a screen set up for
// large text; widgets made meanwhile take it. The font before is restored at the end.
class CApplicationFontScope {
public:
    explicit CApplicationFontScope(int points)
        : m_old(QApplication::font())
    {
        QFont font = m_old;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~CApplicationFontScope() { QApplication::setFont(m_old); }
    CApplicationFontScope(const CApplicationFontScope&) = delete;
    CApplicationFontScope& operator=(const CApplicationFontScope&) = delete;

private:
    QFont m_old;
};
