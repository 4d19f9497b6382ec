#pragma once

#include <array>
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

    static CSrcMacroRow FromRecord(
        const CRouterSrcMacroRec& record, const std::vector<std::string>& macroChoices);
    // Empties table and adds a record for every row whose source is not empty, in row order; a
    // row's macro number is the number of its Macro cell, empty when the cell names no macro.
    static void Rebuild(const std::vector<CSrcMacroRow>& rows, CSystemConfigTable& table);
};
