#include <QAction>

#include <gtest/gtest.h>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "support/core/ConfigText.h"
#include "support/core/WireBytes.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/TestApp.h"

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
    CSystemConfigFile held;
    held.SetDefaults();
    held.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("HELD");
    CSwitcherScript script;
    script.configuration = WrittenConfig(held);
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

TEST_F(TransferCommandsTest, ResetGoesToBothTargetsInTurn)
{
    Trigger(CMainFrame::ID_RESET_TARGET);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(first.Received(), std::vector<std::string> { kResetBytes });
    EXPECT_EQ(second.Received(), std::vector<std::string> { kResetBytes });
}
