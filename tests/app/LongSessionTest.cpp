// One long run of the program through its main window: every command repeated many times leaves
// nothing behind that grows (open descriptors, threads of its own, windows, objects under the main
// window, files in the program and transfer folders), and each repetition says and writes what
// the first one did.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/SelectTargetDlg.h"
#include "config/FileIo.h"
#include "panelview/DorvanteView.h"
#include "support/core/ConfigText.h"
#include "support/core/LargeConfig.h"
#include "support/core/TestReply.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DiscoveryEndWatcher.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"
#include "support/ui/EverySectionFile.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/GridDriver.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

// The read result is dropped, so a failed read is not reported here; a comparison then works with
// whatever bytes holds.
std::string FileBytes(const std::string& path)
{
    std::string bytes;
    fileio::ReadWhole(path, bytes);
    return bytes;
}

// The names in a folder.
QStringList Entries(const QString& folder)
{
    // System is needed besides Hidden because Qt lists a link whose target does not exist only
    // with that flag, and links under /proc/self/fd can be of that kind. The list holds names
    // only, so a file that grows or changes goes unnoticed here.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The descriptors of the process that stand for something outside it: sockets and files. The
// toolkit's own wake-up descriptors come and go with its drawing threads and are left out.
std::vector<std::string> OpenSocketsAndFiles()
{
    // Targets are kept instead of descriptor numbers, duplicates included: a second descriptor on
    // the same file adds a second entry. The folder is listed before the links are read, and a
    // descriptor on /proc itself is filtered out, so the act of looking does not count.
    std::vector<std::string> open;
    for (const QString& fd : Entries(QStringLiteral("/proc/self/fd"))) {
        const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd);
        if (target.startsWith(QLatin1String("socket:"))
            || (target.startsWith(QLatin1Char('/')) && !target.startsWith(QLatin1String("/proc/"))))
            open.push_back(target.toStdString());
    }
    return open;
}

// The threads of the process by name, without the toolkit's pool of drawing threads, which grows
// to the number of cores while windows paint and shrinks when idle.
std::vector<std::string> OwnThreads()
{
    std::vector<std::string> names;
    for (const QString& task : Entries(QStringLiteral("/proc/self/task"))) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        // A thread can end between the listing and this open; it is then skipped as already gone.
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const std::string name = comm.readAll().trimmed().toStdString();
        // The kernel cuts thread names to 15 characters. This one is exactly 15 long, so it can be
        // compared whole.
        if (name != "Thread (pooled)")
            names.push_back(name);
    }
    // The folder lists threads by id, and ids differ from run to run. Sorting by name makes two
    // snapshots comparable, while equal names stay in as separate entries.
    std::sort(names.begin(), names.end());
    return names;
}

// What a command may leave behind.
struct CLeftBehind {
    std::vector<std::string> descriptors;
    std::vector<std::string> threads;
    int windows = 0;
    int frameObjects = 0;
    int applicationObjects = 0;
    QStringList programFolder;
    QStringList transferFolder;

    // Takes the snapshot after pending work has been run off, so both snapshots of a comparison
    // describe a settled program.
    static CLeftBehind Now(const CTestApp& t)
    {
        griddriver::Flush();
        // Objects given to deleteLater() live until their DeferredDelete event is handled. Without
        // this call, dialogs already on their way out would be counted as left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CLeftBehind now;
        now.descriptors = OpenSocketsAndFiles();
        now.threads = OwnThreads();
        now.windows = int(QApplication::topLevelWidgets().size());
        // findChildren searches recursively, so an object nested deep in a child widget counts
        // too.
        now.frameObjects = int(t.app->GetMainFrame()->findChildren<QObject*>().size());
        now.applicationObjects = int(t.app->findChildren<QObject*>().size());
        now.programFolder = Entries(QString::fromStdString(t.programDir));
        // The transfer folder is taken from the path of the send file; the folder of the receive
        // file is not looked up separately.
        now.transferFolder = Entries(QFileInfo(QString::fromStdString(t.Doc().m_strSendFile)).absolutePath());
        return now;
    }
};

// Uses EXPECT so that one run reports all differing kinds together. The test is equality, so a
// count that shrank fails as well as one that grew.
void ExpectSame(const CLeftBehind& before, const CLeftBehind& after)
{
    EXPECT_EQ(after.descriptors, before.descriptors) << "sockets and files left open";
    EXPECT_EQ(after.threads, before.threads) << "threads left running";
    EXPECT_EQ(after.windows, before.windows) << "top-level windows left";
    EXPECT_EQ(after.frameObjects, before.frameObjects) << "objects left under the main window";
    EXPECT_EQ(after.applicationObjects, before.applicationObjects) << "objects left under the application";
    EXPECT_EQ(after.programFolder, before.programFolder) << "files left in the program folder";
    EXPECT_EQ(after.transferFolder, before.transferFolder) << "files left in the transfer folder";
}

