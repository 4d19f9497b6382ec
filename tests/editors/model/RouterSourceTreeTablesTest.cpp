// The record rules of the router sources editor that works with a router database, without a
// user interface: level texts, bringing router sources in, custom names and their
// synchronisation, the sort by level names, and how names spread over its level cells.
#include "editors/model/RouterSourceTreeTables.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/KeyInputButtonRec.h"
#include "config/KeyMarrySrcRec.h"
#include "config/PanelButtonRec.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "editors/model/CellDistribution.h"
#include "editors/model/EditorConfig.h"
#include "support/core/Fixture.h"

namespace {

// Router database: CAM 1 (1, video and audio), CAM 2 (2, video and audio), VTR 1 (3, video
// only), VTR 2 (4), AUDIO (5, audio only), HIDDEN (6) in groups CAMERAS (1), VTRS (2) and an
// unnamed group (3); levels 1 "VIDEO" and 2 "AES 1".
std::unique_ptr<CRouterDataFile> TreeRouterData()
{
    auto routerData = std::make_unique<CRouterDataFile>();
    const std::string bytes = FixtureBytes("routerdata/sources_tree.txt");
    routerData->SetOptionWord1(CRouterDataFile::kAllSections);
    EXPECT_TRUE(
        routerData->Parse(bytes.c_str(), bytes.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag));
    return routerData;
}

struct CTreeTablesFixture : CEditorConfig {
    CTreeTablesFixture()
        : CEditorConfig("")
        , routerData(TreeRouterData())
        , treeTables(tables, *routerData)
    {
        AddSource("CAM    1", "C  1", 1);
        AddSource("MY CAM", "MYC", 3, CRouterSrcRec::kCustomName);
        AddSource("STUDIO", "ST", -1);
        Table(kSectionRouterSrcAttr).Add(CRouterSrcAttrRec("MY CAM", 1, "MONO", -3, 15, 8));
    }
    void AddSource(const std::string& name, const std::string& shortName, int level, int uid8 = -1)
    {
        CRouterSrcRec source;
        source.SetName(name);
        source.SetShortName(shortName);
        source.m_nLevels[0] = level;
        source.m_nLevels[1] = level;
        source.m_nUid8 = uid8;
        Table(kSectionRouterSrc).Add(source);
    }
    void Load() { treeTables.Load(config, doc.m_relays); }
    CRouterSrcRec* Source(int i) const { return tables.Source(i); }
    const CPhysSrcRec& Router(const std::string& name) const
    {
        return *treeTables.RouterSources().ByName(name);
    }
    std::vector<std::string> SavedNames() const
    {
        std::vector<std::string> names;
        const CSystemConfigTable& sources = config.GetTable(kSectionRouterSrc);
        for (int i = 0; i < sources.GetSize(); ++i)
            names.push_back(sources.GetAt(i)->GetName());
        return names;
    }

    std::unique_ptr<CRouterDataFile> routerData;
    CRouterSourceTables tables;
    CRouterSourceTreeTables treeTables;
};

using Names = std::vector<std::string>;

} // namespace

TEST(RouterSourceTreeTables, LevelsShowRouterSourcesOnlyWhereTheyHaveAnInput)
{
    CTreeTablesFixture f;
    // Logical level 2 on physical level 0, level 3 unmapped, level 5 on physical level 9 (which
    // the database does not name).
    auto* map = f.Table(kSectionRouterLogicalToPhysical).GetAtAs<CRouterLogicalToPhysicalRec>(0);
    map->SetPhysicalLevel(1, 0);
    map->SetPhysicalLevel(2, -1);
    map->SetPhysicalLevel(4, 8);
    f.Load();
    EXPECT_EQ(f.treeTables.LevelHeading(4), "Level 5") << "no level record: the column's fixed name";
    EXPECT_EQ(f.treeTables.LevelHeading(0), "VIDEO");
    EXPECT_EQ(f.treeTables.LevelHeading(1), "VIDEO");
    EXPECT_EQ(f.treeTables.LevelHeading(2), "Level 3") << "unmapped: the fixed name";
    EXPECT_EQ(f.treeTables.LevelHeading(3), "Level 4") << "a level the database names by default";

    // VTR 1 (3) exists on physical level 0 only.
    CRouterSrcRec vtr(f.Router("VTR    1"));
    EXPECT_EQ(f.treeTables.LevelText(vtr, 0), "VTR    1");
    EXPECT_EQ(f.treeTables.LevelText(vtr, 1), "VTR    1") << "logical level 2: physical level 0";
    EXPECT_EQ(f.treeTables.LevelText(vtr, 2), "") << "unmapped level";
    EXPECT_EQ(f.treeTables.LevelText(vtr, 4), "") << "physical level 4: no input there";
    EXPECT_EQ(f.treeTables.LevelTextOfName("AUDIO", 0), "") << "audio only, video level";
    EXPECT_EQ(f.treeTables.LevelTextOfName("NOBODY", 0), "");
    EXPECT_EQ(f.treeTables.LevelTextOfName("", 0), "");
    EXPECT_TRUE(f.treeTables.AnyLevelMapped());
}

