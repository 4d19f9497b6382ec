// The video-format sheet's working copy and the record logic of its pages, without a user
// interface.
#include <gtest/gtest.h>

#include "config/ButtonAssignmentsRec.h"
#include "config/LogToPhyRec.h"
#include "config/OutputsRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RefSignalRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterSrcRec.h"
#include "config/VideoFormatMiscRec.h"
#include "editors/model/EditorConfig.h"
#include "editors/model/VideoFormatCopies.h"
#include "editors/model/VideoFormatPage.h"
#include "support/core/Fixture.h"

namespace {

// Looks the table's first record up afresh at each call, so it shows what the configuration holds
// at that moment and not the page's copy.
CQT730VideoFormatRec* Held(CSystemConfigFile& config, int id)
{
    return config.GetTable(id).GetAtAs<CQT730VideoFormatRec>(0);
}

// Supplies what a page is built from: a default format record, the router database, and a source
// table with one named and one unnamed source. A page reads the record in place, so tests can
// change it under an existing page.
struct CPageFixture : CEditorConfig {
    CPageFixture()
        : CEditorConfig("")
    {
        const std::string bytes = FixtureBytes("routerdata/sources_tree.txt");
        routerData.SetOptionWord1(CRouterDataFile::kAllSections);
        EXPECT_TRUE(routerData.Parse(
            bytes.c_str(), bytes.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag));
        CRouterSrcRec cam;
        cam.SetName("CAM    1");
        cam.SetShortName("C  1");
        cam.m_nLevels[0] = 1;
        // Differs from level 0, so reading 7 back later shows that the levels are copied one by
        // one.
        cam.m_nLevels[1] = 7;
        Table(kSectionRouterSrc).Add(cam);
        CRouterSrcRec unnamed;
        Table(kSectionRouterSrc).Add(unnamed);
        record.SetDefaults();
    }
    CQT730VideoFormatRec record;
    CRouterDataFile routerData;
};

using Names = std::vector<std::string>;

} // namespace

TEST(VideoFormatCopies, PagesEditCopiesThatCommitStoresBack)
{
    CEditorConfig f("");
    CVideoFormatCopies copies;
    copies.Load(f.config);
    // Copy i belongs to table 30 + i, which is why copy 4 is compared with table 34 below.
    for (int i = 0; i < CVideoFormatCopies::kCount; ++i) {
        ASSERT_NE(copies.Format(i), nullptr);
        EXPECT_EQ(copies.Format(i)->GetSectionHeader(), f.config.GetTable(30 + i).GetSectionHeader());
    }
    EXPECT_EQ(copies.Format(6), nullptr);
    const int outputs = Held(f.config, 34)->m_outputs.GetSize();
    // Without an output to remove, the counts below could not tell the copy from the stored
    // record.
    ASSERT_GT(outputs, 0);
    copies.Format(4)->m_outputs.RemoveAndDelete(0);
    EXPECT_EQ(Held(f.config, 34)->m_outputs.GetSize(), outputs) << "the page edits a copy";

    copies.Commit(f.config, f.doc);
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(Held(f.config, 34)->m_outputs.GetSize(), outputs - 1);
    EXPECT_EQ(Held(f.config, 33)->m_outputs.GetSize(), outputs) << "an unchanged copy goes back as it was";
}

// A section that the file holds twice gives its table two records: the page edits the first,
// and the second goes back as it was read.
TEST(VideoFormatCopies, ATableOfTwoRecordsHasItsFirstEdited)
{
    CEditorConfig f("");
    CSystemConfigTable& table = f.config.GetTable(34);
    // The added record is a separate copy: emptying the first one's outputs later leaves the
    // second one's count as it was.
    table.Add(*table.GetAt(0));
    const int outputs = Held(f.config, 34)->m_outputs.GetSize();
    CVideoFormatCopies copies;
    copies.Load(f.config);
    copies.Format(4)->m_outputs.RemoveAll();
    copies.Commit(f.config, f.doc);
    ASSERT_EQ(table.GetSize(), 2);
    EXPECT_EQ(table.GetAtAs<CQT730VideoFormatRec>(0)->m_outputs.GetSize(), 0);
    EXPECT_EQ(table.GetAtAs<CQT730VideoFormatRec>(1)->m_outputs.GetSize(), outputs);
}

