/*
 * Gives revision lines their section header; the rest is inherited from CNumberLineRec.
 */
#include "config/RevisionRec.h"

std::string CRevisionRec::GetSectionHeader() const
{
    return "[REVISION]";
}