TEST(RouterSourceTreeTables, TakingALevelTextFindsTheRouterSourceByExactName)
{
    CTreeTablesFixture f;
    f.Load();
    CRouterSrcRec& source = *f.Source(2);
    EXPECT_TRUE(f.treeTables.TakeLevelText(source, 0, "VTR    2"));
    EXPECT_EQ(source.m_nLevels[0], 4);
    EXPECT_FALSE(f.treeTables.TakeLevelText(source, 0, "vtr    2")) << "case counts";
    EXPECT_EQ(source.m_nLevels[0], -1);
    EXPECT_TRUE(f.treeTables.TakeLevelText(source, 1, "CAM    2"));
    EXPECT_FALSE(f.treeTables.TakeLevelText(source, 1, ""));
    EXPECT_EQ(source.m_nLevels[1], -1);
}

// A router source whose index a level column cannot hold is no input for a level: the saved
// line would not be read back.
TEST(RouterSourceTreeTables, ARouterSourceBeyondTheLevelColumnsIsNoInput)
{
    CTreeTablesFixture f;
    CPhysTableRec::Levels everyLevel;
    everyLevel.fill(10000);
    f.routerData->GetTable(CRouterDataTable::kPhysSrc)->Add(CPhysSrcRec("BIG", "BIG", 10000, everyLevel));
    CRouterSourceTreeTables treeTables(f.tables, *f.routerData);
    treeTables.Load(f.config, f.doc.m_relays);
    CRouterSrcRec& source = *f.tables.Source(2);
    EXPECT_FALSE(treeTables.TakeLevelText(source, 0, "BIG"));
    EXPECT_EQ(source.m_nLevels[0], -1);
}

// Router source names are taken as they stand, but the source list's columns hold 8 and 4
// characters: a longer name loses its stem's end and keeps its trailing digits, so that the
// saved line reads back and the source is not lost on the next open. Brought in from the tree
// and given by Synchronize alike; the duplicate check compares the name the source would get.
TEST(RouterSourceTreeTables, RouterNamesLongerThanTheColumnsAreFittedAndReadBack)
{
    struct Case {
        const char* name;
        const char* shortName;
        const char* fittedName;
        const char* fittedShort;
    };
    const Case cases[] = {
        { "Camera_10", "Cam10", "Camera10", "Ca10" }, { "Studio Desk", "SDESK", "Studio D", "SDES" },
        { "News 2 Desk", "N 2 D", "News 2 D", "N 2" }, { "Exactly8", "Four", "Exactly8", "Four" },
        // The long name begins the saved line: it loses a "#" (comment), "[" or "{" (the
        // section's end) at its start; the short name does not begin the line.
        { "#Cam 5", "#C5", "Cam 5", "#C5" }, { "[ Satellite", "[S", "Satellit", "[S" },
        { "{Studio}1", "{S", "Studio}1", "{S" },
        { "#[{", "{", "#[{", "{" }, // nothing else: kept, and written after a blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool synchronize : { false, true }) {
            SCOPED_TRACE(synchronize ? "Synchronize" : "brought in");
            CTreeTablesFixture f;
            CPhysTableRec::Levels levels;
            levels.fill(-1);
            levels[0] = 40;
            f.routerData->GetTable(CRouterDataTable::kPhysSrc)
                ->Add(CPhysSrcRec(c.name, c.shortName, 40, levels));
            CRouterSourceTreeTables treeTables(f.tables, *f.routerData);
            treeTables.Load(f.config, f.doc.m_relays);
            const CPhysSrcRec& routerSource = *treeTables.RouterSources().ByName(c.name);
            int index = 1;
            if (synchronize) {
                f.tables.Source(1)->m_nLevels[0] = 40; // MY CAM, custom, on the long-named source
                ASSERT_EQ(treeTables.SynchronizeNames().size(), 1u);
            } else {
                index = treeTables.InsertRouterSource(2, routerSource);
                ASSERT_GE(index, 0);
                EXPECT_EQ(treeTables.InsertRouterSource(0, routerSource), -1) << "already in the list";
            }
            EXPECT_EQ(f.tables.Source(index)->GetName(), c.fittedName);
            EXPECT_EQ(f.tables.Source(index)->GetShortName(), c.fittedShort);
            treeTables.Commit(f.config, f.doc);

            CSystemConfigFile reread;
            ASSERT_TRUE(ParseConfig(reread, WrittenConfig(f.config)));
            EXPECT_TRUE(f.t.messages.m_shown.empty());
            const auto* saved = reread.GetTable(kSectionRouterSrc).FindByNameAs<CRouterSrcRec>(c.fittedName);
            ASSERT_NE(saved, nullptr);
            EXPECT_EQ(saved->GetShortName(), c.fittedShort);
            EXPECT_EQ(saved->m_nUid8, 40);
        }
    }
}

