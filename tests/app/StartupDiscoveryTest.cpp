/*
 * Checks the target discovery that the application runs by itself at startup when /P names a
 * router database. Most tests script a responder's replies, start the application through the
 * fixture, wait until the watcher has counted one end of a discovery, and then compare the
 * document's two targets, the subnet mask and the messages shown. The last test drives a discovery
 * object by hand instead, to put its end before the end of startup.
 */
#include "app/StartupDiscovery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/DiscoveryMessage.h"
#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "support/core/TestReply.h"
#include "support/ui/DiscoveryEndWatcher.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TargetSnapshot.h"
#include "support/ui/TestApp.h"

namespace {

// The replies come from a plain responder, so a retrieval from the selected target ends in this
// message; the tests take its presence as the sign that a retrieval was tried.
const char kRetrieveError[] = "Error retrieving configuration file from target";

using Datagram = CDiscoveryResponder::Datagram;
using Targets = CTargetSnapshot;

Datagram Send(const std::string& name, const std::string& model, const std::string& address, uint32_t port)
{
    return Send(TargetReply(name, model, address, port));
}

// An application whose settings hold the loopback address as the discovery's subnet mask,
// with a router database file beside it; its discoveries go to a loopback responder.
struct StartupFixture {
    explicit StartupFixture(std::vector<Datagram> script)
        : responder(std::move(script))
        , aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs)
    {
        // The settings file and the application both hold the loopback address.
        t.app->SetSubnetMask("127.0.0.1");
        t.app->SetProgramDir(t.programDir);
        // Saved before Start, so that the run reads a settings file holding the loopback mask and
        // its query stays on this machine.
        t.app->SaveSettings();
        routerFile = DORVANTE_TEST_DATA "/routerdata/export_crlf.txt";
    }

    std::vector<std::string> Arguments(const std::string& router) const
    {
        return { "/P", routerFile, "/C", router, "/S", "127.0.0.1" };
    }
    bool Start(const std::vector<std::string>& arguments)
    {
        const bool started = t.Start(arguments);
        // The filter goes on after t.Start has returned, so the watcher counts the ends delivered
        // from then on, while the test waits in the event loop.
        t.app->GetMainFrame()->GetStartupDiscovery()->installEventFilter(&watcher);
        return started;
    }
    bool RetrieveFailed() const
    {
        const auto texts = t.messages.Texts();
        return std::find(texts.begin(), texts.end(), kRetrieveError) != texts.end();
    }

    // The order of these members matters: aim is built from responder.Port(), so responder has to
    // come first. Destruction runs backwards, so the application in t is gone before the
    // discovery's aim is released and the responder closes.
    CDiscoveryResponder responder;
    CLoopbackDiscoveryScope aim;
    CTestApp t;
    std::string routerFile;
    CDiscoveryEndWatcher watcher;
};

} // namespace

TEST(StartupDiscovery, SelectsTheTargetNamedLikeTheRouterAndRetrievesFromIt)
{
    // The card's reply comes before that of its chassis, and an unrelated chassis X comes first of
    // all, so neither the first reply nor the order of the replies can give the expected pair.
    const std::vector<Datagram> pair
        = { Send("X", "QT730_CHASS", "127.0.0.4", 7000), Send("CHS1_CRD", "QT730_CARD", "127.0.0.3", 6750),
              Send("CHS1", "QT730_CHASS", "127.0.0.2", 6749), Send("HD", "HD7731 REV A", "127.0.0.6", 6801) };
    struct Case {
        const char* what;
        std::vector<Datagram> script;
        std::string router;
        // First target's address and port, then the second's. An empty address with port 6749 and
        // an empty one with port 0 is what the document holds when nothing was selected.
        Targets held;
        bool retrieved;
    };
    const Case cases[] = {
        { "chassis and card", pair, "CHS1", { "127.0.0.2", 6749, "127.0.0.3", 6750 }, true },
        { "router named like the card", pair, "CHS1_CRD", { "127.0.0.2", 6749, "127.0.0.3", 6750 }, true },
        { "chassis without a card", pair, "HD", { "127.0.0.6", 6801, "", 0 }, true },
        { "no target of that name", pair, "NONE", { "", 6749, "", 0 }, false },
        { "no answer", {}, "CHS1", { "", 6749, "", 0 }, false },
    };
    for (const Case& c : cases) {
        StartupFixture f(c.script);
        ASSERT_TRUE(f.Start(f.Arguments(c.router))) << c.what;
        ASSERT_TRUE(f.t.app->GetRouterData()) << c.what;
        ASSERT_TRUE(WaitUntil([&] { return f.watcher.ends == 1; })) << c.what;
        // Qt calls an event filter before the receiver handles the event, so the count can reach 1
        // ahead of the selection; these 20 ms let the handling and what follows from it finish.
        RunEventsFor(20);
        EXPECT_EQ(CTargetSnapshot::Of(f.t.Doc()), c.held) << c.what;
        EXPECT_EQ(f.t.Doc().GetSubnetMask(), "127.0.0.1") << c.what;
        EXPECT_EQ(f.RetrieveFailed(), c.retrieved) << c.what << ": a retrieval was tried";
        const auto queries = f.responder.Stop();
        ASSERT_EQ(queries.size(), 1u) << c.what << ": the query went to the settings' address";
    }
}

