/*
 * Runs the row logic of three editors without their dialogs: source macros, miscellaneous
 * parameters and monitor text. The tests follow a value both ways, from a record to the text a
 * cell shows and from cell text back to the record, and pin down where the form changes on the
 * way. Where a cell holds a choice, such as a macro or a colour, they also check a text that names
 * nothing in the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigSection.h"
#include "config/MacroRec.h"
#include "config/MiscRec.h"
#include "config/MonitorTextRec.h"
#include "config/RouterSrcMacroRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigTable.h"
#include "editors/model/MiscParamTable.h"
#include "editors/model/MonitorTextRows.h"
#include "editors/model/SrcMacroRows.h"

namespace {

using Strings = std::vector<std::string>;

// Adds one macro as a DESC record followed by an ON record of the same number; a null description
// leaves the DESC record out. One record object serves for both, so the description has to be
// cleared before the second Add or it would appear on the ON record too.
void AddMacro(CSystemConfigTable& macros, int number, const char* description)
{
    CMacroRec record;
    record.m_nNumber = number;
    if (description) {
        record.m_strAction = "DESC";
        record.m_strDescription = description;
        macros.Add(record);
    }
    record.m_strAction = "ON";
    record.m_strDescription.clear();
    macros.Add(record);
}

} // namespace

TEST(SrcMacroRows, MacroChoicesNumberEachMacroWithItsDescription)
{
    CSystemConfigTable macros(kSectionMacro);
    AddMacro(macros, 3, "Station break");
    AddMacro(macros, 12, "News - late");
    AddMacro(macros, 5, nullptr);
    const Strings choices = CSrcMacroRows::MacroChoices(macros);
    // The choices follow the table's order, 3, 12, 5, and are not sorted. The first is empty so
    // that a row can have no macro, and a macro without a DESC record keeps its separator, as in
    // "5 - ".
    EXPECT_EQ(choices, (Strings { "", "3 - Station break", "12 - News - late", "5 - " }));
    EXPECT_EQ(CSrcMacroRows::MacroChoiceOf(choices, "12"), "12 - News - late");
    // The number is matched whole: 1 must not find "12 - News - late" by its first digit.
    EXPECT_EQ(CSrcMacroRows::MacroChoiceOf(choices, "1"), "");
    EXPECT_EQ(CSrcMacroRows::MacroChoiceOf(choices, ""), "");
    // The number ends at the first separator, so a description may hold a separator of its own; a
    // text without one gives no number.
    EXPECT_EQ(CSrcMacroRows::MacroNumberOf("12 - News - late"), "12");
    EXPECT_EQ(CSrcMacroRows::MacroNumberOf("12"), "");

    CSystemConfigTable sources(kSectionRouterSrc);
    // TOO_LONG_ has nine characters and is left out of the choices, while "CAM    1" with its
    // inner spaces has eight and stays.
    for (const char* name : { "CAM    1", "TOO_LONG_", "VTR 1" }) {
        CRouterSrcRec source;
        source.SetName(name);
        sources.Add(source);
    }
    EXPECT_EQ(CSrcMacroRows::SourceChoices(sources), (Strings { "", "CAM    1", "VTR 1" }));
}

TEST(SrcMacroRows, RebuildKeepsRowsWithASourceInRowOrder)
{
    CSystemConfigTable table(kSectionRouterSrcMacro);
    // Only the source decides whether a row is stored: the second row is filled in but has none
    // and goes, the third has nothing else and stays, moving up to index 1. Action and state are
    // stored in upper case, and of "3 - Break" only the 3 is kept.
    CSrcMacroRows::Rebuild({ { "CAM 1", "PGM", "On", "both", "3 - Break" },
                               { "", "PST", "ON", "ON", "4 - x" }, { "VTR 1", "", "", "", "" } },
        table);
    ASSERT_EQ(table.GetSize(), 2);
    const auto* first = table.GetAtAs<CRouterSrcMacroRec>(0);
    EXPECT_EQ(first->GetName(), "CAM 1");
    EXPECT_EQ(first->m_strBus, "PGM");
    EXPECT_EQ(first->m_strAction, "ON");
    EXPECT_EQ(first->m_strMacroState, "BOTH");
    EXPECT_EQ(first->m_strMacroNumber, "3");
    EXPECT_EQ(table.GetAt(1)->GetName(), "VTR 1");

    // The way back needs the choice list, because the record holds just the number 3 and the
    // description comes from the matching entry.
    const CSrcMacroRow shown = CSrcMacroRows::FromRecord(*first, { "", "3 - Break" });
    EXPECT_EQ(shown.action, "On");
    EXPECT_EQ(shown.state, "Both");
    EXPECT_EQ(shown.macro, "3 - Break");
}

// A record keeps its macro number through a plain OK only when a macro bears it, in the same
// form or as the same integer; a number no macro has is stored as none.
TEST(SrcMacroRows, NamesAMacroByTextOrInteger)
{
    const std::vector<std::string> choices { "", "3 - Break", "12 - News - late" };
    const std::pair<const char*, bool> cases[] = {
        { "3", true },
        { "0003", true },
        { "+3", true },
        { "12", true },
        { "44", false },
        { "", false },
        { "-3", false },
        { "3x", false },
        { "Break", false },
        { "+", false },
    };
    for (const auto& [number, names] : cases)
        EXPECT_EQ(CSrcMacroRows::NamesAMacro(choices, number), names) << '"' << number << '"';
}

TEST(MiscParamTable, ShownAndStoredValuesByKeyword)
{
    // One value's way through the dialog: fileValue is put in a record, Load turns it into shown,
    // and Commit writes storedAfterOk from that same text. An OK without any edit can therefore
    // change the record: QT8Z_KEYER_MODE 7 is shown as KEYERS 2 UP 2 DOWN and stored as 1.
    struct Case {
        const char* keyword;
        const char* fileValue;
        const char* shown;
        const char* storedAfterOk; // the shown text stored back unchanged
    };
    // Macros 1 to 5 exist.
    const Case cases[] = {
        { "AUDIO_CHANNELS", "00ff", "00ff", "00FF" },
        { "AUDIO_DIM_ADJUST", "-015", "-15", "-15" },
        { "AUDIO_DIM_ADJUST", "-50", "-50", "-50" },
        { "AUDIO_DIM_ADJUST", "-045", "-45", "-45" },
        { "AUDIO_DIM_ADJUST", "00", "0", "0" },
        { "AUDIO_DIM_ADJUST", "01", "01", "01" },
        { "AUDIO_DIM_ADJUST", "abc", "0", "0" }, // no number reads as 0, inside the range
        { "VIDEO_MIX_POSITION", "08", "8", "8" },
        { "VIDEO_MIX_POSITION", "03", "3", "3" },
        { "VIDEO_MIX_POSITION", "02", "02", "02" },
        { "VIDEO_MIX_POSITION", "9", "9", "9" },
        { "VIDEO_MIX_POSITION", "abc", "abc", "ABC" },
        { "KEY_LEVEL_RESET_MASK", "0F", "0F", "0F" },
        { "TRANS_SPEED_SLOW", "500", "360", "360" },
        { "TRANS_SPEED_FAST", "-5", "0", "0" },
        { "TRANS_SPEED_MEDIUM", "abc", "0", "0" },
        { "SYSLOG_SERVER_ID", "vlm_syslog01", "vlm_syslog01", "VLM_SYSLOG01" },
        { "AUX_OUT_XPOINT_SEL", "KM2", "KEYER1&2", "KM2" },
        { "AUX_OUT_XPOINT_SEL", "km1", "KEYER1", "KM1" },
        { "AUX_OUT_XPOINT_SEL", "PGM", "PROGRAM", "PGM" },
        { "AUX_OUT_XPOINT_SEL", "PVW", "PVW", "PVW" },
        { "AUX_OUT_XPOINT_SEL", "", "", "" },
        { "AUX_OUT_XPOINT_SEL", "xyz", "XYZ", "" }, // no signal of the list: stored empty
        { "CLEANSWITCH_ENABLED", "YES", "Yes", "YES" },
        { "CLEANSWITCH_ENABLED", "yes", "No", "NO" },
        { "CLEANSWITCH_ENABLED", "NOT CONFIGURED", "No", "NO" },
        { "INDIVIDUAL_RATIOS", "yes", "Yes", "YES" },
        { "INDIVIDUAL_RATIOS", "NOT CONFIGURED", "No", "NO" },
        { "VIDEO_STANDARD", "HD_720P", "HD_720P", "HD_720P" },
        { "VIDEO_STANDARD", "hd_720p", "hd_720p", "HD_720P" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "3", "3", "3" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "03", "3", "3" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "5", "5", "5" }, // the highest macro
        { "STARTUP_CONFIG_MACRO_NUMBER", "6", "", "" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "0", "", "" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "7", "", "" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "NOT CONFIGURED", "", "" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "-1", "-1", "-1" }, // only 0 and past the highest are emptied
        { "DEFAULT_AUTO_ENABLE", "on", "On", "ON" },
        { "DEFAULT_AUTO_ENABLE", "off", "Off", "OFF" },
        { "DEFAULT_AUTO_ENABLE", "NOT CONFIGURED", "Off", "OFF" },
        { "QT8Z_KEYER_MODE", "1", "KEYERS 2 UP 2 DOWN", "1" },
        { "QT8Z_KEYER_MODE", "2", "KEYERS 4 UP", "2" },
        { "QT8Z_KEYER_MODE", "0", "0", "0" },
        { "QT8Z_KEYER_MODE", "abc", "ABC", "ABC" },
        { "QT8Z_KEYER_MODE", "7", "KEYERS 2 UP 2 DOWN", "1" },
        { "QT8Z_KEYER_MODE", "keyers 4 up", "KEYERS 4 UP", "2" }, // no number: the text upper-cased
        { "KEY_LEVEL_AUTO_MASK", "0F", "0F", "0F" },
    };
    CSystemConfigTable macros(kSectionMacro);
    // AddMacro writes two records for each macro here, so the table holds ten records while the
    // highest number is 5. That 5 is what bounds STARTUP_CONFIG_MACRO_NUMBER: 5 is shown, 6 is
    // emptied.
    for (int n = 1; n <= 5; ++n)
        AddMacro(macros, n, "m");
    ASSERT_EQ(CMiscParamTable::HighestMacroNumber(macros), 5);

    // The rule for a number out of range differs by keyword. The transition speeds are pulled to
    // the nearest end of 0 to 360, so 500 becomes 360; AUDIO_DIM_ADJUST keeps such a text as it
    // stands, so -50 and 01 stay, while -015 lies inside the range and loses its leading zero.
    // Case matters differently too: yes reads as Yes for INDIVIDUAL_RATIOS but as No for
    // CLEANSWITCH_ENABLED.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + c.fileValue);
        CSystemConfigTable misc(kSectionMisc);
        misc.Add(CMiscRec(c.keyword, c.fileValue));
        const auto shown = CMiscParamTable::Load(misc, macros);
        int row = -1;
        for (int r = 0; r < CMiscParamTable::kRowCount; ++r) {
            if (CMiscParamTable::Rows()[size_t(r)].keyword == std::string(c.keyword))
                row = r;
            else
                EXPECT_FALSE(shown[size_t(r)].has_value()) << "no record, no value";
        }
        // Without this stop a keyword with no row would leave -1, which size_t(row) turns into a
        // huge index below.
        ASSERT_GE(row, 0);
        ASSERT_TRUE(shown[size_t(row)].has_value());
        EXPECT_EQ(*shown[size_t(row)], c.shown);

        // The other cells stay empty, as they would for keywords without a record; Commit may
        // update the one record but must not add any for them.
        std::array<std::string, CMiscParamTable::kRowCount> cells;
        cells[size_t(row)] = *shown[size_t(row)];
        CMiscParamTable::Commit(cells, misc);
        ASSERT_EQ(misc.GetSize(), 1) << "no record is created";
        EXPECT_EQ(misc.GetAtAs<CMiscRec>(0)->GetValue(), c.storedAfterOk);
    }
}

TEST(MiscParamTable, RowsHoldTheKeywordsInTheirOrderWithTheirEditors)
{
    const auto& rows = CMiscParamTable::Rows();
    EXPECT_STREQ(rows[0].keyword, "AUDIO_CHANNELS");
    EXPECT_STREQ(rows[16].keyword, "KEY_LEVEL_AUTO_MASK");
    EXPECT_STREQ(rows[9].description, "Aux Output Signal Select (blank to use default)");
    EXPECT_STREQ(rows[10].description, "Clean Switch Enabled.");
    EXPECT_EQ(rows[1].min, -45);
    EXPECT_EQ(rows[1].max, 0);
    EXPECT_EQ(rows[13].limit, 3);
    EXPECT_STREQ(rows[13].allowed, "0123456789 ");
    EXPECT_TRUE(rows[15].dropDown);
    for (const auto& row : rows)
        EXPECT_TRUE(CMiscRec::IsKnownKeyword(row.keyword)) << row.keyword;
    CSystemConfigTable empty(kSectionMacro);
    EXPECT_EQ(CMiscParamTable::HighestMacroNumber(empty), 0);
}

TEST(MonitorTextRows, VerifyReportsEachRepeatedStartOfAnActiveItem)
{
    auto row = [](const char* active, const char* line, const char* column) {
        return CMonitorTextRow { "System Name", active, line, column, "5", "None", "None", "No" };
    };
    struct Case {
        const char* name;
        std::vector<CMonitorTextRow> rows;
        Strings messages;
    };
    const std::string at11 = "Line 1, Column 1 is used more than once.";
    // Each active row after the first at a place gives one message, so three rows give two. Places
    // are compared as integers: 07 meets 7, and both an empty text and x read as 0, so they meet a
    // row at 0, 0.
    const Case cases[] = {
        { "Distinct", { row("Yes", "1", "1"), row("Yes", "1", "2"), row("Yes", "2", "1") }, {} },
        { "TwoAtOnePlace", { row("Yes", "1", "1"), row("Yes", "1", "1") }, { at11 } },
        { "InactiveIsIgnored", { row("Yes", "1", "1"), row("No", "1", "1") }, {} },
        { "ThreeGiveTwo", { row("Yes", "1", "1"), row("Yes", "1", "1"), row("Yes", "1", "1") },
            { at11, at11 } },
        { "NumbersAreCompared", { row("Yes", "3", "07"), row("Yes", "3", "7") },
            { "Line 3, Column 7 is used more than once." } },
        { "EmptyIsZero", { row("Yes", "", "x"), row("Yes", "0", "0") },
            { "Line 0, Column 0 is used more than once." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMonitorTextRows::Verify(c.rows), c.messages);
    }
    int line = 0;
    int column = 0;
    // ParseMessage takes the line and column back out of a message from Verify, and returns false
    // for a text that holds no place.
    EXPECT_TRUE(CMonitorTextRows::ParseMessage("Line 3, Column 12 is used more than once.", line, column));
    EXPECT_EQ(line, 3);
    EXPECT_EQ(column, 12);
    EXPECT_FALSE(CMonitorTextRows::ParseMessage("Verification completed with no errors.", line, column));
}

TEST(MonitorTextRows, ApplyFitsColumnAndLengthAndKeepsUnknownNames)
{
    struct Case {
        const char* line;
        const char* column;
        const char* length;
        int storedLine; // as typed, unchanged
        int storedColumn;
        int storedLength;
    };
    // The column is held to 40 and the length then to what is left, 41 minus the column: at 35 a
    // length of 10 becomes 6, filling 35 to 40, and 45 with 2 becomes 40 with 1. Text that is
    // empty or no number is stored as 0.
    const Case cases[] = {
        { "8", "35", "10", 8, 35, 6 },
        { "1", "45", "2", 1, 40, 1 },
        { "x", "ab", "", 0, 0, 0 },
        { "", "1", "40", 0, 1, 40 },
    };
    for (const Case& c : cases) {
        // The default record already has Transparent Black as its background, so the unknown name
        // Bogus can be seen to leave the stored colour alone.
        CMonitorTextRec record = CMonitorTextRec::Defaults()[1];
        CMonitorTextRows::Apply(
            { "Error Messages", "No", c.line, c.column, c.length, "Transparent Black", "Bogus", "Yes" },
            record);
        EXPECT_EQ(record.m_nLine, c.storedLine) << c.line;
        EXPECT_EQ(record.m_nColumn, c.storedColumn) << c.column;
        EXPECT_EQ(record.m_nLength, c.storedLength) << c.length;
        EXPECT_EQ(record.GetItemName(), "Error Messages");
        EXPECT_EQ(record.m_nActive, 0);
        EXPECT_EQ(record.GetFgColorName(), "Transparent Black") << "a stored name of the list";
        EXPECT_EQ(record.GetBgColorName(), "Transparent Black") << "unknown name: unchanged";
        EXPECT_EQ(record.m_nBlink, 1);
    }
    const CMonitorTextRow shown = CMonitorTextRows::FromRecord(CMonitorTextRec::Defaults()[6]);
    EXPECT_EQ(shown.item, "Error Messages");
    EXPECT_EQ(shown.active, "Yes");
    EXPECT_EQ(shown.line, "5");
    EXPECT_EQ(shown.foreground, "Red");
    EXPECT_EQ(shown.background, "None");
    EXPECT_EQ(shown.blink, "Yes");
    EXPECT_EQ(CMonitorTextRows::ForegroundChoices().size(), 18u);
    // The two lists differ in order: index 16 is Transparent White in one and Transparent Black in
    // the other, so an index can't be carried across.
    EXPECT_EQ(CMonitorTextRows::ForegroundChoices()[16], "Transparent White");
    EXPECT_EQ(CMonitorTextRows::BackgroundChoices()[16], "Transparent Black");
    EXPECT_EQ(CMonitorTextRows::BackgroundChoices().back(), "Black");
}