TEST(RouterSourceTreeTables, PlaceholderIsAppendedAndNeverSaved)
{
    CTreeTablesFixture f;
    f.Load();
    EXPECT_EQ(f.treeTables.Placeholder(), 3);
    EXPECT_EQ(f.tables.m_sources.GetSize(), 4);
    f.treeTables.Commit(f.config, f.doc);
    EXPECT_EQ(f.SavedNames(), (Names { "CAM    1", "MY CAM", "STUDIO" }));
    EXPECT_TRUE(f.doc.IsModified());
}

TEST(RouterSourceTreeTables, InsertingARouterSourceReplacesTheRowsSourceOrIsRefused)
{
    CTreeTablesFixture f;
    // The studio's records follow its name: a key-input button, a panel button, a key marry.
    CKeyInputButtonRec keyInput;
    keyInput.SetName("STUDIO");
    f.Table(kSectionKeyInputButton).Add(keyInput);
    CPanelButtonRec button;
    button.SetName("STUDIO");
    f.Table(kSectionPanelButton).Add(button);
    f.Load();

    EXPECT_EQ(f.treeTables.InsertRouterSource(2, f.Router("CAM    1")), -1) << "CAM 1 is already a source";
    EXPECT_EQ(f.Source(2)->GetName(), "STUDIO");

    const int index = f.treeTables.InsertRouterSource(2, f.Router("VTR    2"));
    ASSERT_EQ(index, 4) << "appended after the placeholder";
    const CRouterSrcRec* vtr = f.Source(index);
    EXPECT_EQ(vtr->GetShortName(), "V  2");
    EXPECT_EQ(vtr->GetKey(), 4);
    EXPECT_EQ(vtr->m_nUid8, 4);
    EXPECT_EQ(vtr->m_nLevels[15], 4);
    EXPECT_TRUE(f.Source(2)->IsDeleted());
    EXPECT_EQ(f.tables.m_keyInputs.GetAt(0)->GetName(), "") << "key inputs lose the removed source";
    EXPECT_EQ(f.tables.m_panelButtons.GetAt(0)->GetName(), "");

    // A row may take its own router source again.
    EXPECT_EQ(f.treeTables.InsertRouterSource(0, f.Router("CAM    1")), 5);

    // The placeholder's row: the placeholder goes, the new source is appended.
    EXPECT_EQ(f.treeTables.InsertRouterSource(3, f.Router("CAM    2")), 6);
    EXPECT_EQ(f.treeTables.Placeholder(), -1);
    f.treeTables.NewPlaceholder();
    f.treeTables.Commit(f.config, f.doc);
    EXPECT_EQ(f.SavedNames(), (Names { "MY CAM", "VTR    2", "CAM    1", "CAM    2" })) << "record order";
}

TEST(RouterSourceTreeTables, CustomNamesRenameWhatFollowsAndSynchronizeBack)
{
    CTreeTablesFixture f;
    CKeyMarrySrcRec marry;
    marry.SetName("STUDIO");
    marry.SetMarrySource("STUDIO");
    f.Table(kSectionKeyMarrySrc).Add(marry);
    f.Load();

    CRouterSrcRec& studio = *f.Source(2);
    f.treeTables.TakeCustomName(studio, "STAGE");
    EXPECT_EQ(studio.GetName(), "STAGE");
    EXPECT_EQ(studio.m_nUid8, CRouterSrcRec::kCustomName);
    EXPECT_EQ(f.tables.m_keyMarry.GetAtAs<CKeyMarrySrcRec>(0)->GetMarrySource(), "STAGE");

    // MY CAM (custom, first level 3 = VTR 1) takes VTR 1's names; STAGE has no level and stays.
    const auto synced = f.treeTables.SynchronizeNames();
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].index, 1);
    EXPECT_EQ(synced[0].oldName, "MY CAM");
    const CRouterSrcRec& myCam = *f.Source(1);
    EXPECT_EQ(myCam.GetName(), "VTR    1");
    EXPECT_EQ(myCam.GetShortName(), "V  1");
    EXPECT_EQ(myCam.m_nUid8, 3);
    EXPECT_EQ(myCam.GetKey(), 3);
    EXPECT_EQ(f.tables.m_attrs.GetAt(0)->GetName(), "VTR    1") << "the attributes follow";
    EXPECT_TRUE(f.treeTables.SynchronizeNames().empty()) << "no longer custom";
    EXPECT_EQ(f.Source(2)->GetName(), "STAGE");
}

