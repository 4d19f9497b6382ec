#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/KeyMarrySrcRec.h"
#include "config/PanelButtonRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RelayTable.h"
#include "config/RouterDataFile.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

namespace {

const std::string kDir = std::string(DORVANTE_TEST_DATA) + "/config/router-pass/";

std::vector<std::string> Names(const CConfigTable& table)
{
    std::vector<std::string> names;
    for (const auto& r : table.Records())
        names.push_back(r->m_strName);
    return names;
}

// What one entry of a change list holds.
struct ExpectedChange {
    int number;
    const char *oldLong, *oldShort, *newLong, *newShort;
    int kind;
};

void ExpectChanges(const CSrcNameChangeList& changes, const std::vector<ExpectedChange>& expected)
{
    ASSERT_EQ(changes.size(), expected.size());
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].m_nSourceNumber, expected[i].number);
        EXPECT_EQ(changes[i].m_strOldLong, expected[i].oldLong);
        EXPECT_EQ(changes[i].m_strOldShort, expected[i].oldShort);
        EXPECT_EQ(changes[i].m_strNewLong, expected[i].newLong);
        EXPECT_EQ(changes[i].m_strNewShort, expected[i].newShort);
        EXPECT_EQ(changes[i].m_nKind, expected[i].kind);
    }
}

// A source of the configuration under the names given, linked to router source uid8 (-1: none).
CRouterSrcRec NamedSource(const std::string& name, const std::string& shortName, int uid8 = -1)
{
    CRouterSrcRec source;
    source.m_strName = name;
    source.m_strShortName = shortName;
    source.m_nUid8 = uid8;
    return source;
}

struct RouterPass : ::testing::Test {
    void SetUp() override
    {
        router.SetOptionWord1(CRouterDataFile::kAllSections);
        ASSERT_TRUE(router.Load(kDir + "router.txt"));
    }

    bool LoadConfig(bool withRouter)
    {
        ctx.context.routerData = withRouter ? &router : nullptr;
        return config.Load(kDir + "config.conf");
    }

    CTestContext ctx;
    CRouterDataFile router;
    CSystemConfigFile config;
};

} // namespace

TEST_F(RouterPass, SourcesTakeTheRouterNamesAndLoseWhatTheRouterLacks)
{
    ASSERT_TRUE(LoadConfig(true));
    EXPECT_TRUE(ctx.messages.m_shown.empty());

    const auto& sources = config.GetTable(kSectionRouterSrc);
    EXPECT_EQ(Names(sources),
        (std::vector<std::string> {
            "CAM    1", "VTR    1", "SRV", "SRCB", "SRCC", "SRCY", "SRCX", "CUSTOM" }));
    const auto* vtr = sources.GetAtAs<CRouterSrcRec>(1);
    EXPECT_EQ(vtr->m_strShortName, "TP 1");
    const auto* srv = sources.GetAtAs<CRouterSrcRec>(2);
    EXPECT_EQ(srv->m_nLevels[0], 5);
    EXPECT_EQ(srv->m_nLevels[1], -1) << "the router source has no input on physical level 1";
    const auto* custom = sources.GetAtAs<CRouterSrcRec>(7);
    EXPECT_EQ(custom->m_nUid8, CRouterSrcRec::kCustomName) << "names differ: the source keeps its own";
    EXPECT_EQ(custom->m_strName, "CUSTOM");

    // The table visits its records from the last to the first.
    ExpectChanges(config.GetChangeList(),
        {
            { 10, "SRCW", "SW", "SRCX", "SX", CSrcNameChange::kRenamed },
            { 9, "SRCX", "SX", "SRCY", "SY", CSrcNameChange::kRenamed },
            { 8, "SRCB", "SB", "SRCC", "SC", CSrcNameChange::kRenamed },
            { 7, "SRCA", "SA", "SRCB", "SB", CSrcNameChange::kRenamed },
            { 5, "SRV", "SV", "", "", CSrcNameChange::kLevelDropped },
            { 20, "GONE", "GN", "", "", CSrcNameChange::kRemoved },
            { 12, "VTR1", "VT1", "VTR    1", "TP 1", CSrcNameChange::kRenamed },
        });
}

