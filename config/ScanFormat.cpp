/*
 * Compiles a scanf format at construction, keeping the caller's pointer.
 */
#include "config/ScanFormat.h"

CScanFormat::CScanFormat(const char* format)
    : m_text(format)
{
    // A failed Compile can leave partial steps, which Plan() then withholds.
    m_compiled = m_plan.Compile(format);
}
