/*
 * Checks the macro editor's logic on plain statement lists: verifying them, finding a free number,
 * splitting a macro table into list and statements and rebuilding it, and working out what a cell
 * offers. A statement's function decides which parameters it has, so Verify and the cell rules
 * both read a parsed CMacroFormat. Split and Rebuild work without one and so carry functions the
 * format doesn't know. In the table a macro is a run of records with one number, with an optional
 * DESC record before its statements.
 */
#include "editors/model/MacroStatements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigSection.h"
#include "config/MacroFormat.h"
#include "config/MacroRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigTable.h"
#include "editors/model/MacroCellRules.h"
#include "res/StringTable.h"
#include "support/core/SmallMacroFormat.h"

namespace {

using Strings = std::vector<std::string>;

CMacroFormat SmallFormat()
{
    CMacroFormat format;
    format.Parse(kSmallMacroFormat);
    return format;
}

// The defaults make a complete statement, WAIT with 1 out of its range of 1 to 10, so a case
// spells out only the fields it is about.
CMacroStatement S(int number, const char* action, const char* area = "CONTROL", const char* fcn = "WAIT",
    const char* value = "1", const char* state = "", const char* text = "")
{
    return { number, { action, area, fcn, value, state, text } };
}

// A macro's closing statement. DONE takes no parameters, so the empty value passes Verify.
CMacroStatement Done(int number)
{
    return S(number, "", "CONTROL", "DONE", "");
}

// The text goes to the field the action calls for: the description of a DESC record, otherwise the
// value of a statement in the CONTROL area.
CMacroRec Record(
    int number, const std::string& action, const std::string& fcn = "", const std::string& text = "")
{
    CMacroRec record;
    record.m_nNumber = number;
    record.m_strAction = action;
    if (action == "DESC")
        record.m_strDescription = text;
    else {
        record.m_strArea = "CONTROL";
        record.m_strFcn = fcn;
        record.m_strValue = text;
    }
    return record;
}

// State and text aren't written into the line, so a difference in them wouldn't show in the
// comparisons.
Strings Lines(const CSystemConfigTable& table)
{
    Strings lines;
    for (int i = 0; i < table.GetSize(); ++i) {
        const auto* r = table.GetAtAs<CMacroRec>(i);
        lines.push_back(std::to_string(r->m_nNumber) + "|" + r->m_strAction + "|" + r->m_strArea + "|"
            + r->m_strFcn + "|" + r->m_strValue + "|" + r->m_strDescription);
    }
    return lines;
}

} // namespace

