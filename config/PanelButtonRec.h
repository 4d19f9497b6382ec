#pragma once

#include "config/SourceButtonRec.h"

// The initial source and location of a panel source-select button, used when the master
// control performs a hard reset. Follows source renames; a removed source leaves the button
// in place with empty names.
class CPanelButtonRec : public CSourceButtonRec {
public:
    enum AssignMode : int { kSoft = 0, kFixed = 1, kAuto = 2 };

    // All four fields.
    void Assign(const CPanelButtonRec& src);
    bool IsEqualFields(const CPanelButtonRec& other) const;

    // "Soft", "Fixed", "Auto"; "" for another mode.
    std::string GetAssignmentText() const;
    // Any other text leaves the mode unchanged.
    void SetAssignmentText(const std::string& text);

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    int32_t m_nAssignMode = kSoft;
};
