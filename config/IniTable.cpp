/*
 * Accepts element type id 0 alone, as the kind of CDorvanteIniRec; other ids have no kind.
 */
#include "config/IniTable.h"

#include "config/DorvanteIniRec.h"

const CRecordKind* CIniTable::Kind(int id) const
{
    static const CRecordKind kKinds[1] = { KindOf<CDorvanteIniRec>() };
    if (id != 0)
        return nullptr;
    return &kKinds[0];
}

CIniTable& CIniTable::Assign(const CIniTable& src)
{
    AssignRecords(src, false);
    return *this;
}
