/*
 * Checks the lines of the device tally, GPI and miscellaneous relay sections, and how their
 * records share the points of one relay table. Parsing a line claims its points, so the result of
 * a line depends on the lines read before it. Records number the points from 1, while the table's
 * IsRelayUsed and IsOptoUsed take an index from 0. Releasing a point, or removing the source a
 * tally follows, must free it in the table as well as in the record. The last tests parse whole
 * configurations, including one section given twice.
 */
#include <gtest/gtest.h>

#include "config/DeviceTallyRec.h"
#include "config/GPIRec.h"
#include "config/MiscRelayRec.h"
#include "config/RelayTable.h"
#include "config/SystemConfigFile.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

namespace {

// A context whose relay table accepts any point as a relay or an opto, as during a read.
class ReadingRelays : public ::testing::Test {
protected:
    // The type is set before the table goes into the context, so the first line parsed can already
    // claim any point.
    ReadingRelays()
    {
        relays.FreeAllAndSetType(CRelayTable::kTypeAllEither);
        ctx.context.relays = &relays;
    }

    CTestContext ctx;
    CRelayTable relays;
};

} // namespace

// The rows share one relay table and their order matters. VTR3 asks for relay 1, which the first
// row holds, so its program relay is written blank while the rest of the line is kept. Relay 22 is
// off the card and is blanked in the same way. Types are matched in upper case only.
TEST_F(ReadingRelays, DeviceTallyLineCases)
{
    ExpectLineCases<CDeviceTallyRec>({
        { "CAM1    ,1       ,LATCH   ,2       ,PULSE   ,        ",
            "CAM1    ,1       ,LATCH   ,2       ,PULSE   ,        " },
        { "VTR1,3,PULSE,4,LATCH,", "VTR1    ,3       ,PULSE   ,4       ,LATCH   ,        " },
        { "        ,        ,        ,        ,        ,        ",
            "        ,        ,        ,        ,        ,        " },
        { "VTR2,5,latch,22,OTHER,", "VTR2    ,5       ,        ,        ,        ,        " },
        { "VTR3,1,LATCH,6,LATCH,", "VTR3    ,        ,LATCH   ,6       ,LATCH   ,        " },
        { "VTR4,,LATCH,7,LATCH,", "" },
        { "VTR5,7,LATCH,7", "" },
        { "LONGNAME9,7,LATCH,8,LATCH,", "" },
        // Of the fifth column only its first eight characters are read.
        { "VTR6,8,LATCH,9,PULSE   X", "VTR6    ,8       ,LATCH   ,9       ,PULSE   ,        " },
    });
    for (int n : { 1, 2, 3, 4, 5, 6 })
        EXPECT_TRUE(relays.IsRelayUsed(n - 1)) << n;
    // Three rejected lines named relay 7, so a line that fails must leave no claim behind.
    EXPECT_FALSE(relays.IsRelayUsed(6));
}

// The program relay is claimed first, so when both columns name relay 5 the preset claim fails and
// its number becomes -1. The type texts are kept all the same.
TEST_F(ReadingRelays, DeviceTallySameRelayTwice)
{
    CDeviceTallyRec r;
    ASSERT_EQ(r.ParseLine("CAM1,5,LATCH,5,PULSE,\r", 0, 0), 1);
    EXPECT_EQ(r.m_nPgmRelay, 5);
    EXPECT_EQ(r.m_nPstRelay, -1);
    EXPECT_EQ(r.GetPgmTypeText(), "LATCH");
    EXPECT_EQ(r.GetPstTypeText(), "PULSE");
    EXPECT_EQ(r.GetRelayUsage(5), 130);
    EXPECT_TRUE(r.IsAssigned());
    r.ReleaseRelay(5, relays);
    EXPECT_FALSE(relays.IsRelayUsed(4));
    // Both relays are gone by now, but a type text alone still counts as an assignment; only
    // clearing both texts ends it.
    EXPECT_TRUE(r.IsAssigned());
    r.SetPgmTypeText("");
    r.SetPstTypeText("");
    EXPECT_FALSE(r.IsAssigned());

    // Given both relays the same number (as an editor may), the program tally is named, and
    // releasing the number clears both.
    CDeviceTallyRec both("CAM2", 6, "LATCH", 6, "PULSE");
    EXPECT_EQ(both.GetRelayUsage(6), 130);
    both.ReleaseRelay(6, relays);
    EXPECT_EQ(both.m_nPgmRelay, -1);
    EXPECT_EQ(both.m_nPstRelay, -1);
}

