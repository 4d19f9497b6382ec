#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/SelectTargetDlg.h"
#include "app/TargetIPDlg.h"
#include "config/FileIo.h"
#include "support/core/ArchiveBytes.h"
#include "support/core/ConfigText.h"
#include "support/core/TestReply.h"
#include "support/core/WireBytes.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DiscoveryEndWatcher.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TargetSnapshot.h"
#include "support/ui/TestApp.h"
#include "support/ui/WaitDialogWatcher.h"

namespace {

const std::string kResetBytes = ConnectRequestBytes("Chassis Name") + WireBytes({ 0, 0xA5, 0, 4 });

// The program's Retrieve, Send and Reset commands against two fake switchers, one on each of two
// loopback addresses, set as the document's first and second target.
class TransferCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.Start());
        t.app->TargetSocket().SetTimeouts(2000, 500);
        t.Doc().SetTarget1(first.Address(), first.Port());
        t.Doc().SetTarget2(second.Address(), second.Port());
    }

    void Trigger(int command) { t.app->GetMainFrame()->GetAction(command)->trigger(); }
    std::string FirstMode() { return t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(); }
    // FALSE while the router source records are not in place.
    bool AddSource()
    {
        std::unique_ptr<CConfigRecord> source(t.app->Config().GetTable(kSectionRouterSrc).CreateElement());
        return source && t.app->Config().GetTable(kSectionRouterSrc).Add(*source) >= 0;
    }

    CTestApp t;
    CFakeSwitcher first { "127.0.0.1" };
    CFakeSwitcher second { "127.0.0.2" };
};

} // namespace

TEST_F(TransferCommandsTest, RetrieveReadsTheFirstTargetsConfiguration)
{
    CSwitcherScript script;
    script.configuration = DefaultsWithFirstModeNamed("HELD");
    first.Queue(script);

    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_EQ(FirstMode(), "HELD");
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(first.Received().size(), 1u);
    EXPECT_TRUE(second.Received().empty()) << "only the first target is asked";
}

TEST_F(TransferCommandsTest, FailedRetrieveKeepsTheConfigurationHeld)
{
    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("MINE");
    const std::string before = WrittenConfig(t.app->Config());
    first.Queue([] {
        CSwitcherScript wrong;
        wrong.replyOpcode = 0xA2;
        wrong.hangUp = true;
        return wrong;
    }());

    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_EQ(t.messages.Texts(),
        (std::vector<std::string> { "Expected Data transfer Opcode a3.  Received a2",
            "Error retrieving configuration file from target" }));
    EXPECT_EQ(WrittenConfig(t.app->Config()), before);
}

TEST_F(TransferCommandsTest, SendGoesToBothTargetsInTurn)
{
    if (!AddSource())
        GTEST_SKIP() << "the router source records are not in place";
    first.SetRefusing(true);
    Trigger(CMainFrame::ID_SEND_CONFIG);
    EXPECT_EQ(t.messages.Texts(),
        (std::vector<std::string> {
            "Connection to Target over ethernet failed", "Error Sending configuration file to target" }));
    ASSERT_EQ(second.Received().size(), 1u);
    const std::string written = WrittenConfig(t.app->Config());
    EXPECT_EQ(second.Received()[0].substr(80), written) << "the bytes that Save writes";
}

