/*
 * Indexes the physical sources by key, name and group in one pass over the table, so that look-ups
 * need no search. The maps hold table positions, which At turns into records, so a change to the
 * table's order would make them point at the wrong sources.
 */
#include "editors/model/PhysSrcIndex.h"

#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"

CPhysSrcIndex::CPhysSrcIndex(const CRouterDataFile& routerData)
    : m_routerData(routerData)
{
    const CRouterDataTable& sources = routerData.m_physSrc;
    for (int i = 0; i < sources.GetSize(); ++i) {
        const auto* source = sources.GetAtAs<CPhysSrcRec>(i);
        if (!source)
            continue;
        m_byKey.emplace(source->GetKey(), i); // emplace keeps the first of a key
        if (!source->GetName().empty())
            m_byName.emplace(source->GetName(), i);
        // Sources without a name, or with a repeated key or name, are still listed in their group.
        m_byGroup[source->m_nGroupId].push_back(i);
    }
}

const CPhysSrcRec* CPhysSrcIndex::At(int position) const
{
    return m_routerData.m_physSrc.GetAtAs<CPhysSrcRec>(position);
}

const CPhysSrcRec* CPhysSrcIndex::ByKey(int key) const
{
    if (key == -1)
        return nullptr; // -1 stands for no router source
    const auto it = m_byKey.find(key);
    return it == m_byKey.end() ? nullptr : At(it->second);
}

const CPhysSrcRec* CPhysSrcIndex::ByName(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : At(it->second);
}

const std::vector<int>& CPhysSrcIndex::GroupSources(int groupId) const
{
    // Static, so that the reference returned for an unknown group stays valid.
    static const std::vector<int> none;
    const auto it = m_byGroup.find(groupId);
    return it == m_byGroup.end() ? none : it->second;
}
