/*
 * Records wait-dialog activity through an event filter on the whole application, so the dialogs
 * need no hooks of their own. A show event adds a line of text, a paint event adds the dialog's
 * object name. Both lists grow until Clear empties them.
 */
#include "support/ui/WaitDialogWatcher.h"

#include <QApplication>
#include <QEvent>

#include "app/ConnectWaitDlg.h"
#include "app/PleaseWaitDlg.h"
#include "support/ui/DialogDriver.h"

CWaitDialogWatcher::CWaitDialogWatcher()
{
    // The QApplication must exist before the watcher and outlive it.
    qApp->installEventFilter(this);
}

CWaitDialogWatcher::~CWaitDialogWatcher()
{
    qApp->removeEventFilter(this);
}

int CWaitDialogWatcher::Paints(const QString& objectName) const
{
    // Each paint appended the name once, so two paints give 2 and an unknown name 0.
    return int(m_painted.count(objectName));
}

void CWaitDialogWatcher::Clear()
{
    m_shown.clear();
    m_painted.clear();
}

bool CWaitDialogWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* please = qobject_cast<CPleaseWaitDlg*>(watched))
            m_shown << please->objectName() + " | " + please->windowTitle() + " | " + please->Message();
        else if (auto* connect = qobject_cast<CConnectWaitDlg*>(watched)) {
            m_shown << connect->objectName() + " | " + connect->windowTitle() + " | " + connect->Address();
            // Shown too briefly to be grabbed later; the grab's own paint is not the program's.
            m_grabbing = true;
            dialogdriver::Grab(*connect, "ConnectWaitDlg");
            m_grabbing = false;
        }
    } else if (event->type() == QEvent::Paint && !m_grabbing
        && (qobject_cast<CPleaseWaitDlg*>(watched) || qobject_cast<CConnectWaitDlg*>(watched))) {
        m_painted << watched->objectName();
    }
    // False passes the event on, so the dialog still shows and paints itself.
    return false;
}