TEST_F(RouterPass, OtherSectionsFollowTheChangesInListOrder)
{
    ASSERT_TRUE(LoadConfig(true));

    // SRCW was renamed SRCX, and the later entry that renames SRCX to SRCY renames it again.
    EXPECT_EQ(Names(config.GetTable(kSectionRouterSrcAttr)),
        (std::vector<std::string> { "VTR    1", "SRCB", "SRCC", "SRCY", "DEFAULT" }));

    const auto& buttons = config.GetTable(kSectionPanelButton);
    EXPECT_EQ(WrittenLines(buttons),
        "VTR    1,TP 1,0 ,Y\n"
        "        ,    ,1 ,A\n"
        "SRCB    ,SB  ,2 ,N\n");

    EXPECT_EQ(WrittenLines(config.GetTable(kSectionKeyMarrySrc)), "SRCB    ,SRCY    \n");
    EXPECT_EQ(Names(config.GetTable(kSectionKeyInputButton)), (std::vector<std::string> { "VTR1" }))
        << "key-input buttons keep the old names";

    const auto* program = config.GetTable(kSectionPrimaryOutput).GetAtAs<CRouterPrimaryOutputRec>(0);
    EXPECT_EQ(program->m_nLevels[0], 1);
    EXPECT_EQ(program->m_nLevels[1], -1) << "destination 2 is not in the router database";
    EXPECT_EQ(program->m_nLevels[8], 99) << "levels 9 to 16 are not checked";
}

TEST_F(RouterPass, MachineControlTallyAndVideoFormatsFollowToo)
{
    ASSERT_TRUE(LoadConfig(true));
    const auto& machines = config.GetTable(kSectionMachCtrl);
    ASSERT_EQ(Names(machines), (std::vector<std::string> { "VTR    1" }));
    EXPECT_EQ(WrittenLines(machines).substr(0, 14), "VTR    1,TP 1,");
    EXPECT_EQ(Names(config.GetTable(kSectionDeviceTally)), (std::vector<std::string> { "SRCB" }));

    auto* format = config.GetTable(kSectionVideoFormatHD1080I).GetAtAs<CQT730VideoFormatRec>(0);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(WrittenLines(format->m_refSignal).substr(0, 14), "VTR    1,TP 1,");
    EXPECT_EQ(WrittenLines(format->m_buttonAssignments),
        "        ,    ,1 ,Y\n"
        "SRCY    ,SY  ,2 ,N\n");
    const auto* program = format->m_outputs.GetAtAs<CRouterPrimaryOutputRec>(0);
    EXPECT_EQ(program->m_nLevels[0], 1);
    EXPECT_EQ(program->m_nLevels[1], -1);
}

TEST_F(RouterPass, WithoutARouterDatabaseNothingIsLinked)
{
    ASSERT_TRUE(LoadConfig(false));
    EXPECT_EQ(config.GetTable(kSectionRouterSrc).GetSize(), 10);
    EXPECT_TRUE(config.GetChangeList().empty());
    EXPECT_EQ(Names(config.GetTable(kSectionRouterSrcAttr)).front(), "VTR1");
}

TEST_F(RouterPass, EachPassStartsWithAnEmptyList)
{
    ASSERT_TRUE(LoadConfig(true));
    const std::string synchronised = WrittenLines(config.GetTable(kSectionRouterSrc));
    ASSERT_TRUE(config.Parse(
        WrittenConfig(config).c_str(), 0, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag));
    EXPECT_TRUE(config.GetChangeList().empty()) << "a synchronised configuration has nothing left to change";
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionRouterSrc)), synchronised);
}

// The relay hardware type is derived after the pass: a machine that the pass removes has given
// its opto back by then, so a configuration whose only opto user is gone has no optos in use.
TEST_F(RouterPass, RelayTypeIsDerivedAfterThePassHasDroppedRecords)
{
    std::string text = FixtureBytes("config/router-pass/config.conf");
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("3:5     ,4       ,  :6    ", "3       ,4       ,        ");
    replace("GONE    ,GN  ,TAKE_RLY,RELAY   ,        ,        ,00:00   ,7       ",
        "GONE    ,GN  ,VTR     ,RELAY   ,        ,        ,00:00   ,  :6    ");
    for (const bool withRouter : { false, true }) {
        SCOPED_TRACE(withRouter ? "router database held" : "no router database");
        CRelayTable relays;
        ctx.context.relays = &relays;
        ctx.context.routerData = withRouter ? &router : nullptr;
        ASSERT_TRUE(ParseConfig(config, text));
        EXPECT_EQ(config.GetTable(kSectionMachCtrl).GetSize(), withRouter ? 1 : 2);
        EXPECT_EQ(relays.IsOptoUsed(5), !withRouter);
        EXPECT_EQ(relays.GetHardwareType(),
            withRouter ? CRelayTable::kTypeAllRelays : CRelayTable::kTypeRelaysOptos);
        ctx.context.relays = nullptr;
    }
}

