#pragma once

#include "config/LevelColumns.h"
#include "config/PhysTableRec.h"
#include "config/RouterLogicalToPhysicalRec.h"

// Checks the level assignments of the configuration against the router database: logical
// levels map to physical levels through the working configuration's level mapping (its first
// record; the identity while it has none), and a router entry answers for each physical level
// whether it exists there. Only logical levels 1 to 8 are checked.
namespace routerlevels {

// The working configuration's level mapping, or null while it has none.
const CRouterLogicalToPhysicalRec* CurrentMapping();
// The physical level of a logical level index (0 for level 1) under mapping (the identity when
// it is null); -1 when it is unmapped.
inline int PhysicalLevel(const CRouterLogicalToPhysicalRec* mapping, int logicalLevel)
{
    // A read adds the default (identity) mapping only after this check has run, so the check
    // uses the identity while the table is empty.
    if (!mapping)
        return logicalLevel >= 0 && logicalLevel < levels::kCount ? logicalLevel : -1;
    return mapping->GetPhysicalLevel(logicalLevel);
}

// Sets to -1 each of levels 1 to 8 whose router entry (lookup(value) gives a const
// CPhysTableRec* or null) is missing or does not exist on the mapped physical level; calls
// dropped() for each one. A template, since the pass calls it for every source.
template <class Lookup, class Dropped>
void UnsetUnconfirmed(CLevelArray& levelValues, const Lookup& lookup, const Dropped& dropped)
{
    const CRouterLogicalToPhysicalRec* mapping = nullptr;
    bool mappingRead = false;
    // A source is mostly the same router entry on every level: it is looked up once.
    int32_t lookedUp = -1;
    const CPhysTableRec* entry = nullptr;
    for (int i = 0; i < levels::kCheckedCount; ++i) {
        int32_t& value = levelValues[size_t(i)];
        if (value == -1)
            continue;
        if (!mappingRead) {
            mapping = CurrentMapping();
            mappingRead = true;
        }
        if (value != lookedUp) {
            entry = lookup(value);
            lookedUp = value;
        }
        const int physical = PhysicalLevel(mapping, i);
        if (entry && physical != -1 && entry->GetLevel(physical) != -1)
            continue;
        value = -1;
        dropped();
    }
}

template <class Lookup> void UnsetUnconfirmed(CLevelArray& levelValues, const Lookup& lookup)
{
    UnsetUnconfirmed(levelValues, lookup, [] {});
}

} // namespace routerlevels
