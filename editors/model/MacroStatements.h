#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CMacroFormat;
class CSystemConfigTable;

// One statement of a macro as the macro editor holds it: its macro number and its six fields.
struct CMacroStatement {
    enum Field : int { kAction, kArea, kFcn, kValue, kState, kText8, kFieldCount };

    int32_t number = 0;
    std::array<std::string, kFieldCount> fields;
};

// One macro of the macro editor's list: its number and its description.
struct CMacroListEntry {
    int32_t number = 0;
    std::string description;
};

// The outcome of a verification: the message (a string id) and the statement row and grid
// column it points at (column 0 is the row's ID, field f is column f + 1).
struct CMacroVerdict {
    int messageId = 0;
    int row = -1;
    int column = -1;
    bool Passed() const;
};

// The macro table as the macro editor edits it: a list of macros (number and description) and
// the statements of all macros in table order, each macro's statements together. Splits the
// section's records into both, puts them back together, and checks the macro grammar.
class CMacroStatements {
public:
    // The widths of the six fields' columns in the file, in field order.
    static constexpr std::array<int, CMacroStatement::kFieldCount> kFieldWidths { 4, 12, 12, 12, 4, 8 };
    // The widest number the number column of the file holds.
    static constexpr int32_t kMaxNumber = 9999;

    // Each run of records with one number is a macro: its "DESC" record gives the list entry's
    // description (empty without one), every other record is a statement.
    static void Split(const CSystemConfigTable& macros, std::vector<CMacroListEntry>& list,
        std::vector<CMacroStatement>& statements);
    // Empties macros and writes every macro back: a "DESC" record with the description of the
    // list entry of its number (empty when there is none), then its statements.
    static void Rebuild(const std::vector<CMacroStatement>& statements,
        const std::vector<CMacroListEntry>& list, CSystemConfigTable& macros);

    // The number a new macro takes and the statement row it goes in at: the walk from the top
    // stops at the first number that is neither the last one seen nor the next; the new number
    // follows the last one seen. No statements: number 1 at row 0. Where a later macro already
    // bears that number (macros out of ascending order), the lowest number no macro has, at the
    // row of the first macro numbered above it (the end when there is none).
    static std::pair<int64_t, int> FindFreeMacroNumber(const std::vector<int32_t>& numbers);
    // Whether a statement row starts (ends) its macro.
    static bool IsFirstOfMacro(const std::vector<int32_t>& numbers, int row);
    static bool IsLastOfMacro(const std::vector<int32_t>& numbers, int row);

    // Checks the statements top to bottom and stops at the first fault: the first statement of
    // a macro must be ON, the last one DONE, none between may be a second ON or OFF or a DONE,
    // and no area, function or parameter that the function has may be empty.
    static CMacroVerdict Verify(const std::vector<CMacroStatement>& statements, const CMacroFormat& format);
};
