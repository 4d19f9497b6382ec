#include "config/ScanFormat.h"

#include <algorithm>

CScanFormat::CScanFormat(const char* format)
    : m_text(format)
{
    m_compiled = m_plan.Compile(format);
    m_allText = m_compiled && std::ranges::all_of(m_plan.Kinds(), [](CScanPlan::Kind kind) {
        return kind == CScanPlan::Kind::Text;
    });
}