// Fixture whose tests hand a command to Repeat as a step, optionally with a function that collects
// the bytes it wrote or sent. The application, fake switcher and document live for a whole test,
// so successive Repeat calls work on the state left by earlier ones.
class LongSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenEverySectionFile(t, false);
        t.app->TargetSocket().SetTimeouts(2000, 500);
        // Taken after the section file was opened, so this is the path the configuration has at
        // that point.
        small = t.app->Config().GetPath();
        CSystemConfigFile large;
        FillToSize(large, 400000);
        // Both extra files are written before a snapshot is taken, so they belong to the expected
        // content of the program folder.
        largeFile = t.WriteProgramFile("large.confqtp", WrittenConfig(large));
        routerDatabase = t.WriteProgramFile("routers.txt", CTestApp::RouterDatabase(3));
        t.Doc().SetSubnetMask("127.0.0.1");
    }

    void Trigger(int command) { t.app->GetMainFrame()->GetAction(command)->trigger(); }
    // Opens a command's dialog and ends it with OK or Cancel.
    void EndDialog(int command, bool ok)
    {
        // The handler is registered before the command is triggered, because a modal dialog keeps
        // Trigger from returning until it ends. The flag is captured by value, so the handler does
        // not depend on this call's frame.
        dialogdriver::OnNextModal([ok](QWidget* w) {
            auto& dialog = *static_cast<QDialog*>(w);
            dialogdriver::End(dialog, ok);
        });
        Trigger(command);
    }
    // The switcher as the first target: File Open and Retrieve set its port back to 6749.
    void AimAtSwitcher() { t.Doc().SetTarget1(sw.Address(), sw.Port()); }
    // Saves under one fixed name, so repeated calls rewrite a single file and add nothing more to
    // the program folder after the first.
    std::string SavedAs()
    {
        t.files.Answer(t.ProgramPath("saved.conf"));
        Trigger(F::ID_FILE_SAVE_AS_CONFIG);
        return t.ReadProgramFile("saved.conf");
    }

    // Runs step a few times to reach its steady state, then many more: each later run says and
    // writes what the first did, and leaves nothing behind.
    void Repeat(const std::function<void()>& step, const std::function<std::string()>& bytes = {})
    {
        step();
        // Copied before bytes() runs, since that may trigger Save As and add messages of its own.
        // Messages must be empty on entry, or older ones would become part of the reference.
        const std::vector<std::string> said = t.messages.Texts();
        const std::string written = bytes ? bytes() : std::string();
        step();
        // The result is dropped, but the call matters: it creates the files bytes() leaves and
        // empties collectors such as the received traffic. Otherwise the first counted run would
        // see two runs' data.
        if (bytes)
            bytes();
        // Taken after two runs, so objects and files created once on first use are not counted as
        // growth. With kRepeats at 8, a step runs 10 times in total.
        const CLeftBehind before = CLeftBehind::Now(t);
        for (int i = 0; i < kRepeats; ++i) {
            // The messages and file requests recorded by the test are emptied per run, so a run is
            // compared by its own messages alone.
            t.messages.Clear();
            t.files.m_requests.clear();
            step();
            // A failing ASSERT leaves Repeat only: the closing comparison is skipped, while the
            // calling test goes on with its next row.
            ASSERT_EQ(t.messages.Texts(), said) << "run " << i;
            if (bytes) {
                const std::string now = bytes();
                // Compares inside ASSERT_TRUE so that a mismatch prints two sizes instead of two
                // whole files.
                ASSERT_TRUE(now == written) << "run " << i << " wrote or sent " << now.size()
                                            << " bytes, the first " << written.size() << " bytes";
            }
        }
        ExpectSame(before, CLeftBehind::Now(t));
        // Gives the next Repeat the empty message list it starts from.
        t.messages.Clear();
    }

    static constexpr int kRepeats = 8;
    CTestApp t;
    CFakeSwitcher sw { "127.0.0.1" };
    // Path of the configuration opened in SetUp.
    std::string small;
    std::string largeFile;
    std::string routerDatabase;
};

