#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/DiscoveryMessage.h"
#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/SelectTargetDlg.h"
#include "app/StartupDiscovery.h"
#include "config/FileIo.h"
#include "support/core/ConfigText.h"
#include "support/core/TestReply.h"
#include "support/core/WireBytes.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TargetSnapshot.h"
#include "support/ui/TestApp.h"

namespace {

const std::string kQuestion = "Save changes to Untitled?";
const std::string kRetrieveFailed = "Error retrieving configuration file from target";
const std::string kNoHeader = "Error: Did not understand the receive data opcode from the target";
const std::string kSendFailed = "Error Sending configuration file to target";
const std::string kNoStatus = "Error receiving operation status block";
const std::string kNoResetResponse = "Reset Response Error";
const std::string kResetFailed = "Error Resetting target";
const std::string kRetrieveBytes = ConnectRequestBytes("Who frickin knows") + WireBytes({ 0, 0xA2, 0, 4 });
const std::string kResetBytes = ConnectRequestBytes("Chassis Name") + WireBytes({ 0, 0xA5, 0, 4 });

int VisibleWaitDialogs(const char* name)
{
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name))
            ++shown;
    return shown;
}

// Connected and waiting for the switcher: the operation's dialog is up, the connecting one gone.
bool WaitingForTheSwitcher()
{
    return VisibleWaitDialogs("PleaseWaitDlg") > 0 && VisibleWaitDialogs("ConnectWaitDlg") == 0;
}

// Runs action once, from the event loop, as soon as the program waits for a switcher: what a
// timer, a posted event or the window system brings while a transfer waits.
class CDuringTheWait {
public:
    explicit CDuringTheWait(std::function<void()> action)
        : m_action(std::move(action))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (m_ran || !WaitingForTheSwitcher())
                return;
            m_ran = true;
            m_poll.stop();
            m_action();
        });
        m_poll.start(5);
    }
    bool Ran() const { return m_ran; }

private:
    std::function<void()> m_action;
    QTimer m_poll;
    bool m_ran = false;
};

// A configuration of one section whose first audio mode is named mode, small enough for a
// switcher to send one byte at a time.
std::string SmallConfig(const std::string& mode)
{
    return ConfigText("[AUDIO_SOURCE_MODE_DEFINITIONS_START]\n" + mode
        + "    ,    ,0   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n");
}

// The text as a retrieval stores it in the receive file: each line feed becomes CR LF.
std::string AsReceived(const std::string& text)
{
    std::string stored;
    for (char c : text)
        stored += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return stored;
}

// A switcher that holds text and sends it one byte at a time: the retrieval takes a while.
CSwitcherScript Slowly(const std::string& text)
{
    CSwitcherScript s;
    s.configuration = text;
    s.oneByteAtATime = true;
    s.hangUp = true;
    return s;
}

CSwitcherScript Holding(const std::string& text)
{
    CSwitcherScript s;
    s.configuration = text;
    s.hangUp = true;
    return s;
}

CSwitcherScript Silent()
{
    CSwitcherScript s;
    s.mode = CSwitcherScript::Mode::Silence;
    return s;
}

// The program with its first target on a fake switcher on 127.0.0.1, the second on one on
// 127.0.0.2 (set by the tests that need it), and a router source so that Send sends.
class TransferWaitEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.Start());
        t.app->TargetSocket().SetTimeouts(2000, 500);
        t.Doc().SetTarget1(first.Address(), first.Port());
        std::unique_ptr<CConfigRecord> source(t.app->RouterSources().CreateElement());
        ASSERT_TRUE(source && t.app->RouterSources().Add(*source) >= 0);
        m_defaultMode = FirstMode();
    }

    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    void Trigger(int command) { Frame().GetAction(command)->trigger(); }
    // What the window system does when the user closes the main window.
    void PostWindowClose() { QCoreApplication::postEvent(Frame().windowHandle(), new QCloseEvent); }
    std::string FirstMode() { return t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(); }
    std::string ReceiveFile()
    {
        std::string bytes;
        fileio::ReadWhole(t.Doc().m_strReceiveFile, bytes);
        return bytes;
    }
    // The bytes a whole send of the configuration puts on the wire.
    std::string SendBytes() { return SendBytesOf(WrittenConfig(t.app->Config())); }

    CTestApp t;
    CFakeSwitcher first { "127.0.0.1" };
    CFakeSwitcher second { "127.0.0.2" };
    std::string m_defaultMode;
};

} // namespace

