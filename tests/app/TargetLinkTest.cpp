/*
 * Runs the retrieve, send and reset of CTargetLink against a fake switcher on the loopback address
 * and checks the result, the messages, the bytes on the wire and the transfer files. A test may
 * queue a script that says how the switcher answers the next connection; it then runs the
 * operation and reads back what was received, one string per connection. Where the connection must
 * fail midway, a socket that breaks after a set number of bytes takes the place of the fixture's.
 * Messages and received bytes pile up across operations, so tables that compare them clear both
 * before each row.
 */
#include "app/TargetLink.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ConnectWaitDlg.h"
#include "app/PleaseWaitDlg.h"
#include "app/TargetSocket.h"
#include "config/FileIo.h"
#include "config/SystemConfigFile.h"
#include "config/TargetProtocol.h"
#include "support/core/LargeConfig.h"
#include "support/core/ScriptedMessages.h"
#include "support/core/WireBytes.h"
#include "support/ui/BreakingSocket.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/WaitDialogWatcher.h"

namespace {

using Mode = CSwitcherScript::Mode;

// The deadlines the tests run with: a silent switcher costs a fraction of a second.
constexpr int kConnectMs = 2000;
constexpr int kWaitMs = 500;

// A 76-byte connect request, then a 4-byte header of opcode and length, both high byte first. The
// length counts the header itself, so 4 announces no data. The whole is 80 bytes: the break points
// 40 and 78 used below fall in the first and the second part, and closing after 80 lets the
// request through.
const std::string kRetrieveBytes = ConnectRequestBytes("Who frickin knows") + WireBytes({ 0, 0xA2, 0, 4 });
const std::string kResetBytes = ConnectRequestBytes("Chassis Name") + WireBytes({ 0, 0xA5, 0, 4 });

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    fileio::ReadWhole(path, bytes);
    return bytes;
}

enum class Op { Retrieve, Send, Reset };

CSwitcherScript Script(Mode mode, size_t closeAfter = 0)
{
    CSwitcherScript s;
    s.mode = mode;
    s.closeAfter = closeAfter;
    return s;
}

// A switcher that holds text and answers a retrieve with all of it under a header whose length
// field is length (the right one when none is given), then hangs up or stays silent.
CSwitcherScript Holding(const std::string& text, std::optional<uint16_t> length = {}, bool hangUp = true)
{
    CSwitcherScript s;
    s.configuration = text;
    s.replyLength = length;
    s.hangUp = hangUp;
    return s;
}

CSwitcherScript WithOpcode(uint16_t opcode)
{
    CSwitcherScript s = Holding("x");
    s.replyOpcode = opcode;
    return s;
}

CSwitcherScript WithHeader(const std::string& header)
{
    CSwitcherScript s = Holding("");
    s.replyHeader = header;
    return s;
}

// Error bits sit in the high byte of the status: 0x0600 has two set there and yields two error
// texts, while 0x00FF has none there and the send succeeds.
CSwitcherScript WithStatus(uint16_t status)
{
    CSwitcherScript s;
    s.status = status;
    return s;
}

// Both answers are switched off, so the one script serves a send and a reset. hangUp picks how the
// wait ends: by the closed connection, or by the timeout of kWaitMs.
CSwitcherScript WithoutAnswer(bool hangUp)
{
    CSwitcherScript s;
    s.sendStatus = false;
    s.sendResetResponse = false;
    s.hangUp = hangUp;
    return s;
}

// Builds a link around a default configuration, with transfer files in a temporary directory of
// its own. link works on socket and config themselves rather than on copies, so they are declared
// before it and outlive it, and a test may change config up to the moment it starts a transfer.
class TargetLinkTest : public ::testing::Test {
protected:
    TargetLinkTest()
        : link(socket, config)
    {
        socket.SetTimeouts(kConnectMs, kWaitMs);
        link.SetTransferFiles(Path("send.conf"), Path("receive.conf"));
        config.SetDefaults();
    }

