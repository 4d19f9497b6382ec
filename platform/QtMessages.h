#pragma once

#include <QString>

#include "config/Messages.h"

class QWidget;

// Message boxes of the desktop: shows each text in a modal QMessageBox with the buttons and icon
// of its style and returns the button pressed. Texts are bytes, shown as Latin-1 plain text.
class CQtMessages : public IMessages {
public:
    explicit CQtMessages(QString programName = QStringLiteral("Dorvante"));

    int Show(const std::string& text, int style, const std::string& caption = {}) override;

    // The window the boxes are centred on; none centres them on the screen.
    void SetParentWindow(QWidget* parent) { m_parent = parent; }

private:
    QString m_programName;
    QWidget* m_parent = nullptr;
};
