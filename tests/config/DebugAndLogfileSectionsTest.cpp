/*
 * Checks two kinds of configuration record line by line, without a table around them. The debug
 * control record reads a group keyword and a hexadecimal flag word, spreads the word over 32
 * options, and puts it together again when it is written or lists the options by keyword. The log
 * file target record takes its three fields from a line but writes nothing back. Both parsers
 * answer 1 for a line they accept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/DebugControlRec.h"
#include "config/LogfileTargetRec.h"
#include "support/core/LineCases.h"

TEST(DebugControlRec, LineCases)
{
    // Each pair is a line and the text expected for it. The keyword is padded to twelve characters
    // and the flags fill eight digits, so "ff" comes back as 000000FF. Missing or unreadable flags
    // count as zero. The empty texts belong to keywords in the wrong case, unknown or missing, and
    // to a field of 52 characters.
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
    // 80000081 sets bits 31, 7 and 0, and option n stands for bit n.
    ASSERT_EQ(r.ParseLine("PANEL       ,80000081\r", 0, 0), 1);
    EXPECT_EQ(r.GetName(), "PANEL");
    EXPECT_EQ(r.GetGroupTitle(), "Panel Debug Options");
    EXPECT_NE(r.m_nOptions[31], 0);
    EXPECT_NE(r.m_nOptions[0], 0);
    EXPECT_EQ(r.m_nOptions[1], 0);

    std::string keyword;
    int flag = 0;
    int listed = 0;
    // GetOption returns false at the first bit without a keyword, which ends the listing. Bit 31
    // is set but has no keyword, so it is kept in the record without being listed.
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
    // Options run from 0 to 31. Setting 32 must change nothing, and the line written below shows
    // bit 0 alone.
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

// Each group names its options from bit 0 up, each with its keyword and description; the
// editor lists them until the first bit without a keyword.
TEST(DebugControlRec, EveryGroupNamesItsOptions)
{
    using Option = std::pair<const char*, const char*>;
    const std::pair<const char*, std::vector<Option>> groups[] = {
        { "PANEL",
            { { "RWK", "Log RWK Interface Processing Messages" },
                { "RWK2", "Log RWK Interface Processing Messages" },
                { "RWKEXT", "Log RWK EXTENDED Interface Processing Messages" },
                { "ZQTR", "Log ZQTR Panel Processing" }, { "DLNPANEL", "Log WXN ZQTR Panel Processing" },
                { "DLNAUTO", "Log WXN RT Automation Processing" },
                { "RWK_SERIAL", "Log RWK serial interface data (all versions)" },
                { "FLAREQ", "Log Flareq graphics serial control processing" } } },
        { "GENERAL",
            { { "TAKES", "Log Take Processing" }, { "MACHINE_CONTROL", "Log Machine Control Processing" } } },
        { "TRANS",
            { { "TRANS_STATES", "Log Transition State Changes" },
                { "CLEANSWITCH", "Log actions related to CLEANSWITCH Option" } } },
        { "MACHINE", { { "RELAY_HW", "Log Hardware changes for Relay Controls" } } },
        { "ROUTER",
            { { "TEST", "Test case, no effect on operations" },
                { "CLEANSWITCH", "Log actions related to CLEANSWITCH Option" } } },
        { "SYSLOG", { { "TEST", "Test case, no effect on operations" } } },
    };
    for (const auto& [group, options] : groups) {
        SCOPED_TRACE(group);
        CDebugControlRec r(group);
        // Bit 1 is set in each group, even in those with a single named option, where the last
        // check shows that a set bit without a keyword is still not listed.
        r.SetOption(1, 1);
        for (size_t i = 0; i < options.size(); ++i) {
            std::string keyword;
            // Starting at -1 makes sure that GetOption really writes the flag: left alone, it
            // would count as set for options other than 1.
            int flag = -1;
            ASSERT_TRUE(r.GetOption(int(i), keyword, flag)) << i;
            EXPECT_EQ(keyword, options[i].first);
            EXPECT_EQ(flag != 0, i == 1);
            EXPECT_EQ(r.GetOptionDescription(int(i)), options[i].second);
        }
        std::string keyword;
        int flag = 0;
        EXPECT_FALSE(r.GetOption(int(options.size()), keyword, flag));
    }
}

// The line names the record's group by the group's keyword, and each bit of the flag word is
// stored as that bit's value.
TEST(DebugControlRec, LineCarriesTheGroupKeywordAndEachBitsValue)
{
    // A new record belongs to group 0, which is written as PANEL.
    CDebugControlRec fresh;
    EXPECT_EQ(fresh.m_nGroup, 0);
    CTextWriter first;
    fresh.WriteRecord(first);
    EXPECT_EQ(first.Bytes(), "PANEL       ,00000000\r\n");
    CDebugControlRec renamed("TRANS");
    // Changing the name does not move the record to another group, so the line still says TRANS.
    renamed.SetName("OTHER");
    CTextWriter second;
    renamed.WriteRecord(second);
    EXPECT_EQ(second.Bytes(), "TRANS       ,00000000\r\n");

    CDebugControlRec r;
    // 8000000A has bits 31, 3 and 1 set, so option 1 holds 2 and option 3 holds 8, not a plain 1.
    ASSERT_EQ(r.ParseLine("GENERAL,8000000A\r", 0, 0), 1);
    EXPECT_EQ(r.m_nGroup, 1);
    EXPECT_EQ(r.m_nOptions[0], 0);
    EXPECT_EQ(r.m_nOptions[1], 2);
    EXPECT_EQ(r.m_nOptions[3], 8);
    // The cast makes the comparison unsigned, because bit 31 is the sign bit of a 32-bit integer.
    EXPECT_EQ(uint32_t(r.m_nOptions[31]), 0x80000000u);
}

TEST(DebugControlRec, ArchiveTakesTheGroupFromTheName)
{
    CDebugControlRec r("SYSLOG");
    // SetOption stores the value it is given, so option 3 holds 1 here and not 8 as after parsing,
    // and the archive brings back that same 1.
    r.SetOption(3, 1);
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    r.Serialize(out);
    CDebugControlRec back;
    CArchive in(bytes);
    back.Serialize(in);
    EXPECT_EQ(back.GetName(), "SYSLOG");
    // The new record started in group 0; the 5 was worked out from the loaded name.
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
    // AUTO is turned into "Automatic", while YES is kept as written. When a line is accepted
    // without its later fields, they become empty, the action too; the "No" in the rejected cases
    // is what a new record holds. An empty address rejects the line, and so does a field of 52
    // characters.
    const Case cases[] = {
        { "10.0.0.1,/logs,AUTO\r", true, "10.0.0.1", "/logs", "Automatic" },
        { "10.0.0.1 , \"/var/log\" , YES\r", true, "10.0.0.1", "/var/log", "YES" },
        { "10.0.0.1\r", true, "10.0.0.1", "", "" },
        { ",/logs,AUTO\r", false, "", "", "No" },
        { "10.0.0.1," + longest + ",AUTO\r", true, "10.0.0.1", longest, "Automatic" },
        { "10.0.0.1," + longest + "d,AUTO\r", false, "", "", "No" },
        { "10.0.0.1,/logs," + std::string(52, 'A') + "\r", false, "", "", "No" },
    };
    // A new record for each case, so that the values seen after a rejected line are those of a
    // fresh record and not left from the case before.
    for (const auto& c : cases) {
        CLogfileTargetRec r;
        EXPECT_EQ(r.ParseLine(c.line, 0, 0) == 1, c.accepted) << c.line;
        EXPECT_EQ(r.m_strIpAddress, c.address);
        EXPECT_EQ(r.m_strDirectory, c.directory);
        EXPECT_EQ(r.m_strAction, c.action);
        CTextWriter out;
        r.WriteRecord(out);
        // Nothing is written even for an accepted line, so a section of these records would lose
        // its lines when saved.
        EXPECT_EQ(out.Bytes(), "");
    }
}