TEST_F(RouterPass, LevelMappingDecidesWhichPhysicalLevelIsChecked)
{
    // Logical level 1 on physical level 1: CAM 1 (inputs on 0 and 1) keeps L1, SRV loses it.
    const std::string text
        = ConfigText("[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n"
                     "0001,-001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\n"
                     "[ROUTER_SOURCE_DEFINITIONS_START]\n"
                     "CAM    1,C  1,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,   "
                     " ,    ,1   ,1   \n"
                     "SRV     ,SV  ,5   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,   "
                     " ,    ,5   ,5   \n");
    ctx.context.routerData = &router;
    ASSERT_TRUE(ParseConfig(config, text));
    const auto& sources = config.GetTable(kSectionRouterSrc);
    ASSERT_EQ(Names(sources), (std::vector<std::string> { "CAM    1" }));
    EXPECT_EQ(sources.GetAtAs<CRouterSrcRec>(0)->m_nLevels[1], -1) << "logical level 2 is unmapped";
    const auto& changes = config.GetChangeList();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].m_nKind, CSrcNameChange::kLevelDropped);
    EXPECT_EQ(changes[1].m_nKind, CSrcNameChange::kRemoved) << "no level 1 to 8 left";
    EXPECT_EQ(changes[2].m_strOldLong, "CAM    1");
}

TEST_F(RouterPass, RouterNamesLongerThanTheColumnsAreFittedAndSurviveASave)
{
    const std::string routerText = "[DATASTORE]\n"
                                   "[PHYS_SRC_TABLE]\n"
                                   "Version_0\n"
                                   "14,Camera_10,Cam10,0,0,T, , , , , , , , , , , , , , , \n"
                                   "15,Satellite,Sat,0,0,T, , , , , , , , , , , , , , , \n"
                                   "16,SATELLI TE,S T,0,0,T, , , , , , , , , , , , , , , \n"
                                   "17,#Vtr 2,[V2,0,0,T, , , , , , , , , , , , , , , \n"
                                   "[END_INI]\n";
    CRouterDataFile longNames;
    longNames.SetOptionWord1(CRouterDataFile::kAllSections);
    ASSERT_TRUE(longNames.Parse(
        routerText.c_str(), routerText.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag));
    ctx.context.routerData = &longNames;
    const std::string text = ConfigText("[ROUTER_SOURCE_DEFINITIONS_START]\n"
                                        "CAM1    ,C1  ,14  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
                                        ",    ,    ,    ,    ,    ,14  ,14  \n"
                                        "SAT     ,ST  ,15  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
                                        ",    ,    ,    ,    ,    ,15  ,15  \n"
                                        "SAT2    ,S2  ,16  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
                                        ",    ,    ,    ,    ,    ,16  ,16  \n"
                                        "VTR2    ,V2  ,17  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
                                        ",    ,    ,    ,    ,    ,17  ,17  \n"
                                        "[PANEL_BUTTON_DEFINITIONS_START]\n"
                                        "CAM1    ,C1  ,0 ,N\n");
    ASSERT_TRUE(ParseConfig(config, text));
    const std::string fitted
        = "CAMERA10,CA10,14  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,"
          "    ,    ,14  ,14  \n"
          "SATELLIT,SAT ,15  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,"
          "    ,    ,15  ,15  \n"
          "SATELLI ,S T ,16  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,"
          "    ,    ,16  ,16  \n"
          // The long name begins the line: a "#" there would make it a comment, lost on the
          // next read; the short name keeps its "[".
          "VTR    2,[V 2,17  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,"
          "    ,    ,17  ,17  \n";
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionRouterSrc)), fitted);
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionPanelButton)), "CAMERA10,CA10,0 ,N\n")
        << "the sections that follow the renames take the names the source list holds";

    // Saved and read again, every source is still there and nothing is renamed again.
    ASSERT_TRUE(ParseConfig(config, WrittenConfig(config)));
    EXPECT_TRUE(ctx.messages.m_shown.empty());
    EXPECT_TRUE(config.GetChangeList().empty());
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionRouterSrc)), fitted);
}