// The window system's close of the main window (no user input, so it reaches the program while
// it waits) during Retrieve, Send and Reset: nothing happens while the program waits; the
// transfer goes to its end with the messages it has alone, whether the switcher answered or its
// wait ran out; then the exit question is asked, about the document as the transfer left it, and
// its answer decides whether the window closes.
TEST_F(TransferWaitEventsTest, AWindowCloseWhileWaitingIsActedOnOnceTheTransferIsOver)
{
    const struct {
        const char* name;
        int command;
        CSwitcherScript script;
        int answer;
        std::vector<std::string> transferMessages;
        bool retrieved; // the configuration held is the switcher's
    } rows[] = {
        { "retrieve answered slowly", CMainFrame::ID_RETRIEVE_CONFIG, Slowly(SmallConfig("SLOW")), kAnswerNo,
            {}, true },
        { "retrieve not answered", CMainFrame::ID_RETRIEVE_CONFIG, Silent(), kAnswerNo,
            { kNoHeader, kRetrieveFailed }, false },
        { "send not answered, question cancelled", CMainFrame::ID_SEND_CONFIG, Silent(), kAnswerCancel,
            { kNoStatus, kSendFailed }, false },
        { "reset not answered", CMainFrame::ID_RESET_TARGET, Silent(), kAnswerNo,
            { kNoResetResponse, kResetFailed }, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A retrieval resets the first target's port.
        t.Doc().SetTarget1(first.Address(), first.Port());
        Frame().show();
        t.messages.Clear();
        first.ClearReceived();
        first.Queue(row.script);
        t.Doc().SetModifiedFlag(true);
        const std::string modeBefore = FirstMode();
        std::vector<std::string> messagesWhileWaiting { "not run" };
        bool visibleWhileWaiting = false;
        CDuringTheWait during([&] {
            PostWindowClose();
            QCoreApplication::processEvents();
            messagesWhileWaiting = t.messages.Texts();
            visibleWhileWaiting = Frame().isVisible();
        });
        for (size_t i = 0; i < row.transferMessages.size(); ++i)
            t.messages.Answer(kAnswerOk);
        t.messages.Answer(row.answer);
        Trigger(row.command);
        ASSERT_TRUE(during.Ran());
        EXPECT_EQ(messagesWhileWaiting, std::vector<std::string> {}) << "no question while waiting";
        EXPECT_TRUE(visibleWhileWaiting);
        EXPECT_EQ(t.messages.Texts(), row.transferMessages) << "the transfer's own messages";
        EXPECT_EQ(FirstMode(), row.retrieved ? "SLOW" : modeBefore) << "asked about what the transfer left";

        RunEventsFor(20);
        std::vector<std::string> expected = row.transferMessages;
        expected.push_back(kQuestion);
        EXPECT_EQ(t.messages.Texts(), expected);
        EXPECT_EQ(Frame().isVisible(), row.answer == kAnswerCancel);
        EXPECT_EQ(first.Received().size(), 1u);
        RunEventsFor(20);
        EXPECT_EQ(t.messages.Texts(), expected) << "asked once";
    }
}

// The window system's close of the wait dialog while the program waits for the switcher: the
// dialog stays up until the retrieval is over, which ends as it would have without the close.
TEST_F(TransferWaitEventsTest, AWindowCloseOfTheWaitDialogLeavesItUpUntilTheTransferIsOver)
{
    first.Queue(Slowly(SmallConfig("SLOW")));
    int shownAfterTheClose = -1;
    CDuringTheWait during([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("PleaseWaitDlg"))
                QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
        QCoreApplication::processEvents();
        shownAfterTheClose = VisibleWaitDialogs("PleaseWaitDlg");
    });
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    ASSERT_TRUE(during.Ran());
    EXPECT_EQ(shownAfterTheClose, 1);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(FirstMode(), "SLOW");
    EXPECT_EQ(VisibleWaitDialogs("PleaseWaitDlg"), 0);
}

// The application asked to quit while the program waits for the first of two targets in Reset
// (the desktop's log-out, say): both resets go to their end, the wait dialog stays until each
// ends, and only then is the exit question asked and the program ends.
TEST_F(TransferWaitEventsTest, AQuitWhileWaitingEndsTheProgramOnceTheTransferIsOver)
{
    t.Doc().SetTarget2(second.Address(), second.Port());
    first.Queue(Silent());
    second.Queue(Silent());
    t.Doc().SetModifiedFlag(true);
    for (int i = 0; i < 4; ++i)
        t.messages.Answer(kAnswerOk);
    t.messages.Answer(kAnswerNo);
    bool transferring = false;
    bool transferEnded = false;
    int samples = 0;
    int samplesWithoutWaitDialog = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] {
        if (!transferring)
            return;
        ++samples;
        if (VisibleWaitDialogs("PleaseWaitDlg") == 0)
            ++samplesWithoutWaitDialog;
    });
    sample.start(5);
    CDuringTheWait during([] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
    std::vector<std::string> messagesAtTheEnd;
    QTimer::singleShot(0, [&] {
        transferring = true;
        Trigger(CMainFrame::ID_RESET_TARGET);
        transferring = false;
        transferEnded = true;
        messagesAtTheEnd = t.messages.Texts();
    });
    // A program that never quits ends the loop here instead, and the test fails.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(20000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program ended";
    ASSERT_TRUE(during.Ran());
    EXPECT_TRUE(transferEnded);
    EXPECT_EQ(messagesAtTheEnd,
        (std::vector<std::string> { kNoResetResponse, kResetFailed, kNoResetResponse, kResetFailed }));
    EXPECT_EQ(t.messages.Texts(),
        (std::vector<std::string> {
            kNoResetResponse, kResetFailed, kNoResetResponse, kResetFailed, kQuestion }));
    EXPECT_GT(samples, 0);
    EXPECT_EQ(samplesWithoutWaitDialog, 0) << "the wait dialog stayed up while the program waited";
    EXPECT_EQ(first.Received(), std::vector<std::string> { kResetBytes });
    EXPECT_EQ(second.Received(), std::vector<std::string> { kResetBytes });
    EXPECT_FALSE(Frame().isVisible());
}

