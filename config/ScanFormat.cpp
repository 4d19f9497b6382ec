#include "config/ScanFormat.h"

#include <algorithm>

CScanFormat::CScanFormat(const char* format)
    : m_text(format)
{
    m_compiled = m_plan.Compile(format);
    m_allText = m_compiled && AssignsOnlyText(m_plan);
}

bool CScanFormat::AssignsOnlyText(const CScanPlan& plan)
{
    return std::ranges::all_of(
        plan.Kinds(), [](CScanPlan::Kind kind) { return kind == CScanPlan::Kind::Text; });
}
