/*
 * Takes one configuration file through the running program and returns what went wrong, as an
 * empty list when nothing did. CPass starts the program, opens the file, goes through the editors,
 * clicks across the panel types, and at last saves, reopens and saves again. All steps work on the
 * same document, so each one meets what the steps before it left. WithModal carries every step
 * that may open a dialog, because the call that opens a modal dialog may not return until the
 * dialog is closed.
 */
#include "support/ui/HostileFilePass.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/RelayTable.h"
#include "panelview/DorvanteView.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace hostilefile {
namespace {

    using F = CMainFrame;

    // Not a menu command: the panel view's request for the router sources tree editor, which opens
    // only while a router database is held.
    constexpr int kSourcesTree = -1;

    // Every editor the menus open, the settings dialogs included.
    const int kEditors[] = {
        F::ID_SYSTEM_INFO,
        F::ID_SOURCE_TABLE,
        F::ID_AUDIO_SOURCE_MODE,
        F::ID_KEY_MARRY,
        F::ID_ROUTER_OUTPUT_CONFIG,
        F::ID_DEFAULT_SRC_ATTR,
        F::ID_SET_LEVELS,
        F::ID_CONFIGURE_PANELS,
        F::ID_LOGICAL_TO_PHYSICAL,
        F::ID_CONFIGURE_ROUTERS,
        F::ID_SERIAL_PORT_SETUP,
        F::ID_LOCAL_MACHINE,
        F::ID_KEYPAD_SETTINGS,
        F::ID_AUDIO_ONLY_SOURCES,
        F::ID_AUDIO_MONITOR_SOURCES,
        F::ID_AUDIO_MODE_TALLIES,
        F::ID_BUTTON_ASSIGNMENTS,
        F::ID_EDIT_MACROS,
        F::ID_EDIT_SOURCE_MACROS,
        F::ID_HARDWARE_TYPE,
        F::ID_VIEW_RELAY_TABLE,
        F::ID_MISC_RELAYS,
        F::ID_GPI_OPTOS,
        F::ID_MISC_PARAMETERS,
        F::ID_MONITOR_TEXT,
        F::ID_DEBUG_CONTROLS,
        F::ID_EAS,
        F::ID_VIDEO_FORMAT,
        kSourcesTree,
    };

    const char* const kPanelTypes[] = { "QT7731_PANEL", "ZQTR_PANEL", "DLN_PANEL", "DLN_AUTO_PANEL",
        "RWK_AUTO_PANEL", "RWK_AUTO_REV2", "RWK_AUTO_EXTEND", "917b", "NO_PANEL" };

    const char* const kFile = "in.confqtp";

    void Trigger(CTestApp& t, int command)
    {
        if (command == kSourcesTree)
            t.app->GetMainFrame()->OpenRouterSourcesTree();
        else
            mainwindow::Trigger(t, command);
    }

