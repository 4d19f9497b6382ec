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
    // The path is shown by the characters the file system's names stand for.
    int ShowWithPath(const std::string& format, const std::string& path, int style) override;

    // The window the boxes are centred on; none centres them on the screen.
    void SetParentWindow(QWidget* parent) { m_parent = parent; }

private:
    int ShowText(const QString& text, int style, const std::string& caption);

    QString m_programName;
    QWidget* m_parent = nullptr;
};
