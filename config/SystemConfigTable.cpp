#include "config/SystemConfigTable.h"

#include "config/SubsectionTable.h"

namespace {

// The record kind of each section of the main file, by element type id.
const CRecordKind kKinds[CSystemConfigTable::kSectionCount] = {};

}  // namespace

const CRecordKind* CSystemConfigTable::Kind(int id) const
{
    if (id < 0 || id >= kSectionCount)
        return nullptr;
    return &kKinds[id];
}

CSystemConfigTable& CSystemConfigTable::Assign(const CSystemConfigTable& src)
{
    AssignRecords(src, true);
    return *this;
}

void CSystemConfigTable::AssignSubsection(const CSubsectionTable& src) { AssignRecords(src, true); }

bool CSystemConfigTable::IsEqual(const CSystemConfigTable& other) const { return RecordsMatch(other); }

void CSystemConfigTable::UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes)
{
    UpdateRecordReferences(routerData, changes);
}
