#pragma once

#include "config/ConfigTable.h"

// A section of the router database file (element type ids 0 to 9).
class CRouterDataTable : public CKindTable {
public:
    enum { kKindCount = 10 };

    CRouterDataTable() = default;
    explicit CRouterDataTable(int elementType) { SetElementType(elementType); }

    CRouterDataTable& Assign(const CRouterDataTable& src);

protected:
    const CRecordKind* Kind(int id) const override;
};