// A configuration retrieved from a switcher, whose quoted names begin with "#" and "[", goes out
// with Send in lines that give the same names when read: retrieved again, nothing is lost (the
// lines as they stood would be a comment and the end of the section).
TEST_F(TransferCommandsTest, RetrievedNamesBeginningWithCommentOrHeaderMarksGoOutAsLinesThatReadBack)
{
    const char* const header = "[MISC_RELAY_DEFINITONS_START]";
    CSwitcherScript script;
    script.configuration = ConfigText(std::string(header)
        + "\n\"#FAN\"  ,4       ,LATCH   ,        ,        ,        \n"
          "\"[LAMP\" ,8       ,PULSE   ,        ,        ,        \n"
          "PUMP    ,9       ,PULSE   ,        ,        ,        \n");
    first.Queue(script);
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    const auto names = [this] {
        std::vector<std::string> held;
        for (const auto& record : t.app->Config().GetTable(kSectionMiscRelay).Records())
            held.push_back(record->GetName());
        return held;
    };
    ASSERT_EQ(names(), (std::vector<std::string> { "#FAN", "[LAMP", "PUMP" }));

    ASSERT_TRUE(AddSource()) << "a configuration without a source is not sent";
    t.Doc().SetTarget1(first.Address(), first.Port()); // a Retrieve sets its port back
    first.SetRefusing(true);
    t.messages.Clear();
    Trigger(CMainFrame::ID_SEND_CONFIG);
    ASSERT_EQ(second.Received().size(), 1u);
    const std::string sent = second.Received()[0].substr(80);
    EXPECT_EQ(WrittenSectionLines(sent, header),
        (std::vector<std::string> { " #FAN   ,4       ,LATCH   ,        ,        ,        ",
            " [LAMP  ,8       ,PULSE   ,        ,        ,        ",
            "PUMP    ,9       ,PULSE   ,        ,        ,        " }));

    first.SetRefusing(false);
    t.Doc().SetTarget1(first.Address(), first.Port());
    script.configuration = sent;
    first.Queue(script);
    t.messages.Clear();
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(names(), (std::vector<std::string> { "#FAN", "[LAMP", "PUMP" }));
}

TEST_F(TransferCommandsTest, ResetGoesToBothTargetsInTurn)
{
    Trigger(CMainFrame::ID_RESET_TARGET);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(first.Received(), std::vector<std::string> { kResetBytes });
    EXPECT_EQ(second.Received(), std::vector<std::string> { kResetBytes });
}