    std::string Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    int Run(Op op, CFakeSwitcher& target)
    {
        switch (op) {
        case Op::Retrieve:
            return link.Retrieve(target.Address(), target.Port());
        case Op::Send:
            return link.Send(target.Address(), target.Port());
        case Op::Reset:
            return link.Reset(target.Address(), target.Port());
        }
        // Neither 0 nor 1, the two results the operations give here, so an Op without a case fails
        // the comparison.
        return -1;
    }

    // What the file that Save writes holds.
    std::string SavedBytes()
    {
        // A file apart from send.conf and receive.conf, so that taking the expected bytes does not
        // overwrite a transfer file under test.
        const std::string path = Path("saved.conf");
        EXPECT_TRUE(config.Save(path));
        return ReadFile(path);
    }

    // The bytes a whole send of the configuration puts on the wire.
    std::string SendBytes() { return SendBytesOf(SavedBytes()); }

    CTestContext ctx;
    QTemporaryDir dir;
    CSystemConfigFile config;
    CTargetSocket socket;
    CTargetLink link;
    CFakeSwitcher fake;
};

} // namespace

TEST_F(TargetLinkTest, EveryScriptGivesItsMessagesResultAndBytes)
{
    const std::string sent = SendBytes();
    const std::string kNoHeader = "Error: Did not understand the receive data opcode from the target";
    const std::string kNoStatus = "Error receiving operation status block";
    const struct Row {
        const char* name;
        CSwitcherScript script;
        bool refuse;
        Op op;
        // The numbers in the texts leave out the 4-byte header: length 24 announces 20 bytes, of
        // which 10 come, hence "received 10 of 20"; length 2 gives 2 - 4 = -2.
        std::vector<std::string> messages;
        // 1 for success, 0 for failure. A refused reset fails with no message of its own;
        // ResetTargets adds one, as the last test shows.
        int result;
        // One string per connection, so a refused row has none. The other failed rows list the
        // whole request, because there the trouble lies in the answer and not in what the link
        // sent.
        std::vector<std::string> received;
    } rows[] = {
        { "retrieve", Holding("[CONFIG_DEFINITION_DATA_START]\n"), false, Op::Retrieve, {}, 1,
            { kRetrieveBytes } },
        { "retrieve empty", Holding(""), false, Op::Retrieve, {}, 1, { kRetrieveBytes } },
        { "retrieve refused", {}, true, Op::Retrieve, { "Error establishing connection to Target" }, 0, {} },
        { "retrieve closed", Script(Mode::CloseAfter, 80), false, Op::Retrieve, { kNoHeader }, 0,
            { kRetrieveBytes } },
        { "retrieve short header", WithHeader(WireBytes({ 0, 0xA3 })), false, Op::Retrieve, { kNoHeader }, 0,
            { kRetrieveBytes } },
        { "retrieve silence", Script(Mode::Silence), false, Op::Retrieve, { kNoHeader }, 0,
            { kRetrieveBytes } },
        { "retrieve wrong header", WithHeader(WireBytes({ 0x12, 0x34, 0, 4 })), false, Op::Retrieve,
            { "Expected Data transfer Opcode a3.  Received 1234" }, 0, { kRetrieveBytes } },
        { "retrieve wrong opcode", WithOpcode(0xA2), false, Op::Retrieve,
            { "Expected Data transfer Opcode a3.  Received a2" }, 0, { kRetrieveBytes } },
        { "retrieve length below 4", Holding("ab", 2), false, Op::Retrieve,
            { "ERROR: Could not receive all data: received 0 of -2" }, 0, { kRetrieveBytes } },
        { "retrieve short payload, closed", Holding("0123456789", 24), false, Op::Retrieve,
            { "ERROR: Could not receive all data: received 10 of 20" }, 0, { kRetrieveBytes } },
        { "retrieve short payload, silent", Holding("0123456789", 24, false), false, Op::Retrieve,
            { "ERROR: Could not receive all data: received 10 of 20" }, 0, { kRetrieveBytes } },

        { "send", {}, false, Op::Send, {}, 1, { sent } },
        { "send refused", {}, true, Op::Send, { "Connection to Target over ethernet failed" }, 0, {} },
        { "send target errors", WithStatus(0x0600), false, Op::Send,
            { "Errors occurred on Target side: File Open Error File Write Error " }, 0, { sent } },
        { "send low status byte", WithStatus(0x00FF), false, Op::Send, {}, 1, { sent } },
        { "send status cut after its error byte", WithStatusBlock(WireBytes({ 0x06 })), false, Op::Send,
            { "Errors occurred on Target side: File Open Error File Write Error " }, 0, { sent } },
        { "send status cut, no errors", WithStatusBlock(WireBytes({ 0x00, 0xFF })), false, Op::Send, {}, 1,
            { sent } },
        { "send empty status, closed", WithStatusBlock(""), false, Op::Send, { kNoStatus }, 0, { sent } },
        { "send no status, closed", WithoutAnswer(true), false, Op::Send, { kNoStatus }, 0, { sent } },
        { "send no status, silent", WithoutAnswer(false), false, Op::Send, { kNoStatus }, 0, { sent } },
        { "send closed after the data", Script(Mode::CloseAfter, sent.size()), false, Op::Send, { kNoStatus },
            0, { sent } },
        { "send silence", Script(Mode::Silence), false, Op::Send, { kNoStatus }, 0, { sent } },

        { "reset", {}, false, Op::Reset, {}, 1, { kResetBytes } },
        { "reset refused", {}, true, Op::Reset, {}, 0, {} },
        { "reset closed", Script(Mode::CloseAfter, 80), false, Op::Reset, { "Reset Response Error" }, 0,
            { kResetBytes } },
        { "reset no response", WithoutAnswer(true), false, Op::Reset, { "Reset Response Error" }, 0,
            { kResetBytes } },
        { "reset silence", Script(Mode::Silence), false, Op::Reset, { "Reset Response Error" }, 0,
            { kResetBytes } },
        { "reset response cut short", WithResetResponse(WireBytes({ 0, 0xA5 })), false, Op::Reset,
            { "Reset Response Error" }, 0, { kResetBytes } },
        { "reset response of any content", WithResetResponse(WireBytes({ 0xDE, 0xAD, 0xBE, 0xEF })), false,
            Op::Reset, {}, 1, { kResetBytes } },
        { "reset response longer than its block", WithResetResponse(WireBytes({ 0, 0xA5, 0, 4, 1, 2 })),
            false, Op::Reset, {}, 1, { kResetBytes } },
    };
    // The configuration as written before, every field of every record: the tables' own
    // comparison sees names only.
    const std::string before = WrittenConfig(config);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ctx.messages.Clear();
        fake.ClearReceived();
        // A script is queued only for a row that connects; one queued for a refused row could be
        // left over to answer the next.
        fake.SetRefusing(row.refuse);
        if (!row.refuse)
            fake.Queue(row.script);
        EXPECT_EQ(Run(row.op, fake), row.result);
        EXPECT_EQ(ctx.messages.Texts(), row.messages);
        EXPECT_EQ(fake.Received(), row.received);
        EXPECT_EQ(WrittenConfig(config), before) << "no transfer changes the configuration held";
    }
}

