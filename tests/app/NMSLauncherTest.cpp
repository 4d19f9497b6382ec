/*
 * Runs the launcher's discovery threads against a scripted responder on loopback and checks both
 * ends of the exchange. A test starts a query, the responder answers it with its script, and the
 * thread posts each accepted reply and then one end mark to a notify window, which logs them.
 * Posted messages arrive only while the test runs the event loop, so each check on the log comes
 * after waiting or pumping events. Stopping the responder hands back the queries it received,
 * which are compared with the expected bytes.
 */
#include "app/NMSLauncher.h"

#include <QObject>

#include <gtest/gtest.h>

#include "app/DiscoveryMessage.h"
#include "config/DiscoveryDatagram.h"
#include "support/core/TestReply.h"
#include "support/core/WireBytes.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"

namespace {

// A notify window that records what the discovery threads post to it.
class CMessageLog : public QObject {
public:
    // Posted events are handled in the thread this object lives in, here the test's own, so the
    // discovery threads never touch names or ends and no lock is needed.
    bool event(QEvent* e) override
    {
        if (e->type() != CDiscoveryMessage::kType)
            return QObject::event(e);
        auto* m = static_cast<CDiscoveryMessage*>(e);
        if (m->IsEnd())
            ++ends;
        else
            names.push_back(CDiscoveryDatagram(m->Reply().constData(), size_t(m->Reply().size())).Name());
        return true;
    }
    std::vector<std::string> names;
    int ends = 0;
};

using Datagram = CDiscoveryResponder::Datagram;

Datagram Reply(const std::string& name, int delayMs = 0)
{
    CTestReply r;
    r.name = name;
    return Send(r, delayMs);
}

struct Fixture {
    explicit Fixture(std::vector<Datagram> script)
        : responder(std::move(script))
    {
        launcher.SetNotifyWnd(&log);
        launcher.SetDiscoveryPort(responder.Port());
        launcher.SetByNameAddress("127.0.0.1");
        launcher.SetReplyWait(CDiscoveryResponder::kReplyWaitMs);
    }
    bool WaitForEnds(int n)
    {
        // Accepts more than n ends so that a surplus one does not look like a timeout; the tests
        // check the exact count afterwards.
        return WaitUntil([&] { return log.ends >= n; });
    }

    // The order matters: members are destroyed in reverse, so the launcher goes first and waits
    // for its threads while the log and the responder they use still exist.
    CMessageLog log;
    CDiscoveryResponder responder;
    CNMSLauncher launcher;
};

} // namespace

TEST(NMSLauncher, GeneralQueryDeliversRepliesInOrderUpToTheFirstOfAnotherSize)
{
    struct Case {
        const char* what;
        std::vector<Datagram> script;
        std::vector<std::string> delivered;
    };
    // Only the size decides whether collecting goes on: type 2 passes, but A, a 145-byte datagram,
    // B delivers just A, and the well-formed B is lost.
    const Case cases[] = {
        { "no answer", {}, {} },
        { "three targets", { Reply("A"), Reply("B"), Reply("C") }, { "A", "B", "C" } },
        { "wrong type still delivered", { Datagram { CTestReply { .name = "T", .type = 2 }.Bytes() } },
            { "T" } },
        { "short first", { Sized(100), Reply("A") }, {} },
        { "long first, cut to the reply size would pass", { Sized(200), Reply("A") }, {} },
        { "empty datagram ends it", { Reply("A"), Sized(0), Reply("B") }, { "A" } },
        { "short in between", { Reply("A"), Sized(145), Reply("B") }, { "A" } },
        { "late reply lost", { Reply("A"), Reply("LATE", 2000) }, { "A" } },
        { "duplicates delivered", { Reply("A"), Reply("A") }, { "A", "A" } },
    };
    for (const Case& c : cases) {
        Fixture f(c.script);
        ASSERT_TRUE(f.launcher.StartQuery("127.0.0.1")) << c.what;
        ASSERT_TRUE(f.WaitForEnds(1)) << c.what;
        // Keeps pumping after the end mark, so that a stray name or a second end would be logged
        // and fail the checks below.
        RunEventsFor(50);
        EXPECT_EQ(f.log.names, c.delivered) << c.what;
        EXPECT_EQ(f.log.ends, 1) << c.what;
        const auto queries = f.responder.Stop();
        ASSERT_EQ(queries.size(), 1u) << c.what;
        EXPECT_EQ(queries[0], DiscoveryQueryBytes(1)) << c.what;
    }
}

