/*
 * Gives the shared physical table line its destination section header.
 */
#include "config/PhysDstRec.h"

std::string CPhysDstRec::GetSectionHeader() const
{
    return "[PHYS_DST_TABLE]";
}
