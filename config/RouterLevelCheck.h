#pragma once

#include <functional>

#include "config/LevelColumns.h"

class CPhysTableRec;

// Checks the level assignments of the configuration against the router database: logical
// levels map to physical levels through the working configuration's level mapping (its first
// record; the identity while it has none), and a router entry answers for each physical level
// whether it exists there. Only logical levels 1 to 8 are checked.
namespace routerlevels {

// The physical level of a logical level index (0 for level 1); -1 when it is unmapped.
int PhysicalLevel(int logicalLevel);
// Sets to -1 each of levels 1 to 8 whose router entry (found by lookup from the level's value)
// is missing or does not exist on the mapped physical level; calls dropped for each one.
void UnsetUnconfirmed(CLevelArray& levels, const std::function<const CPhysTableRec*(int)>& lookup,
    const std::function<void()>& dropped = {});

} // namespace routerlevels
