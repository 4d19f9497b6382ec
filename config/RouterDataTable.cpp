/*
 * Tells the base table which record class a section holds, from the table's element type id. The
 * id is the position in kKinds, so the entries must stay in the order of the Section ids; a swap
 * would give a section records of the wrong class.
 */
#include "config/RouterDataTable.h"

#include "config/ControllerAddrRec.h"
#include "config/DstNameExtensionRec.h"
#include "config/FormatRec.h"
#include "config/GroupNames4Rec.h"
#include "config/GroupNamesRec.h"
#include "config/LevelRec.h"
#include "config/PhysDstRec.h"
#include "config/PhysSrcRec.h"
#include "config/RevisionRec.h"
#include "config/SrcNameExtensionRec.h"

namespace {

// The record kind of each section of the router database, by element type id.
const CRecordKind kKinds[CRouterDataTable::kKindCount] = {
    KindOf<CGroupNamesRec>(),
    KindOf<CGroupNames4Rec>(),
    KindOf<CSrcNameExtensionRec>(),
    KindOf<CDstNameExtensionRec>(),
    KindOf<CLevelRec>(),
    KindOf<CPhysDstRec>(),
    KindOf<CPhysSrcRec>(),
    KindOf<CControllerAddrRec>(),
    KindOf<CRevisionRec>(),
    KindOf<CFormatRec>(),
};

} // namespace

const CRecordKind* CRouterDataTable::Kind(int id) const
{
    // Guards the array access. Id 6 gives the kind of CPhysSrcRec, the class
    // CRouterDataFile::GetPhysSrc casts to.
    if (id < 0 || id >= kKindCount)
        return nullptr;
    return &kKinds[id];
}

CRouterDataTable& CRouterDataTable::Assign(const CRouterDataTable& src)
{
    AssignRecords(src, false);
    return *this;
}
