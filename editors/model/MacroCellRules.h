#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MacroFormat.h"
#include "editors/model/MacroStatements.h"

class CSystemConfigTable;

// How each cell of a macro statement is edited, from the macro format definitions: the kind of
// a parameter cell and the choices that a drop-down cell offers. Choices wider than their
// field's column in the file are not offered: the statement's line would not read back.
class CMacroCellRules {
public:
    enum Kind : int {
        kNone = CMacroFormat::kNone, // read-only
        kNumber = CMacroFormat::kNumber, // digits
        kNumberRange = CMacroFormat::kNumberRange, // one of the numbers of a range
        kTextChoice = CMacroFormat::kTextChoice, // a choice of a text definition
        kSource = CMacroFormat::kSource, // a source name
    };
    // A range with more numbers than this is edited as digits held to its bounds rather than
    // listed, whatever a format file asks for.
    static constexpr int64_t kMaxRangeChoices = 10000;

    // The kind of the Value, State or Text cell (field kValue, kState, kText8) of a statement
    // with function fcn: that of the function's parameter; kNone for an unknown function and for
    // any other field.
    static int Kind(const CMacroFormat& format, const std::string& fcn, int field);
    // The function's parameter description for the field; null as for kNone.
    static const CMacroFormat::CParamSpec* Spec(
        const CMacroFormat& format, const std::string& fcn, int field);
    // A range cell that is edited as digits: its bounds.
    static bool IsRangeEdited(const CMacroFormat::CParamSpec& spec);
    // Whether the field's cell takes typed digits: a number without range, or a range edited as
    // digits whose lowest number fits the field's column. Digits held up to a lower bound wider
    // than the column would not read back; such a range, like a listed one whose numbers are
    // all too wide, offers nothing.
    static bool IsDigitsEdited(const CMacroFormat::CParamSpec& spec, int field);

    // The choices of a drop-down cell of a statement, in order: Action an empty entry and the
    // "ACTION" text choices; Area every area type; Function the functions of the row's area;
    // Value, State, Text by the function's parameter kind: the numbers of a range, an empty entry
    // and a text definition's choices, or the sources' long names in table order.
    static std::vector<std::string> Choices(const CMacroFormat& format, const CSystemConfigTable& sources,
        const CMacroStatement& statement, int field);
};
