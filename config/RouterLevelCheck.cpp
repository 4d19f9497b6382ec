#include "config/RouterLevelCheck.h"

#include "config/ConfigContext.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/SystemConfigFile.h"

namespace routerlevels {

const CRouterLogicalToPhysicalRec* CurrentMapping()
{
    const CSystemConfigFile* config = CConfigContext::Current().config;
    return config ? config->GetRecordAs<CRouterLogicalToPhysicalRec>(kSectionRouterLogicalToPhysical, 0)
                  : nullptr;
}

int PhysicalLevel(const CRouterLogicalToPhysicalRec* mapping, int logicalLevel)
{
    // A read adds the default (identity) mapping only after this check has run, so the check
    // uses the identity while the table is empty.
    if (!mapping)
        return logicalLevel >= 0 && logicalLevel < levels::kCount ? logicalLevel : -1;
    return mapping->GetPhysicalLevel(logicalLevel);
}

} // namespace routerlevels
