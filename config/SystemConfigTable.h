#pragma once

#include "config/ConfigSection.h"
#include "config/ConfigTable.h"

class CSubsectionTable;

// A section of the main configuration file (element type ids of ConfigSection), and the
// working copy that an editing dialog takes of one.
class CSystemConfigTable : public CKindTable {
public:
    CSystemConfigTable() = default;
    explicit CSystemConfigTable(int elementType) { SetElementType(elementType); }

    // Copies every record of src that is not marked deleted.
    CSystemConfigTable& Assign(const CSystemConfigTable& src);
    // The same from a video-format subsection table.
    void AssignSubsection(const CSubsectionTable& src);
    // Compares the base fields of the records both tables have; counts are not compared.
    bool IsEqual(const CSystemConfigTable& other) const;
    void UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes);

protected:
    const CRecordKind* Kind(int id) const override;
};