TEST(VideoFormatCopies, AnEmptyTableGivesNoCopyAndTakesNothing)
{
    CEditorConfig f("");
    f.config.GetTable(31).RemoveAll();
    CVideoFormatCopies copies;
    copies.Load(f.config);
    // An empty table has no first record to copy, so the page gets null. Commit must then leave
    // the table empty and not add a record to it.
    EXPECT_EQ(copies.Format(1), nullptr);
    copies.Commit(f.config, f.doc);
    EXPECT_EQ(f.config.GetTable(31).GetSize(), 0);
}

TEST(VideoFormatPage, LevelNamesComeFromTheRouterDatabaseOrAreNumbers)
{
    CPageFixture f;
    // A null database is allowed: the names fall back to the level numbers, counted from 1, so
    // index 15 reads 16.
    const CVideoFormatPage without(f.record, f.Table(kSectionRouterSrc), nullptr);
    EXPECT_EQ(without.LevelNames()[0], "1");
    EXPECT_EQ(without.LevelNames()[15], "16");
    const CVideoFormatPage with(f.record, f.Table(kSectionRouterSrc), &f.routerData);
    const auto names = with.LevelNames();
    EXPECT_EQ(names[0], "VIDEO");
    EXPECT_EQ(names[1], "AES 1");
    EXPECT_EQ(names[2], "Level 3");
    EXPECT_EQ(names[8], "") << "levels 9 to 16 start empty";
    // The result is an index from 0, so the second level gives 1.
    EXPECT_EQ(with.LevelOfName("AES 1"), 1);
    EXPECT_EQ(with.LevelOfName(""), -1) << "the empty name is never looked up";
    // Case counts: the database names this level VIDEO.
    EXPECT_EQ(with.LevelOfName("Video"), -1);
}

TEST(VideoFormatPage, MappingAndOutputsFollowTheStoredLevelMap)
{
    CPageFixture f;
    // The default format's level map is unmapped everywhere.
    CVideoFormatPage page(f.record, f.Table(kSectionRouterSrc), &f.routerData);
    // The page is built once and reads the record at each call, so the changes to f.record below
    // show without a new page.
    EXPECT_EQ(page.StoredMapping()[0], -1);
    EXPECT_EQ(page.OutputsTitle(), "N/A");

    f.record.m_logToPhy.RemoveAll();
    EXPECT_EQ(page.StoredMapping()[5], 5) << "identity without a level map";
    EXPECT_EQ(page.OutputsTitle(), "N/A") << "without a record logical level 1 is unmapped";

    int32_t physical[16];
    for (int i = 0; i < 16; ++i)
        physical[i] = -1;
    // Sends logical level 1 to physical level 1, the database's second level, so the title becomes
    // AES 1.
    physical[0] = 1;
    f.record.m_logToPhy.Add(CLogToPhyRec(physical));
    EXPECT_EQ(page.OutputsTitle(), "AES 1");
    // PROGRAM routes destination 1 (PGM OUT, on physical levels 0 and 1), PRESET 2 (AUX 1,
    // level 1 only), PREVIEW 9 (none).
    f.record.m_outputs.GetAtAs<COutputsRec>(0)->m_nLevels[0] = 1;
    f.record.m_outputs.GetAtAs<COutputsRec>(1)->m_nLevels[0] = 2;
    f.record.m_outputs.GetAtAs<COutputsRec>(2)->m_nLevels[0] = 9;
    // A destination is named only if it exists on the physical level that logical level 1 maps to.
    // On level 1 that holds for destinations 1 and 2 but not for 9.
    auto values = page.OutputValues();
    EXPECT_EQ(values[0], "PGM OUT");
    EXPECT_EQ(values[1], "AUX 1");
    EXPECT_EQ(values[2], "");
    // Only the level map changes here. PRESET still routes destination 2, yet its name disappears
    // because the lookup now uses physical level 0.
    physical[0] = 0;
    f.record.m_logToPhy.RemoveAll();
    f.record.m_logToPhy.Add(CLogToPhyRec(physical));
    values = page.OutputValues();
    EXPECT_EQ(values[1], "") << "AUX 1 is not on physical level 0";

    const CVideoFormatPage numbers(f.record, f.Table(kSectionRouterSrc), nullptr);
    // Without a database there is nothing to check a destination against, so 9 appears as a number
    // although it had no name above.
    values = numbers.OutputValues();
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[2], "9");
    EXPECT_EQ(values[3], "") << "no destination";
    // Rows count from 0, and a keyword that belongs to no row gives -1.
    EXPECT_EQ(CVideoFormatPage::OutputRow("KEY_SIG4"), 12);
    EXPECT_EQ(CVideoFormatPage::OutputRow("OTHER"), -1);
    EXPECT_EQ(CVideoFormatPage::OutputLabel(3), "Aux Bus 1");
    EXPECT_EQ(CVideoFormatPage::OutputLabel(6), "Key 1 Signal");
}

