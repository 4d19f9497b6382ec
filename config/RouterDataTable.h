#pragma once

#include "config/ConfigTable.h"

// A section of the router database file (element type ids 0 to 9).
class CRouterDataTable : public CKindTable {
public:
    enum { kKindCount = 10 };
    // Element type ids of the ten sections.
    enum Section : int {
        kGroupNames = 0,
        kGroupNames4 = 1,
        kSrcNameExtension = 2,
        kDstNameExtension = 3,
        kLevels = 4,
        kPhysDst = 5,
        kPhysSrc = 6,
        kControllers = 7,
        kRevision = 8,
        kFormat = 9,
    };

    CRouterDataTable() = default;
    explicit CRouterDataTable(int elementType) { SetElementType(elementType); }

    CRouterDataTable& Assign(const CRouterDataTable& src);

protected:
    const CRecordKind* Kind(int id) const override;
};
