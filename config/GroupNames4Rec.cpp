/*
 * Differs from CGroupNamesRec only in the section header it reports.
 */
#include "config/GroupNames4Rec.h"

std::string CGroupNames4Rec::GetSectionHeader() const
{
    return "[GROUP_NAMES4_TABLE]";
}
