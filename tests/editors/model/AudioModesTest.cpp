/*
 * Checks how audio mode and tally records turn into editable text rows and back. Each test fills a
 * CSystemConfigTable, reads rows from it, hands edited rows to Store and then looks at the records
 * themselves. Mode rows belong to records by position, tally rows by name. The tables hold more
 * than the rows show, so a store that disturbs hidden levels, later modes or a second tally of the
 * same name is caught.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/AudioSrcModeRec.h"
#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/SystemConfigTable.h"
#include "editors/model/AudioModeLevels.h"
#include "editors/model/AudioModeTallies.h"

namespace {

void AddModes(CSystemConfigTable& table, int count)
{
    for (int i = 0; i < count; ++i) {
        // The first value is the mode's index, which tells the modes apart; each -1 is a level
        // that is off and shows as an empty cell.
        const int32_t values[8] = { i, 17, -1, 3, -1, -1, -1, 7 };
        CAudioSrcModeRec mode("MODE" + std::to_string(i), values);
        mode.m_nLevels[12] = 9;
        table.Add(mode);
    }
}

} // namespace

TEST(AudioModeLevels, ShowsTheFirstFourModesAndEightLevels)
{
    CSystemConfigTable table(kSectionAudioSrcMode);
    AddModes(table, 6);
    const auto rows = audiomodes::Show(table);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].name, "MODE3");
    EXPECT_EQ(rows[3].levels, (std::array<std::string, 8> { "3", "17", "", "3", "", "", "", "7" }));
    CSystemConfigTable shorter(kSectionAudioSrcMode);
    AddModes(shorter, 2);
    EXPECT_EQ(audiomodes::Show(shorter).size(), 2u);
}

TEST(AudioModeLevels, StoreReadsTheCellsBackByItsOffRule)
{
    struct Case {
        const char* text;
        audiomodes::OffText off;
        int stored;
    };
    // A single space separates the two rules: it stores -1 under EmptyOrSpace but 0 under Empty.
    const Case cases[] = {
        { "", audiomodes::OffText::Empty, -1 },
        { " ", audiomodes::OffText::EmptyOrSpace, -1 },
        { " ", audiomodes::OffText::Empty, 0 },
        { "5", audiomodes::OffText::EmptyOrSpace, 5 },
        { "16", audiomodes::OffText::Empty, 16 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        CSystemConfigTable table(kSectionAudioSrcMode);
        AddModes(table, 6);
        auto rows = audiomodes::Show(table);
        EXPECT_FALSE(audiomodes::Store(table, rows, c.off)) << "nothing shown changed";
        rows[1].levels[1] = c.text; // was 17
        EXPECT_TRUE(audiomodes::Store(table, rows, c.off));
        const auto* mode = table.GetAtAs<CAudioSrcModeRec>(1);
        EXPECT_EQ(mode->m_nLevels[1], c.stored);
        EXPECT_EQ(mode->m_nLevels[12], 9) << "levels after the eighth stay";
        EXPECT_EQ(table.GetAtAs<CAudioSrcModeRec>(4)->m_nLevels[0], 4) << "modes after the fourth stay";
    }
}

TEST(AudioModeTallies, StoreFindsOrAppendsTheModesRecord)
{
    CSystemConfigTable tallies(kSectionDeviceTally);
    tallies.Add(CDeviceTallyRec("TSAP", 4, "PULSE", 5, "LATCH"));
    tallies.Add(CDeviceTallyRec("TSAP", 6, "LATCH", -1, ""));
    // The caller passes the bare mode name, and the record is found under that name with a "T" in
    // front, here "TSAP".
    const audiomodetallies::Row sap = audiomodetallies::Load(tallies, "SAP");
    EXPECT_EQ(sap.pgmRelay, "4");
    EXPECT_EQ(sap.pgmType, "PULSE");
    EXPECT_EQ(sap.pstRelay, "5");
    EXPECT_EQ(sap.pstType, "LATCH");
    const audiomodetallies::Row mono = audiomodetallies::Load(tallies, "MONO");
    EXPECT_EQ(mono.pgmRelay, "");
    EXPECT_EQ(mono.pgmType, "");

    audiomodetallies::Store(tallies, "SAP", { "7", "LATCH", "", "" });
    // A row with four empty cells still gets a record, so the table grows from 2 to 3, but that
    // record counts as unassigned.
    audiomodetallies::Store(tallies, "MONO", {});
    ASSERT_EQ(tallies.GetSize(), 3);
    const auto* first = tallies.GetAtAs<CDeviceTallyRec>(0);
    EXPECT_EQ(first->m_nPgmRelay, 7);
    EXPECT_EQ(first->m_nPstRelay, -1);
    EXPECT_EQ(first->GetPstTypeText(), "");
    EXPECT_EQ(tallies.GetAtAs<CDeviceTallyRec>(1)->m_nPgmRelay, 6) << "only the first record is the mode's";
    EXPECT_EQ(tallies.GetAt(2)->GetName(), "TMONO");
    EXPECT_FALSE(tallies.GetAtAs<CDeviceTallyRec>(2)->IsAssigned());
}
