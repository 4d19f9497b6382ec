/*
 * Checks how an audio level grid is verified: levels out of range, levels repeated on one
 * connector, and clashes with the sources of the other editor. Short specs are turned into real
 * input, with Rows building the grid and Table the configuration table of the other side. Verify
 * takes both, while CheckRange takes the rows alone; both return messages, an error flag and the
 * index of the message to select. SelectMessage maps a message text back to grid cells through the
 * buckets of the latest Verify, so Verify has to run first. A check object keeps its connector,
 * level and buckets between calls, which is why the order of calls on one object matters.
 */
#include "editors/model/AudioLevelCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/AudioMonitorSrcRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/ConfigSection.h"
#include "config/LevelColumns.h"
#include "config/SystemConfigTable.h"

namespace {

using Levels = std::vector<std::pair<int, const char*>>; // level index 0..15, cell text

// One grid row in short form, naming only its filled cells: { "PGM", { { 2, "16" } } } puts "16"
// in the third level column and leaves the others as a new CAudioLevelRow has them.
struct RowSpec {
    const char* group;
    Levels levels;
};

// Grid rows labelled 1, 2, ... as the editors label them.
std::vector<CAudioLevelRow> Rows(const std::vector<RowSpec>& specs)
{
    std::vector<CAudioLevelRow> rows;
    for (const RowSpec& spec : specs) {
        CAudioLevelRow row;
        // The size is read before the row is added, so the first row gets "1". Range messages
        // quote this label, as in "Item 4".
        row.label = std::to_string(rows.size() + 1);
        row.group = spec.group;
        // The index goes straight into the row's levels, so a spec has to keep it within 0 to 15;
        // only the text may be out of range.
        for (const auto& [k, text] : spec.levels)
            row.levels[size_t(k)] = text;
        rows.push_back(row);
    }
    return rows;
}

// One source of the other editor. Its xpnt is what has to equal a row's group for a clash, and its
// levels are numbers where the grid holds text.
struct RecordSpec {
    const char* xpnt;
    std::vector<std::pair<int, int>> levels; // level index, value
};

// Builds the other side's table from records of class R. The return type does not depend on R, so
// tables of both record classes can stand in one conditional expression; the caller has to pass
// the section that belongs to R.
template <class R>
std::unique_ptr<CSystemConfigTable> Table(int section, const std::vector<RecordSpec>& specs)
{
    auto table = std::make_unique<CSystemConfigTable>(section);
    for (const RecordSpec& spec : specs) {
        // Starting from unset levels matters because 0 is a real level: a slot left at 0 would
        // clash with a grid cell holding "0".
        CLevelArray levels = levels::Unset();
        for (const auto& [k, value] : spec.levels)
            levels[size_t(k)] = value;
        table->Add(R("SRC", spec.xpnt, levels));
    }
    return table;
}

// The three fixed monitor sources (program, preset and preview with levels 0 to 7).
const std::vector<RecordSpec> kFixedMonitors = {
    { "PGM", { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 7, 7 } } },
    { "PST", { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 7, 7 } } },
    { "PVW", { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 7, 7 } } },
};

