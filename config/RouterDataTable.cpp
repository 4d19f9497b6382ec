#include "config/RouterDataTable.h"

namespace {

const CRecordKind kKinds[CRouterDataTable::kKindCount] = {};

}  // namespace

const CRecordKind* CRouterDataTable::Kind(int id) const
{
    if (id < 0 || id >= kKindCount)
        return nullptr;
    return &kKinds[id];
}

CRouterDataTable& CRouterDataTable::Assign(const CRouterDataTable& src)
{
    AssignRecords(src, false);
    return *this;
}
