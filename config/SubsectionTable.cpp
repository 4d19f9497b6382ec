#include "config/SubsectionTable.h"

#include "config/SystemConfigTable.h"

namespace {

const CRecordKind kKinds[CSubsectionTable::kKindCount] = {};

}  // namespace

const CRecordKind* CSubsectionTable::Kind(int id) const
{
    if (id < 0 || id >= kKindCount)
        return nullptr;
    return &kKinds[id];
}

CSubsectionTable& CSubsectionTable::Assign(const CSubsectionTable& src)
{
    AssignRecords(src, false);
    return *this;
}

void CSubsectionTable::AssignSystemTable(const CSystemConfigTable& src) { AssignRecords(src, false); }

void CSubsectionTable::UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes)
{
    UpdateRecordReferences(routerData, changes);
}