// Send and Reset pass over a target without an address, first or second, without a message, and
// still reach the other one.
TEST_F(TransferCommandsTest, SendAndResetPassOverATargetWithoutAnAddress)
{
    ASSERT_TRUE(AddSource());
    const struct {
        const char* name;
        int command;
        bool firstSet;
    } rows[] = {
        { "send, second only", CMainFrame::ID_SEND_CONFIG, false },
        { "send, first only", CMainFrame::ID_SEND_CONFIG, true },
        { "reset, second only", CMainFrame::ID_RESET_TARGET, false },
        { "reset, first only", CMainFrame::ID_RESET_TARGET, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        first.ClearReceived();
        second.ClearReceived();
        t.Doc().SetTarget1(row.firstSet ? first.Address() : "", first.Port());
        t.Doc().SetTarget2(row.firstSet ? "" : second.Address(), second.Port());
        Trigger(row.command);
        EXPECT_TRUE(t.messages.Texts().empty());
        CFakeSwitcher& reached = row.firstSet ? first : second;
        CFakeSwitcher& passed = row.firstSet ? second : first;
        ASSERT_EQ(reached.Received().size(), 1u);
        if (row.command == CMainFrame::ID_RESET_TARGET) {
            EXPECT_EQ(reached.Received()[0], kResetBytes);
        } else {
            EXPECT_EQ(reached.Received()[0].substr(80), WrittenConfig(t.app->Config()));
        }
        EXPECT_TRUE(passed.Received().empty());
    }
}

namespace {

const std::string kRetrieveBytes = ConnectRequestBytes("Who frickin knows") + WireBytes({ 0, 0xA2, 0, 4 });
const std::string kRetrieveFailed = "Error retrieving configuration file from target";
const std::string kNoHeader = "Error: Did not understand the receive data opcode from the target";
const std::string kSendFailed = "Error Sending configuration file to target";
const std::string kNoStatus = "Error receiving operation status block";
const std::string kResetFailed = "Error Resetting target";

// A configuration of one section, small enough to go out one byte at a time.
std::string SmallConfig()
{
    return ConfigText(
        "[AUDIO_SOURCE_MODE_DEFINITIONS_START]\n"
        "ONLY    ,    ,0   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n");
}

// A switcher that answers a retrieve with text under a header whose length field is length (the
// right one when none is given) and sends payload bytes of it (all when none is given).
CSwitcherScript Holding(const std::string& text, std::optional<uint16_t> length = {},
    std::optional<size_t> payload = {}, bool hangUp = true)
{
    CSwitcherScript s;
    s.configuration = text;
    s.replyLength = length;
    s.payloadSent = payload;
    s.hangUp = hangUp;
    return s;
}

CSwitcherScript Script(CSwitcherScript::Mode mode, size_t closeAfter = 0)
{
    CSwitcherScript s;
    s.mode = mode;
    s.closeAfter = closeAfter;
    return s;
}

CSwitcherScript Slow(CSwitcherScript s)
{
    s.oneByteAtATime = true;
    return s;
}

// What the document and the configuration hold, and where Save goes.
struct CHeldState {
    std::vector<uint8_t> archive; // the document with the configuration, its tables and claims
    CTargetSnapshot targets;
    std::string savePath;
    bool operator==(const CHeldState&) const = default;
};

// The program with a whole configuration opened from a file, the document's first target on a
// fake switcher on 127.0.0.1 and its second on one on 127.0.0.2.
class MisbehavingSwitcherTest : public TransferCommandsTest {
protected:
    void SetUp() override
    {
        TransferCommandsTest::SetUp();
        t.files.Answer(DORVANTE_TEST_DATA "/config/full/full.confqtp");
        Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
        ASSERT_TRUE(t.messages.Texts().empty());
        // The open reset the first target's port.
        t.Doc().SetTarget1(first.Address(), first.Port());
        t.Doc().m_nActiveLevels = 3;
        ASSERT_NE(t.Doc().m_keypad.GetKeyLongName(0), "") << "the keypad holds names to lose";
    }

    CHeldState Held()
    {
        return { StoreBytes(t.Doc()), CTargetSnapshot::Of(t.Doc()), t.app->Config().GetPath() };
    }
    // Runs command with the first target refusing connections, or answering with script; the
    // messages and what both targets receive are those of this command alone.
    void RunAgainstFirst(int command, bool refuse, const CSwitcherScript& script)
    {
        t.messages.Clear();
        first.ClearReceived();
        second.ClearReceived();
        first.SetRefusing(refuse);
        if (!refuse)
            first.Queue(script);
        Trigger(command);
    }
    std::string ReceiveFile()
    {
        std::string bytes;
        fileio::ReadWhole(t.Doc().m_strReceiveFile, bytes);
        return bytes;
    }
    // The bytes a whole send of the configuration puts on the wire.
    std::string SendBytes() { return SendBytesOf(WrittenConfig(t.app->Config())); }
};

} // namespace

// However the switcher fails a retrieval, the user is told so, and the document and the
// configuration keep all they held: tables, relay claims, serial ports, keypad, levels, targets
// and the file Save writes to. That includes answers that arrive whole but carry no
// configuration, which the reading would otherwise take over an emptied document.
TEST_F(MisbehavingSwitcherTest, AFailedRetrieveSaysSoAndKeepsAllThatIsHeld)
{
    std::string binary;
    for (int i = 0; i < 300; ++i)
        binary += char((i * 7919) % 251 + 1);
    const auto withHeader = [](const std::string& header, bool hangUp) {
        CSwitcherScript s = Holding("", {}, {}, hangUp);
        s.replyHeader = header;
        return s;
    };
    CSwitcherScript wrongOpcode = Holding(SmallConfig());
    wrongOpcode.replyOpcode = 0xA2;
    const std::string kSendFirst = "Connect Request packet send error";
    const std::string kSendHeader = "Target data request opcode send error";
    const struct Row {
        const char* name;
        bool refuse;
        CSwitcherScript script;
        // The first message, when the switcher's timing allows more than one.
        std::vector<std::string> firstMessages;
        std::vector<std::string> received;
    } rows[] = {
        { "refused", true, {}, { "Error establishing connection to Target" }, {} },
        { "closed at once", false, Script(CSwitcherScript::Mode::CloseAfter, 0),
            { kNoHeader, kSendFirst, kSendHeader, "Error establishing connection to Target" }, { "" } },
        { "closed after the request", false, Script(CSwitcherScript::Mode::CloseAfter, 80), { kNoHeader },
            { kRetrieveBytes } },
        { "never answers", false, Script(CSwitcherScript::Mode::Silence), { kNoHeader }, { kRetrieveBytes } },
        { "half a header, closed", false, withHeader(WireBytes({ 0, 0xA3 }), true), { kNoHeader },
            { kRetrieveBytes } },
        { "half a header, silent", false, withHeader(WireBytes({ 0, 0xA3 }), false), { kNoHeader },
            { kRetrieveBytes } },
        { "wrong opcode", false, wrongOpcode, { "Expected Data transfer Opcode a3.  Received a2" },
            { kRetrieveBytes } },
        { "length below 4", false, Holding(SmallConfig(), 3),
            { "ERROR: Could not receive all data: received 0 of -1" }, { kRetrieveBytes } },
        { "closed in the middle", false, Holding(SmallConfig(), {}, 40),
            { "ERROR: Could not receive all data: received 40 of " + std::to_string(SmallConfig().size()) },
            { kRetrieveBytes } },
        { "less than announced, silent", false, Holding(SmallConfig(), 0xFFFF, {}, false),
            { "ERROR: Could not receive all data: received " + std::to_string(SmallConfig().size())
                + " of 65531" },
            { kRetrieveBytes } },
        { "one byte at a time, closed in the middle", false, Slow(Holding(SmallConfig(), {}, 12)),
            { "ERROR: Could not receive all data: received 12 of " + std::to_string(SmallConfig().size()) },
            { kRetrieveBytes } },
        // Whole answers without a configuration in them.
        { "nothing announced", false, Holding(""), {}, { kRetrieveBytes } },
        { "bytes that are no configuration", false, Holding(binary), {}, { kRetrieveBytes } },
        { "start tag only", false, Holding(CSystemConfigFile::kStartTag + "\n"), {}, { kRetrieveBytes } },
        { "a settings file", false,
            Holding("[START_INI]\n[DORVANTE_INI]\nSUBNET_MASK:  @1.2.3.4\n[END_INI]\n"), {},
            { kRetrieveBytes } },
        { "announced length ends before the first section", false, Holding(SmallConfig(), 4 + 31), {},
            { kRetrieveBytes } },
    };
    const CHeldState before = Held();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunAgainstFirst(CMainFrame::ID_RETRIEVE_CONFIG, row.refuse, row.script);
        std::vector<std::string> shown = t.messages.Texts();
        if (!row.firstMessages.empty() && !shown.empty()) {
            EXPECT_NE(std::find(row.firstMessages.begin(), row.firstMessages.end(), shown[0]),
                row.firstMessages.end())
                << shown[0];
            shown.erase(shown.begin());
        }
        EXPECT_EQ(shown, std::vector<std::string> { kRetrieveFailed });
        EXPECT_TRUE(Held() == before) << "nothing held changes";
        EXPECT_EQ(first.Received(), row.received);
        EXPECT_TRUE(second.Received().empty());
    }
}