// A source that never carried a router source's names (UID8 -1) is looked up by its first
// level: with the same names it stays as it is, and once its names differ or the router lacks
// that source it keeps its own names from then on, never renamed, with nothing recorded.
TEST_F(RouterPass, ASourceNeverSynchronisedKeepsItsOwnNames)
{
    ctx.context.routerData = &router;
    struct Case {
        const char* what;
        const char* name;
        const char* shortName;
        int firstLevel;
        int uid8;
    };
    const Case cases[] = {
        { "same names", "CAM    1", "C  1", 1, -1 },
        { "other names", "OWN", "OW", 1, CRouterSrcRec::kCustomName },
        { "router source missing", "OWN", "OW", 40, CRouterSrcRec::kCustomName },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRouterSrcRec source = NamedSource(c.name, c.shortName);
        source.m_nLevels[0] = c.firstLevel;
        source.m_nLevels[1] = 1;
        CSrcNameChangeList changes;
        EXPECT_TRUE(source.UpdateReferences(&router, &changes));
        EXPECT_EQ(source.m_nUid8, c.uid8);
        EXPECT_EQ(source.m_strName, c.name);
        EXPECT_EQ(source.m_strShortName, c.shortName);
        EXPECT_EQ(source.m_nLevels[1], 1);
        for (const CSrcNameChange& change : changes)
            EXPECT_NE(change.m_nKind, CSrcNameChange::kRenamed);
    }
}

// A source that carries a router source's names (UID8 set) is looked up by UID8, whatever
// router input its first level names, and takes both names when either differs.
TEST_F(RouterPass, ASynchronisedSourceTakesTheNamesOfItsUid8Source)
{
    struct Case {
        const char* what;
        const char* name;
        const char* shortName;
        int firstLevel;
    };
    const Case cases[] = {
        { "first level names another router source", "CAM    1", "C  1", 1 },
        { "only the short name differs", "VTR    1", "VT1", 12 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRouterSrcRec source = NamedSource(c.name, c.shortName, 12);
        source.m_nLevels[0] = c.firstLevel;
        source.m_nLevels[1] = 12;
        CSrcNameChangeList changes;
        EXPECT_TRUE(source.UpdateReferences(&router, &changes));
        EXPECT_EQ(source.m_strName, "VTR    1");
        EXPECT_EQ(source.m_strShortName, "TP 1");
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].m_nKind, CSrcNameChange::kRenamed);
        EXPECT_EQ(changes[0].m_nSourceNumber, 12);
        EXPECT_EQ(changes[0].m_strOldLong, c.name);
        EXPECT_EQ(changes[0].m_strOldShort, c.shortName);
        EXPECT_EQ(source.m_nLevels[0], c.firstLevel) << "its router source has an input on physical level 0";
        EXPECT_EQ(source.m_nLevels[1], 12);
    }
}

// Each level is checked against the router source that it names, not the one the names came
// from.
TEST_F(RouterPass, EachLevelIsCheckedAgainstTheRouterSourceItNames)
{
    CRouterSrcRec source = NamedSource("VTR    1", "TP 1", 12);
    source.m_nLevels[0] = 12;
    source.m_nLevels[1] = 3;
    CSrcNameChangeList changes;
    EXPECT_TRUE(source.UpdateReferences(&router, &changes));
    EXPECT_EQ(source.m_nLevels[0], 12);
    EXPECT_EQ(source.m_nLevels[1], -1) << "router source 3 has no input on physical level 1";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].m_nKind, CSrcNameChange::kLevelDropped);
}

// The renames reach the reference signal of every one of the six video formats.
TEST_F(RouterPass, EveryVideoFormatFollowsTheRenames)
{
    std::string sections
        = "[ROUTER_SOURCE_DEFINITIONS_START]\n"
          "VTR1    ,VT1 ,12  ,12  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,"
          "    ,    ,12  ,12  \n";
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id)
        sections += ConfigSectionHeader(id)
            + "\n{REF_SIGNAL}\n"
              "VTR1    ,VT1 ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
              "\n";
    ctx.context.routerData = &router;
    ASSERT_TRUE(ParseConfig(config, ConfigText(sections)));
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id) {
        const auto* format = config.GetTable(id).GetAtAs<CQT730VideoFormatRec>(0);
        ASSERT_NE(format, nullptr) << id;
        EXPECT_EQ(WrittenLines(format->m_refSignal).substr(0, 14), "VTR    1,TP 1,") << id;
    }
}

