/*
 * Moves the level map between the first record and an array that can be edited apart from it. Load
 * has to come before Commit, because a fresh copy holds zeros and would map every logical level to
 * physical level 0.
 */
#include "editors/model/LevelMapCopy.h"

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/SystemConfigFile.h"

CLevelMap CLevelMapCopy::Read(const CSystemConfigFile& config)
{
    CLevelMap levels;
    // 0 is a real physical level, so unmapped entries need -1.
    levels.fill(-1);
    if (const auto* map
        = config.GetRecordAs<CRouterLogicalToPhysicalRec>(kSectionRouterLogicalToPhysical, 0)) {
        for (int i = 0; i < int(levels.size()); ++i)
            levels[size_t(i)] = map->GetPhysicalLevel(i);
    }
    return levels;
}

void CLevelMapCopy::Commit(CSystemConfigFile& config, CDocumentData& doc) const
{
    doc.SetModifiedFlag(true);
    if (auto* map = config.GetRecordAs<CRouterLogicalToPhysicalRec>(kSectionRouterLogicalToPhysical, 0)) {
        for (int i = 0; i < int(m_levels.size()); ++i)
            map->SetPhysicalLevel(i, m_levels[size_t(i)]);
    }
}
