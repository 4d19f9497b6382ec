/*
 * Copies a document's targets into plain values for later comparison, printed in the form "a:1 /
 * b:2".
 */
#include "support/ui/TargetSnapshot.h"

#include "app/DorvanteDoc.h"

CTargetSnapshot CTargetSnapshot::Of(const CDorvanteDoc& document)
{
    CTargetSnapshot s;
    s.target1 = document.GetTarget1(&s.port1);
    s.target2 = document.GetTarget2(&s.port2);
    return s;
}

std::ostream& operator<<(std::ostream& os, const CTargetSnapshot& s)
{
    return os << s.target1 << ":" << s.port1 << " / " << s.target2 << ":" << s.port2;
}
