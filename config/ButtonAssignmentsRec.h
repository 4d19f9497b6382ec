#pragma once

#include <string>

#include "config/SourceButtonRec.h"

// A video format's {BUTTON_ASSIGNMENTS} line: a source (long name as the record name, short
// name) assigned to a panel button location, fixed ("Y"), soft ("N") or automatic ("A"). The
// short name and the location are kept exactly as read, blanks included.
class CButtonAssignmentsRec : public CSourceButtonRec {
public:
    CButtonAssignmentsRec() = default;
    CButtonAssignmentsRec(const std::string& name, const std::string& assignmentText);

    // "Fixed", "Soft" or "Auto" for the letter, empty for anything else.
    std::string GetAssignmentText() const;
    // "Fixed", "Soft" or "Auto"; any other text gives soft.
    void SetAssignmentText(const std::string& text);

    void Assign(const CButtonAssignmentsRec& src);
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // A removed source empties both names; a renamed one gives them its new names.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    std::string m_strAssignment;
};