// A level whose router source has no input on its physical level goes with a kind-3 entry; with
// no level 1 to 8 left the source goes too, with a kind-1 entry, whatever levels 9 to 16 hold.
TEST_F(RouterPass, ASourceLeftWithoutLevelsOneToEightGoesWhateverLevelsNineToSixteenHold)
{
    CRouterSrcRec source = NamedSource("SRV", "SV", 5);
    source.m_nLevels[1] = 5;
    source.m_nLevels[8] = 5;
    source.m_nLevels[15] = 5;
    CSrcNameChangeList changes;
    EXPECT_FALSE(source.UpdateReferences(&router, &changes));
    EXPECT_EQ(source.m_nLevels[1], -1) << "router source 5 has no input on physical level 1";
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].m_nKind, CSrcNameChange::kLevelDropped);
    EXPECT_EQ(changes[1].m_nKind, CSrcNameChange::kRemoved);
    for (const CSrcNameChange& change : changes) {
        EXPECT_EQ(change.m_nSourceNumber, 5);
        EXPECT_EQ(change.m_strOldLong, "SRV");
        EXPECT_EQ(change.m_strNewLong, "");
    }
}

// A primary output's crosspoint that the router database lacks becomes none and is written as
// blanks; the output itself stays.
TEST_F(RouterPass, APrimaryOutputKeepsOnlyTheCrosspointsTheRouterHas)
{
    CRouterPrimaryOutputRec output;
    output.m_strName = "PROGRAM";
    output.m_strShortName = "PGM";
    output.m_nLevels[0] = 2;
    output.m_nLevels[1] = 1;
    EXPECT_TRUE(output.UpdateReferences(&router, nullptr));
    EXPECT_EQ(output.m_nLevels[0], -1) << "destination 2 is not in the router database";
    EXPECT_EQ(output.m_nLevels[1], 1);
    CTextWriter out;
    output.WriteRecord(out);
    EXPECT_EQ(out.Bytes(), "PROGRAM ,PGM ," + LevelColumns({ { 1, "1" } }) + "\r\n");
}

// Of two level mappings in a file the first decides: with the second, which maps nothing, the
// source would lose both levels and go.
TEST_F(RouterPass, OnlyTheFirstLevelMappingTakesEffect)
{
    const std::string text
        = ConfigText("[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n"
                     "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\n"
                     "-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001\n"
                     "[ROUTER_SOURCE_DEFINITIONS_START]\n"
                     "CAM    1,C  1,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,   "
                     " ,    ,1   ,1   \n");
    ctx.context.routerData = &router;
    ASSERT_TRUE(ParseConfig(config, text));
    ASSERT_EQ(config.GetTable(kSectionRouterLogicalToPhysical).GetSize(), 2);
    const auto& sources = config.GetTable(kSectionRouterSrc);
    ASSERT_EQ(Names(sources), (std::vector<std::string> { "CAM    1" }));
    EXPECT_EQ(sources.GetAtAs<CRouterSrcRec>(0)->m_nLevels[0], 1);
    EXPECT_EQ(sources.GetAtAs<CRouterSrcRec>(0)->m_nLevels[1], 1);
    EXPECT_TRUE(config.GetChangeList().empty());
}

namespace {

std::string SourceLine(
    const std::string& name, const std::string& shortName, const std::string& levels, const std::string& uids)
{
    return Pad(name, 8) + "," + Pad(shortName, 4) + "," + levels + uids;
}

// A physical table line of the router database: index, names, group ids and a T on each of the
// physical levels given.
std::string PhysLine(const std::string& index, const std::string& name, const std::string& shortName,
    const std::vector<int>& present)
{
    std::string line = index + "," + name + "," + shortName + ",1,1";
    for (int i = 0; i < 16; ++i)
        line += std::find(present.begin(), present.end(), i) != present.end() ? ",T" : ", ";
    return line + "\n";
}

// A small router database made in the test: source 12 "Vtr1"/"tp1" on physical levels 0 and 1,
// source 20 on physical level 0 only; destination 5 on physical level 0, destination 6 on 1.
struct SmallRouterPass : ::testing::Test {
    void SetUp() override
    {
        const std::string text = "[DATASTORE]\n[PHYS_SRC_TABLE]\n" + PhysLine("12", "Vtr1", "tp1", { 0, 1 })
            + PhysLine("20", "Cam 20", "C20", { 0 }) + "[PHYS_DST_TABLE]\n"
            + PhysLine("5", "Out5", "O5", { 0 }) + PhysLine("6", "Out6", "O6", { 1 }) + "[END_INI]\n";
        router.SetOptionWord1(CRouterDataFile::kAllSections);
        ASSERT_TRUE(
            router.Parse(text.c_str(), text.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag));
        ctx.context.routerData = &router;
    }

