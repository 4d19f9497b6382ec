/*
 * Checks how a system configuration is filled with defaults, read from text, completed, written
 * back, archived, copied and compared. Text goes through ParseConfig() or Load() into one table
 * per section id, and the read then adds defaults that certain tables still need. WrittenLines()
 * and WrittenConfig() turn tables back into text, which the tests compare with literals, earlier
 * snapshots or fixture files. A test context stands beside the configuration in most tests; it
 * records the messages shown, supplies scripted answers and points to the relay, port and keypad
 * tables that lie outside the configuration. It has to be set up before the read that uses it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "config/Archive.h"
#include "config/AudioMonitorSrcRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/AudioSrcModeRec.h"
#include "config/FileIo.h"
#include "config/KeypadData.h"
#include "config/MiscRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RelayTable.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSerialConfigRec.h"
#include "config/RouterSrcIndexDorvanteRec.h"
#include "config/SerialPortTable.h"
#include "config/VideoFormatMiscRec.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/Fixture.h"
#include "support/core/ScriptedMessages.h"

namespace {

// Long name and short name of the default primary outputs. The order matters, as the tests expect
// the defaults in the table in just this sequence.
const char* const kOutputNames[13][2] = {
    { "PROGRAM", "PGM" },
    { "PRESET", "PST" },
    { "PREVIEW", "PVW" },
    { "KEY_FIL1", "KF1" },
    { "KEY_FIL2", "KF2" },
    { "KEY_FIL3", "KF3" },
    { "KEY_FIL4", "KF4" },
    { "KEY_SIG1", "KS1" },
    { "KEY_SIG2", "KS2" },
    { "KEY_SIG3", "KS3" },
    { "KEY_SIG4", "KS4" },
    { "AUX_0001", "AX1" },
    { "AUX_0002", "AX2" },
};

// Expects the thirteen defaults as the last records of the table, with first being the number of
// records ahead of them. The size is asserted so that the indexes below stay in range. A failed
// assertion leaves this helper but not the test that called it.
void ExpectDefaultOutputsFrom(const CSystemConfigTable& outputs, int first)
{
    ASSERT_EQ(outputs.GetSize(), first + 13);
    for (int i = 0; i < 13; ++i) {
        const auto* r = outputs.GetAtAs<CRouterPrimaryOutputRec>(first + i);
        EXPECT_EQ(r->m_strName, kOutputNames[i][0]);
        EXPECT_EQ(r->m_strShortName, kOutputNames[i][1]);
        EXPECT_EQ(r->m_nLevels, levels::Unset());
    }
}

} // namespace

TEST(SystemConfigFile, HeadersByIdKeepTheFileSpelling)
{
    CSystemConfigFile config;
    // Several headers have an unusual spelling, such as DEFINITONS or DEFINTIONS. The lookup must
    // know them exactly so, because the header text is what ties a section of a file to its table.
    const std::pair<int, const char*> cases[] = {
        { kSectionPrimaryOutput, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]" },
        { kSectionDeviceTally, "[DEVICE_TALLY_DEFINITONS_START]" },
        { kSectionMacro, "[MACRO_DEFINTIONS_START]" },
        { kSectionMiscRelay, "[MISC_RELAY_DEFINITONS_START]" },
        { kSectionMonitorText, "[MONITOR_TEXT_DEFINTIONS_START]" },
        { kSectionRouterSrcIndex, "[ROUTER_SOURCE_INDEX_DORVANTE_START]" },
        { kSectionVideoFormatSD625, "[QT730_VIDEO_FORMAT_SD625]" },
    };
    for (const auto& [id, header] : cases) {
        EXPECT_EQ(config.FindSectionId(header), id) << header;
        // The addresses are compared: lookup by header and lookup by id must lead to the same
        // table, not to equal ones.
        EXPECT_EQ(config.GetSectionTable(header), &config.GetTable(id));
    }
    // Id, header and element type must agree for every section: the header of an id leads back to
    // that id, and the table found there holds records of that kind.
    for (int id = 0; id < kSectionCount; ++id) {
        EXPECT_EQ(config.FindSectionId(ConfigSectionHeader(id)), id);
        EXPECT_EQ(config.GetTable(id).GetElementType(), id);
    }
    // Headers match exactly. The regular spelling of the tally header, lower case and a leading
    // blank all give null.
    for (const char* header : { "[DEVICE_TALLY_DEFINITIONS_START]", "[misc_start]", " [MISC_START]", "" })
        EXPECT_EQ(config.GetSectionTable(header), nullptr) << header;
    // kSectionCount is one past the last id. An unknown header gives null, but an id out of range
    // throws.
    EXPECT_THROW(config.GetTable(kSectionCount), std::out_of_range);
}

TEST(SystemConfigFile, TypedLookUpsBySectionIndexAndName)
{
    CTestContext c;
    CSystemConfigFile config;
    config.SetDefaults();
    const CSystemConfigTable& modes = config.GetTable(kSectionAudioSrcMode);
    ASSERT_GT(modes.GetSize(), 0);
    // The typed lookup returns the table's own record, not a copy, so changes made through the
    // pointer reach the configuration. An index below zero or equal to the size gives null.
    EXPECT_EQ(config.GetRecordAs<CAudioSrcModeRec>(kSectionAudioSrcMode, 0), modes.GetAt(0));
    EXPECT_EQ(config.GetRecordAs<CAudioSrcModeRec>(kSectionAudioSrcMode, modes.GetSize()), nullptr);
    EXPECT_EQ(config.GetRecordAs<CAudioSrcModeRec>(kSectionAudioSrcMode, -1), nullptr);
    const std::string name = modes.GetAt(0)->GetName();
    EXPECT_EQ(modes.FindByNameAs<CAudioSrcModeRec>(name), modes.GetAt(0));
    EXPECT_EQ(modes.FindByNameAs<CAudioSrcModeRec>("NO SUCH MODE"), nullptr);
#ifndef NDEBUG
    // A record taken as a class it is not stops a debug build at once.
    EXPECT_DEATH((void)config.GetRecordAs<CRouterPrimaryOutputRec>(kSectionAudioSrcMode, 0), "");
    // EXPECT_DEATH runs the statement in a child process, so the test itself goes on after the
    // stop. The check holds for lookup by name as well as by index.
    EXPECT_DEATH((void)modes.FindByNameAs<CRouterPrimaryOutputRec>(name), "");
#endif
}

TEST(SystemConfigFile, DefaultsFillTheStandardTables)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // Puts a record into a section that has no defaults, so that the last check can tell whether
    // SetDefaults() empties the tables or only fills them.
    config.GetTable(kSectionRouterSrcIndex).Add(CRouterSrcIndexDorvanteRec());
    config.SetDefaults();

    ExpectDefaultOutputsFrom(config.GetTable(kSectionPrimaryOutput), 0);

    const auto& modes = config.GetTable(kSectionAudioSrcMode);
    ASSERT_EQ(modes.GetSize(), 4);
    EXPECT_EQ(modes.GetAtAs<CAudioModeRec>(1)->m_strName, "STEREO");
    // The first 29 characters are the name cell (8 and a comma) and four cells of 4 and a comma: 9
    // + 4 * 5 = 29. Levels begin at the third cell, so MONO has level 0 in its first two places.
    EXPECT_EQ(WrittenLines(modes).substr(0, 29), "MONO    ,    ,0   ,0   ,    ,");
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionAudioMonitorMode)), WrittenLines(modes));

    const auto& audioOnly = config.GetTable(kSectionAudioOnlySrc);
    ASSERT_EQ(audioOnly.GetSize(), 16);
    EXPECT_EQ(audioOnly.GetAt(9)->m_strName, "");
    EXPECT_EQ(audioOnly.GetAt(10)->m_strName, "PGMA_ALL");
    const auto* embedded = audioOnly.GetAtAs<CAudioOnlySrcRec>(15);
    EXPECT_EQ(embedded->m_strName, "PVWE_ALL");
    EXPECT_EQ(embedded->m_strXpnt, "PVWE");
    // The embedded source fills levels 0 onwards; 7 and 8 are checked as the two sides of the
    // point where its levels end.
    EXPECT_EQ(embedded->GetLevelText(7), "7");
    EXPECT_EQ(embedded->GetLevelText(8), "");

    const auto& monitor = config.GetTable(kSectionAudioMonitorSrc);
    ASSERT_EQ(monitor.GetSize(), 12);
    EXPECT_TRUE(monitor.GetAtAs<CAudioMonitorSrcRec>(0)->UsesInputLevel("PGM", 0));
    EXPECT_EQ(monitor.GetAt(3)->m_strName, "");

    ASSERT_EQ(config.GetTable(kSectionRouterSerialConfig).GetSize(), 1);
    // The name cell is 15 characters wide and the cells after it 8. Empty cells are still written
    // at full width, and no comma follows the last one.
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionRouterSerialConfig)),
        "VLM_RQLS       ,        ,        ,        ,        ,        ,        ,        \n");
    ASSERT_EQ(config.GetTable(kSectionRouterLogicalToPhysical).GetSize(), 1);
    EXPECT_EQ(config.GetTable(kSectionRouterSrcIndex).GetSize(), 0) << "every table is emptied first";
}

TEST(SystemConfigFile, ReadCompletesOnlyWhatAReadCompletes)
{
    CTestContext ctx;
    CRelayTable relays;
    // The read derives the relay type and sets it through this pointer, so the table has to be in
    // the context before ParseConfig() runs.
    ctx.context.relays = &relays;
    CSystemConfigFile config;
    config.SetDefaults();
    // SetDefaults() has filled this table, so it is emptied here to make the read put the mapping
    // back.
    config.GetTable(kSectionRouterLogicalToPhysical).RemoveAll();
    // The output bears none of the default names, so all thirteen defaults have to follow it. The
    // single audio mode replaces the four default modes.
    const std::string text = ConfigText(
        "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n"
        "MYOUT   ,MO  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n"
        "[AUDIO_SOURCE_MODE_DEFINITIONS_START]\n"
        "ONLY    ,    ,0   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n");
    EXPECT_TRUE(ParseConfig(config, text));

    const auto& outputs = config.GetTable(kSectionPrimaryOutput);
    ASSERT_GT(outputs.GetSize(), 0);
    EXPECT_EQ(outputs.GetAt(0)->m_strName, "MYOUT");
    ExpectDefaultOutputsFrom(outputs, 1);
    EXPECT_EQ(config.GetTable(kSectionAudioSrcMode).GetSize(), 1) << "a read section keeps exactly its lines";
    EXPECT_EQ(config.GetTable(kSectionAudioOnlySrc).GetSize(), 16) << "an absent section keeps what it held";
    ASSERT_EQ(config.GetTable(kSectionRouterLogicalToPhysical).GetSize(), 1);
    // The mapping added by the read leads a level to itself, as shown at the last one, 15.
    EXPECT_EQ(config.GetTable(kSectionRouterLogicalToPhysical)
                  .GetAtAs<CRouterLogicalToPhysicalRec>(0)
                  ->GetPhysicalLevel(15),
        15);
    EXPECT_EQ(relays.GetHardwareType(), CRelayTable::kTypeAllRelays) << "no opto in use";
    EXPECT_TRUE(ctx.messages.m_shown.empty());
}

// A primary output that the file gives under a default name is kept as read; the defaults
// that no record names follow it in their own order.
TEST(SystemConfigFile, AReadOutputOfADefaultNameIsNotAddedAgain)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n"
                   "PRESET  ,MINE,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
                   ",    \n")));
    const auto& outputs = config.GetTable(kSectionPrimaryOutput);
    // One record read plus the twelve defaults with other names gives 13. The name decides this:
    // PRESET keeps the short name MINE and its level 1 from the file.
    ASSERT_EQ(outputs.GetSize(), 13);
    const auto* read = outputs.GetAtAs<CRouterPrimaryOutputRec>(0);
    EXPECT_EQ(read->m_strName, "PRESET");
    EXPECT_EQ(read->m_strShortName, "MINE");
    EXPECT_EQ(read->GetLevelText(0), "1");
    // Counts table positions apart from the name list, because the skipped PRESET shifts them:
    // PROGRAM is at 1, and PREVIEW, third in the list, is at 2.
    int at = 1;
    for (const auto& [name, shortName] : kOutputNames) {
        // The std::string makes this compare characters. Two plain char pointers would be compared
        // by address.
        if (std::string(name) == "PRESET")
            continue;
        const auto* added = outputs.GetAtAs<CRouterPrimaryOutputRec>(at++);
        EXPECT_EQ(added->m_strName, name);
        EXPECT_EQ(added->m_strShortName, shortName);
    }
}

// A file with nothing but one MISC keyword: the read completes the keywords, the flash version
// data, the primary outputs and the video formats, and every other table keeps what it held.
TEST(SystemConfigFile, AFileOfOneMiscKeywordCompletesTheDefaultsAndKeepsTheRest)
{
    CTestContext ctx;
    CSystemConfigFile config;
    config.SetDefaults();
    // These two changes set the tables apart from their defaults. If the read filled them again,
    // KEPT would vanish or the fourth mode would return.
    config.GetTable(kSectionAudioOnlySrc).GetAt(0)->SetName("KEPT");
    config.GetTable(kSectionAudioSrcMode).RemoveAndDelete(3);
    for (const int id : { kSectionMisc, kSectionFlashVersionData, kSectionPrimaryOutput })
        config.GetTable(id).RemoveAll();
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id)
        config.GetTable(id).RemoveAll();
    // Names the sections this read is expected to change. The level mapping is not among them: a
    // read adds one when the table is empty, but here it still holds its default.
    const auto completed = [](int id) {
        return id == kSectionMisc || id == kSectionFlashVersionData || id == kSectionPrimaryOutput
            || (id >= kFirstVideoFormatSection && id <= kLastVideoFormatSection);
    };
    // The snapshot is taken after the changes above and before the read, so it holds what the
    // untouched tables must still show afterwards.
    std::vector<std::string> before(kSectionCount);
    for (int id = 0; id < kSectionCount; ++id)
        before[size_t(id)] = WrittenLines(config.GetTable(id));

    ASSERT_TRUE(ParseConfig(config, ConfigText("[MISC_START]\nTRANS_SPEED_FAST:@10\n")));
    EXPECT_TRUE(ctx.messages.m_shown.empty());

    const CSystemConfigTable& misc = config.GetTable(kSectionMisc);
    // The keyword read takes index 0 and the 26 missing ones are appended: 1 + 26 = 27. The value
    // is the part after the @ sign, here 10.
    ASSERT_EQ(misc.GetSize(), 27);
    EXPECT_EQ(misc.GetAtAs<CMiscRec>(0)->GetName(), "TRANS_SPEED_FAST");
    EXPECT_EQ(misc.GetAtAs<CMiscRec>(0)->GetValue(), "10");
    EXPECT_EQ(misc.IndexOfName("AUDIO_CHANNELS"), 1) << "the other 26 follow with their defaults";
    EXPECT_EQ(misc.GetAtAs<CMiscRec>(1)->GetValue(), "000F");
    EXPECT_EQ(config.GetTable(kSectionFlashVersionData).GetSize(), 5);
    ExpectDefaultOutputsFrom(config.GetTable(kSectionPrimaryOutput), 0);
    // A second configuration with nothing but defaults serves as the reference for the video
    // formats completed by the read.
    CSystemConfigFile defaults;
    defaults.SetDefaults();
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id) {
        ASSERT_EQ(config.GetTable(id).GetSize(), 1) << id;
        EXPECT_EQ(WrittenLines(config.GetTable(id)), WrittenLines(defaults.GetTable(id))) << id;
    }
    for (int id = 0; id < kSectionCount; ++id) {
        if (!completed(id)) {
            EXPECT_EQ(WrittenLines(config.GetTable(id)), before[size_t(id)]) << ConfigSectionHeader(id);
        }
    }
}

// A section read holds exactly the lines of the file, fewer or more than the standard rows the
// defaults give it.
TEST(SystemConfigFile, AReadSectionHoldsExactlyItsLinesNotTheStandardRows)
{
    // The level cells shared by all cases: 0 and 1 are set and the rest are blank.
    const std::string levels
        = "0   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ";
    struct Case {
        int id;
        std::string line;
        int lines;
    };
    // The line counts lie on both sides of the default counts: 12 and 20 against 16 audio-only
    // sources, 2 against 4 modes, 3 against 12 monitor sources. Too few lines must not be filled
    // up, and more must not be cut off.
    const Case cases[] = {
        { kSectionAudioOnlySrc, "EXTA    ,EXT1," + levels, 12 },
        { kSectionAudioOnlySrc, "EXTA    ,EXT1," + levels, 20 },
        { kSectionAudioSrcMode, "MODE    ,    ," + levels, 2 },
        { kSectionAudioMonitorMode, "MODE    ,    ," + levels, 2 },
        { kSectionAudioMonitorSrc, "MONI    ,EXT2," + levels, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ConfigSectionHeader(c.id) + " " + std::to_string(c.lines));
        CTestContext ctx;
        CSystemConfigFile config;
        config.SetDefaults();
        std::string section = ConfigSectionHeader(c.id) + "\n";
        // The same line is repeated, so the table must keep records of equal name side by side and
        // not merge them.
        for (int i = 0; i < c.lines; ++i)
            section += c.line + "\n";
        ASSERT_TRUE(ParseConfig(config, ConfigText(section)));
        EXPECT_TRUE(ctx.messages.m_shown.empty());
        const CSystemConfigTable& table = config.GetTable(c.id);
        ASSERT_EQ(table.GetSize(), c.lines);
        // All the names used have four letters, so the first four characters of the line are the
        // name without the blanks that pad its cell.
        for (int i = 0; i < c.lines; ++i)
            EXPECT_EQ(table.GetAt(i)->GetName(), c.line.substr(0, 4)) << i;
    }
}

// A file may hold more than one level mapping: every one is kept and written back, and the
// first is the one that maps.
TEST(SystemConfigFile, EveryLevelMapIsKeptAndTheFirstMaps)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // Maps each of the sixteen levels to itself. Cells are four characters wide with leading
    // zeros, and the written form must keep them.
    const std::string identity
        = "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015";
    // Holds -001 for most levels and leads levels 4 to 7 to 0 to 3.
    const std::string shifted
        = "-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001";
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n" + identity + "\n" + shifted + "\n")));
    EXPECT_EQ(
        WrittenLines(config.GetTable(kSectionRouterLogicalToPhysical)), identity + "\n" + shifted + "\n");
    // Level 0 tells the two maps apart: the first holds 0 there and the second -001. The order of
    // the lines in the file therefore decides which map is at index 0.
    EXPECT_EQ(config.GetRecordAs<CRouterLogicalToPhysicalRec>(kSectionRouterLogicalToPhysical, 0)
                  ->GetPhysicalLevel(0),
        0);
}

TEST(SystemConfigFile, CompletionRunsEvenWhenNothingIsRead)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // The text has no section that the configuration knows, so the read reports failure. The
    // outputs and the level mapping are completed all the same, and a caller must not take false
    // to mean that the tables are untouched.
    EXPECT_FALSE(ParseConfig(config, "[OTHER_START]\n"));
    EXPECT_EQ(config.GetTable(kSectionPrimaryOutput).GetSize(), 13);
    EXPECT_EQ(config.GetTable(kSectionRouterLogicalToPhysical).GetSize(), 1);
}

TEST(SystemConfigFile, ArchiveCopyAndComparison)
{
    CTestContext ctx;
    CSystemConfigFile config;
    config.SetDefaults();
    // Makes the configuration differ from the defaults, so a load or copy that merely produced
    // defaults would not pass.
    config.GetTable(kSectionAudioOnlySrc).GetAt(0)->m_strName = "EXT1SRC";

    std::vector<uint8_t> bytes;
    // Serialize() works in both directions. An archive made from a pointer to the vector stores
    // into it, and one made from the vector itself loads from it.
    CArchive out(&bytes);
    config.Serialize(out);
    CSystemConfigFile loaded;
    CArchive in(bytes);
    loaded.Serialize(in);
    EXPECT_TRUE(loaded.IsEqual(config));
    EXPECT_EQ(WrittenConfig(loaded), WrittenConfig(config));
    CSystemConfigFile whole;
    whole.Assign(config);
    for (int id = 0; id < kSectionCount; ++id)
        EXPECT_EQ(whole.GetTable(id).GetSize(), config.GetTable(id).GetSize()) << id;
    EXPECT_EQ(WrittenConfig(whole), WrittenConfig(config)) << "a copy holds every table";

    // The first table archived is the level mapping: its count, then its element type.
    ASSERT_GE(bytes.size(), 8u);
    // Both numbers take four bytes, low byte first: 1, 0, 0, 0 is one record and 22, 0, 0, 0 is
    // element type 22. The size is asserted first because the range would otherwise run past a
    // shorter vector.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
        (std::vector<uint8_t> { 1, 0, 0, 0, 22, 0, 0, 0 }));

    // The table had 16 records, and the copy ends with 15 because Assign() leaves out the one
    // marked here. A copy can thus be shorter than its source.
    config.GetTable(kSectionAudioOnlySrc).RemoveByName("EXT1SRC", false);
    CSystemConfigFile copy;
    copy.Assign(config);
    EXPECT_EQ(copy.GetTable(kSectionAudioOnlySrc).GetSize(), 15) << "marked records are dropped";
    copy.GetTable(kSectionRouterSerialConfig).GetAt(0)->m_strName = "OTHER";
    EXPECT_FALSE(copy.IsEqual(config));
}

namespace {

// A context with the document's tables that the records read into and write from.
struct DocumentTables {
    DocumentTables() { ctx.context.keypad = &keypad; }

    // Must stay ahead of tables, which is built from ctx.context. Members are initialised in the
    // order they are declared and destroyed in reverse, so the context also outlives the tables.
    CTestContext ctx;
    CDocumentTables tables { ctx.context };
    // Short names for tables that live inside the member above. As these are references, a copy of
    // this struct would still refer to the tables of the first one.
    CRelayTable& relays = tables.relays;
    CSerialPortTable& ports = tables.ports;
    CKeypadData keypad;
};

// Drops every carriage return, including one that no line feed follows. The result has the LF line
// ends that one of the tests below feeds to the reader.
std::string WithoutCarriageReturns(const std::string& text)
{
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    return lf;
}

} // namespace

TEST(SystemConfigFile, DefaultConfigurationIsWrittenExactly)
{
    CTestContext ctx;
    CSystemConfigFile config;
    config.SetDefaults();
    const std::string expected = FixtureBytes("config/default.confqtp");
    // Checks the writer alone. The second half reads the same text into a new configuration and
    // writes it again, so it covers the reader and shows that the defaults survive the round trip.
    EXPECT_EQ(WrittenConfig(config), expected);

    CSystemConfigFile reread;
    ASSERT_TRUE(ParseConfig(reread, expected));
    EXPECT_EQ(WrittenConfig(reread), expected);
    EXPECT_EQ(expected.find("[ROUTER_SOURCE_INDEX_DORVANTE_START]"), std::string::npos);
}

TEST(SystemConfigFile, ReadAndSaveKeepTheFileByteForByte)
{
    // The file also holds data for the ports and the keypad, which live outside the configuration.
    // Load() fills these tables and Save() writes from them, so they must exist for the whole
    // test.
    DocumentTables doc;
    const std::string path = std::string(DORVANTE_TEST_DATA) + "/config/roundtrip.confqtp";
    const std::string expected = FixtureBytes("config/roundtrip.confqtp");
    CSystemConfigFile config;
    ASSERT_TRUE(config.Load(path));
    EXPECT_TRUE(doc.ctx.messages.m_shown.empty());
    EXPECT_EQ(doc.ports.GetOwner(2), "VLM_RQLS");
    EXPECT_EQ(doc.keypad.GetKeyUnit(1), -1);

    // The process id in the name keeps test runs that go on at the same time from writing to the
    // same file.
    const std::string saved = (std::filesystem::temp_directory_path()
        / ("dorvante_sc_" + std::to_string(::getpid()) + ".confqtp"))
                                  .string();
    std::string error;
    ASSERT_TRUE(config.Save(saved, &error)) << error;
    std::string bytes;
    ASSERT_EQ(fileio::ReadWhole(saved, bytes), fileio::ReadResult::Ok);
    // The file is removed before the comparison, as its content is already in bytes; a mismatch
    // leaves nothing behind.
    std::filesystem::remove(saved);
    EXPECT_EQ(bytes, expected);
}

TEST(SystemConfigFile, WhatSavingChangesOnPurpose)
{
    // LF line ends, comment blocks, a stale file date and the source index section all read,
    // and none of them survives a save.
    DocumentTables doc;
    std::string text = WithoutCarriageReturns(FixtureBytes("config/roundtrip.confqtp"));
    const std::string sources = "[ROUTER_SOURCE_DEFINITIONS_START]\n#\n";
    // If the fixture no longer held this text, find() would return npos and replace() would throw,
    // so the edit cannot be skipped unnoticed. The same goes for the two edits below.
    text.replace(text.find(sources), sources.size(),
        "[ROUTER_SOURCE_DEFINITIONS_START]\n# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\nVersion_1\n");
    text.replace(text.find("03/07/2026"), 10, "01/01/1999");
    // The section is put ahead of the end tag, so that it belongs to the part that is read. Its
    // second line has an empty first cell and still counts as a record.
    text.insert(text.find("[END_CONFIG_FILE]"),
        "[ROUTER_SOURCE_INDEX_DORVANTE_START]\nCAM    1,C  1,1   ,1   \n,VT 2,5000,5000\n");
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config, text));
    EXPECT_EQ(config.GetTable(kSectionRouterSrcIndex).GetSize(), 2);
    // The comparison is with the unedited fixture. All that was changed above must be gone or put
    // right by the writer, although the source index records are still in memory.
    EXPECT_EQ(WrittenConfig(config), FixtureBytes("config/roundtrip.confqtp"));
}

TEST(SystemConfigFile, BadLinesAreReportedAndTheRestIsRead)
{
    CTestContext ctx;
    // The answers are used up in the order they are queued: an OK for each of the two bad lines,
    // then Yes to the question whether to continue. They have to be queued before the read starts.
    ctx.messages.Answer(kAnswerOk);
    ctx.messages.Answer(kAnswerOk);
    ctx.messages.Answer(kAnswerYes);
    CSystemConfigFile config;
    // The closing question names this path, so it is set by hand, as ParseConfig() is given text
    // and no file name.
    config.m_strPath = "studio.confqtp";
    const std::string badSource = "CAMERA_ONE,C1  ," + std::string(200, 'x');
    const std::string text = ConfigText("[ROUTER_SOURCE_DEFINITIONS_START]\n" + badSource
        + "\n"
          "CAM1    ,C1  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,1   "
          ",1   \n"
          "[KEY_MARRY_SOURCE_DEFINITIONS_START]\n"
          "FILL_ONLY\n"
          "FILL1   ,KEY1    \n");
    EXPECT_TRUE(ParseConfig(config, text));
    const auto texts = ctx.messages.Texts();
    // Asserted because the checks below index into the list. A bad line gives one message, and the
    // question comes once after them all, not after each.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0],
        "Error parsing configuration file.\nSection: [ROUTER_SOURCE_DEFINITIONS_START]\nLine: " + badSource);
    EXPECT_EQ(texts[1],
        "Error parsing configuration file.\nSection: [KEY_MARRY_SOURCE_DEFINITIONS_START]\nLine: FILL_ONLY");
    EXPECT_EQ(texts[2], "An error occurred while reading studio.confqtp.\nDo you want to continue?");
    // In both sections the bad line comes first, so the one record shows that the reader goes on
    // with the next line of the same section.
    EXPECT_EQ(config.GetTable(kSectionRouterSrc).GetSize(), 1);
    EXPECT_EQ(config.GetTable(kSectionKeyMarrySrc).GetSize(), 1);
}

TEST(SystemConfigFile, RelayTypeFollowsTheModelAndTheOptosInUse)
{
    struct Case {
        const char* flash;
        const char* gpi;
        int type;
    };
    // The model decides first: a name with QT730 anywhere in it, in upper case, gives
    // kTypeEightEither even when an opto is in use. Without it, a GPI line gives kTypeRelaysOptos,
    // and no line gives kTypeAllRelays. So MY_QT730 counts as the model and qt730 does not.
    const Case cases[] = {
        { "SYSTEM_MODEL: @QT730-A\n", "", CRelayTable::kTypeEightEither },
        { "SYSTEM_MODEL: @QT730-A\n",
            "[GPI_DEFINITIONS_START]\n3   ,PANEL_MISC  ,MACRO       ,1           ,PULSE   \n",
            CRelayTable::kTypeEightEither },
        { "", "[GPI_DEFINITIONS_START]\n3   ,PANEL_MISC  ,MACRO       ,1           ,PULSE   \n",
            CRelayTable::kTypeRelaysOptos },
        { "", "[GPI_DEFINITIONS_START]\n21  ,PANEL_MISC  ,MACRO       ,1           ,PULSE   \n",
            CRelayTable::kTypeRelaysOptos },
        { "", "", CRelayTable::kTypeAllRelays },
        { "SYSTEM_MODEL: @MY_QT730\n", "", CRelayTable::kTypeEightEither },
        { "SYSTEM_MODEL: @qt730\n", "", CRelayTable::kTypeAllRelays },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flash);
        DocumentTables doc;
        // The table starts with a type that differs from the one most cases expect, so for those
        // the read must really change it.
        doc.relays.ApplyHardwareType(CRelayTable::kTypeRelaysOptos);
        CSystemConfigFile config;
        ASSERT_TRUE(
            ParseConfig(config, ConfigText(std::string("[FLASH_VERSION_DATA_START]\n") + c.flash + c.gpi)));
        EXPECT_EQ(doc.relays.GetHardwareType(), c.type);
        EXPECT_TRUE(doc.ctx.messages.m_shown.empty()) << "the derived type is set without a question";
    }
}

// The document archive carries the tables in an order of their own, neither by id nor in the
// order the file writes them; an empty table still stores its count and its kind.
TEST(SystemConfigFile, ArchiveHoldsTheTablesInTheirOwnOrder)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // With no records left, a table takes exactly eight bytes, a count and a kind, so the archive
    // can be read back as a plain list of pairs.
    for (int id = 0; id < kSectionCount; ++id)
        config.GetTable(id).RemoveAll();
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    config.Serialize(out);

    // Serialize() has to keep this order. Table contents follow one another in the stream, so
    // loading in another sequence would give a table the data of a different one.
    const std::vector<int32_t> expected = { 22, 3, 2, 0, 17, 16, 12, 20, 10, 11, 7, 1, 8, 9, 13, 14, 4, 15, 5,
        18, 19, 6, 21, 23, 25, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35 };
    ASSERT_EQ(bytes.size(), expected.size() * 8);
    CArchive in(bytes);
    std::vector<int32_t> kinds;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Neither starting value is expected in the archive, so a read that left the variables
        // alone would show.
        int32_t count = -1;
        int32_t kind = -1;
        in >> count >> kind;
        EXPECT_EQ(count, 0);
        kinds.push_back(kind);
    }
    EXPECT_EQ(kinds, expected);
}

// A read replaces only the sections the file holds, but the video formats always start afresh
// and every relay and opto claim is given up before the file is even looked at: files opened
// one after another into the same configuration mix everything else.
TEST(SystemConfigFile, ReadKeepsAbsentSectionsButNotVideoFormatsOrRelayClaims)
{
    DocumentTables doc;
    CSystemConfigFile config;
    config.SetDefaults();
    // Taken before the change below, as it is the text that all the video formats must return to
    // after the read.
    const std::string defaultFormat = WrittenLines(config.GetTable(kSectionVideoFormatSD525));
    config.GetTable(kSectionVideoFormatSD525)
        .GetAtAs<CQT730VideoFormatRec>(0)
        ->m_misc.GetAtAs<CVideoFormatMiscRec>(0)
        ->SetEnabled(true);
    // Makes sure that the changed flag shows in the written text. Without that, the later
    // comparison with defaultFormat would pass whether or not the format was reset.
    ASSERT_NE(WrittenLines(config.GetTable(kSectionVideoFormatSD525)), defaultFormat);
    config.GetTable(kSectionAudioOnlySrc).GetAt(10)->m_strName = "FIRSTRD";

    doc.relays.FreeAllAndSetType(CRelayTable::kTypeAllRelays);
    // The claim is made with number 5 and looked up with index 4 further down: ClaimRelay() counts
    // from 1 and IsRelayUsed() from 0.
    ASSERT_TRUE(doc.relays.ClaimRelay(5));
    EXPECT_FALSE(ParseConfig(config, "no start tag here\n"));
    EXPECT_FALSE(doc.relays.IsRelayUsed(4)) << "freed although the file was refused";

    // Changes all the video formats after the refused read, so that the reset seen below must come
    // from the second one. The file of that read holds none of their sections.
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id)
        config.GetTable(id).GetAtAs<CQT730VideoFormatRec>(0)->m_refSignal.GetAt(0)->m_strName = "EARLIER";
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]\n"
                   "VLM_RQLS       ,        ,        ,        ,        ,        ,        ,        \n")));
    EXPECT_EQ(config.GetTable(kSectionAudioOnlySrc).GetAt(10)->m_strName, "FIRSTRD");
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionVideoFormatSD525)), defaultFormat);
    // One text serves for all the formats, because their default records are written alike.
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id)
        EXPECT_EQ(WrittenLines(config.GetTable(id)), defaultFormat) << "every format starts afresh: " << id;
}

// Without force, a video-format table that holds records keeps them and only its first record
// receives what it lacks of the defaults; an empty table, or every table with force, starts
// again from one default record.
TEST(SystemConfigFile, VideoFormatDefaultsCompleteTheFirstRecordOrStartAfresh)
{
    CTestContext ctx;
    CSystemConfigFile config;
    config.SetDefaults();
    // Takes away three inner tables that completion should fill again and sets a flag that is off
    // by default. The flag shows whether a record was completed or replaced by a new one.
    const auto strip = [](CQT730VideoFormatRec& format) {
        format.m_outputs.RemoveAll();
        format.m_refSignal.RemoveAll();
        format.m_logToPhy.RemoveAll();
        format.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->SetEnabled(true);
    };
    for (int id = kSectionVideoFormatHD1080I; id <= kSectionVideoFormatSD625; ++id) {
        CSystemConfigTable& table = config.GetTable(id);
        strip(*table.GetAtAs<CQT730VideoFormatRec>(0));
        // Adds a copy of the stripped record, so the table holds two incomplete ones and it can be
        // seen which of them gets completed.
        table.Add(*table.GetAt(0));
    }
    // The empty table takes the other path: it receives a whole default record, with the flag off
    // again.
    config.GetTable(kSectionVideoFormatSD525).RemoveAll();

    config.EnsureVideoFormatDefaults(false);
    for (int id = kSectionVideoFormatHD1080I; id <= kSectionVideoFormatSD625; ++id) {
        SCOPED_TRACE(ConfigSectionHeader(id));
        const CSystemConfigTable& table = config.GetTable(id);
        const auto* first = table.GetAtAs<CQT730VideoFormatRec>(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_outputs.GetSize(), 13);
        EXPECT_EQ(first->m_refSignal.GetSize(), 1);
        EXPECT_EQ(first->m_logToPhy.GetSize(), 1);
        if (id == kSectionVideoFormatSD525) {
            ASSERT_EQ(table.GetSize(), 1) << "an empty table gets one default format";
            EXPECT_FALSE(first->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
            continue;
        }
        ASSERT_EQ(table.GetSize(), 2);
        EXPECT_TRUE(first->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled()) << "what it held stays";
        const auto* second = table.GetAtAs<CQT730VideoFormatRec>(1);
        EXPECT_EQ(second->m_outputs.GetSize(), 0) << "only the first record is completed";
        EXPECT_EQ(second->m_refSignal.GetSize(), 0);
    }

    // With force, the two records of a table give way to a single default one, and both the flag
    // and the second record are lost.
    config.EnsureVideoFormatDefaults(true);
    const std::string defaultFormat = WrittenLines(config.GetTable(kSectionVideoFormatSD525));
    for (int id = kSectionVideoFormatHD1080I; id <= kSectionVideoFormatSD625; ++id) {
        ASSERT_EQ(config.GetTable(id).GetSize(), 1) << ConfigSectionHeader(id);
        EXPECT_EQ(WrittenLines(config.GetTable(id)), defaultFormat) << ConfigSectionHeader(id);
    }
}

// A copy takes the loaded flag and the three option words with the tables, but not the path;
// the comparison sees each of the four.
TEST(SystemConfigFile, CopyAndComparisonCoverTheLoadedFlagAndOptionWords)
{
    CTestContext ctx;
    CSystemConfigFile config;
    config.SetDefaults();
    // The four values differ from one another, so a copy that mixed up two of the words would be
    // noticed.
    config.m_bLoaded = 1;
    config.m_nOptionWord0 = 3;
    config.SetOptionWord1(4);
    config.SetOptionWord2(5);
    config.m_strPath = "studio.confqtp";

    CSystemConfigFile copy;
    copy.Assign(config);
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_EQ(copy.m_nOptionWord0, 3);
    EXPECT_EQ(copy.m_nOptionWord1, 4u);
    EXPECT_EQ(copy.m_nOptionWord2, 5u);
    EXPECT_EQ(copy.m_strPath, "");
    // Equal although the paths differ: the path is left out of the comparison as well as of the
    // copy.
    EXPECT_TRUE(copy.IsEqual(config));

    // The lambdas capture nothing, so they convert to plain function pointers. The loop applies
    // each to a new full copy, which leaves a single difference for IsEqual() to find.
    const std::pair<const char*, void (*)(CSystemConfigFile&)> changes[] = {
        { "loaded flag", [](CSystemConfigFile& c) { c.m_bLoaded = 0; } },
        { "option word 0", [](CSystemConfigFile& c) { c.m_nOptionWord0 = 0; } },
        { "option word 1", [](CSystemConfigFile& c) { c.SetOptionWord1(0); } },
        { "option word 2", [](CSystemConfigFile& c) { c.SetOptionWord2(0); } },
    };
    for (const auto& [what, change] : changes) {
        CSystemConfigFile changed;
        changed.Assign(config);
        change(changed);
        EXPECT_FALSE(changed.IsEqual(config)) << what;
    }
}
