/*
 * Everything except the section header is inherited from CNumberLineRec.
 */
#include "config/FormatRec.h"

std::string CFormatRec::GetSectionHeader() const
{
    return "[FORMAT]";
}
