/*
 * Runs commands of the main window by firing their actions, so a test passes through the same code
 * as a menu choice. Whatever a command will ask for is set up before Trigger fires it: a path
 * queued in the scripted file prompt, or a callback for the next modal dialog. The dialog
 * callbacks write to locals of the calling function, so they have to run before Trigger returns.
 */
#include "support/ui/MainWindowDriver.h"

#include <QAction>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "panelview/DorvanteView.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace mainwindow {

void Trigger(CTestApp& t, int command)
{
    // A command the window does not have (or a window that never opened) fails the test here
    // rather than stopping the test binary.
    CMainFrame* frame = t.app ? t.app->GetMainFrame() : nullptr;
    QAction* action = frame ? frame->GetAction(command) : nullptr;
    if (!action) {
        ADD_FAILURE() << "the main window has no command " << command;
        return;
    }
    action->trigger();
}

void Open(CTestApp& t, const std::string& name, const std::string& bytes)
{
    // Queued before the command, because the prompt takes its answer while the command runs and
    // reads an empty queue as Cancel.
    t.files.Answer(t.WriteProgramFile(name, bytes));
    Trigger(t, CMainFrame::ID_FILE_OPEN_CONFIG);
}

std::string SaveAs(CTestApp& t, const std::string& name)
{
    t.files.Answer(t.ProgramPath(name));
    Trigger(t, CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    return t.ReadProgramFile(name);
}

void ShowPanel(CTestApp& t, const char* panelType)
{
    t.Doc().m_strPanelType = panelType;
    CMainFrame& frame = *t.app->GetMainFrame();
    frame.resize(1000, 760);
    frame.show();
    // A window that is not exposed in time ends only this function; the failure is recorded and
    // the caller goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.GetView()->repaint();
}

bool RunDialog(CTestApp& t, int command, const std::function<void(QDialog&)>& step, bool ok)
{
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        // A failed assertion leaves only the callback, so ran stays false.
        ASSERT_TRUE(dialog);
        griddriver::Flush();
        step(*dialog);
        ran = true;
        ok ? dialogdriver::Ok(*dialog) : dialogdriver::Cancel(*dialog);
    });
    Trigger(t, command);
    return ran;
}

bool OkDialog(CTestApp& t, int command, const std::function<void(QDialog&)>& step)
{
    bool closed = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        ASSERT_TRUE(dialog);
        griddriver::Flush();
        if (step)
            step(*dialog);
        dialogdriver::Ok(*dialog);
        // Read before the Cancel below, which would hide the dialog and make a refused OK look
        // accepted.
        closed = !dialog->isVisible();
        if (!closed)
            dialogdriver::Cancel(*dialog);
    });
    Trigger(t, command);
    return closed;
}

} // namespace mainwindow