// Answers that are slow, cut into one-byte pieces, or longer than announced still make a
// retrieval: the configuration announced replaces what was held, the bytes beyond it are not
// kept, and Save then writes to the receive file.
TEST_F(MisbehavingSwitcherTest, ARetrieveTakesWhatWasAnnouncedHoweverItArrives)
{
    const struct {
        const char* name;
        CSwitcherScript script;
    } rows[] = {
        { "one byte at a time", Slow(Holding(SmallConfig())) },
        { "one byte at a time, then silent", Slow(Holding(SmallConfig(), {}, {}, false)) },
        { "more than announced",
            Holding(SmallConfig() + "[MISC_START]\nTAKE:@NONSENSE\n", uint16_t(SmallConfig().size() + 4)) },
    };
    std::string crLf;
    for (char c : SmallConfig()) {
        if (c == '\n')
            crLf += '\r';
        crLf += c;
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        t.Doc().SetTarget1(first.Address(), first.Port());
        t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("HELD");
        t.messages.Clear();
        first.ClearReceived();
        first.Queue(row.script);
        Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
        EXPECT_EQ(t.messages.Texts(), std::vector<std::string> {});
        EXPECT_EQ(FirstMode(), "ONLY");
        EXPECT_EQ(ReceiveFile(), crLf);
        EXPECT_EQ(t.Doc().m_nActiveLevels, 0) << "the document was reset for it";
        EXPECT_EQ(t.app->Config().GetPath(), t.Doc().m_strReceiveFile);
        EXPECT_EQ(first.Received(), std::vector<std::string> { kRetrieveBytes });
    }
}