// A switcher slow to take the connection: the system tries again after a while, within the
// connection's deadline, and the operation goes on once the connection is made.
TEST_F(TargetLinkTest, ASwitcherSlowToTakeTheConnectionIsWaitedFor)
{
    const struct {
        Op op;
        CSwitcherScript script;
        std::string received;
    } cases[] = {
        { Op::Retrieve, Holding("[CONFIG_DEFINITION_DATA_START]\n"), kRetrieveBytes },
        { Op::Send, {}, SendBytes() },
        { Op::Reset, {}, kResetBytes },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.op));
        ctx.messages.Clear();
        fake.ClearReceived();
        fake.Queue(c.script);
        // Set before Run, which returns only when the operation has ended. The delay of 100 is
        // well inside the connect deadline of 2000, so the operation must succeed without a
        // message.
        fake.TakeConnectionsAfter(100);
        EXPECT_EQ(Run(c.op, fake), 1);
        EXPECT_EQ(ctx.messages.Texts(), std::vector<std::string> {});
        EXPECT_EQ(fake.Received(), std::vector<std::string> { c.received });
    }
}

TEST_F(TargetLinkTest, RetrieveKeepsTheTextWithCrLfLineEnds)
{
    const std::string saved = SavedBytes();
    // Saved lines end in CR LF. The switcher gets them without the CR, and the link must put one
    // before each LF for the received file to equal the saved one.
    std::string lfOnly;
    for (char c : saved)
        if (c != '\r')
            lfOnly.push_back(c);
    fake.Queue(Holding(lfOnly));
    ASSERT_EQ(link.Retrieve(fake.Address(), fake.Port()), 1);
    EXPECT_EQ(ReadFile(Path("receive.conf")), saved);

    CSystemConfigFile retrieved;
    EXPECT_TRUE(retrieved.Load(Path("receive.conf")));
    EXPECT_EQ(WrittenConfig(retrieved), WrittenConfig(config)) << "the file reads back to the same records";
}

