#pragma once

#include "config/ConfigTable.h"

// The one section of the settings file (element type id 0).
class CIniTable : public CKindTable {
public:
    CIniTable() = default;
    explicit CIniTable(int elementType) { SetElementType(elementType); }

    CIniTable& Assign(const CIniTable& src);

protected:
    const CRecordKind* Kind(int id) const override;
    // A router database path may lie in a folder named "Version_2".
    bool ValuesMayHoldVersionText() const override { return true; }
};