// The Outputs grid's title names the physical level that logical level 1 is mapped to: by the
// router database's level table when it has that level (levels 1 to 8 it always has, with their
// default names), else by the level's number.
TEST(VideoFormatPage, OutputsTitleIsTheVideoLevelsTableNameOrItsNumber)
{
    struct Case {
        int physical;
        bool routerData;
        const char* title;
    };
    // The physical level counts from 0 and the number in a title from 1, so 2 without a database
    // reads 3. Level 8 reads 9 even with the database, because its table has no ninth level.
    const Case cases[] = {
        { -1, true, "N/A" },
        { 0, true, "VIDEO" },
        { 1, true, "AES 1" },
        { 2, true, "Level 3" },
        { 8, true, "9" },
        { 2, false, "3" },
        { 15, false, "16" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.physical << (c.routerData ? " with" : " without"));
        CPageFixture f;
        int32_t physical[16];
        for (int i = 0; i < 16; ++i)
            physical[i] = -1;
        // The other 15 levels stay unmapped, so the title can come from this entry alone.
        physical[0] = c.physical;
        f.record.m_logToPhy.RemoveAll();
        f.record.m_logToPhy.Add(CLogToPhyRec(physical));
        const CVideoFormatPage page(
            f.record, f.Table(kSectionRouterSrc), c.routerData ? &f.routerData : nullptr);
        EXPECT_EQ(page.OutputsTitle(), c.title);
    }
}

TEST(VideoFormatPage, StoreRebuildsTheSubsectionsFromThePage)
{
    CPageFixture f;
    CVideoFormatPage page(f.record, f.Table(kSectionRouterSrc), &f.routerData);
    // The first empty text is the choice of no source. The last one comes from the fixture's
    // unnamed source, which is listed like the others.
    EXPECT_EQ(page.SourceChoices(), (Names { "", "CAM    1", "" }));
    std::array<CVideoFormatPage::CButtonRow, 30> buttons;
    // Only rows 0 and 2 are filled; the rest keep empty texts, and Store has to write them as well
    // so that a record's position matches its button.
    buttons[0] = { "CAM    1", "Fixed" };
    buttons[2] = { "NOBODY", "Auto" };
    CVideoFormatPage::CLevelMap mapping;
    mapping.fill(-1);
    mapping[0] = 1;
    page.Store(true, "CAM    1", buttons, mapping);

    EXPECT_TRUE(page.IsEnabled());
    // Store replaces the records of a subsection and does not append to them, so one record
    // remains.
    ASSERT_EQ(f.record.m_misc.GetSize(), 1);
    const auto* reference = f.record.m_refSignal.GetAtAs<CRefSignalRec>(0);
    ASSERT_EQ(f.record.m_refSignal.GetSize(), 1);
    EXPECT_EQ(reference->GetName(), "CAM    1");
    // The page passes only the source's name; the short name and the levels are looked up in the
    // source table.
    EXPECT_EQ(reference->GetShortName(), "C  1");
    EXPECT_EQ(reference->m_nLevel[1], 7);
    ASSERT_EQ(f.record.m_buttonAssignments.GetSize(), 30) << "empty rows are stored too";
    const auto* first = f.record.m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(0);
    // The location is the row number from 0 in two digits, so the 30 rows run from 00 to 29.
    EXPECT_EQ(first->GetLocation(), "00");
    EXPECT_EQ(first->GetShortName(), "C  1");
    EXPECT_EQ(first->GetAssignmentText(), "Fixed");
    const auto* third = f.record.m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(2);
    EXPECT_EQ(third->GetShortName(), "") << "no source of that name";
    EXPECT_EQ(third->GetAssignmentText(), "Auto");
    EXPECT_EQ(f.record.m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(29)->GetLocation(), "29");
    EXPECT_EQ(f.record.m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(29)->GetName(), "");
    EXPECT_EQ(page.StoredMapping()[0], 1);
    EXPECT_EQ(page.RefSignalName(), "CAM    1");

    // The second Store goes over the results of the first. An empty reference name must clear the
    // earlier source completely, so level 0 falls back from 1 to -1.
    page.Store(false, "", buttons, mapping);
    EXPECT_FALSE(page.IsEnabled());
    EXPECT_EQ(page.RefSignalName(), "") << "a default reference record";
    EXPECT_EQ(f.record.m_refSignal.GetAtAs<CRefSignalRec>(0)->m_nLevel[0], -1);
}