TEST_F(TargetLinkTest, RetrieveTruncatesTheReceiveFileBeforeItAsks)
{
    const struct {
        const char* name;
        CSwitcherScript script;
        int result;
    } cases[] = {
        { "nothing announced", Holding(""), 1 },
        { "wrong opcode", WithOpcode(0xA2), 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old text is put in place so that an empty file afterwards shows the truncation. The
        // first row succeeds with nothing to store, the second fails at the header, and neither
        // leaves a byte of it.
        ASSERT_TRUE(fileio::WriteAtomic(Path("receive.conf"), "an older configuration\r\n", nullptr));
        fake.Queue(c.script);
        EXPECT_EQ(link.Retrieve(fake.Address(), fake.Port()), c.result);
        EXPECT_EQ(ReadFile(Path("receive.conf")), "");
    }
}

// The transfer files are opened only once the connection is made: a target that cannot be
// reached leaves them as they were.
TEST_F(TargetLinkTest, AnUnreachableTargetLeavesTheTransferFilesAsTheyWere)
{
    const std::string receive = "an older configuration received\r\n";
    const std::string send = "an older configuration sent\r\n";
    ASSERT_TRUE(fileio::WriteAtomic(Path("receive.conf"), receive, nullptr));
    ASSERT_TRUE(fileio::WriteAtomic(Path("send.conf"), send, nullptr));
    fake.SetRefusing(true);
    EXPECT_EQ(link.Retrieve(fake.Address(), fake.Port()), 0);
    EXPECT_EQ(link.Send(fake.Address(), fake.Port()), 0);
    EXPECT_EQ(ctx.messages.Texts(),
        (std::vector<std::string> {
            "Error establishing connection to Target", "Connection to Target over ethernet failed" }));
    EXPECT_EQ(ReadFile(Path("receive.conf")), receive);
    EXPECT_EQ(ReadFile(Path("send.conf")), send);
}

TEST_F(TargetLinkTest, SendFileIsWhatSaveWrites)
{
    // 60000 is below the limit of 65531, so the large file must go out whole. No script is queued:
    // the switcher then answers well by default.
    FillToSize(config, 60000);
    ASSERT_EQ(link.Send(fake.Address(), fake.Port()), 1);
    EXPECT_EQ(ReadFile(Path("send.conf")), SavedBytes());
    EXPECT_EQ(fake.Received(), std::vector<std::string> { SendBytes() });
}

TEST_F(TargetLinkTest, ConfigurationBeyondTheLengthFieldIsNotSent)
{
    // The length field has 16 bits and counts the 4 header bytes, which leaves 65535 - 4 = 65531
    // for the text. The expected message uses the size FillToSize returns, so that size need not
    // be exactly 70000.
    const size_t size = FillToSize(config, 70000);
    EXPECT_EQ(link.Send(fake.Address(), fake.Port()), 0);
    EXPECT_EQ(ctx.messages.Texts(),
        std::vector<std::string> { "The configuration is too large to send: " + std::to_string(size)
            + " bytes, the target takes at most 65531." });
    EXPECT_EQ(fake.Received(), std::vector<std::string> { "" }) << "connected, but not a byte sent";
}

TEST_F(TargetLinkTest, AConfigurationThatFillsTheLengthFieldIsSent)
{
    // The largest size still accepted. An exact fill is needed: a byte less would leave the length
    // field below 0xFFFF, and a byte more would stop the send.
    ASSERT_EQ(FillToExactSize(config, CTargetProtocol::kMaxPayload), CTargetProtocol::kMaxPayload);
    EXPECT_EQ(link.Send(fake.Address(), fake.Port()), 1);
    EXPECT_EQ(ctx.messages.Texts(), std::vector<std::string> {});
    const auto received = fake.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], SendBytes());
    // Past the 76 bytes of the connect request comes the data header: opcode A1, then the length
    // 65531 + 4 = 65535, or FF FF.
    EXPECT_EQ(received[0].substr(76, 4), WireBytes({ 0, 0xA1, 0xFF, 0xFF }));
}