TEST_F(ReadingRelays, DeviceTallyFollowsSources)
{
    CDeviceTallyRec kept("CAM1", 1, "LATCH", 2, "PULSE");
    CDeviceTallyRec removed("CAM2", 3, "LATCH", 4, "PULSE");
    // These claims give the removal of CAM2 below something to release.
    relays.ClaimRelay(3);
    relays.ClaimRelay(4);
    // The list is applied in order within one call: CAM1 becomes CAM9 and the second entry then
    // turns CAM9 into CAM10.
    CSrcNameChangeList changes(3);
    changes[0] = { 1, "CAM9", "CAM1", "C9", "C1", CSrcNameChange::kRenamed };
    changes[1] = { 1, "CAM10", "CAM9", "C10", "C9", CSrcNameChange::kRenamed };
    changes[2] = { 2, "", "CAM2", "", "C2", CSrcNameChange::kRemoved };
    EXPECT_TRUE(kept.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(kept.GetName(), "CAM10");
    // False means that the record's source is gone and the record is to be dropped; its relays 3
    // and 4, at indexes 2 and 3, are free by then.
    EXPECT_FALSE(removed.UpdateReferences(nullptr, &changes));
    EXPECT_FALSE(relays.IsRelayUsed(2));
    EXPECT_FALSE(relays.IsRelayUsed(3));
    // Without a change list there is nothing to follow, so even this record is kept.
    EXPECT_TRUE(removed.UpdateReferences(nullptr, nullptr));
}

// The second column is not kept as read but written to suit the function: MACRO gives PANEL_MISC
// and PREROLL gives TRANS_CNTRL, whatever the line held. A taken or missing opto rejects the whole
// line, where a tally line would only lose its relay.
TEST_F(ReadingRelays, GpiLineCases)
{
    ExpectLineCases<CGPIRec>({
        { "1   ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   ",
            "1   ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   " },
        { "2,ANYTHING,MACRO,12,PULSE", "2   ,PANEL_MISC  ,MACRO       ,12          ,PULSE   " },
        { "3,PANEL_MISC,PREROLL,x,       ", "3   ,TRANS_CNTRL ,PREROLL     ,0           ,        " },
        { "3,TRANS_CNTRL,TAKE,1,LATCH", "" },
        { "-1,TRANS_CNTRL,TAKE,1,LATCH", "" },
        { "22,TRANS_CNTRL,TAKE,1,LATCH", "" },
        { "    ,TRANS_CNTRL,TAKE,1,LATCH", "" },
        { "4,TRANS_CNTRL,FUNCTIONNAME1,1,LATCH", "" },
        { "4,TRANS_CNTRL,TAKE,1", "" },
        // The value holds at most twelve characters, the type the rest of the line up to 251.
        { "4,TRANS_CNTRL,TAKE,0000000000001,LATCH", "" },
        { "5,TRANS_CNTRL,TAKE,-7," + std::string(251, 'T'),
            "5   ,TRANS_CNTRL ,TAKE        ,-7          ," + std::string(251, 'T') },
        { "6,TRANS_CNTRL,TAKE,1," + std::string(252, 'T'), "" },
    });
    // Indexes 0 and 2 are optos 1 and 3. Opto 4 stays free, as every line naming it was rejected.
    EXPECT_TRUE(relays.IsOptoUsed(0));
    EXPECT_TRUE(relays.IsOptoUsed(2));
    EXPECT_FALSE(relays.IsOptoUsed(3));
    EXPECT_FALSE(relays.IsOptoUsed(5)) << "a rejected line claims no opto";
}

// The editors' texts of a GPI record: "%d" for both numbers; a text without a number sets 0.
TEST(GPIRec, NumberAndValueTexts)
{
    CGPIRec r(14, "TAKE", -3, "PULSE");
    EXPECT_EQ(r.GetNumberText(), "14");
    EXPECT_EQ(r.GetValueText(), "-3");
    // Reading stops at the first character that is no digit, so "7b" gives 7.
    r.SetNumberText("7b");
    r.SetValueText("12 ");
    EXPECT_EQ(r.m_nOpto, 7);
    EXPECT_EQ(r.m_nValue, 12);
    r.SetNumberText("x");
    r.SetValueText("");
    EXPECT_EQ(r.m_nOpto, 0);
    EXPECT_EQ(r.m_nValue, 0);
}

TEST_F(ReadingRelays, GpiReleasesItsOpto)
{
    CGPIRec r;
    ASSERT_EQ(r.ParseLine("9,TRANS_CNTRL,TAKE,1,LATCH\r", 0, 0), 1);
    // The record is asked by opto number, 9, while the table below is asked by index, 8.
    EXPECT_EQ(r.GetOptoUsage(9), 253);
    r.ReleaseOpto(9, relays);
    EXPECT_EQ(r.m_nOpto, -1);
    EXPECT_FALSE(relays.IsOptoUsed(8));
}

// A line without a name still claims its relay, so relay 2 is taken by the second row and blank in
// the third. A relay text that is no number and an unknown type are blanked too, and the line is
// accepted.
TEST_F(ReadingRelays, MiscRelayLineCases)
{
    ExpectLineCases<CMiscRelayRec>({
        { "FAN     ,1       ,LATCH   ,        ,        ,        ",
            "FAN     ,1       ,LATCH   ,        ,        ,        " },
        { ",2,PULSE,,,", "        ,2       ,PULSE   ,        ,        ,        " },
        { ",2,LATCH, , ,", "        ,        ,LATCH   ,        ,        ,        " },
        { "        ,        ,        ,        ,        ,        ",
            "        ,        ,        ,        ,        ,        " },
        { "LAMP,1,LATCH, , ,", "LAMP    ,        ,LATCH   ,        ,        ,        " },
        { "LAMP,abc,BLINK, , ,", "LAMP    ,        ,        ,        ,        ,        " },
        { "LAMP,3", "" },
        { ",3", "" },
    });
    EXPECT_TRUE(relays.IsRelayUsed(1));
    // Relay 3 appears only in lines with too few columns, which claim nothing.
    EXPECT_FALSE(relays.IsRelayUsed(2));
}

// An empty record must survive writing and reading as a record of its own, since dropping it would
// move the records behind it.
TEST_F(ReadingRelays, MiscRelayKeepsItsPosition)
{
    CMiscRelayRec empty;
    EXPECT_FALSE(empty.IsAssigned());
    EXPECT_TRUE(CMiscRelayRec("LAMP", -1, "LATCH").IsAssigned()) << "an action alone is an assignment";
    EXPECT_TRUE(CMiscRelayRec("LAMP", 4, "").IsAssigned());
    CTextWriter out;
    empty.WriteRecord(out);
    CMiscRelayRec back;
    // Only the last character, the line feed, is cut off; the parser accepts a carriage return at
    // the end of a line.
    ASSERT_EQ(back.ParseLine(out.Bytes().substr(0, out.Bytes().size() - 1), 0, 0), 1);
    EXPECT_FALSE(back.IsAssigned());
}

// A function's number is its record's position: an empty record in the middle of the table is
// written and read back, so the functions after it keep their numbers.
TEST_F(ReadingRelays, MiscRelayFunctionsKeepTheirNumbersThroughAFile)
{
    CSystemConfigFile config;
    CConfigTable& misc = config.GetTable(kSectionMiscRelay);
    // Building and adding these records claims nothing, so relays 1 and 3 are still free when the
    // text is parsed below.
    misc.Add(CMiscRelayRec("FAN", 1, "LATCH"));
    misc.Add(CMiscRelayRec());
    misc.Add(CMiscRelayRec("PUMP", 3, "PULSE"));
    const std::string written = WrittenConfig(config);

    CSystemConfigFile back;
    ASSERT_TRUE(ParseConfig(back, written));
    EXPECT_TRUE(ctx.messages.Texts().empty());
    const CConfigTable& read = back.GetTable(kSectionMiscRelay);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_FALSE(read.GetAtAs<CMiscRelayRec>(1)->IsAssigned());
    const auto* third = read.GetAtAs<CMiscRelayRec>(2);
    EXPECT_EQ(third->GetName(), "PUMP");
    EXPECT_EQ(third->m_nRelay, 3);
    EXPECT_EQ(third->GetTypeText(), "PULSE");
    EXPECT_EQ(WrittenLines(read), WrittenLines(misc));
}

// With no relay table to ask, only the range is checked: 21 is the last point on the card and is
// kept, 22 becomes -1.
TEST(RelaySections, ClaimsWithoutRelayTableKeepNumbersInRange)
{
    CTestContext ctx;
    CDeviceTallyRec r;
    ASSERT_EQ(r.ParseLine("CAM1,21,LATCH,22,LATCH,\r", 0, 0), 1);
    EXPECT_EQ(r.m_nPgmRelay, 21);
    EXPECT_EQ(r.m_nPstRelay, -1);
}

// A section that a file repeats replaces the first copy's records; the points that copy claimed
// are free again for the second copy, which would otherwise lose them or be rejected.
TEST(RelaySections, RepeatedSectionClaimsThePointsItsFirstCopyHeld)
{
    struct Case {
        const char* section;
        const char* line;
        int id;
    };
    const Case cases[] = {
        { "[MACHINE_CONTROL_DEFINITIONS_START]", "VTR1,V1,VTR,RELAY, , ,00:00,7:8, , , , , , , , , ",
            kSectionMachCtrl },
        { "[DEVICE_TALLY_DEFINITONS_START]", "CAM1,7,LATCH,8,PULSE, ", kSectionDeviceTally },
        { "[MISC_RELAY_DEFINITONS_START]", "FAN,7,LATCH, , , ", kSectionMiscRelay },
        { "[GPI_DEFINITIONS_START]", "8,TRANS_CNTRL,TAKE,1,LATCH", kSectionGPI },
    };
    for (const Case& c : cases) {
        // Each case gets its own context and tables, as relay 7 occurs in more than one of them
        // and a claim left over would spoil the next case.
        CTestContext ctx;
        CDocumentTables tables { ctx.context };
        CSystemConfigFile config;
        // The section's start tag is repeated along with its line, so the parser meets the same
        // section twice in one text.
        const std::string section = std::string(c.section) + "\n" + c.line + "\n";
        ASSERT_TRUE(ParseConfig(config, ConfigText(section + section))) << c.section;
        EXPECT_TRUE(ctx.messages.Texts().empty()) << c.section;
        const std::string once = WrittenLines(config.GetTable(c.id));
        CSystemConfigFile single;
        ASSERT_TRUE(ParseConfig(single, ConfigText(section)));
        // Two copies must leave the same lines as one, neither doubled nor with a point missing.
        EXPECT_EQ(once, WrittenLines(single.GetTable(c.id))) << c.section;
    }
}