// The query goes to the mask the settings hold; at its end the document takes the command
// line's mask (the broadcast address when /S gives none), and the settings file keeps that.
TEST(StartupDiscovery, TheEndStoresTheCommandLinesMaskInTheSettings)
{
    const struct {
        const char* what;
        std::vector<std::string> mask;
        std::string stored;
    } cases[] = {
        { "with /S", { "/S", "127.0.0.4" }, "127.0.0.4" },
        { "without /S", {}, "255.255.255.255" },
    };
    for (const auto& c : cases) {
        StartupFixture f({ Send("MCR1", "HD7731 REV A", "127.0.0.2", 6749) });
        // The whole file as it stands before the run is kept, so that the comparison at the end
        // covers every byte and not just the mask's line.
        std::string settings = f.t.ReadProgramFile("Dorvante.ini");
        const std::string before = "SUBNET_MASK:   @127.0.0.1\r\n";
        const size_t at = settings.find(before);
        ASSERT_NE(at, std::string::npos) << c.what;
        std::vector<std::string> arguments { "/P", f.routerFile, "/C", "MCR1" };
        arguments.insert(arguments.end(), c.mask.begin(), c.mask.end());
        ASSERT_TRUE(f.Start(arguments)) << c.what;
        ASSERT_TRUE(WaitUntil([&] { return f.watcher.ends == 1; })) << c.what;
        RunEventsFor(20);
        EXPECT_EQ(f.responder.Stop().size(), 1u) << c.what << ": the query went to the settings' mask";
        EXPECT_EQ(f.t.Doc().GetSubnetMask(), c.stored) << c.what;
        EXPECT_EQ(f.t.app->GetSubnetMask(), c.stored) << c.what;

        f.t.app->ExitInstance();
        settings.replace(at, before.size(), "SUBNET_MASK:   @" + c.stored + "\r\n");
        EXPECT_EQ(f.t.ReadProgramFile("Dorvante.ini"), settings) << c.what << ": the export path is kept";
    }
}

// Without /C the router is the first one the database names, and the target of that name is
// the one selected.
TEST(StartupDiscovery, WithoutARouterNameTheDatabasesFirstRouterIsSelected)
{
    StartupFixture f(
        { Send("CHS1", "HD7731 REV A", "127.0.0.2", 6749), Send("MCR1", "HD7731 REV A", "127.0.0.3", 6750) });
    const std::string file = f.t.WriteProgramFile("export.txt", CTestApp::RouterDatabase(1, "MCR1"));
    ASSERT_TRUE(f.Start({ "/P", file, "/S", "127.0.0.1" }));
    EXPECT_EQ(f.t.app->GetSelectedRouterName(), "MCR1");
    ASSERT_TRUE(WaitUntil([&] { return f.watcher.ends == 1; }));
    RunEventsFor(20);
    EXPECT_EQ(CTargetSnapshot::Of(f.t.Doc()), (Targets { "127.0.0.3", 6750, "", 0 }));
    EXPECT_TRUE(f.RetrieveFailed()) << "a retrieval was tried";
}

