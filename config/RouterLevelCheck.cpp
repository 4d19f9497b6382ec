/*
 * Looks up record 0 of the level mapping section afresh on each call, through the current
 * context's configuration; without a configuration it returns null.
 */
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

} // namespace routerlevels
