#include <gtest/gtest.h>

#include <string>

#include "config/DebugControlRec.h"
#include "config/LogfileTargetRec.h"
#include "support/core/LineCases.h"

TEST(DebugControlRec, LineCases)
{
    ExpectLineCases<CDebugControlRec>({
        { "GENERAL     ,00000003", "GENERAL     ,00000003" },
        { "PANEL,80000001", "PANEL       ,80000001" },
        { "\"SYSLOG\" , ff", "SYSLOG      ,000000FF" },
        { "ROUTER", "ROUTER      ,00000000" },
        { "ROUTER,zz", "ROUTER      ,00000000" },
        { "general,00000001", "" },
        { "AUDIO,00000001", "" },
        { ",00000001", "" },
        { "TRANS," + std::string(52, '0'), "" },
    });
}

TEST(DebugControlRec, OptionsFollowTheGroup)
{
    CDebugControlRec r;
    ASSERT_EQ(r.ParseLine("PANEL       ,80000081\r", 0, 0), 1);
    EXPECT_EQ(r.GetName(), "PANEL");
    EXPECT_EQ(r.GetGroupTitle(), "Panel Debug Options");
    EXPECT_NE(r.m_nOptions[31], 0);
    EXPECT_NE(r.m_nOptions[0], 0);
    EXPECT_EQ(r.m_nOptions[1], 0);

    std::string keyword;
    int flag = 0;
    int listed = 0;
    while (r.GetOption(listed, keyword, flag))
        ++listed;
    EXPECT_EQ(listed, 8);
    ASSERT_TRUE(r.GetOption(7, keyword, flag));
    EXPECT_EQ(keyword, "FLAREQ");
    EXPECT_NE(flag, 0);
    EXPECT_EQ(r.GetOptionDescription(6), "Log RWK serial interface data (all versions)");
    EXPECT_EQ(r.GetOptionDescription(32), "");

    CDebugControlRec machine("MACHINE");
    machine.SetOption(0, 1);
    machine.SetOption(32, 1);
    EXPECT_TRUE(machine.GetOption(0, keyword, flag));
    EXPECT_EQ(keyword, "RELAY_HW");
    EXPECT_FALSE(machine.GetOption(1, keyword, flag));
    CTextWriter out;
    machine.WriteRecord(out);
    EXPECT_EQ(out.Bytes(), "MACHINE     ,00000001\r\n");
}

TEST(DebugControlRec, EachGroupHasItsTitle)
{
    const std::pair<const char*, const char*> titles[] = {
        { "PANEL", "Panel Debug Options" },
        { "GENERAL", "General Debug Options" },
        { "TRANS", "Transition Debug Options" },
        { "MACHINE", "Machine Debug Options" },
        { "ROUTER", "Router Debug Options" },
        { "SYSLOG", "System Log Debug Options" },
    };
    for (const auto& [group, title] : titles)
        EXPECT_EQ(CDebugControlRec(group).GetGroupTitle(), title) << group;
}

TEST(DebugControlRec, ArchiveTakesTheGroupFromTheName)
{
    CDebugControlRec r("SYSLOG");
    r.SetOption(3, 1);
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    r.Serialize(out);
    CDebugControlRec back;
    CArchive in(bytes);
    back.Serialize(in);
    EXPECT_EQ(back.GetName(), "SYSLOG");
    EXPECT_EQ(back.m_nGroup, 5);
    EXPECT_EQ(back.m_nOptions[3], 1);
}

TEST(LogfileTargetRec, ReadButNeverWritten)
{
    struct Case {
        std::string line;
        bool accepted;
        const char* address;
        std::string directory;
        const char* action;
    };
    // A field is at most 51 characters; a longer one rejects its line and the record keeps
    // nothing of it.
    const std::string longest(51, 'd');
    const Case cases[] = {
        { "10.0.0.1,/logs,AUTO\r", true, "10.0.0.1", "/logs", "Automatic" },
        { "10.0.0.1 , \"/var/log\" , YES\r", true, "10.0.0.1", "/var/log", "YES" },
        { "10.0.0.1\r", true, "10.0.0.1", "", "" },
        { ",/logs,AUTO\r", false, "", "", "No" },
        { "10.0.0.1," + longest + ",AUTO\r", true, "10.0.0.1", longest, "Automatic" },
        { "10.0.0.1," + longest + "d,AUTO\r", false, "", "", "No" },
        { "10.0.0.1,/logs," + std::string(52, 'A') + "\r", false, "", "", "No" },
    };
    for (const auto& c : cases) {
        CLogfileTargetRec r;
        EXPECT_EQ(r.ParseLine(c.line, 0, 0) == 1, c.accepted) << c.line;
        EXPECT_EQ(r.m_strIpAddress, c.address);
        EXPECT_EQ(r.m_strDirectory, c.directory);
        EXPECT_EQ(r.m_strAction, c.action);
        CTextWriter out;
        r.WriteRecord(out);
        EXPECT_EQ(out.Bytes(), "");
    }
}
