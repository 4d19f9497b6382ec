#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class CRouterSrcMacroRec;
class CSystemConfigTable;

// One row of the source macro editor: the texts of its five cells.
struct CSrcMacroRow {
    std::string source;
    std::string bus;
    std::string action;
    std::string state;
    std::string macro; // "number - description"
    // The macro number as read, while the Macro cell is as it was shown and a macro bears the
    // number: it is stored again as it stands, also in a form the cell cannot show ("0003").
    std::optional<std::string> readMacroNumber;
};

// The source macro table as its editor shows it: a fixed number of rows, each a source, a bus,
// an action, a macro state and one of the macros of the macro table.
class CSrcMacroRows {
public:
    static constexpr int kRowCount = 128;
    // The source name's column in the file.
    static constexpr size_t kSourceWidth = 8;
    static constexpr const char* kSeparator = " - ";

    // An empty entry, then every source's long name in table order (those that fit the column).
    static std::vector<std::string> SourceChoices(const CSystemConfigTable& sources);
    // An empty entry, then one entry per macro in table order: its number, " - " and the text of
    // its "DESC" record.
    static std::vector<std::string> MacroChoices(const CSystemConfigTable& macros);
    // The macro choice whose number part is number: "" for an empty number and for a number
    // that no macro has.
    static std::string MacroChoiceOf(const std::vector<std::string>& macroChoices, const std::string& number);
    // The text before the first " - "; "" when there is none.
    static std::string MacroNumberOf(const std::string& macroCell);
    // Whether a macro of the choices bears number, as the same text or as the same integer
    // ("0003" and "+3" for macro 3). A record naming no macro stores no number on OK.
    static bool NamesAMacro(const std::vector<std::string>& macroChoices, const std::string& number);

    // The row that shows record; its read macro number is kept when a macro bears it.
    static CSrcMacroRow FromRecord(
        const CRouterSrcMacroRec& record, const std::vector<std::string>& macroChoices);
    // Empties table and adds a record for every row whose source is not empty, in row order; a
    // row's macro number is the one read, when it has one, else the number of its Macro cell.
    static void Rebuild(const std::vector<CSrcMacroRow>& rows, CSystemConfigTable& table);
};
