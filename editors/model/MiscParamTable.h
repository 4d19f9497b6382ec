#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class CMiscRec;
class CSystemConfigTable;

// The miscellaneous parameters as their dialog shows them: 17 keywords of the "[MISC_START]"
// section, each with its description, how its value cell is edited, how a stored value is
// shown and how a shown value is stored.
class CMiscParamTable {
public:
    static constexpr int kRowCount = 17;

    struct Row {
        const char* keyword;
        const char* description;
        bool dropDown; // a list-only drop-down of choices, else an edit
        const char* allowed; // edit: the letters and digits that may be typed ("" any)
        int limit; // edit: the most characters that can be typed
        std::optional<int> min;
        std::optional<int> max;
        std::vector<const char*> choices;
    };

    static const std::array<Row, kRowCount>& Rows();

    // The largest macro number of the macro table; 0 when it is empty.
    static int HighestMacroNumber(const CSystemConfigTable& macros);
    // What row's value cell shows for the keyword's record.
    static std::string ShownValue(int row, const CMiscRec& record, int highestMacro);
    // What a value cell's text becomes before it is stored with CMiscRec::SetValue: upper-cased,
    // with the keyer mode names replaced by their numbers.
    static std::string StoredValue(const std::string& cellText);

    // The shown value of every row; none for a keyword without a record.
    static std::array<std::optional<std::string>, kRowCount> Load(
        const CSystemConfigTable& misc, const CSystemConfigTable& macros);
    // Stores each row's cell text in the record of its keyword; keywords without a record are
    // left out.
    static void Commit(const std::array<std::string, kRowCount>& cells, CSystemConfigTable& misc);
};