// However the first switcher fails a send, the user is told so, with the failure for that
// target added; the second target still gets the whole configuration, and nothing held
// changes. When the connection breaks while the file goes out, the system may or may not have
// taken every byte before it noticed: the report of how far it got comes only in the first case.
TEST_F(MisbehavingSwitcherTest, AFailedSendSaysSoAndTheSecondTargetStillGetsTheConfiguration)
{
    const std::string sent = SendBytes();
    const CHeldState before = Held();
    const std::string size = std::to_string(sent.size() - 80);
    const auto status = [](uint16_t word) {
        CSwitcherScript s;
        s.status = word;
        return s;
    };
    const std::string kTargetSide = "Errors occurred on Target side: ";
    const struct Row {
        const char* name;
        bool refuse;
        CSwitcherScript script;
        bool mayBreakWhileSending;
        std::vector<std::string> messages;
        std::vector<std::string> received;
    } rows[] = {
        { "refused", true, {}, false, { "Connection to Target over ethernet failed", kSendFailed }, {} },
        { "closed at once", false, Script(CSwitcherScript::Mode::CloseAfter, 0), true,
            { kNoStatus, kSendFailed }, { "" } },
        { "closed in the middle", false, Script(CSwitcherScript::Mode::CloseAfter, 1000), true,
            { kNoStatus, kSendFailed }, { sent.substr(0, 1000) } },
        { "closed after the data", false, Script(CSwitcherScript::Mode::CloseAfter, sent.size()), false,
            { kNoStatus, kSendFailed }, { sent } },
        { "never answers", false, Script(CSwitcherScript::Mode::Silence), false, { kNoStatus, kSendFailed },
            { sent } },
        { "error bit", false, status(0x8000), false, { kTargetSide + "Flash Read Error ", kSendFailed },
            { sent } },
        { "every error bit", false, status(0xFF00), false,
            { kTargetSide
                    + "Socket Open error File Open Error File Write Error File Read Error Socket Write Error "
                      "Socket "
                      "Read Error Flash Program Error Flash Read Error ",
                kSendFailed },
            { sent } },
        { "half a status block with an error bit", false, WithStatusBlock(WireBytes({ 0x40 })), false,
            { kTargetSide + "Flash Program Error ", kSendFailed }, { sent } },
        { "status one byte at a time with error bits", false, Slow(status(0x0300)), false,
            { kTargetSide + "Socket Open error File Open Error ", kSendFailed }, { sent } },
        { "status one byte at a time", false, Slow(status(0x00FF)), false, {}, { sent } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunAgainstFirst(CMainFrame::ID_SEND_CONFIG, row.refuse, row.script);
        std::vector<std::string> shown = t.messages.Texts();
        if (row.mayBreakWhileSending && shown.size() == row.messages.size() + 1) {
            EXPECT_EQ(shown[0].rfind("Config file did not transfer properly:\n ", 0), 0u) << shown[0];
            const std::string tail = " out of " + size
                + " bytes transferred;\n IP Address = 127.0.0.1\nError = 2746\nRetry Count = 99";
            EXPECT_TRUE(shown[0].size() > tail.size() && shown[0].ends_with(tail)) << shown[0];
            shown.erase(shown.begin());
        }
        EXPECT_EQ(shown, row.messages);
        EXPECT_EQ(first.Received(), row.received);
        EXPECT_EQ(second.Received(), std::vector<std::string> { sent }) << "the second target is served";
        std::string sendFile;
        fileio::ReadWhole(t.Doc().m_strSendFile, sendFile);
        EXPECT_EQ(sendFile, sent.substr(80));
        EXPECT_TRUE(Held() == before) << "nothing held changes";
    }
}

TEST_F(MisbehavingSwitcherTest, AFailedResetSaysSoAndTheSecondTargetIsStillReset)
{
    const auto response = [](const std::string& bytes, bool slow) {
        CSwitcherScript s = WithResetResponse(bytes);
        s.oneByteAtATime = slow;
        return s;
    };
    const std::string kNoResponse = "Reset Response Error";
    const struct Row {
        const char* name;
        bool refuse;
        CSwitcherScript script;
        std::vector<std::string> messages;
        std::vector<std::string> received;
    } rows[] = {
        { "refused", true, {}, { kResetFailed }, {} },
        { "closed after the request", false, Script(CSwitcherScript::Mode::CloseAfter, 80),
            { kNoResponse, kResetFailed }, { kResetBytes } },
        { "never answers", false, Script(CSwitcherScript::Mode::Silence), { kNoResponse, kResetFailed },
            { kResetBytes } },
        { "half a response", false, response(WireBytes({ 0, 0xA5 }), false), { kNoResponse, kResetFailed },
            { kResetBytes } },
        { "response one byte at a time", false, response(WireBytes({ 0, 0xA5, 0, 4 }), true), {},
            { kResetBytes } },
    };
    const CHeldState before = Held();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunAgainstFirst(CMainFrame::ID_RESET_TARGET, row.refuse, row.script);
        EXPECT_EQ(t.messages.Texts(), row.messages);
        EXPECT_EQ(first.Received(), row.received);
        EXPECT_EQ(second.Received(), std::vector<std::string> { kResetBytes });
        EXPECT_TRUE(Held() == before) << "nothing held changes";
    }
}