// Puts the fixed three at positions 0 to 2, where the audio-only rules leave them out of the clash
// search, so the given records start at position 3 and do count.
std::vector<RecordSpec> Monitors(std::vector<RecordSpec> more)
{
    std::vector<RecordSpec> all = kFixedMonitors;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Twelve empty rows before the given ones, so that they land on rows 13 on.
std::vector<RowSpec> AfterTwelve(std::vector<RowSpec> rows)
{
    // The fillers have no group and no levels, so they add no messages; the first given row has
    // index 12 and label "13".
    std::vector<RowSpec> all(12, RowSpec { "", {} });
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

// Stands alone in the list when nothing is wrong, for CheckRange as well as Verify, so a clean
// result is one message and not an empty list.
const char* const kNoErrors = "Verification completed with no errors.";

using Messages = std::vector<std::string>;

} // namespace

// Every message of the verification, in its order, for both editors' rules.
TEST(AudioLevelCheck, MessagesAndTheirOrder)
{
    struct Case {
        const char* what;
        bool monitorRules;
        std::vector<RowSpec> rows;
        std::vector<RecordSpec> other; // monitor sources, or audio-only sources for the monitor rules
        Messages messages;
    };
    // Range messages count level columns from 1, so "16" at index 2 of the fourth row reads "Item
    // 4: level 3"; the other messages name the connector and the level value itself. Two cells
    // with the same level on one connector give one duplicate message. Clashes are reported per
    // grid cell: two PST cells with level 4 against one source give two messages, while one EXT1
    // cell with level 9 against two sources gives one.
    const std::vector<Case> cases = {
        { "nothing wrong", false, { { "PGM", { { 0, "0" }, { 1, "1" } } }, { "PST", { { 0, "0" } } } },
            kFixedMonitors, { kNoErrors } },
        { "out of range", false, { { "", {} }, { "", {} }, { "", {} }, { "PGM", { { 2, "16" } } } }, {},
            { "Item 4: level 3 is out of range." } },
        { "range checked on every connector, and below 0", false,
            { { "MP3", { { 0, "99" }, { 15, "-1" } } } }, {},
            { "Item 1: level 1 is out of range.", "Item 1: level 16 is out of range." } },
        { "the thirteenth row is checked", false, AfterTwelve({ { "PGM", { { 0, "16" } } } }), {},
            { "Item 13: level 1 is out of range." } },
        { "rows after the thirteenth are never checked", false,
            AfterTwelve({ { "PGM", {} }, { "PGM", { { 0, "16" } } } }), {}, { kNoErrors } },
        { "used twice on one connector", false,
            { { "PGM", { { 0, "5" } } }, { "PST", { { 0, "5" } } }, { "PGM", { { 3, "5" } } } }, {},
            { "PGM: level 5 is used more than once." } },
        { "twice in one row", false, { { "EXT2", { { 0, "7" }, { 9, "7" } } } }, {},
            { "EXT2: level 7 is used more than once." } },
        { "level by level, then connector by connector", false,
            { { "EXT3", { { 0, "2" }, { 1, "2" } } }, { "PGM", { { 0, "3" }, { 1, "3" } } },
                { "PST", { { 0, "2" }, { 1, "2" } } } },
            {},
            { "PST: level 2 is used more than once.", "EXT3: level 2 is used more than once.",
                "PGM: level 3 is used more than once." } },
        { "embedded inputs and MP3 are no connectors", false,
            { { "PVWE", { { 0, "1" }, { 1, "1" } } }, { "MP3", { { 0, "1" }, { 1, "1" } } },
                { "", { { 0, "1" }, { 1, "1" } } } },
            {}, { kNoErrors } },
        { "also used by a monitor source after the fixed three", false,
            { { "PGM", { { 0, "0" } } }, { "EXT1", { { 4, "9" } } } },
            Monitors({ { "EXT1", { { 0, 9 } } }, { "EXT1", { { 1, 9 } } } }),
            { "EXT1: level 9 is also used by an Audio Monitor Source." } },
        { "the fixed three monitor sources are no clash, the third included", false,
            { { "PVW", { { 0, "7" } } }, { "PGM", { { 0, "0" } } } }, kFixedMonitors, { kNoErrors } },
        { "a clash is looked for up to 16, after the range message", false, { { "PGM", { { 0, "16" } } } },
            Monitors({ { "PGM", { { 15, 16 } } } }),
            { "Item 1: level 1 is out of range.",
                "PGM: level 16 is also used by an Audio Monitor Source." } },
        { "range, then duplicates, then clashes", false,
            { { "PST", { { 0, "4" }, { 1, "4" } } }, { "PGM", { { 0, "20" } } } },
            Monitors({ { "PST", { { 0, 4 } } } }),
            { "Item 2: level 1 is out of range.", "PST: level 4 is used more than once.",
                "PST: level 4 is also used by an Audio Monitor Source.",
                "PST: level 4 is also used by an Audio Monitor Source." } },
        { "monitor: the fixed rows are neither sorted nor clash-checked", true,
            { { "PGM", { { 0, "0" }, { 1, "0" } } }, { "PST", { { 0, "0" } } }, { "PVW", { { 0, "0" } } },
                { "PGM", { { 0, "0" } } } },
            { { "PGM", { { 0, 0 } } } }, { "PGM: level 0 is also used by an Audio Only Source." } },
        { "monitor: the third fixed row is neither sorted nor clash-checked", true,
            { { "PGM", {} }, { "PST", {} }, { "PVW", { { 0, "0" } } }, { "PVW", { { 1, "0" } } } },
            { { "PVW", { { 5, 0 } } } }, { "PVW: level 0 is also used by an Audio Only Source." } },
        { "monitor: the fixed rows are range-checked", true, { { "PGM", { { 7, "17" } } } }, {},
            { "Item 1: level 8 is out of range." } },
        { "monitor: every audio-only source is the other side", true,
            { { "PGM", {} }, { "PST", {} }, { "PVW", {} }, { "PST", { { 0, "4" } } },
                { "PST", { { 2, "4" } } } },
            { { "PST", { { 5, 4 } } } },
            { "PST: level 4 is used more than once.", "PST: level 4 is also used by an Audio Only Source.",
                "PST: level 4 is also used by an Audio Only Source." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new check for each case keeps the buckets and remembered selection of one case out of
        // the next.
        CAudioLevelCheck check(
            c.monitorRules ? CAudioLevelCheck::kMonitorRules : CAudioLevelCheck::kAudioOnlyRules);
        const auto other = c.monitorRules ? Table<CAudioOnlySrcRec>(kSectionAudioOnlySrc, c.other)
                                          : Table<CAudioMonitorSrcRec>(kSectionAudioMonitorSrc, c.other);
        const CAudioLevelCheck::Result result = check.Verify(Rows(c.rows), *other);
        // Compares the whole list, so a missing, extra or reordered message fails the case.
        EXPECT_EQ(result.messages, c.messages);
        const bool errors = c.messages != Messages { kNoErrors };
        EXPECT_EQ(result.errors, errors);
        // With no opener set, the first message is selected when there are errors, and -1 means no
        // selection.
        EXPECT_EQ(result.select, errors ? 0 : -1);
    }
}

// OK checks the range only.
TEST(AudioLevelCheck, RangeCheckAlone)
{
    CAudioLevelCheck check(CAudioLevelCheck::kAudioOnlyRules);
    // Level 5 stands twice on PGM, which Verify would report as a duplicate; CheckRange reports
    // only the 31 at index 3, as level 4.
    const auto rows = Rows({ { "PGM", { { 0, "5" }, { 1, "5" } } }, { "PGM", { { 3, "31" } } } });
    EXPECT_EQ(check.CheckRange(rows).messages, (Messages { "Item 2: level 4 is out of range." }));
    const auto clean = Rows({ { "PGM", { { 0, "5" }, { 1, "5" } } } });
    const CAudioLevelCheck::Result result = check.CheckRange(clean);
    EXPECT_FALSE(result.errors);
    EXPECT_EQ(result.messages, (Messages { kNoErrors }));
}

// Opened from the other editor, the clash of its connector and level is the one selected; a
// remembered index that a later, shorter list does not reach selects the first message.
TEST(AudioLevelCheck, TheOpenersClashIsSelected)
{
    CAudioLevelCheck check(CAudioLevelCheck::kAudioOnlyRules);
    // The flag, connector and level have to be set before Verify, which uses them to choose the
    // selected message.
    check.m_bOpenedFromOther = true;
    check.m_strConnector = "EXT1";
    check.m_nLevel = 3;
    // The EXT1 source holds both 3 and 2, so clashes for level 2 come before the wanted one.
    // Matching the connector alone would select index 2; only connector and level together lead to
    // index 4.
    const auto monitors = Table<CAudioMonitorSrcRec>(
        kSectionAudioMonitorSrc, Monitors({ { "EXT1", { { 0, 3 }, { 1, 2 } } } }));
    const auto rows
        = Rows({ { "EXT1", { { 0, "2" }, { 1, "2" }, { 2, "3" } } }, { "PGM", { { 0, "40" } } } });
    const CAudioLevelCheck::Result first = check.Verify(rows, *monitors);
    EXPECT_EQ(first.messages,
        (Messages { "Item 2: level 1 is out of range.", "EXT1: level 2 is used more than once.",
            "EXT1: level 2 is also used by an Audio Monitor Source.",
            "EXT1: level 2 is also used by an Audio Monitor Source.",
            "EXT1: level 3 is also used by an Audio Monitor Source." }));
    EXPECT_EQ(first.select, 4);
    EXPECT_EQ(check.CheckRange(rows).select, 0) << "one message: index 4 is past its end";

    // Without the flag the preset selects nothing of its own.
    CAudioLevelCheck plain(CAudioLevelCheck::kAudioOnlyRules);
    plain.m_strConnector = "EXT1";
    plain.m_nLevel = 3;
    EXPECT_EQ(plain.Verify(rows, *monitors).select, 0);
}

// Selecting a message has two effects: it returns the matching grid cells and stores the connector
// and level read from the text. The text need not come from the last verification, as the EXT1
// case shows.
TEST(AudioLevelCheck, SelectingAMessagePointsAtItsCells)
{
    CAudioLevelCheck check(CAudioLevelCheck::kAudioOnlyRules);
    // Cells are pairs of row index and grid column, with the first level in column 3. Level 5 on
    // PGM sits at index 0 of row 0 and index 2 of row 2, which gives { 0, 3 } and { 2, 5 }; the 17
    // at index 3 of row 2 gives { 2, 6 }.
    const auto rows = Rows(
        { { "PGM", { { 0, "5" } } }, { "PST", { { 1, "5" } } }, { "PGM", { { 2, "5" }, { 3, "17" } } } });
    const auto monitors
        = Table<CAudioMonitorSrcRec>(kSectionAudioMonitorSrc, Monitors({ { "PST", { { 0, 5 } } } }));
    // This call fills the buckets that SelectMessage reads below, so the test stops here if it
    // finds no errors.
    ASSERT_TRUE(check.Verify(rows, *monitors).errors);

    using Cells = std::vector<CAudioLevelCheck::Cell>;
    struct Case {
        const char* message;
        Cells cells;
        const char* connector;
        int level;
    };
    const Case cases[] = {
        { "PGM: level 5 is used more than once.", { { 0, 3 }, { 2, 5 } }, "PGM", 5 },
        { "PST: level 5 is also used by an Audio Monitor Source.", { { 1, 4 } }, "PST", 5 },
        { "Item 3: level 4 is out of range.", { { 2, 6 } }, "Item 3", 4 },
        { "EXT1: level 5 is used more than once.", {}, "EXT1", 5 }, // an empty bucket
        { "PGM: level 16 is also used by an Audio Monitor Source.", {}, "PGM", 16 }, // no bucket
        // Not a level message: its text is remembered as the connector, the level stays.
        { "Verification completed with no errors.", {}, "Verification completed with no errors.", 16 },
    };
    // All cases share one check, so their order counts: the last one expects level 16 because the
    // case before it left that value behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(check.SelectMessage(c.message), c.cells);
        EXPECT_EQ(check.m_strConnector, c.connector);
        EXPECT_EQ(check.m_nLevel, c.level);
    }
}

// A verification starts its buckets afresh.
TEST(AudioLevelCheck, BucketsFollowTheLastVerification)
{
    CAudioLevelCheck check(CAudioLevelCheck::kMonitorRules);
    const CSystemConfigTable none(kSectionAudioOnlySrc);
    // Three empty rows fill the fixed places that the monitor rules do not sort into buckets;
    // without them both EXT1 rows would be skipped. The EXT1 cells are therefore in rows 3 and 4,
    // at columns 3 and 4.
    auto rows = Rows({ { "PGM", {} }, { "PST", {} }, { "PVW", {} }, { "EXT1", { { 0, "1" } } },
        { "EXT1", { { 1, "1" } } } });
    check.Verify(rows, none);
    EXPECT_EQ(check.SelectMessage("EXT1: level 1 is used more than once."),
        (std::vector<CAudioLevelCheck::Cell> { { 3, 3 }, { 4, 4 } }));
    // Emptying the second cell leaves level 1 used once. The same message text then finds only {
    // 3, 3 }; buckets carried over from the first run would still hold { 4, 4 }.
    rows[4].levels[1].clear();
    check.Verify(rows, none);
    EXPECT_EQ(check.SelectMessage("EXT1: level 1 is used more than once."),
        (std::vector<CAudioLevelCheck::Cell> { { 3, 3 } }));
}