TEST(RouterSourceTreeTables, LevelColumnsSortByTheRouterSourcesNamesWithoutCase)
{
    CTreeTablesFixture f;
    f.Load();
    // CAM 1 -> "CAM    1", MY CAM -> "VTR    1", STUDIO -> unset (the empty name).
    EXPECT_LT(f.treeTables.Compare(3, 0, 1), 0);
    EXPECT_GT(f.treeTables.Compare(3, 1, 2), 0);
    EXPECT_EQ(f.treeTables.Compare(3, 2, 2), 0);
    f.Source(2)->m_nLevels[0] = 99; // a router source that is not there: the empty name too
    EXPECT_LT(f.treeTables.Compare(3, 2, 0), 0);
    EXPECT_GT(f.treeTables.Compare(1, 1, 0), 0) << "names compare as in the plain editor";
}

TEST(RouterSourceTreeTables, GroupNamesListTheGroupsSourcesInTableOrder)
{
    CTreeTablesFixture f;
    EXPECT_EQ(f.treeTables.GroupNames(2), (Names { "VTR    1", "VTR    2", "AUDIO" }));
    EXPECT_TRUE(f.treeTables.GroupNames(4).empty());
    EXPECT_EQ(f.treeTables.RouterSources().ByName(""), nullptr);
}

// The grid of the tree editor: level columns 3 to 10, a blank last row. Each case gives the
// mapped levels, the names and their shape, the targets, and the cells written and where the
// grid ends.
TEST(RouterSourceTreeTables, NamesSpreadOverTheLevelCellsByShape)
{
    struct Case {
        const char* what;
        std::vector<bool> mapped;
        Names names;
        int shape;
        std::vector<CGridCell> targets;
        std::vector<CGridCell> written;
        CGridCell end;
    };
    const std::vector<bool> all(8, true);
    std::vector<bool> gap = all;
    gap[1] = false; // logical level 2 (column 4) unmapped
    const Names three { "A", "B", "C" };
    const std::vector<Case> cases {
        { "one cell, names from a column: downwards", all, three, kNamesFromColumn, { { 0, 3 } },
            { { 0, 3 }, { 1, 3 }, { 2, 3 } }, { 3, 3 } },
        { "one cell, names from a row: rightwards, wrapping, skipping unmapped", gap, three, kNamesFromRow,
            { { 0, 9 } }, { { 0, 9 }, { 0, 10 }, { 1, 3 } }, { 1, 5 } },
        { "one cell, tree names: as from a row", all, { "A", "B" }, kNamesSingle, { { 1, 10 } },
            { { 1, 10 }, { 2, 3 } }, { 2, 4 } },
        { "a run past the last row stops there", all, three, kNamesFromColumn, { { 3, 5 } }, { { 3, 5 } },
            { 3, 5 } },
        { "column names onto targets in a row: each target down", all, { "A", "B" }, kNamesFromColumn,
            { { 0, 3 }, { 0, 4 } }, { { 0, 3 }, { 1, 3 }, { 0, 4 }, { 1, 4 } }, { 1, 4 } },
        { "row names onto targets in a column: each target right", all, { "A", "B" }, kNamesFromRow,
            { { 0, 5 }, { 1, 5 } }, { { 0, 5 }, { 0, 6 }, { 1, 5 }, { 1, 6 } }, { 1, 6 } },
        { "otherwise the names repeat over the targets", all, { "A", "B" }, kNamesSingle,
            { { 0, 3 }, { 1, 3 }, { 2, 3 } }, { { 0, 3 }, { 1, 3 }, { 2, 3 } }, { 2, 3 } },
        { "no level mapped: nothing", std::vector<bool>(8, false), three, kNamesSingle, { { 0, 3 } }, {},
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CLevelGrid grid { 4, 3, c.mapped };
        const CDistribution d = Distribute(grid, c.names, c.shape, c.targets);
        std::vector<CGridCell> written;
        for (const CNameWrite& w : d.writes)
            written.push_back(w.cell);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(d.hasEnd, !c.written.empty());
        if (d.hasEnd) {
            EXPECT_EQ(d.end, c.end);
        }
    }
}