TEST(StartupDiscovery, WithoutARouterDatabaseTheTargetWithoutANameIsSelected)
{
    // A name of four blanks counts as no name. This model fills both targets with the one address
    // and port, where the HD7731 replies above leave the second target empty.
    StartupFixture f(
        { Send("CHS1", "QT8Z_CHASS", "127.0.0.2", 6749), Send("    ", "QT8Z_CHASS", "127.0.0.5", 6800) });
    // The file does not exist, so no router data is imported; giving /P is enough for the
    // discovery to run.
    ASSERT_TRUE(f.Start({ "/P", f.t.ProgramPath("missing.txt"), "/S", "127.0.0.1" }));
    EXPECT_FALSE(f.t.app->GetRouterData());
    ASSERT_TRUE(WaitUntil([&] { return f.watcher.ends == 1; }));
    EXPECT_EQ(CTargetSnapshot::Of(f.t.Doc()), (Targets { "127.0.0.5", 6800, "127.0.0.5", 6800 }));
    EXPECT_TRUE(f.RetrieveFailed());
}

TEST(StartupDiscovery, RunsOnlyWhenStartedWithARouterDatabaseFile)
{
    StartupFixture f({ Send("CHS1", "QT8Z_CHASS", "127.0.0.2", 6749) });
    // The mask of /S differs from the settings' one: it is stored but not applied.
    ASSERT_TRUE(f.Start({ "/S", "127.0.0.9" }));
    // Waits 200 ms longer than the reply time, so a discovery started by mistake would have sent
    // its query and ended by now.
    RunEventsFor(CDiscoveryResponder::kReplyWaitMs + 200);
    EXPECT_TRUE(f.responder.Stop().empty());
    EXPECT_EQ(CTargetSnapshot::Of(f.t.Doc()), (Targets { "", 6749, "", 0 }));
    EXPECT_EQ(f.t.app->CommandLine().m_strSubnetMask, "127.0.0.9");
    EXPECT_EQ(f.t.Doc().GetSubnetMask(), "127.0.0.1");
    EXPECT_EQ(f.t.app->GetSubnetMask(), "127.0.0.1");

    // An end of a discovery reaching it in such a run changes nothing: no subnet mask is
    // taken, no target chosen, nothing retrieved.
    f.t.Doc().SetSubnetMask("127.0.0.7");
    CDiscoveryMessage::Post(f.t.app->GetMainFrame()->GetStartupDiscovery(), new CDiscoveryMessage());
    ASSERT_TRUE(WaitUntil([&] { return f.watcher.ends == 1; }));
    RunEventsFor(20);
    EXPECT_EQ(f.t.Doc().GetSubnetMask(), "127.0.0.7");
    EXPECT_EQ(CTargetSnapshot::Of(f.t.Doc()), (Targets { "", 6749, "", 0 }));
    EXPECT_TRUE(f.t.messages.Texts().empty());
}

TEST(StartupDiscovery, AnEndBeforeStartupIsOverIsHandledWhenItIs)
{
    StartupFixture f({ Send("", "QT8Z_CHASS", "127.0.0.2", 6749) });
    CTestApp& t = f.t;
    // Start is not called in this test; the flag and the command line's mask are set directly to
    // give the state of a run with /P and /S.
    t.app->SetStartedWithRouterFile(true);
    CDorvanteCommandLineInfo cmdInfo = t.app->CommandLine();
    cmdInfo.m_strSubnetMask = "127.0.0.1";
    t.app->SetCommandLine(cmdInfo);
    t.Doc().SetSubnetMask("127.0.0.1");
    CStartupDiscovery startup(*t.app);
    startup.installEventFilter(&f.watcher);
    startup.Start();
    ASSERT_TRUE(WaitUntil([&] { return f.watcher.ends == 1; }));
    // The end has arrived, but startup is not complete, so it is held back: no target is chosen
    // and no message shown.
    EXPECT_EQ(CTargetSnapshot::Of(t.Doc()).target1, "");
    EXPECT_TRUE(t.messages.Texts().empty());

    // The held end is handled inside this call, which is why the checks follow without running
    // events in between.
    startup.OnStartupComplete();
    EXPECT_EQ(CTargetSnapshot::Of(t.Doc()), (Targets { "127.0.0.2", 6749, "127.0.0.2", 6749 }));
    EXPECT_TRUE(f.RetrieveFailed());
}