TEST_F(TargetLinkTest, TransferFilesThatCannotBeWrittenStopTheTransfer)
{
    const std::string missing = Path("missing");
    link.SetTransferFiles(missing + "/send.conf", missing + "/receive.conf");
    EXPECT_EQ(link.Send(fake.Address(), fake.Port()), 0);
    EXPECT_EQ(link.Retrieve(fake.Address(), fake.Port()), 0);
    EXPECT_EQ(ctx.messages.Texts(),
        (std::vector<std::string> { "Temporary configuration file could not be opened",
            "ERROR: Could not open file " + missing + "/receive.conf" }));
    // Two empty strings: both connections were made, and opening the file failed before a byte was
    // sent on either. That is the order the link keeps: connect, open the file, then send.
    EXPECT_EQ(fake.Received(), (std::vector<std::string> { "", "" }));
}

TEST_F(TargetLinkTest, BrokenConnectionReportsHowFarTheFileGot)
{
    const std::string sent = SendBytes();
    const std::string size = std::to_string(SavedBytes().size());
    const struct {
        // The break point counts wire bytes, 80 of which precede the file: 100 lets 100 - 80 = 20
        // file bytes out, while 50 falls inside the connect request and gives 0.
        size_t breakAt;
        // The report prints the code in hexadecimal: 2746 is 10054, Winsock's number for a reset
        // connection, and 2733 is 10035, for an operation that would block. The retry count
        // differs with it, 99 against 0.
        int error;
        std::string report;
    } cases[] = {
        { 100, CTargetSocket::kErrorConnectionReset,
            " 20 out of " + size
                + " bytes transferred;\n IP Address = 127.0.0.1\nError = 2746\nRetry Count = 99" },
        { 50, CTargetSocket::kErrorWouldBlock,
            " 0 out of " + size
                + " bytes transferred;\n IP Address = 127.0.0.1\nError = 2733\nRetry Count = 0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breakAt);
        ctx.messages.Clear();
        fake.ClearReceived();
        // Break point and error are fixed at construction, so each row builds its own socket and a
        // link on it; config, the fake and the file paths are still the fixture's.
        CBreakingSocket breaking(c.breakAt, c.error);
        breaking.SetTimeouts(kConnectMs, kWaitMs);
        CTargetLink breakingLink(breaking, config);
        breakingLink.SetTransferFiles(Path("send.conf"), Path("receive.conf"));
        // The link waits for the status block even after the file broke off, and silence makes
        // that wait time out. Hence two messages for one failed send.
        fake.Queue(Script(Mode::Silence));
        EXPECT_EQ(breakingLink.Send(fake.Address(), fake.Port()), 0);
        EXPECT_EQ(ctx.messages.Texts(),
            (std::vector<std::string> { "Config file did not transfer properly:\n" + c.report,
                "Error receiving operation status block" }));
        EXPECT_EQ(fake.Received(), std::vector<std::string> { sent.substr(0, c.breakAt) });
    }
}

// A switcher that answers, all well, before the file is through does not make a send whose
// connection broke a success.
TEST_F(TargetLinkTest, AnAnswerBeforeTheFileIsThroughLeavesABrokenSendFailed)
{
    const std::string sent = SendBytes();
    CSwitcherScript early;
    // The status goes out once 20 bytes have come in, well before the break at 100, so it is there
    // to be read when the link asks. The message about a missing status block is therefore absent,
    // and the result 0 comes from the broken transfer alone.
    early.statusAfter = 20;
    early.hangUp = true;
    fake.Queue(early);
    CBreakingSocket breaking(100, CTargetSocket::kErrorConnectionReset);
    breaking.SetTimeouts(kConnectMs, kWaitMs);
    CTargetLink breakingLink(breaking, config);
    breakingLink.SetTransferFiles(Path("send.conf"), Path("receive.conf"));
    EXPECT_EQ(breakingLink.Send(fake.Address(), fake.Port()), 0);
    EXPECT_EQ(ctx.messages.Texts(),
        std::vector<std::string> { "Config file did not transfer properly:\n 20 out of "
            + std::to_string(SavedBytes().size())
            + " bytes transferred;\n IP Address = 127.0.0.1\nError = 2746\nRetry Count = 99" });
    EXPECT_EQ(fake.Received(), std::vector<std::string> { sent.substr(0, 100) });
}

TEST_F(TargetLinkTest, ARequestThatDoesNotGoOutEndsTheExchangeWithItsMessage)
{
    const struct {
        const char* name;
        Op op;
        // 40 lies within the 76 bytes of the connect request and 78 within the 4 header bytes
        // after it; each part has its own message.
        size_t breakAt;
        std::string message;
        std::string received;
    } cases[] = {
        { "retrieve, in the connect request", Op::Retrieve, 40, "Connect Request packet send error",
            kRetrieveBytes.substr(0, 40) },
        { "retrieve, in the data header", Op::Retrieve, 78, "Target data request opcode send error",
            kRetrieveBytes.substr(0, 78) },
        { "reset, in the connect request", Op::Reset, 40, "Connection Error", kResetBytes.substr(0, 40) },
        { "reset, in the data header", Op::Reset, 78, "Target Reset Error", kResetBytes.substr(0, 78) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.messages.Clear();
        fake.ClearReceived();
        // Written anew for each row, since a retrieval empties it and the reset rows must find the
        // old text untouched.
        ASSERT_TRUE(fileio::WriteAtomic(Path("receive.conf"), "an older configuration\r\n", nullptr));
        CBreakingSocket breaking(c.breakAt, CTargetSocket::kErrorConnectionReset);
        breaking.SetTimeouts(kConnectMs, kWaitMs);
        CTargetLink breakingLink(breaking, config);
        breakingLink.SetTransferFiles(Path("send.conf"), Path("receive.conf"));
        fake.Queue(Script(Mode::Silence));
        const int result = c.op == Op::Retrieve ? breakingLink.Retrieve(fake.Address(), fake.Port())
                                                : breakingLink.Reset(fake.Address(), fake.Port());
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ctx.messages.Texts(), std::vector<std::string> { c.message }) << "nothing more is tried";
        EXPECT_EQ(fake.Received(), std::vector<std::string> { c.received });
        EXPECT_EQ(ReadFile(Path("receive.conf")), c.op == Op::Retrieve ? "" : "an older configuration\r\n")
            << "a retrieval opens its file before it asks";
    }
}

TEST_F(TargetLinkTest, TheReceiveFileHoldsWhatTheAnnouncedLengthTakes)
{
    const struct {
        const char* name;
        bool refuse;
        CSwitcherScript script;
        int result;
        // Lengths are written as header plus text. 4 + 6 takes "0123", the line feed and "5", and
        // the added carriage return makes 7 bytes in the file. 4 + 9 announces 9 bytes of which 4
        // come: the retrieval fails, yet what came stays in the file.
        std::string file;
    } cases[] = {
        { "refused: the file is not touched", true, {}, 0, "an older configuration\r\n" },
        { "length shorter than the text", false, Holding("0123\n56789", 4 + 6), 1, "0123\r\n5" },
        { "length longer than the text", false, Holding("0\n23", 4 + 9), 0, "0\r\n23" },
        { "length of the header alone: an empty file", false, Holding("", 4), 1, "" },
        // Every byte is stored as it came but a line feed, which gets a carriage return before
        // it: one that came with its own keeps both.
        { "carriage returns kept as they came", false, Holding("A\r\nB\rC\n"), 1, "A\r\r\nB\rC\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fileio::WriteAtomic(Path("receive.conf"), "an older configuration\r\n", nullptr));
        fake.SetRefusing(c.refuse);
        if (!c.refuse)
            fake.Queue(c.script);
        EXPECT_EQ(link.Retrieve(fake.Address(), fake.Port()), c.result);
        EXPECT_EQ(ReadFile(Path("receive.conf")), c.file);
    }
}

TEST_F(TargetLinkTest, WaitDialogsNameTheTargetAndPaintWhileWaiting)
{
    const struct {
        Op op;
        QString message;
    } cases[] = {
        { Op::Retrieve, "Retrieving configuration from 127.0.0.1" },
        { Op::Send, "Sending configuration to 127.0.0.1" },
        { Op::Reset, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        CWaitDialogWatcher watcher;
        // Silence keeps the transfer waiting for its timeout, which gives the dialogs time to be
        // painted and the timer time to fire.
        fake.Queue(Script(Mode::Silence));
        // Stays -1 if the timer never sees a painted dialog, and the check for at least 1 then
        // fails.
        int paintsWhenAsked = -1;
        // Runs only while events are handled during the transfer: once the dialog has been
        // painted, it asks for another paint, which must come before the transfer ends.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (watcher.Paints("PleaseWaitDlg") == 0)
                return;
            poll.stop();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName().endsWith("WaitDlg"))
                    dialogdriver::Grab(*w, qPrintable(w->objectName() + c.message.section(' ', 0, 0)));
            // Counted after the dialogs are grabbed, so that a paint this may cause is not
            // mistaken for the one asked for next.
            paintsWhenAsked = watcher.Paints("PleaseWaitDlg");
            // update() only schedules a paint, so the count rises only if the transfer goes on
            // handling events.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "PleaseWaitDlg")
                    w->update();
        });
        poll.start(10);
        Run(c.op, fake);
        // The list is in order of appearance: the general dialog comes up first, then the
        // connecting one.
        EXPECT_EQ(watcher.Shown(),
            (QStringList { "PleaseWaitDlg | Please Wait... | " + c.message,
                "ConnectWaitDlg | Please Wait... | 127.0.0.1" }));
        EXPECT_GE(paintsWhenAsked, 1) << "painted while waiting";
        EXPECT_GT(watcher.Paints("PleaseWaitDlg"), paintsWhenAsked)
            << "painted again when asked while waiting";
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QDialog*>(w)) << "each wait dialog ends with its operation";
    }
}

