#pragma once

#include "config/ConfigRecord.h"

// A macro to run when a source is selected on a bus. The record does not follow source
// renames: a renamed or removed source keeps its macro records as they are.
class CRouterSrcMacroRec : public CConfigRecord {
public:
    CRouterSrcMacroRec() = default;

    // The five texts.
    void Assign(const CRouterSrcMacroRec& src);
    bool IsEqualFields(const CRouterSrcMacroRec& other) const;

    // "On", "Off" or "Both" for the stored keyword; "" for anything else.
    std::string GetActionText() const;
    std::string GetMacroStateText() const;
    // Stored upper-cased.
    void SetAction(const std::string& text);
    void SetMacroState(const std::string& text);

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strBus;
    std::string m_strMacroNumber;
    std::string m_strAction;
    std::string m_strMacroState;
};