namespace {

// A port on 127.0.0.1 where connections are never taken: the listener's queue holds one
// connection that is never accepted, so the system leaves every later one unanswered.
class CFullListener {
public:
    CFullListener()
    {
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
            throw std::runtime_error("no listener on 127.0.0.1");
        m_port = ntohs(addr.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_filler < 0 || ::connect(m_filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            throw std::runtime_error("the listener's queue cannot be filled");
    }
    ~CFullListener()
    {
        ::close(m_filler);
        ::close(m_listener);
    }
    CFullListener(const CFullListener&) = delete;
    CFullListener& operator=(const CFullListener&) = delete;

    int Port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    int m_port = 0;
};

} // namespace

// A switcher that never answers, be it the connection or the request: the wait dialogs name the
// operation and the address, offer no button to press, and go when the wait runs out and the
// failure is reported; nothing held changes.
TEST_F(MisbehavingSwitcherTest, ASilentSwitcherShowsTheWaitDialogsWithoutButtonsUntilTheWaitEnds)
{
    t.app->TargetSocket().SetTimeouts(300, 500);
    t.Doc().SetTarget2("", 0);
    SendBytes(); // a send stamps the file date into the configuration held
    const CFullListener unanswered;
    const QString kRetrieving = QStringLiteral("Retrieving configuration from 127.0.0.1");
    const QString kSending = QStringLiteral("Sending configuration to 127.0.0.1");
    const struct {
        const char* name;
        bool connects;
        int command;
        QString message;
        std::vector<std::string> messages;
    } rows[] = {
        { "retrieve, no answer", true, CMainFrame::ID_RETRIEVE_CONFIG, kRetrieving,
            { kNoHeader, kRetrieveFailed } },
        { "send, no answer", true, CMainFrame::ID_SEND_CONFIG, kSending, { kNoStatus, kSendFailed } },
        { "reset, no answer", true, CMainFrame::ID_RESET_TARGET, QString(),
            { "Reset Response Error", kResetFailed } },
        { "retrieve, no connection", false, CMainFrame::ID_RETRIEVE_CONFIG, kRetrieving,
            { "Error establishing connection to Target", kRetrieveFailed } },
        { "send, no connection", false, CMainFrame::ID_SEND_CONFIG, kSending,
            { "Connection to Target over ethernet failed", kSendFailed } },
        { "reset, no connection", false, CMainFrame::ID_RESET_TARGET, QString(), { kResetFailed } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        t.messages.Clear();
        first.ClearReceived();
        t.Doc().SetTarget1("127.0.0.1", row.connects ? first.Port() : unanswered.Port());
        if (row.connects)
            first.Queue(Script(CSwitcherScript::Mode::Silence));
        const CHeldState before = Held();
        CWaitDialogWatcher watcher;
        QStringList seen;
        QStringList buttons;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || !w->objectName().endsWith(QStringLiteral("WaitDlg")))
                    continue;
                if (!seen.contains(w->objectName()))
                    seen << w->objectName();
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->isVisible())
                        buttons << w->objectName() + QStringLiteral(" ") + b->text();
            }
        });
        poll.start(10);
        Trigger(row.command);
        poll.stop();
        EXPECT_EQ(watcher.Shown(),
            (QStringList { "PleaseWaitDlg | Please Wait... | " + row.message,
                QStringLiteral("ConnectWaitDlg | Please Wait... | 127.0.0.1") }));
        EXPECT_TRUE(
            seen.contains(row.connects ? QStringLiteral("PleaseWaitDlg") : QStringLiteral("ConnectWaitDlg")))
            << "shown while the switcher was silent";
        EXPECT_TRUE(buttons.isEmpty()) << buttons.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(t.messages.Texts(), row.messages);
        EXPECT_TRUE(Held() == before) << "nothing held changes";
        EXPECT_EQ(first.Received().size(), row.connects ? 1u : 0u);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->objectName().endsWith(QStringLiteral("WaitDlg")))
                << "each wait dialog ends with its operation";
    }
}