    CTestContext ctx;
    CRouterDataFile router;
    CSystemConfigFile config;
};

} // namespace

// Every way through the synchronisation in one file, with the entries in the order the table
// visits its records (last to first), each numbered by the source's UID8 at that moment.
TEST_F(SmallRouterPass, EveryOutcomeOfTheSynchronisationAndItsEntries)
{
    // Logical level 1 on physical 0, logical level 2 unmapped, logical 3 on physical 2.
    const std::string mapping = "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n0000,-001,0002,"
        + std::string("0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\n");
    const std::string sources = "[ROUTER_SOURCE_DEFINITIONS_START]\n"
        + SourceLine("OLD", "OL", LevelColumns({ { 0, "12" } }), ",12  ,12  ") + "\n" // renamed
        + SourceLine("MYCAM", "MC", LevelColumns({ { 0, "12" } }), ",-1  ,-1  ") + "\n" // becomes custom
        + SourceLine("VTR    1", "TP 1", LevelColumns({ { 0, "12" } }), ",-1  ,-1  ") + "\n" // same names
        + SourceLine("GONE", "GN", LevelColumns({ { 0, "12" } }), ",30  ,30  ") + "\n" // router lacks 30
        + SourceLine("NOLEVEL", "NL", LevelColumns({ { 8, "12" } }), ",-1  ,-1  ") + "\n" // none in 1-8
        + SourceLine("CUSTOM", "CU", LevelColumns({ { 0, "20" }, { 1, "20" }, { 2, "12" } }), ",5000,5000")
        + "\n" + SourceLine("LOST", "LS", LevelColumns({ { 0, "40" }, { 9, "12" } }), ",5000,5000") + "\n"
        + SourceLine("UNKNOWN", "UK", LevelColumns({ { 0, "30" } }), ",-1  ,-1  ") + "\n";
    ASSERT_TRUE(ParseConfig(config, ConfigText(mapping + sources)));
    EXPECT_TRUE(ctx.messages.m_shown.empty());

    const CConfigTable& table = config.GetTable(kSectionRouterSrc);
    EXPECT_EQ(Names(table), (std::vector<std::string> { "VTR    1", "MYCAM", "VTR    1", "CUSTOM" }));
    EXPECT_EQ(table.GetAtAs<CRouterSrcRec>(0)->m_strShortName, "TP 1");
    EXPECT_EQ(table.GetAtAs<CRouterSrcRec>(0)->m_nUid8, 12);
    EXPECT_EQ(table.GetAtAs<CRouterSrcRec>(1)->m_strShortName, "MC");
    EXPECT_EQ(table.GetAtAs<CRouterSrcRec>(1)->m_nUid8, CRouterSrcRec::kCustomName);
    EXPECT_EQ(table.GetAtAs<CRouterSrcRec>(2)->m_nUid8, -1);
    const auto* custom = table.GetAtAs<CRouterSrcRec>(3);
    EXPECT_EQ(custom->m_nLevels[0], 20);
    EXPECT_EQ(custom->m_nLevels[1], -1) << "logical level 2 is unmapped";
    EXPECT_EQ(custom->m_nLevels[2], -1) << "source 12 has no input on physical level 2";

    ExpectChanges(config.GetChangeList(),
        {
            { 5000, "UNKNOWN", "UK", "", "", CSrcNameChange::kLevelDropped },
            { 5000, "UNKNOWN", "UK", "", "", CSrcNameChange::kRemoved },
            { 5000, "LOST", "LS", "", "", CSrcNameChange::kLevelDropped },
            { 5000, "LOST", "LS", "", "", CSrcNameChange::kRemoved },
            { 5000, "CUSTOM", "CU", "", "", CSrcNameChange::kLevelDropped },
            { 5000, "CUSTOM", "CU", "", "", CSrcNameChange::kLevelDropped },
            { 30, "GONE", "GN", "", "", CSrcNameChange::kRemoved },
            { 12, "OLD", "OL", "VTR    1", "TP 1", CSrcNameChange::kRenamed },
        });
}

