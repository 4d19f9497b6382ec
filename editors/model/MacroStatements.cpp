/*
 * Turns the flat macro section into a description list and a statement list for editing, checks
 * the statements, and builds the section again from both lists. A macro is a run of neighbouring
 * statements with the same number, so inserting or moving rows must keep each run together. Verify
 * stops at the first fault and names its cell, and only its no-error message counts as passed.
 */
#include "editors/model/MacroStatements.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/MacroRec.h"
#include "config/SystemConfigTable.h"
#include "editors/model/MacroCellRules.h"
#include "res/StringTable.h"

bool CMacroVerdict::Passed() const
{
    return messageId == IDS_VERIFY_NO_ERRORS;
}

void CMacroStatements::Split(const CSystemConfigTable& macros, std::vector<CMacroListEntry>& list,
    std::vector<CMacroStatement>& statements)
{
    list.clear();
    statements.clear();
    for (int i = 0; i < macros.GetSize(); ++i) {
        const auto* record = macros.GetAtAs<CMacroRec>(i);
        if (!record)
            continue;
        // A change of number opens an entry, whether a description or a statement comes first. A
        // number that returns after another one opens a second entry.
        if (list.empty() || list.back().number != record->m_nNumber)
            list.push_back({ record->m_nNumber, {} });
        // A macro that has only a description gets a list entry but no statement, and Rebuild,
        // which is driven by the statements, then writes nothing for it.
        if (record->IsDescription()) {
            list.back().description = record->m_strDescription;
            continue;
        }
        statements.push_back({ record->m_nNumber,
            { record->m_strAction, record->m_strArea, record->m_strFcn, record->m_strValue,
                record->m_strState, record->m_strText8 } });
    }
}

void CMacroStatements::Rebuild(const std::vector<CMacroStatement>& statements,
    const std::vector<CMacroListEntry>& list, CSystemConfigTable& macros)
{
    macros.RemoveAll();
    // A field is written padded with blanks and read back without blanks at its ends, so it is
    // stored without them: the record is the one that the file gives back. The description too.
    for (size_t row = 0; row < statements.size(); ++row) {
        const CMacroStatement& statement = statements[row];
        // The first statement always opens a macro, so that a macro numbered 0 keeps its
        // description as well.
        if (row == 0 || statement.number != statements[row - 1].number) {
            CMacroRec description;
            description.m_nNumber = statement.number;
            description.m_strAction = "DESC";
            // The first entry with the number wins; without one the record keeps the description
            // it was created with.
            for (const CMacroListEntry& entry : list) {
                if (entry.number == statement.number) {
                    description.m_strDescription = ascii::Trim(entry.description);
                    break;
                }
            }
            macros.Add(description);
        }
        const auto field = [&statement](int f) { return ascii::Trim(statement.fields[size_t(f)]); };
        CMacroRec record;
        record.m_nNumber = statement.number;
        record.m_strAction = field(CMacroStatement::kAction);
        record.m_strArea = field(CMacroStatement::kArea);
        record.m_strFcn = field(CMacroStatement::kFcn);
        record.m_strValue = field(CMacroStatement::kValue);
        record.m_strState = field(CMacroStatement::kState);
        record.m_strText8 = field(CMacroStatement::kText8);
        macros.Add(record);
    }
}

std::pair<int64_t, int> CMacroStatements::FindFreeMacroNumber(const std::vector<int32_t>& numbers)
{
    int64_t last = 0;
    int row = 0;
    // Walks on while the numbers repeat or rise by one and stops at the first gap: 1, 1, 2, 4
    // stops at row 3 with last 2, so the result is number 3 at row 3. An empty list gives number 1
    // at row 0.
    for (; row < int(numbers.size()); ++row) {
        const int64_t number = numbers[size_t(row)];
        if (number != last && number != last + 1)
            break;
        last = number;
    }
    const int64_t next = last + 1;
    if (std::find(numbers.begin(), numbers.end(), next) == numbers.end())
        return { next, row };
    // The macros are not in ascending order and a later one bears that number: take the lowest
    // number no macro has, in front of the first macro numbered above it.
    int64_t free = 1;
    // With 1, 5, 2 the walk stops at row 1 and 2 is already in use, so this search gives 3, placed
    // at row 1 in front of 5. When no number is higher, the row is the end of the list.
    while (std::find(numbers.begin(), numbers.end(), free) != numbers.end())
        ++free;
    const auto above = std::find_if(numbers.begin(), numbers.end(), [free](int32_t n) { return n > free; });
    return { free, int(above - numbers.begin()) };
}

bool CMacroStatements::IsFirstOfMacro(const std::vector<int32_t>& numbers, int row)
{
    return row == 0 || numbers[size_t(row)] != numbers[size_t(row - 1)];
}

bool CMacroStatements::IsLastOfMacro(const std::vector<int32_t>& numbers, int row)
{
    // The end test comes first so that the next row is read only when there is one.
    return row + 1 == int(numbers.size()) || numbers[size_t(row)] != numbers[size_t(row + 1)];
}

namespace {

CMacroVerdict Fault(int messageId, int row, int column)
{
    return { messageId, row, column };
}

constexpr int ColumnOf(int field)
{
    // Column 0 lies before the fields, so kAction, field 0, is column 1. Faults that concern a
    // whole row report column 0.
    return field + 1;
}

} // namespace

CMacroVerdict CMacroStatements::Verify(
    const std::vector<CMacroStatement>& statements, const CMacroFormat& format)
{
    using F = CMacroStatement;
    std::vector<int32_t> numbers;
    for (const CMacroStatement& statement : statements)
        numbers.push_back(statement.number);

    bool offSeen = false;
    for (int row = 0; row < int(statements.size()); ++row) {
        const auto& fields = statements[size_t(row)].fields;
        const std::string& action = fields[F::kAction];
        const bool isDone = fields[F::kFcn] == "DONE";
        // The three cases exclude each other and the first row is tested before the last, so a
        // macro of one statement is checked for "ON" but not for "DONE".
        if (IsFirstOfMacro(numbers, row)) {
            // Each macro may have its own "OFF", so the flag must not carry over from the macro
            // before.
            offSeen = false;
            if (action != "ON")
                return Fault(IDS_MACRO_FIRST_NOT_ON, row, ColumnOf(F::kAction));
        } else if (IsLastOfMacro(numbers, row)) {
            if (!isDone)
                return Fault(IDS_MACRO_LAST_NOT_DONE, row, 0);
        } else {
            if (action == "ON")
                return Fault(IDS_MACRO_SECOND_ON, row, ColumnOf(F::kAction));
            if (action == "OFF") {
                if (offSeen)
                    return Fault(IDS_MACRO_SECOND_OFF, row, ColumnOf(F::kAction));
                offSeen = true;
            }
            if (isDone)
                return Fault(IDS_MACRO_DONE_IN_MIDDLE, row, 0);
        }
        // Area and function are needed in every row, the other three only when the function takes
        // that parameter; an unknown function therefore asks for none of them. The fields are
        // tested in order, so the first empty one is reported.
        for (int field : { F::kArea, F::kFcn, F::kValue, F::kState, F::kText8 }) {
            const bool needed = field == F::kArea || field == F::kFcn
                || CMacroCellRules::Kind(format, fields[F::kFcn], field) != CMacroCellRules::kNone;
            // Blanks alone are an empty field once written.
            if (needed && ascii::TrimView(fields[size_t(field)]).empty())
                return Fault(IDS_MACRO_FIELD_EMPTY, row, ColumnOf(field));
        }
    }
    return { IDS_VERIFY_NO_ERRORS, -1, -1 };
}