// Commands listed here must open a modal QDialog that can be ended by OK and Cancel, since
// EndDialog casts to that type and waits for nothing else.
const int kEditors[] = { F::ID_SYSTEM_INFO, F::ID_SOURCE_TABLE, F::ID_AUDIO_SOURCE_MODE, F::ID_KEY_MARRY,
    F::ID_ROUTER_OUTPUT_CONFIG, F::ID_DEFAULT_SRC_ATTR, F::ID_SET_LEVELS, F::ID_CONFIGURE_PANELS,
    F::ID_LOGICAL_TO_PHYSICAL, F::ID_CONFIGURE_ROUTERS, F::ID_SERIAL_PORT_SETUP, F::ID_LOCAL_MACHINE,
    F::ID_KEYPAD_SETTINGS, F::ID_AUDIO_ONLY_SOURCES, F::ID_AUDIO_MONITOR_SOURCES, F::ID_AUDIO_MODE_TALLIES,
    F::ID_BUTTON_ASSIGNMENTS, F::ID_EDIT_MACROS, F::ID_EDIT_SOURCE_MACROS, F::ID_HARDWARE_TYPE,
    F::ID_VIEW_RELAY_TABLE, F::ID_MISC_RELAYS, F::ID_GPI_OPTOS, F::ID_MISC_PARAMETERS, F::ID_MONITOR_TEXT,
    F::ID_DEBUG_CONTROLS, F::ID_EAS, F::ID_VIDEO_FORMAT, F::ID_TARGET_IP_ADDRESS, F::ID_APP_ABOUT };

} // namespace

// The 30 commands, two endings and 10 runs make 600 dialogs. What OK stores stays in the document
// for later editors, so the reference is taken afresh per editor and ending.
TEST_F(LongSessionTest, EveryEditorEndedByOkAndByCancelAgainAndAgain)
{
    for (int command : kEditors) {
        for (bool ok : { true, false }) {
            SCOPED_TRACE(std::to_string(command) + (ok ? " OK" : " Cancel"));
            Repeat([&] { EndDialog(command, ok); }, [&] { return SavedAs(); });
        }
    }
}

TEST_F(LongSessionTest, FileCommandsAgainAndAgain)
{
    const std::string missing = t.ProgramPath("missing.conf");
    const struct Row {
        const char* name;
        std::function<void()> step;
    } rows[] = {
        { "open",
            [&] {
                // The file name is supplied anew on each run; the "open cancelled" row supplies
                // none.
                t.files.Answer(small);
                Trigger(F::ID_FILE_OPEN_CONFIG);
            } },
        { "open a large file",
            [&] {
                t.files.Answer(largeFile);
                Trigger(F::ID_FILE_OPEN_CONFIG);
            } },
        { "open a missing file",
            [&] {
                t.files.Answer(missing);
                Trigger(F::ID_FILE_OPEN_CONFIG);
            } },
        { "open cancelled", [&] { Trigger(F::ID_FILE_OPEN_CONFIG); } },
        { "new", [&] { Trigger(F::ID_FILE_NEW_CONFIG); } },
        { "save", [&] { Trigger(F::ID_FILE_SAVE_CONFIG); } },
        { "save as", [&] { SavedAs(); } },
    };
    // The rows run in order on one document, so "save" acts on what "new" left. The name
    // saved.conf is supplied only in the last row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Repeat(row.step, [&] { return t.ReadProgramFile("saved.conf") + t.ReadProgramFile("missing.conf"); });
    }
}

