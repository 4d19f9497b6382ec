/*
 * Supplies the record kinds of the subsections and passes copying and reference updates on to the
 * shared table routines.
 */
#include "config/SubsectionTable.h"

#include "config/ButtonAssignmentsRec.h"
#include "config/LogToPhyRec.h"
#include "config/OutputsRec.h"
#include "config/RefSignalRec.h"
#include "config/SystemConfigTable.h"
#include "config/VideoFormatMiscRec.h"

namespace {

// {OUTPUTS} records copy to and from primary-output records: the video-format page edits an
// output subsection with the router output editors.
const CRecordKind kKinds[CSubsectionTable::kKindCount] = {
    KindCopiedAs<COutputsRec, CRouterPrimaryOutputRec>(),
    KindOf<CRefSignalRec>(),
    KindOf<CLogToPhyRec>(),
    KindOf<CButtonAssignmentsRec>(),
    KindOf<CVideoFormatMiscRec>(),
};

} // namespace

const CRecordKind* CSubsectionTable::Kind(int id) const
{
    // The id indexes kKinds directly, so the array must keep the order of the enum: 4 gives the
    // last entry, while -1 and 5 give null.
    if (id < 0 || id >= kKindCount)
        return nullptr;
    return &kKinds[id];
}

CSubsectionTable& CSubsectionTable::Assign(const CSubsectionTable& src)
{
    // False keeps marked records in the copy, unlike the true that CSystemConfigTable passes.
    AssignRecords(src, false);
    return *this;
}

void CSubsectionTable::AssignSystemTable(const CSystemConfigTable& src)
{
    AssignRecords(src, false);
}

void CSubsectionTable::UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes)
{
    UpdateRecordReferences(routerData, changes);
}
