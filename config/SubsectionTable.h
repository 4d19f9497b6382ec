#pragma once

#include "config/ConfigTable.h"

class CSystemConfigTable;

// One of the five brace subsections inside a video-format section (element type ids 0 to 4).
class CSubsectionTable : public CKindTable {
public:
    enum { kKindCount = 5 };
    // The element type ids of the five subsections.
    enum Kind : int { kOutputs = 0, kRefSignal = 1, kLogToPhy = 2, kButtonAssignments = 3, kMisc = 4 };

    CSubsectionTable() = default;
    explicit CSubsectionTable(int elementType) { SetElementType(elementType); }

    CSubsectionTable& Assign(const CSubsectionTable& src);
    // Copies every record of a working copy back, marked ones included.
    void AssignSystemTable(const CSystemConfigTable& src);
    void UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes);

protected:
    const CRecordKind* Kind(int id) const override;
};