TEST(MacroStatements, VerifyStopsAtTheFirstFaultWithItsMessageAndCell)
{
    struct Case {
        const char* name;
        std::vector<CMacroStatement> statements;
        int message;
        // Both count from 0, the row through the whole list and not within its macro, so a second
        // macro that follows two rows starts at row 2. Column 0 is the macro's number, 1 the
        // action, 2 to 6 the area, function, value, state and text; -1 stands for no cell.
        int row;
        int column;
    };
    // The order of the checks shows where a statement has two faults: a second ON or a DONE in the
    // middle is reported before that row's empty area. A macro's last row is first judged by its
    // function alone: in LastComparesTheFunctionOnly the two rows of macro 7 pass as ON and DONE,
    // the repeated ON in the last one isn't counted, and the empty area is then what is reported.
    // A macro of one row needs no DONE.
    const Case cases[] = {
        { "EmptyPasses", {}, IDS_VERIFY_NO_ERRORS, -1, -1 },
        { "WholeMacroPasses", { S(1, "ON"), S(1, "OFF"), Done(1) }, IDS_VERIFY_NO_ERRORS, -1, -1 },
        { "SingleOnRowPasses", { S(1, "ON", "CONTROL", "DONE", "") }, IDS_VERIFY_NO_ERRORS, -1, -1 },
        { "SingleRowIsNotCheckedForDone", { S(1, "ON") }, IDS_VERIFY_NO_ERRORS, -1, -1 },
        { "FirstMustBeOn", { S(1, "OFF"), Done(1) }, IDS_MACRO_FIRST_NOT_ON, 0, 1 },
        { "FirstOfSecondMacroMustBeOn", { S(1, "ON"), Done(1), S(2, ""), Done(2) }, IDS_MACRO_FIRST_NOT_ON, 2,
            1 },
        { "LastMustBeDoneAtIdCell", { S(1, "ON"), S(1, "OFF") }, IDS_MACRO_LAST_NOT_DONE, 1, 0 },
        { "LastComparesTheFunctionOnly", { S(1, "ON"), S(7, "ON"), S(7, "ON", "", "DONE") },
            IDS_MACRO_FIELD_EMPTY, 2, 2 },
        { "AnEmptyLastFunctionIsNoDone", { S(1, "ON"), S(1, "", "CONTROL", "") }, IDS_MACRO_LAST_NOT_DONE, 1,
            0 },
        { "OnOrOffInTheLastRowIsNotCounted",
            { S(1, "ON"), S(1, "OFF"), S(1, "OFF", "CONTROL", "DONE", ""), S(2, "ON"),
                S(2, "ON", "CONTROL", "DONE", "") },
            IDS_VERIFY_NO_ERRORS, -1, -1 },
        { "SecondOnBeforeItsEmptyArea", { S(1, "ON"), S(1, "ON", ""), Done(1) }, IDS_MACRO_SECOND_ON, 1, 1 },
        { "DoneInTheMiddleBeforeItsEmptyArea", { S(1, "ON"), S(1, "", "", "DONE", ""), Done(1) },
            IDS_MACRO_DONE_IN_MIDDLE, 1, 0 },
        { "SecondOn", { S(1, "ON"), S(1, "ON"), Done(1) }, IDS_MACRO_SECOND_ON, 1, 1 },
        { "SecondOff", { S(1, "ON"), S(1, "OFF"), S(1, "OFF"), Done(1) }, IDS_MACRO_SECOND_OFF, 2, 1 },
        { "OffFlagIsPerMacro", { S(1, "ON"), S(1, "OFF"), Done(1), S(2, "ON"), S(2, "OFF"), Done(2) },
            IDS_VERIFY_NO_ERRORS, -1, -1 },
        { "DoneInTheMiddle", { S(1, "ON"), S(1, "", "CONTROL", "DONE", ""), Done(1) },
            IDS_MACRO_DONE_IN_MIDDLE, 1, 0 },
        { "EmptyArea", { S(1, "ON", ""), Done(1) }, IDS_MACRO_FIELD_EMPTY, 0, 2 },
        { "EmptyFunction", { S(1, "ON"), S(1, "", "CONTROL", ""), Done(1) }, IDS_MACRO_FIELD_EMPTY, 1, 3 },
        { "EmptyValueOfARange", { S(1, "ON", "CONTROL", "WAIT", ""), Done(1) }, IDS_MACRO_FIELD_EMPTY, 0, 4 },
        { "EmptyStateOfAChoice", { S(1, "ON", "SOURCE_SEL", "SELECT", "CAM 1", "", "5"), Done(1) },
            IDS_MACRO_FIELD_EMPTY, 0, 5 },
        { "EmptyTextOfANumber", { S(1, "ON", "SOURCE_SEL", "SELECT", "CAM 1", "PGM", ""), Done(1) },
            IDS_MACRO_FIELD_EMPTY, 0, 6 },
        { "ParametersOfNoneMayBeEmpty", { S(1, "ON", "CONTROL", "DONE", "") }, IDS_VERIFY_NO_ERRORS, -1, -1 },
        { "UnknownFunctionKeepsItsParametersUnchecked",
            { S(1, "ON", "OLDAREA", "OLDFCN", "", "", ""), Done(1) }, IDS_VERIFY_NO_ERRORS, -1, -1 },
    };
    const CMacroFormat format = SmallFormat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CMacroVerdict verdict = CMacroStatements::Verify(c.statements, format);
        EXPECT_EQ(verdict.messageId, c.message);
        EXPECT_EQ(verdict.Passed(), c.message == IDS_VERIFY_NO_ERRORS);
        EXPECT_EQ(verdict.row, c.row);
        EXPECT_EQ(verdict.column, c.column);
    }
    EXPECT_EQ(strings::Get(IDS_MACRO_SECOND_OFF), "Error: You may only have one OFF action per macro.");
}