namespace {

// What the wait dialogs show as they appear: the connecting dialog's texts and the push buttons
// a user could press (its OK button is hidden), and whether the other one shows its icon.
class WaitDialogContents : public QObject {
public:
    // Installed on the application object, the filter sees the events of the dialogs the link
    // creates, which the test has no pointer to beforehand.
    WaitDialogContents() { qApp->installEventFilter(this); }
    ~WaitDialogContents() override { qApp->removeEventFilter(this); }

    QStringList labels;
    QStringList address;
    int visibleButtons = 0;
    QList<bool> iconShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Contents are read at the moment of the Show event, so a text set later would be missed.
        if (event->type() != QEvent::Show)
            return false;
        if (auto* connect = qobject_cast<CConnectWaitDlg*>(watched)) {
            for (const QLabel* label : connect->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    labels << label->text();
            address << connect->Address();
            // isVisibleTo tells whether a button would show along with its dialog, so a hidden one
            // adds 0 whether or not the dialog is on screen yet.
            for (const QPushButton* button : connect->findChildren<QPushButton*>())
                visibleButtons += button->isVisibleTo(connect) ? 1 : 0;
        } else if (auto* please = qobject_cast<CPleaseWaitDlg*>(watched)) {
            bool icon = false;
            for (const QLabel* label : please->findChildren<QLabel*>())
                icon = icon || (label->isVisibleTo(please) && !label->pixmap().isNull());
            // One entry per showing: the test compares with a list of one, so a dialog shown twice
            // would fail as well.
            iconShown << icon;
        }
        // False lets the event go on to the widget; true would keep the dialog from getting its
        // Show event.
        return false;
    }
};

} // namespace