namespace {

// The targets that Select Target to Configure lists for a discovery answered by script, and what
// OK stores; the first target is preselected by its address.
struct CDiscoveryOutcome {
    std::vector<std::string> listed;
    CTargetSnapshot stored;
};

CDiscoveryOutcome SelectTargets(CTestApp& t, std::vector<CDiscoveryResponder::Datagram> script)
{
    CDiscoveryResponder responder(std::move(script));
    CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
    t.Doc().SetSubnetMask("127.0.0.1");
    CDiscoveryOutcome outcome;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CSelectTargetDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // Installed once the discovery runs: its end message is still to come.
        CDiscoveryEndWatcher watcher;
        dialog->installEventFilter(&watcher);
        EXPECT_TRUE(WaitUntil([&] { return watcher.ends > 0; })) << "the discovery ended";
        dialog->removeEventFilter(&watcher);
        auto* list = dialog->findChild<QListWidget*>("targetList");
        for (int i = 0; i < list->count(); ++i)
            outcome.listed.push_back(list->item(i)->text().toStdString());
        dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok)->click();
    });
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_SELECT_TARGET)->trigger();
    outcome.stored = CTargetSnapshot::Of(t.Doc());
    return outcome;
}

} // namespace

// A chassis on 127.0.0.1 and its card on 127.0.0.2, each answering the discovery from its own
// address, found through Select Target to Configure; then Send goes to both. Replies that are
// repeated, of another device type, or that carry a port or an address no connection can use
// change what is stored as the Parts give it, and a send to such a target fails with its message
// while the other target is still served.
TEST_F(MisbehavingSwitcherTest, TargetsFoundByDiscoveryGetTheConfigurationAndABadOneSaysSo)
{
    const std::string sent = SendBytes();
    const int port1 = first.Port();
    const int port2 = second.Port();
    const CTestReply chassis = TargetReply("CHS1", "QT730_CHASS", "127.0.0.1", uint32_t(port1));
    const CTestReply card = TargetReply("CHS1_CRD", "QT730_CARD", "127.0.0.2", uint32_t(port2));
    CTestReply panel = TargetReply("CHS9", "QT730_CHASS", "127.0.0.1", uint32_t(port1));
    panel.type = 2;
    CTestReply typeHighByte = panel;
    typeHighByte.type = 0x0103;
    CTestReply portTooLarge = card;
    portTooLarge.port = 0x10000u + uint32_t(port2);
    CTestReply portNegative = card;
    portNegative.port = 0xFFFFFFFFu;
    CTestReply addressWithoutEnd = chassis;
    addressWithoutEnd.address = "127.0.0.1.127.0.0.1.";
    const std::string kRefused = "Connection to Target over ethernet failed";
    const struct Row {
        const char* name;
        std::string current; // the first target's address before, which preselects its reply
        std::vector<CDiscoveryResponder::Datagram> script;
        std::vector<std::string> listed;
        CTargetSnapshot stored;
        std::vector<std::string> messages;
        bool firstServed, secondServed;
    } rows[] = {
        { "chassis and card", "127.0.0.1", { Send(chassis), SendFrom("127.0.0.2", card) },
            { "CHS1", "CHS1_CRD" }, { "127.0.0.1", port1, "127.0.0.2", port2 }, {}, true, true },
        { "repeated name and other device type ignored", "127.0.0.1",
            { Send(panel), Send(chassis), SendFrom("127.0.0.2", card),
                SendFrom("127.0.0.2", TargetReply("CHS1", "QT8Z_CHASS", "127.0.0.2", uint32_t(port2))) },
            { "CHS1", "CHS1_CRD" }, { "127.0.0.1", port1, "127.0.0.2", port2 }, {}, true, true },
        // Only the low byte of the device type is looked at.
        { "device type with its high byte set", "127.0.0.1",
            { Send(typeHighByte), Send(chassis), SendFrom("127.0.0.2", card) },
            { "CHS9", "CHS1", "CHS1_CRD" }, { "127.0.0.1", port1, "127.0.0.2", port2 }, {}, true, true },
        { "card port beyond 16 bits", "127.0.0.1", { Send(chassis), SendFrom("127.0.0.2", portTooLarge) },
            { "CHS1", "CHS1_CRD" }, { "127.0.0.1", port1, "127.0.0.2", 0x10000 + port2 },
            { kRefused, kSendFailed }, true, false },
        { "card port of all ones", "127.0.0.1", { Send(chassis), SendFrom("127.0.0.2", portNegative) },
            { "CHS1", "CHS1_CRD" }, { "127.0.0.1", port1, "127.0.0.2", -1 }, { kRefused, kSendFailed }, true,
            false },
        { "chassis address filling its field", addressWithoutEnd.address,
            { Send(addressWithoutEnd), SendFrom("127.0.0.2", card) }, { "CHS1", "CHS1_CRD" },
            { addressWithoutEnd.address, port1, "127.0.0.2", port2 }, { kRefused, kSendFailed }, false,
            true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.Doc().SetTarget1(row.current, 1);
        t.Doc().SetTarget2("127.0.0.50", 99);
        const CDiscoveryOutcome found = SelectTargets(t, row.script);
        EXPECT_EQ(found.listed, row.listed);
        EXPECT_EQ(found.stored, row.stored);

        t.messages.Clear();
        first.ClearReceived();
        second.ClearReceived();
        Trigger(CMainFrame::ID_SEND_CONFIG);
        EXPECT_EQ(t.messages.Texts(), row.messages);
        EXPECT_EQ(first.Received(),
            row.firstServed ? std::vector<std::string> { sent } : std::vector<std::string> {});
        EXPECT_EQ(second.Received(),
            row.secondServed ? std::vector<std::string> { sent } : std::vector<std::string> {});
    }

    // Both targets found, the second down: the first is served, the second reported.
    t.Doc().SetTarget1("127.0.0.1", 1);
    ASSERT_EQ(SelectTargets(t, { Send(chassis), SendFrom("127.0.0.2", card) }).stored,
        (CTargetSnapshot { "127.0.0.1", port1, "127.0.0.2", port2 }));
    second.SetRefusing(true);
    t.messages.Clear();
    first.ClearReceived();
    Trigger(CMainFrame::ID_SEND_CONFIG);
    EXPECT_EQ(t.messages.Texts(), (std::vector<std::string> { kRefused, kSendFailed }));
    EXPECT_EQ(first.Received(), std::vector<std::string> { sent });
}

// The first target's address typed wrong in Target IP Address: every transfer says that it could
// not reach the target and nothing held changes but the address typed; typed right, with its
// port kept, the retrieval reaches the switcher.
TEST_F(MisbehavingSwitcherTest, AnAddressTypedWrongInTargetIPAddressIsReportedByEveryTransfer)
{
    const auto type = [this](const char* address) {
        QTimer::singleShot(0, [address] {
            auto* dialog = qobject_cast<CTargetIPDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            for (const char* key = address; *key; ++key)
                QTest::keyClick(QApplication::focusWidget(), *key);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        Trigger(CMainFrame::ID_TARGET_IP_ADDRESS);
    };
    t.Doc().SetTarget2("", 0);
    SendBytes(); // a send stamps the file date into the configuration held
    type("127.0.0.9");
    EXPECT_EQ(CTargetSnapshot::Of(t.Doc()), (CTargetSnapshot { "127.0.0.9", first.Port(), "", 0 }));
    const CHeldState before = Held();
    const struct {
        int command;
        std::vector<std::string> messages;
    } rows[] = {
        { CMainFrame::ID_RETRIEVE_CONFIG, { "Error establishing connection to Target", kRetrieveFailed } },
        { CMainFrame::ID_SEND_CONFIG, { "Connection to Target over ethernet failed", kSendFailed } },
        { CMainFrame::ID_RESET_TARGET, { kResetFailed } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        t.messages.Clear();
        Trigger(row.command);
        EXPECT_EQ(t.messages.Texts(), row.messages);
        EXPECT_TRUE(Held() == before) << "nothing held changes";
    }
    EXPECT_TRUE(first.Received().empty());

    type("127.0.0.1");
    t.messages.Clear();
    first.Queue(Holding(SmallConfig()));
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string> {});
    EXPECT_EQ(FirstMode(), "ONLY");
    EXPECT_EQ(first.Received(), std::vector<std::string> { kRetrieveBytes });
}