TEST_F(LongSessionTest, TransfersAndTheirFailuresAgainAndAgain)
{
    CSwitcherScript holding;
    holding.configuration = t.ReadProgramFile("in.confqtp");
    CSwitcherScript wrongOpcode;
    wrongOpcode.replyOpcode = 0xA2;
    wrongOpcode.hangUp = true;
    CSwitcherScript hangsUpWithoutStatus;
    hangsUpWithoutStatus.sendStatus = false;
    hangsUpWithoutStatus.hangUp = true;
    // Builds a step for one command. Script and command are captured by value because these
    // parameters are gone when the step runs; an empty script queues nothing.
    const auto against = [&](const std::optional<CSwitcherScript>& script, int command) {
        return [&, script, command] {
            if (script)
                sw.Queue(*script);
            // Repeated before each command, because an earlier Retrieve has moved the port away
            // from the fake switcher.
            AimAtSwitcher();
            Trigger(command);
        };
    };
    // Joins the traffic of all connections since the last call and clears it, so the next call
    // returns only newer traffic.
    const auto sent = [&] {
        std::string bytes;
        for (const std::string& connection : sw.Received())
            bytes += connection;
        sw.ClearReceived();
        return bytes;
    };
    const struct Row {
        const char* name;
        std::function<void()> step;
        bool refused = false;
    } rows[] = {
        { "retrieve", against(holding, F::ID_RETRIEVE_CONFIG) },
        { "send", against({}, F::ID_SEND_CONFIG) },
        { "reset", against({}, F::ID_RESET_TARGET) },
        { "retrieve answered wrongly", against(wrongOpcode, F::ID_RETRIEVE_CONFIG) },
        { "send to a switcher that hangs up", against(hangsUpWithoutStatus, F::ID_SEND_CONFIG) },
        { "retrieve refused", against({}, F::ID_RETRIEVE_CONFIG), true },
        { "send refused", against({}, F::ID_SEND_CONFIG), true },
        { "reset refused", against({}, F::ID_RESET_TARGET), true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set for each row, not just the refused ones, so the switcher's mode does not depend on
        // the row before.
        sw.SetRefusing(row.refused);
        // The saved document is part of the comparison, so a failed transfer that changes the
        // configuration differently from run to run shows up.
        Repeat(row.step, [&] {
            return sent() + FileBytes(t.Doc().m_strSendFile) + FileBytes(t.Doc().m_strReceiveFile)
                + SavedAs();
        });
    }
}

TEST_F(LongSessionTest, SelectTargetWithItsDiscoveryAgainAndAgain)
{
    CDiscoveryResponder responder({ Send(TargetReply("CHS1", "QT730_CHASS", "127.0.0.1", 6749)),
        Send(TargetReply("CHS1_CRD", "QT730_CARD", "127.0.0.2", 6750)) });
    CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
    for (bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        std::vector<std::string> listed;
        Repeat([&] {
            listed.clear();
            // The timer fires inside the dialog's own event loop, while Trigger is still waiting,
            // so the locals captured by reference are alive.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<CSelectTargetDlg*>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog);
                CDiscoveryEndWatcher watcher;
                dialog->installEventFilter(&watcher);
                EXPECT_TRUE(WaitUntil([&] { return watcher.ends > 0; }));
                // Before OK a refresh starts a second discovery of its own.
                if (ok) {
                    dialogdriver::Button(*dialog, "refreshButton")->click();
                    // The first discovery brought the count to 1, so waiting for more than 1 means
                    // waiting for the refresh to end.
                    EXPECT_TRUE(WaitUntil([&] { return watcher.ends > 1; }));
                }
                dialog->removeEventFilter(&watcher);
                auto* list = dialog->findChild<QListWidget*>(QStringLiteral("targetList"));
                for (int i = 0; i < list->count(); ++i)
                    listed.push_back(list->item(i)->text().toStdString());
                dialogdriver::Click(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            });
            Trigger(F::ID_SELECT_TARGET);
        });
        // Checks the list of the last run. After the refresh it must still hold two names, not
        // four, so a second discovery may not add duplicates.
        EXPECT_EQ(listed, (std::vector<std::string> { "CHS1", "CHS1_CRD" }));
    }
}

TEST_F(LongSessionTest, PanelViewResizedRedrawnAndPreviewedAgainAndAgain)
{
    CMainFrame& frame = *t.app->GetMainFrame();
    // The window has to be on screen first, or the repaints below would have nothing visible to
    // draw.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    int size = 0;
    Repeat([&] {
        // Widths cycle through five values and heights through three, so a size recurs only after
        // 15 steps and the 10 runs differ. At size 4 the frame becomes 940 by 540.
        frame.resize(700 + 60 * (size % 5), 500 + 40 * (size % 3));
        ++size;
        frame.GetView()->repaint();
    });
    Repeat([&] {
        // Queued before the trigger, which returns once the preview is rejected. If no dialog is
        // active, nothing is done.
        QTimer::singleShot(0, [] {
            if (auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                preview->reject();
        });
        Trigger(CDorvanteView::ID_FILE_PRINT_PREVIEW);
    });
}

TEST_F(LongSessionTest, RouterDatabaseSelectedVerifiedAndClearedAgainAndAgain)
{
    // Clearing comes last, so the next run selects the database again from a cleared state. The
    // ini file is compared along with the saved configuration, so settings stored there must also
    // repeat exactly.
    Repeat(
        [&] {
            // This handler serves the selection dialog alone; no handler is registered for
            // verifying or clearing.
            dialogdriver::OnNextModal([this](QWidget* w) {
                auto& dialog = *static_cast<QDialog*>(w);
                dialog.findChild<QLineEdit*>(QStringLiteral("pathEdit"))
                    ->setText(QString::fromStdString(routerDatabase));
                dialogdriver::Ok(dialog);
            });
            Trigger(F::ID_SELECT_ROUTER_CONFIG);
            Trigger(F::ID_VERIFY_ROUTER_CONFIG);
            Trigger(F::ID_CLEAR_ROUTER_CONFIG);
        },
        [&] { return t.ReadProgramFile("Dorvante.ini") + SavedAs(); });
}