TEST_F(TargetLinkTest, TheWaitDialogsSayWhomTheyConnectToAndShowTheirIcon)
{
    for (Op op : { Op::Retrieve, Op::Send, Op::Reset }) {
        SCOPED_TRACE(int(op));
        WaitDialogContents shown;
        EXPECT_EQ(Run(op, fake), 1);
        EXPECT_EQ(shown.labels, QStringList { "Attempting to connect to" });
        EXPECT_EQ(shown.address, QStringList { "127.0.0.1" });
        EXPECT_EQ(shown.visibleButtons, 0);
        EXPECT_EQ(shown.iconShown, QList<bool> { true });
    }
}

TEST_F(TargetLinkTest, TwoTargetsAreServedInTurnWhateverTheFirstDid)
{
    CFakeSwitcher second("127.0.0.2");
    const std::string sent = SendBytes();
    const std::string kSendFailed = "Error Sending configuration file to target";
    const std::vector<CTargetEndpoint> both { { fake.Address(), fake.Port() },
        { second.Address(), second.Port() } };

    // The first target refuses and the second must still get the whole configuration. Both
    // messages belong to the first; the send that succeeds adds none.
    fake.SetRefusing(true);
    link.SendToTargets(both);
    EXPECT_EQ(ctx.messages.Texts(),
        (std::vector<std::string> { "Connection to Target over ethernet failed", kSendFailed }));
    EXPECT_EQ(second.Received(), std::vector<std::string> { sent });

    fake.SetRefusing(false);
    ctx.messages.Clear();
    second.ClearReceived();
    // 0x0100 sets one error bit in the high byte, which names a single error. Now both targets
    // fail, and each failure gives two texts: that of the send itself, then that of SendToTargets.
    fake.Queue(WithStatus(0x0100));
    second.Queue(WithoutAnswer(true));
    link.SendToTargets(both);
    EXPECT_EQ(ctx.messages.Texts(),
        (std::vector<std::string> { "Errors occurred on Target side: Socket Open error ", kSendFailed,
            "Error receiving operation status block", kSendFailed }));

    ctx.messages.Clear();
    fake.ClearReceived();
    second.ClearReceived();
    // A refused reset is silent by itself, so the one message is that of ResetTargets, and the
    // second target is still reset.
    fake.SetRefusing(true);
    link.ResetTargets(both);
    EXPECT_EQ(ctx.messages.Texts(), std::vector<std::string> { "Error Resetting target" });
    EXPECT_EQ(second.Received(), std::vector<std::string> { kResetBytes });

    ctx.messages.Clear();
    second.ClearReceived();
    // An empty address is enough for the link to pass over a target, even with a port given, and
    // no message is shown.
    link.ResetTargets({ { "", 6749 }, { second.Address(), second.Port() } });
    EXPECT_TRUE(ctx.messages.Texts().empty());
    EXPECT_EQ(second.Received(), std::vector<std::string> { kResetBytes })
        << "a target without address is skipped";
}