// A command that a timer or a posted event starts while the program waits for the switcher
// runs once the transfer is over, never inside it: the first transfer's connection, bytes,
// receive file and messages are those it has alone, and the document ends as the two commands
// leave it in the order they came. Only one wait dialog is ever up.
TEST_F(TransferWaitEventsTest, ACommandStartedWhileWaitingRunsOnceTheTransferIsOver)
{
    enum Bytes { kRetrieve, kSend, kReset };
    const struct {
        const char* name;
        int command;
        int started; // the command started while waiting
        std::vector<CSwitcherScript> scripts;
        std::vector<std::string> messages;
        std::vector<Bytes> received; // what each connection brings, in order
        std::string mode; // the first audio mode's name in the end
    } rows[] = {
        { "send during a send", CMainFrame::ID_SEND_CONFIG, CMainFrame::ID_SEND_CONFIG, { Silent() },
            { kNoStatus, kSendFailed }, { kSend, kSend }, m_defaultMode },
        { "retrieve during a send", CMainFrame::ID_SEND_CONFIG, CMainFrame::ID_RETRIEVE_CONFIG,
            { Silent(), Holding(SmallConfig("FAST")) }, { kNoStatus, kSendFailed }, { kSend, kRetrieve },
            "FAST" },
        { "send during a reset", CMainFrame::ID_RESET_TARGET, CMainFrame::ID_SEND_CONFIG, { Silent() },
            { kNoResetResponse, kResetFailed }, { kReset, kSend }, "FAST" },
        // New runs after the retrieval, so the document is a new one.
        { "new during a retrieve", CMainFrame::ID_RETRIEVE_CONFIG, CMainFrame::ID_FILE_NEW_CONFIG,
            { Slowly(SmallConfig("SLOW")) }, {}, { kRetrieve }, m_defaultMode },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        t.Doc().SetTarget1(first.Address(), first.Port());
        t.messages.Clear();
        first.ClearReceived();
        for (const CSwitcherScript& script : row.scripts)
            first.Queue(script);
        const std::string bytesOf[] = { kRetrieveBytes, SendBytes(), kResetBytes };
        std::vector<std::string> received;
        for (Bytes b : row.received)
            received.push_back(bytesOf[b]);
        int waitDialogs = 0;
        std::vector<std::string> messagesWhileWaiting { "not run" };
        CDuringTheWait during([&] {
            Trigger(row.started);
            waitDialogs = VisibleWaitDialogs("PleaseWaitDlg");
            messagesWhileWaiting = t.messages.Texts();
        });
        Trigger(row.command);
        ASSERT_TRUE(during.Ran());
        EXPECT_EQ(waitDialogs, 1);
        EXPECT_EQ(messagesWhileWaiting, std::vector<std::string> {});
        RunEventsFor(20);
        EXPECT_EQ(t.messages.Texts(), row.messages);
        EXPECT_EQ(first.Received(), received);
        EXPECT_EQ(FirstMode(), row.mode);
        if (row.started == CMainFrame::ID_RETRIEVE_CONFIG) {
            EXPECT_EQ(ReceiveFile(), AsReceived(SmallConfig("FAST")))
                << "the receive file holds the second answer whole";
        }
    }
}

namespace {

// Holds back the end of the discovery it watches until released: the end then comes when the
// test wants it.
class CDiscoveryEndHolder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != CDiscoveryMessage::kType || !static_cast<CDiscoveryMessage*>(event)->IsEnd())
            return false;
        held = true;
        return true;
    }
    bool held = false;
};

} // namespace