    // Closes the dialog with OK (or Cancel) where it has the button, else as its window closes.
    void Close(QDialog& dialog, bool ok)
    {
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QPushButton* button
            = box ? box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel) : nullptr;
        if (button && button->isVisible() && button->isEnabled())
            button->click();
        // OK may leave the dialog open, and a dialog without a usable button has not been closed
        // at all. The reject below covers both.
        griddriver::Flush();
        if (dialog.isVisible())
            dialog.reject();
        griddriver::Flush();
    }

    // One file's pass, with what went wrong on the way.
    class CPass {
    public:
        explicit CPass(const Options& options)
            : m_options(options)
        {
        }

        std::vector<std::string> Run(const std::string& bytes)
        {
            t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
            // These two failures end the pass, as the later steps need the program and the
            // database. What goes wrong after that is gathered in m_faults and the pass goes on.
            if (!t.Start())
                return { "the program did not start" };
            if (m_options.routerDatabase && !t.LoadSourcesTreeDatabase())
                return { "the router database was refused" };
            mainwindow::Open(t, kFile, bytes);
            // Copied between the open and the Clear, so the caller gets what was said up to this
            // point and nothing from the editors.
            if (m_options.openMessages)
                *m_options.openMessages = t.messages.Texts();
            t.messages.Clear();

            // Cancel is tried before the round with OK, which may store values in the document.
            if (m_options.cancelAfterEditing)
                for (int command : kEditors)
                    CancelAfterEditing(command);
            for (int command : kEditors)
                OpenAndClose(command, false, true);
            ClickAcrossThePanels();
            SaveOpenSave();
            return m_faults;
        }

    private:
        // Runs act; the first modal dialog that opens meanwhile gets work, which closes it.
        void WithModal(const std::function<void()>& act, const std::function<void(QDialog&)>& work)
        {
            QTimer watch;
            // An interval of 0 fires whenever the event loop has nothing else to do. That includes
            // the dialog's own nested loop, which runs while act has not yet returned.
            watch.setInterval(0);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                // Stopped before the work, which runs events itself and would otherwise let the
                // timer fire again for the same dialog.
                watch.stop();
                griddriver::Flush();
                work(*dialog);
                // A dialog left open here would keep act from returning.
                if (dialog->isVisible())
                    dialog->reject();
                if (m_options.dialogsClosed)
                    ++*m_options.dialogsClosed;
            });
            watch.start();
            act();
            // A dialog opened by a queued call appears only during this Flush, so the timer is
            // stopped after it and not before.
            griddriver::Flush();
            watch.stop();
        }

        void OpenAndClose(int command, bool editing, bool ok)
        {
            WithModal([&] { Trigger(t, command); },
                [editing, ok](QDialog& dialog) {
                    if (editing)
                        dialogediting::EditEverything(dialog);
                    Close(dialog, ok);
                });
        }

        void Fault(int command, const char* what)
        {
            m_faults.push_back(
                (command == kSourcesTree ? std::string("sources tree") : "command " + std::to_string(command))
                + ": " + what);
        }

        void CancelAfterEditing(int command)
        {
            // Relay Properties sets the hardware type that the relay card type names as it opens, and
            // its Cancel keeps that: it is opened once before, so that what is compared is its Cancel.
            if (command == F::ID_HARDWARE_TYPE)
                OpenAndClose(command, false, false);
            // The saved bytes stand for the state of the document: an edit that survives Cancel
            // shows as a difference between the two files, provided it is saved.
            const std::string before = mainwindow::SaveAs(t, "before.confqtp");
            // A copy, compared apart from the files, so that a changed claim is found even where
            // the saved bytes are equal.
            const CRelayTable relays = t.Doc().m_relays;
            OpenAndClose(command, true, false);
            if (mainwindow::SaveAs(t, "after.confqtp") != before)
                Fault(command, "Cancel changed the saved file");
            if (!t.Doc().m_relays.IsEqual(relays))
                Fault(command, "Cancel changed the relay claims");
        }

        void ClickAcrossThePanels()
        {
            CMainFrame& frame = *t.app->GetMainFrame();
            // Put back after the loop, so that SaveOpenSave writes the panel type the document had
            // before the clicks.
            const std::string kept = t.Doc().m_strPanelType;
            for (const char* type : kPanelTypes) {
                mainwindow::ShowPanel(t, type);
                CDorvanteView* view = frame.GetView();
                // With a clickStep of 20 the clicks fall at 2, 22, 42 and so on, short of the
                // edge. The step must be above 0 or the loops never end. The size is read again
                // each round, in case a click changes it.
                for (int y = 2; y < view->height(); y += m_options.clickStep)
                    for (int x = 2; x < view->width(); x += m_options.clickStep)
                        WithModal([&] { QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, y)); },
                            [](QDialog& dialog) { Close(dialog, true); });
                // Draws the whole view into a pixmap, so the painting of this panel type runs as
                // well, after the clicks have done their work.
                view->grab();
            }
            t.Doc().m_strPanelType = kept;
            frame.hide();
        }

        std::string Save()
        {
            // Uses the program's own Save command and reads kFile back from the disk, so kFile
            // must still be the file the program has open.
            mainwindow::Trigger(t, F::ID_FILE_SAVE_CONFIG);
            return t.ReadProgramFile(kFile);
        }

        void SaveOpenSave()
        {
            // Drops the messages of the editors and panels, which would otherwise be reported as
            // said by Save.
            t.messages.Clear();
            const std::string first = Save();
            for (const std::string& text : t.messages.Texts())
                m_faults.push_back("Save said: " + text);
            t.messages.Clear();
            // The answer must be in place before the command runs, as it names the file to open.
            t.files.Answer(t.ProgramPath(kFile));
            mainwindow::Trigger(t, F::ID_FILE_OPEN_CONFIG);
            for (const std::string& text : t.messages.Texts())
                m_faults.push_back("opening the saved file said: " + text);
            // The first Save is not compared with the bytes passed in, which the program may write
            // in another form. What must hold is that its own output, once read, is written again
            // unchanged.
            if (Save() != first)
                m_faults.push_back("the second Save differs from the first");
        }

        // Only a reference: the options must outlive the pass. The results they point to are
        // written while it runs.
        const Options& m_options;
        CTestApp t;
        std::vector<std::string> m_faults;
    };

} // namespace

std::vector<std::string> Run(const std::string& bytes, const Options& options)
{
    // Each call has a CPass of its own, so one file's program, document and faults do not reach
    // the next.
    return CPass(options).Run(bytes);
}

} // namespace hostilefile
