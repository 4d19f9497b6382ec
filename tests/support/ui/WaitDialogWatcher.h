#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Watches the program's wait dialogs while a transfer runs: what each one showed when it
// appeared, and how often each was painted.
class CWaitDialogWatcher : public QObject {
    Q_OBJECT
public:
    CWaitDialogWatcher();
    ~CWaitDialogWatcher() override;

    // One line per dialog shown, in order: its object name, title and text.
    QStringList Shown() const { return m_shown; }
    int Paints(const QString& objectName) const;
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_shown;
    QStringList m_painted;
    bool m_grabbing = false; // paints while the watcher grabs a dialog are not counted
};
