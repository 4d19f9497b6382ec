#include "editors/model/MacroCellRules.h"

#include <algorithm>

#include "config/ConfigRecord.h"
#include "config/MacroRec.h"
#include "config/SystemConfigTable.h"

namespace {

// Whether the statement's line carries the text back as it is: within the field's column, and
// without a comma (it would end the field), a double quote (the reader removes it) or the
// version-line mark (the reader would skip the whole line).
bool Carried(const std::string& choice, size_t width)
{
    return choice.size() <= width && choice.find_first_of(",\"") == std::string::npos
        && choice.find(CConfigRecord::kVersionMark) == std::string::npos;
}

// Drops the entries that the field's column cannot carry back: a macro format file may offer
// any text.
std::vector<std::string> Fitting(std::vector<std::string> choices, int field)
{
    const size_t width = size_t(CMacroStatements::kFieldWidths[size_t(field)]);
    choices.erase(std::remove_if(choices.begin(), choices.end(),
                      [width](const std::string& choice) { return !Carried(choice, width); }),
        choices.end());
    return choices;
}

} // namespace

const CMacroFormat::CParamSpec* CMacroCellRules::Spec(
    const CMacroFormat& format, const std::string& fcn, int field)
{
    if (fcn.empty())
        return nullptr;
    const CMacroFormat::CFcnDef* definition = format.FindFunction(fcn);
    if (!definition)
        return nullptr;
    switch (field) {
    case CMacroStatement::kValue:
        return &definition->m_value;
    case CMacroStatement::kState:
        return &definition->m_state;
    case CMacroStatement::kText8:
        return &definition->m_text8;
    default:
        return nullptr;
    }
}

int CMacroCellRules::Kind(const CMacroFormat& format, const std::string& fcn, int field)
{
    const CMacroFormat::CParamSpec* spec = Spec(format, fcn, field);
    return spec ? spec->m_nKind : kNone;
}

bool CMacroCellRules::IsRangeEdited(const CMacroFormat::CParamSpec& spec)
{
    return spec.m_nKind == kNumberRange && int64_t(spec.m_nMax) - spec.m_nMin + 1 > kMaxRangeChoices;
}

bool CMacroCellRules::IsDigitsEdited(const CMacroFormat::CParamSpec& spec, int field)
{
    if (spec.m_nKind == kNumber)
        return true;
    // Typed digits are never below zero, so only a positive lower bound is ever put in the cell.
    const std::string lowest = std::to_string(std::max<int32_t>(spec.m_nMin, 0));
    return IsRangeEdited(spec) && lowest.size() <= size_t(CMacroStatements::kFieldWidths[size_t(field)]);
}

std::vector<std::string> CMacroCellRules::Choices(const CMacroFormat& format,
    const CSystemConfigTable& sources, const CMacroStatement& statement, int field)
{
    std::vector<std::string> choices;
    switch (field) {
    case CMacroStatement::kAction:
        format.GetTextChoices("ACTION", choices);
        // A statement of the description record's action would read back as a description.
        std::erase(choices, std::string(CMacroRec::kDescriptionAction));
        return Fitting(std::move(choices), field);
    case CMacroStatement::kArea:
        format.GetAreaTypes(choices);
        return Fitting(std::move(choices), field);
    case CMacroStatement::kFcn:
        format.GetAreaFunctions(statement.fields[CMacroStatement::kArea], choices);
        return Fitting(std::move(choices), field);
    default:
        break;
    }
    const CMacroFormat::CParamSpec* spec = Spec(format, statement.fields[CMacroStatement::kFcn], field);
    if (!spec)
        return choices;
    switch (spec->m_nKind) {
    case kNumberRange:
        if (!IsRangeEdited(*spec))
            for (int64_t value = spec->m_nMin; value <= spec->m_nMax; ++value)
                choices.push_back(std::to_string(value));
        break;
    case kTextChoice:
        format.GetTextChoices(spec->m_strSpec, choices);
        break;
    case kSource:
        for (int i = 0; i < sources.GetSize(); ++i)
            if (const CConfigRecord* source = sources.GetAt(i))
                choices.push_back(source->GetName());
        break;
    default:
        break;
    }
    return Fitting(std::move(choices), field);
}
