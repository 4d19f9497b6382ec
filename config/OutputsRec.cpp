/*
 * Changes only the section header; reading and writing are inherited.
 */
#include "config/OutputsRec.h"

std::string COutputsRec::GetSectionHeader() const
{
    return "{OUTPUTS}";
}
