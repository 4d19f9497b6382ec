#include "config/RouterLevelCheck.h"

#include "config/ConfigContext.h"
#include "config/PhysTableRec.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/SystemConfigFile.h"

namespace routerlevels {

int PhysicalLevel(int logicalLevel)
{
    const CSystemConfigFile* config = CConfigContext::Current().config;
    const auto* mapping = config
        ? config->GetTable(kSectionRouterLogicalToPhysical).GetAtAs<CRouterLogicalToPhysicalRec>(0)
        : nullptr;
    // A read adds the default (identity) mapping only after this check has run, so the check
    // uses the identity while the table is empty.
    if (!mapping)
        return logicalLevel >= 0 && logicalLevel < levels::kCount ? logicalLevel : -1;
    return mapping->GetPhysicalLevel(logicalLevel);
}

void UnsetUnconfirmed(CLevelArray& levelValues, const std::function<const CPhysTableRec*(int)>& lookup,
    const std::function<void()>& dropped)
{
    for (int i = 0; i < levels::kCheckedCount; ++i) {
        int32_t& value = levelValues[size_t(i)];
        if (value == -1)
            continue;
        const CPhysTableRec* entry = lookup(value);
        const int physical = PhysicalLevel(i);
        if (entry && physical != -1 && entry->GetLevel(physical) != -1)
            continue;
        value = -1;
        if (dropped)
            dropped();
    }
}

} // namespace routerlevels