TEST(MacroStatements, FindFreeMacroNumberFillsTheFirstGap)
{
    // The numbers are those of the statement rows, so a macro of two rows repeats its number. The
    // result is the lowest number from 1 that no row bears, with the row to insert at: before the
    // first row with a higher number, or at the end. For 1, 5, 2 the numbers 1 and 2 are taken, so
    // 3 goes before the 5 at row 1; for 2, 1, 3 it is 4 at the end, row 3.
    struct Case {
        std::vector<int32_t> numbers;
        // Wider than the numbers searched, so that one past the greatest int32_t still fits.
        int64_t number;
        int row;
    };
    const Case cases[] = {
        { {}, 1, 0 },
        { { 1, 1, 2, 2, 5, 5 }, 3, 4 },
        { { 1, 1, 2 }, 3, 3 },
        { { 3, 3 }, 1, 0 },
        { { 2, 2, 4 }, 1, 0 },
        { { 0, 0, 1 }, 2, 3 },
        { { 2147483647 }, 1, 0 },
        // Out of ascending order: the next number is taken further down.
        { { 10, 10, 2, 2, 1, 1 }, 3, 0 },
        { { 1, 5, 2 }, 3, 1 },
        { { 2, 1, 3 }, 4, 3 },
        { { 1, 3, 2, 4 }, 5, 4 },
        // Out of order, but no macro bears the next number.
        { { 1, 4, 3 }, 2, 1 },
        { { 2, 1 }, 3, 2 },
    };
    for (const Case& c : cases) {
        const auto [number, row] = CMacroStatements::FindFreeMacroNumber(c.numbers);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(row, c.row);
    }
}

TEST(MacroStatements, SplitAndRebuildKeepEveryMacroAndItsDescription)
{
    CSystemConfigTable table(kSectionMacro);
    table.Add(Record(0, "DESC", "", "Zero"));
    table.Add(Record(0, "ON", "DONE"));
    table.Add(Record(1, "DESC", "", "Start show"));
    table.Add(Record(1, "ON", "OLDFCN", "KEPT"));
    table.Add(Record(1, "", "DONE"));
    table.Add(Record(2, "ON", "DONE")); // no description

    std::vector<CMacroListEntry> list;
    std::vector<CMacroStatement> statements;
    CMacroStatements::Split(table, list, statements);
    // Six records give three list entries and four statements: the two DESC records go to the list
    // as descriptions and aren't statements.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].number, 1);
    EXPECT_EQ(list[1].description, "Start show");
    EXPECT_EQ(list[2].description, "");
    ASSERT_EQ(statements.size(), 4u);
    EXPECT_EQ(statements[1].fields[CMacroStatement::kFcn], "OLDFCN");

    const Strings before = Lines(table);
    CMacroStatements::Rebuild(statements, list, table);
    Strings expected = before;
    // Rebuild writes a DESC record for macro 2 as well, which had none, so an empty one appears in
    // front of its statement at index 5.
    expected.insert(expected.begin() + 5, "2|DESC||||");
    EXPECT_EQ(Lines(table), expected);

    // A list entry that lost its statements writes nothing; statements without an entry get an
    // empty description.
    CMacroStatements::Rebuild({ Done(4) }, { { 3, "gone" }, { 5, "other" } }, table);
    EXPECT_EQ(Lines(table), (Strings { "4|DESC||||", "4||CONTROL|DONE||" }));
}