TEST(NMSLauncher, QueryByNameTakesOnlyTheFirstDatagramWhenItNamesTheTarget)
{
    struct Case {
        std::vector<Datagram> script;
        std::vector<std::string> delivered;
    };
    // Trailing blanks are ignored but case counts. With OTHER before CHS1 nothing is delivered,
    // because the first datagram uses up the query's only chance.
    const Case cases[] = {
        { { Reply("CHS1   ") }, { "CHS1" } },
        { { Reply("OTHER"), Reply("CHS1") }, {} },
        { { Reply("chs1") }, {} },
        { { Reply("CHS1_CRD") }, {} }, // a name that only begins with the one asked for is another's
        { {}, {} },
    };
    for (const Case& c : cases) {
        Fixture f(c.script);
        ASSERT_TRUE(f.launcher.StartByName("CHS1"));
        ASSERT_TRUE(f.WaitForEnds(1));
        RunEventsFor(50);
        EXPECT_EQ(f.log.names, c.delivered);
        EXPECT_EQ(f.log.ends, 1);
        const auto queries = f.responder.Stop();
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_EQ(queries[0], DiscoveryQueryBytes(2, "CHS1"));
    }
}

TEST(NMSLauncher, DiscoveriesRunSideBySideAndEachEndsOnce)
{
    // The script is played for each query, so one reply gives two names when two discoveries run.
    Fixture f({ Reply("A") });
    ASSERT_TRUE(f.launcher.StartQuery("127.0.0.1"));
    ASSERT_TRUE(f.launcher.StartQuery("127.0.0.1"));
    ASSERT_TRUE(f.WaitForEnds(2));
    RunEventsFor(50);
    EXPECT_EQ(f.log.names, (std::vector<std::string> { "A", "A" }));
    EXPECT_EQ(f.log.ends, 2);
    EXPECT_EQ(f.responder.Stop().size(), 2u);
}

TEST(NMSLauncher, DestructionWaitsForRunningDiscoveries)
{
    // Both are declared outside the block so that they outlive the launcher, whose thread uses
    // them until its destructor returns.
    CMessageLog log;
    CDiscoveryResponder responder({ Reply("A") });
    {
        CNMSLauncher launcher;
        launcher.SetNotifyWnd(&log);
        launcher.SetDiscoveryPort(responder.Port());
        launcher.SetReplyWait(CDiscoveryResponder::kReplyWaitMs);
        ASSERT_TRUE(launcher.StartQuery("127.0.0.1"));
    }
    // The thread has ended: its messages are all posted already.
    RunEventsFor(20);
    // Checked without waiting for an end: if the destructor returned early, the messages could
    // still be missing here.
    EXPECT_EQ(log.ends, 1);
    EXPECT_EQ(log.names, std::vector<std::string> { "A" });
}

TEST(NMSLauncher, WithoutNotifyWindowNothingIsPosted)
{
    CDiscoveryResponder responder({ Reply("A") });
    CNMSLauncher launcher;
    launcher.SetDiscoveryPort(responder.Port());
    launcher.SetReplyWait(50);
    EXPECT_TRUE(launcher.StartQuery("127.0.0.1"));
}

TEST(NMSLauncher, AnUnreadableQueryAddressSendsNothingAndStillEnds)
{
    Fixture f({ Reply("A") });
    // The start itself succeeds; the bad address shows only as an end mark with no names before
    // it.
    ASSERT_TRUE(f.launcher.StartQuery(""));
    ASSERT_TRUE(f.WaitForEnds(1));
    EXPECT_TRUE(f.log.names.empty());
    EXPECT_TRUE(f.responder.Stop().empty());
}

// Unless told otherwise, a discovery queries the targets' discovery port, asks for a name at
// the limited broadcast address and collects what arrived a tenth of a second after the query.
// The test program itself keeps every query on this machine.
TEST(NMSLauncher, LaunchersStartWithTheTargetsPortBroadcastAndWait)
{
    // The other tests set their own port and wait, so a changed default would show up only here.
    const CNMSLauncher::Endpoint& e = CNMSLauncher::DefaultEndpoint();
    EXPECT_EQ(e.port, 5580);
    EXPECT_EQ(e.byNameAddress, "255.255.255.255");
    EXPECT_EQ(e.replyWaitMs, 100);
    EXPECT_TRUE(e.loopbackOnly);
}