// Started with a router database, the program retrieves from the target named like the router
// when its discovery ends. An end that comes while the program waits for another retrieval is
// handled once that is over: the first retrieval keeps its connection and its target, then the
// target named like the router is chosen and retrieved from.
TEST(TransferWaitStartup, ADiscoveryEndWhileWaitingIsHandledOnceTheTransferIsOver)
{
    CFakeSwitcher user { "127.0.0.1" };
    CFakeSwitcher named { "127.0.0.2" };
    CDiscoveryResponder responder(
        { Send(TargetReply("CHS1", "HD7731 REV A", named.Address(), uint32_t(named.Port()))) });
    CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
    CTestApp t;
    t.app->SetSubnetMask("127.0.0.1");
    t.app->SetProgramDir(t.programDir);
    t.app->SaveSettings();
    CDiscoveryEndHolder holder;
    ASSERT_TRUE(
        t.Start({ "/P", DORVANTE_TEST_DATA "/routerdata/export_crlf.txt", "/C", "CHS1", "/S", "127.0.0.1" }));
    // Installed before the discovery can end: start-up processes no events.
    t.app->GetMainFrame()->GetStartupDiscovery()->installEventFilter(&holder);
    ASSERT_TRUE(WaitUntil([&] { return holder.held; }));
    t.app->GetMainFrame()->GetStartupDiscovery()->removeEventFilter(&holder);
    t.messages.Clear(); // what reading the router database said
    t.app->TargetSocket().SetTimeouts(2000, 500);
    t.Doc().SetTarget1(user.Address(), user.Port());
    user.Queue(Slowly(SmallConfig("USER")));
    named.Queue(Holding(SmallConfig("RTR1")));

    std::string targetWhileWaiting;
    CDuringTheWait during([&] {
        CDiscoveryMessage::Post(t.app->GetMainFrame()->GetStartupDiscovery(), new CDiscoveryMessage());
        QCoreApplication::processEvents();
        targetWhileWaiting = CTargetSnapshot::Of(t.Doc()).target1;
    });
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_RETRIEVE_CONFIG)->trigger();
    ASSERT_TRUE(during.Ran());
    EXPECT_EQ(targetWhileWaiting, user.Address()) << "the targets stay while the program waits";
    EXPECT_EQ(t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "USER");
    RunEventsFor(50);
    EXPECT_TRUE(t.messages.Texts().empty()) << t.messages.Texts().front();
    EXPECT_EQ(user.Received(), std::vector<std::string> { kRetrieveBytes });
    EXPECT_EQ(named.Received(), std::vector<std::string> { kRetrieveBytes });
    EXPECT_EQ(CTargetSnapshot::Of(t.Doc()).target1, named.Address());
    EXPECT_EQ(t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "RTR1");
    EXPECT_EQ(responder.Stop().size(), 1u);
}

// Discoveries whose replies and end come after the window they report to is gone: Select Target
// to Configure cancelled and OK'd while its discovery and a refresh still run, and a program
// ended while its start-up discovery runs. Nothing is stored, nothing is shown, and nothing that
// is gone is used.
TEST(TransferWaitStartup, DiscoveryMessagesAfterTheirWindowIsGoneAreDropped)
{
    const int late = CDiscoveryResponder::kReplyWaitMs / 2;
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CDiscoveryResponder responder({ Send(TargetReply("CHS1", "QT8Z_CHASS", "127.0.0.2", 6749), late) });
        CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        t.Doc().SetSubnetMask("127.0.0.1");
        t.Doc().SetTarget1("127.0.0.9", 77);
        t.Doc().SetTarget2("127.0.0.8", 78);
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<CSelectTargetDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->findChild<QPushButton*>(QStringLiteral("refreshButton"))->click();
            if (ok)
                dialog->accept();
            else
                dialog->reject();
        });
        t.app->GetMainFrame()->GetAction(CMainFrame::ID_SELECT_TARGET)->trigger();
        RunEventsFor(CDiscoveryResponder::kReplyWaitMs);
        EXPECT_TRUE(t.messages.Texts().empty());
        const CTargetSnapshot kept { "127.0.0.9", 77, "127.0.0.8", 78 };
        EXPECT_EQ(CTargetSnapshot::Of(t.Doc()), ok ? CTargetSnapshot {} : kept);
    }

    CDiscoveryResponder responder({ Send(TargetReply("CHS1", "QT8Z_CHASS", "127.0.0.2", 6749), late) });
    CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
    auto t = std::make_unique<CTestApp>();
    t->app->SetSubnetMask("127.0.0.1");
    t->app->SetProgramDir(t->programDir);
    t->app->SaveSettings();
    ASSERT_TRUE(t->Start({ "/P", DORVANTE_TEST_DATA "/routerdata/export_crlf.txt", "/S", "127.0.0.1" }));
    t->app->ExitInstance();
    t.reset();
    RunEventsFor(CDiscoveryResponder::kReplyWaitMs);
}
