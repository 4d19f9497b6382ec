#pragma once

#include <string>
#include <unordered_map>
#include <vector>

class CPhysSrcRec;
class CRouterDataFile;

// Look-ups into the router database's physical sources that the editors make for every cell:
// by index (the record's key) and by exact name, the first record of a name winning, as a
// search of the table from its start would. The empty name is never looked up. Built once from
// a router database that must not change while the index lives.
class CPhysSrcIndex {
public:
    explicit CPhysSrcIndex(const CRouterDataFile& routerData);

    const CRouterDataFile& RouterData() const { return m_routerData; }
    // Null when none has the key, and for -1 (none).
    const CPhysSrcRec* ByKey(int key) const;
    // Null for the empty name and when none bears it.
    const CPhysSrcRec* ByName(const std::string& name) const;
    // The sources whose group id is groupId, in table order (positions in the table).
    const std::vector<int>& GroupSources(int groupId) const;
    const CPhysSrcRec* At(int position) const;

private:
    const CRouterDataFile& m_routerData;
    std::unordered_map<int, int> m_byKey;
    std::unordered_map<std::string, int> m_byName;
    std::unordered_map<int, std::vector<int>> m_byGroup;
};
