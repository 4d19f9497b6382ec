/*
 * Gives the shared physical table line its source section header.
 */
#include "config/PhysSrcRec.h"

std::string CPhysSrcRec::GetSectionHeader() const
{
    return "[PHYS_SRC_TABLE]";
}