TEST(MacroCellRules, KindsAndChoicesComeFromTheFormatAndFitTheirColumns)
{
    const CMacroFormat format = SmallFormat();
    CSystemConfigTable sources(kSectionRouterSrc);
    for (const char* name : { "CAM    1", "VTR 1" }) {
        CRouterSrcRec source;
        source.SetName(name);
        sources.Add(source);
    }
    auto choices = [&](const char* area, const char* fcn, int field) {
        return CMacroCellRules::Choices(format, sources, S(1, "ON", area, fcn), field);
    };
    using F = CMacroStatement;
    EXPECT_EQ(choices("", "", F::kAction), (Strings { "", "ON", "OFF" })) << "TOGGLE is wider than 4";
    EXPECT_EQ(choices("", "", F::kArea), (Strings { "CONTROL", "SOURCE_SEL" }));
    EXPECT_EQ(choices("CONTROL", "", F::kFcn), (Strings { "DONE", "WAIT", "HOLD" }));
    EXPECT_EQ(choices("NOAREA", "", F::kFcn), Strings {});
    EXPECT_EQ(choices("CONTROL", "WAIT", F::kValue),
        (Strings { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" }));
    EXPECT_EQ(choices("SOURCE_SEL", "SELECT", F::kValue), (Strings { "CAM    1", "VTR 1" }));
    EXPECT_EQ(choices("SOURCE_SEL", "SELECT", F::kState), (Strings { "", "PGM", "PST" }));
    EXPECT_EQ(choices("CONTROL", "HOLD", F::kValue), Strings {}) << "edited as digits";
    EXPECT_EQ(choices("CONTROL", "OLDFCN", F::kValue), Strings {});

    // The kind follows from the function and the field, without the area. A function the format
    // doesn't hold has no parameters, and the action cell isn't a parameter, so both give kNone.
    struct KindCase {
        const char* fcn;
        int field;
        int kind;
    };
    const KindCase kinds[] = {
        { "WAIT", F::kValue, CMacroCellRules::kNumberRange },
        { "WAIT", F::kState, CMacroCellRules::kNone },
        { "SELECT", F::kValue, CMacroCellRules::kSource },
        { "SELECT", F::kState, CMacroCellRules::kTextChoice },
        { "SELECT", F::kText8, CMacroCellRules::kNumber },
        { "OLDFCN", F::kValue, CMacroCellRules::kNone },
        { "", F::kValue, CMacroCellRules::kNone },
        { "SELECT", F::kAction, CMacroCellRules::kNone },
    };
    for (const KindCase& k : kinds)
        EXPECT_EQ(CMacroCellRules::Kind(format, k.fcn, k.field), k.kind) << k.fcn << " " << k.field;
    const CMacroFormat::CParamSpec* hold = CMacroCellRules::Spec(format, "HOLD", F::kValue);
    ASSERT_TRUE(hold);
    // HOLD's range is typed as digits and so offered no list above; WAIT's is listed number by
    // number.
    EXPECT_TRUE(CMacroCellRules::IsRangeEdited(*hold));
    EXPECT_FALSE(CMacroCellRules::IsRangeEdited(*CMacroCellRules::Spec(format, "WAIT", F::kValue)));
}

// What a statement line cannot carry back is not offered: the description record's action, and
// digits held up to a lowest number wider than the column (a range that only offers those is
// a drop-down with nothing in it, as a listed range whose numbers are all too wide).
TEST(MacroCellRules, NothingIsOfferedThatTheStatementLineCannotCarryBack)
{
    CMacroFormat format;
    // WIDE and FITS try the column widths from both sides. A state of 9999 fits and 50000 doesn't,
    // and a text of 12345678 fits while 123456789 doesn't, so these columns hold four and eight
    // characters. Only the lowest number has to fit: the upper ends 99999 and 999999999 are too
    // wide in both functions.
    format.Parse("[TEXT]\nTYPE=ACTION\nSEL=ON\nSEL=DESC\nSEL=desc\nSEL=OFF\n"
                 "[FCN]\nTYPE=WIDE\nNAME=n\nVALUE=NUMBER,-100000:100000\nSTATE=NUMBER,50000:99999\n"
                 "TEXT8=NUMBER,123456789:999999999\n"
                 "[FCN]\nTYPE=FITS\nNAME=n\nVALUE=NUMBER,5:2000000000\nSTATE=NUMBER,9999:99999\n"
                 "TEXT8=NUMBER,12345678:999999999\n");
    const CSystemConfigTable sources(kSectionRouterSrc);
    using F = CMacroStatement;
    // DESC goes by exact case: desc is another action and stays in the list.
    EXPECT_EQ(CMacroCellRules::Choices(format, sources, S(1, "ON"), F::kAction),
        (Strings { "", "ON", "desc", "OFF" }));
    struct Case {
        const char* fcn;
        int field;
        bool digits;
    };
    const Case cases[] = {
        { "WIDE", F::kValue, true },
        { "WIDE", F::kState, false },
        { "WIDE", F::kText8, false },
        { "FITS", F::kValue, true },
        { "FITS", F::kState, true },
        { "FITS", F::kText8, true },
    };
    for (const Case& c : cases) {
        const CMacroFormat::CParamSpec* spec = CMacroCellRules::Spec(format, c.fcn, c.field);
        ASSERT_TRUE(spec) << c.fcn;
        EXPECT_EQ(CMacroCellRules::IsDigitsEdited(*spec, c.field), c.digits) << c.fcn << " " << c.field;
        // No list either way: a range with digits is typed in, and one without has nothing to
        // offer.
        EXPECT_EQ(CMacroCellRules::Choices(format, sources, S(1, "ON", "A", c.fcn), c.field), Strings {});
    }
}

TEST(MacroCellRules, AnEmptyFormatOffersOnlyTheEmptyAction)
{
    const CMacroFormat format;
    const CSystemConfigTable sources(kSectionRouterSrc);
    // The empty action doesn't come from the format, so it is left even when the format has
    // nothing in it.
    EXPECT_EQ(
        CMacroCellRules::Choices(format, sources, S(1, "ON"), CMacroStatement::kAction), Strings { "" });
    EXPECT_EQ(CMacroCellRules::Choices(format, sources, S(1, "ON"), CMacroStatement::kArea), Strings {});
    EXPECT_EQ(CMacroCellRules::Kind(format, "WAIT", CMacroStatement::kValue), CMacroCellRules::kNone);
}
