// Arbitrary bytes through the macro format reader, then every question the macro editor asks.
#include <cstdint>
#include <string>
#include <vector>

#include "config/MacroFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMacroFormat f;
    f.Parse(std::string(reinterpret_cast<const char*>(data), size));
    // Every query reuses this list, and its contents are not checked: the calls only have to
    // finish.
    std::vector<std::string> out;
    f.GetAreaTypes(out);
    for (const auto& area : f.m_areas)
        f.GetAreaFunctions(area.m_strType, out);
    for (const auto& text : f.m_texts)
        f.GetTextChoices(text.m_strType, out);
    // The text index is followed only for text-choice values. The lookup uses at(), so an index
    // outside m_texts throws and stops the run.
    for (const auto& fcn : f.m_fcns)
        for (const auto* spec : { &fcn.m_value, &fcn.m_state, &fcn.m_text8 })
            if (spec->m_nKind == CMacroFormat::kTextChoice)
                f.GetTextChoices(f.m_texts.at(size_t(spec->m_nTextIndex)).m_strType, out);
    return 0;
}
