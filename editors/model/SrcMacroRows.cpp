/*
 * Converts between the records of the source macro table and the cell texts of its editor.
 * SourceChoices and MacroChoices build the drop-down lists, FromRecord uses the macro list to turn
 * a record into a row, and Rebuild writes the rows back as a fresh table. Macro cells carry number
 * and description in one text, so the number is cut out again wherever it is compared or stored.
 */
#include "editors/model/SrcMacroRows.h"

#include <optional>

#include "config/AsciiText.h"
#include "config/RouterSrcMacroRec.h"
#include "config/SystemConfigTable.h"
#include "editors/model/MacroStatements.h"

std::vector<std::string> CSrcMacroRows::SourceChoices(const CSystemConfigTable& sources)
{
    std::vector<std::string> choices { "" };
    for (int i = 0; i < sources.GetSize(); ++i) {
        const CConfigRecord* source = sources.GetAt(i);
        if (source && source->GetName().size() <= kSourceWidth)
            choices.push_back(source->GetName());
    }
    return choices;
}

std::vector<std::string> CSrcMacroRows::MacroChoices(const CSystemConfigTable& macros)
{
    std::vector<CMacroListEntry> list;
    std::vector<CMacroStatement> statements;
    // Split delivers both the macros and their statements; only the macros are used here.
    CMacroStatements::Split(macros, list, statements);
    std::vector<std::string> choices { "" };
    for (const CMacroListEntry& macro : list)
        choices.push_back(std::to_string(macro.number) + kSeparator + macro.description);
    return choices;
}

// Compares the number as text only, so "3" finds "3 - FADE" but "0003" finds nothing; NamesAMacro
// is the looser test that accepts both.
std::string CSrcMacroRows::MacroChoiceOf(
    const std::vector<std::string>& macroChoices, const std::string& number)
{
    if (number.empty())
        return "";
    for (const std::string& choice : macroChoices)
        if (!choice.empty() && MacroNumberOf(choice) == number)
            return choice;
    return "";
}

std::string CSrcMacroRows::MacroNumberOf(const std::string& macroCell)
{
    // The first separator counts, so a description may contain " - " itself: "3 - FADE - OUT"
    // gives "3".
    const size_t separator = macroCell.find(kSeparator);
    return separator == std::string::npos ? std::string() : macroCell.substr(0, separator);
}

namespace {

// The value of text when it is an integer of an optional sign and at most nine digits.
std::optional<int> IntegerOf(const std::string& text)
{
    // The offset is 1 only for exactly one leading sign. "+3" is read from its digit on, while
    // "--3" and a lone "+" keep offset 0 and fail the digit test below.
    const size_t digits = text.find_first_not_of("+-") == 1 ? 1 : 0;
    // Nine digits reach 999999999 at most, which fits a 32-bit int.
    if (text.size() <= digits || text.size() - digits > 9
        || text.find_first_not_of("0123456789", digits) != std::string::npos)
        return std::nullopt;
    return ascii::AtoI(text);
}

} // namespace

bool CSrcMacroRows::NamesAMacro(const std::vector<std::string>& macroChoices, const std::string& number)
{
    if (number.empty())
        return false;
    const std::optional<int> value = IntegerOf(number);
    for (const std::string& choice : macroChoices) {
        const std::string bears = MacroNumberOf(choice);
        // The test of value is needed because two empty optionals compare equal: without it, two
        // different texts that are not integers would match.
        if (!bears.empty() && (bears == number || (value && IntegerOf(bears) == value)))
            return true;
    }
    return false;
}

CSrcMacroRow CSrcMacroRows::FromRecord(
    const CRouterSrcMacroRec& record, const std::vector<std::string>& macroChoices)
{
    // A number that no macro bears is stored as none, as the cell shows it.
    const bool kept = NamesAMacro(macroChoices, record.m_strMacroNumber);
    // The initialisers follow the member order of CSrcMacroRow. For "0003" with a macro 3, the
    // cell is empty but the read number is kept.
    return { record.GetName(), record.m_strBus, record.GetActionText(), record.GetMacroStateText(),
        MacroChoiceOf(macroChoices, record.m_strMacroNumber),
        kept ? std::optional(record.m_strMacroNumber) : std::nullopt };
}

void CSrcMacroRows::Rebuild(const std::vector<CSrcMacroRow>& rows, CSystemConfigTable& table)
{
    // The table is emptied first, so a record survives only through its row.
    table.RemoveAll();
    for (const CSrcMacroRow& row : rows) {
        if (row.source.empty())
            continue;
        CRouterSrcMacroRec record;
        record.SetName(row.source);
        record.m_strBus = row.bus;
        record.SetAction(row.action);
        record.m_strMacroNumber = row.readMacroNumber ? *row.readMacroNumber : MacroNumberOf(row.macro);
        record.SetMacroState(row.state);
        table.Add(record);
    }
}