// An entry carries the record's names at the moment it is recorded: a level dropped after the
// rename names the source by its new names.
TEST_F(SmallRouterPass, ALevelDroppedAfterARenameIsRecordedUnderTheNewNames)
{
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[ROUTER_SOURCE_DEFINITIONS_START]\n"
            + SourceLine("OLD", "OL", LevelColumns({ { 0, "12" }, { 2, "12" } }), ",12  ,12  ") + "\n")));
    ExpectChanges(config.GetChangeList(),
        {
            { 12, "OLD", "OL", "VTR    1", "TP 1", CSrcNameChange::kRenamed },
            { 12, "VTR    1", "TP 1", "", "", CSrcNameChange::kLevelDropped },
        });
    const auto* source = config.GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0);
    EXPECT_EQ(source->m_nLevels[0], 12);
    EXPECT_EQ(source->m_nLevels[2], -1);
}

// A source that became custom is saved with UID8 5000, so the next open leaves its names alone.
TEST_F(SmallRouterPass, ACustomSourceIsSavedAsCustom)
{
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[ROUTER_SOURCE_DEFINITIONS_START]\n"
            + SourceLine("MYCAM", "MC", LevelColumns({ { 0, "12" } }), ",-1  ,-1  ") + "\n")));
    const std::string saved = WrittenConfig(config);
    EXPECT_EQ(WrittenSectionLines(saved, "[ROUTER_SOURCE_DEFINITIONS_START]"),
        std::vector<std::string> { SourceLine("MYCAM", "MC", LevelColumns({ { 0, "12" } }), ",5000,-1  ") });
    CSystemConfigFile again;
    ASSERT_TRUE(ParseConfig(again, saved));
    EXPECT_EQ(Names(again.GetTable(kSectionRouterSrc)), std::vector<std::string> { "MYCAM" });
    EXPECT_TRUE(again.GetChangeList().empty());
}

// Source macros do not follow renames or removals; attributes do.
TEST_F(SmallRouterPass, SourceMacrosKeepTheNamesTheyWereReadWith)
{
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[ROUTER_SOURCE_DEFINITIONS_START]\n"
            + SourceLine("OLD", "OL", LevelColumns({ { 0, "12" } }), ",12  ,12  ") + "\n"
            + SourceLine("GONE", "GN", LevelColumns({ { 0, "12" } }), ",30  ,30  ") + "\n"
            + "[ROUTER_SOURCE_ATTRIBUTES_START]\nOLD     ,AES ,MONO    ,000,F  ,N  ,00FF\n"
              "GONE    ,AES ,MONO    ,000,F  ,N  ,00FF\n"
              "[ROUTER_SOURCE_MACRO_START]\nOLD     ,PGM ,ON  ,1   ,ON  \nGONE    ,PVW ,OFF ,2   ,OFF \n")));
    EXPECT_EQ(Names(config.GetTable(kSectionRouterSrcAttr)), std::vector<std::string> { "VTR    1" });
    EXPECT_EQ(Names(config.GetTable(kSectionRouterSrcMacro)), (std::vector<std::string> { "OLD", "GONE" }));
}

// An output's crosspoint on logical level i stands when the destination exists on the physical
// level that the mapping gives level i; an unmapped level loses it; levels 9 to 16 are kept.
TEST_F(SmallRouterPass, AnOutputIsCheckedOnTheMappedPhysicalLevel)
{
    // Logical level 1 on physical 1, logical level 2 unmapped.
    const std::string text = ConfigText("[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n0001,-001,"
        + std::string("0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\n")
        + "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\nPROGRAM ,PGM ,"
        + LevelColumns({ { 0, "6" }, { 1, "6" }, { 8, "9" } }) + "\n" + "PRESET  ,PST ,"
        + LevelColumns({ { 0, "5" } }) + "\n");
    ASSERT_TRUE(ParseConfig(config, text));
    const std::vector<std::string> lines
        = WrittenSectionLines(WrittenConfig(config), "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]");
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "PROGRAM ,PGM ," + LevelColumns({ { 0, "6" }, { 8, "9" } }));
    EXPECT_EQ(lines[1], "PRESET  ,PST ," + LevelColumns());
}
