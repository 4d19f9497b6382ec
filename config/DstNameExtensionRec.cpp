/*
 * Supplies the section header under which these name records stand.
 */
#include "config/DstNameExtensionRec.h"

std::string CDstNameExtensionRec::GetSectionHeader() const
{
    return "[DST_NAME_EXTENSION]";
}
