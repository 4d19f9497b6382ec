#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[MACRO_DEFINTIONS_START]": a macro's description record (action "DESC") or one
// of its statements. A macro is the run of consecutive records that share its number. The
// texts are stored as read; the macro editor checks them against the macro format file.
class CMacroRec : public CConfigRecord {
public:
    // The action of a description record: a line with this action is read as one.
    static constexpr const char* kDescriptionAction = "DESC";

    std::string GetNumberText() const;
    void SetNumberText(const std::string& text);
    bool IsDescription() const { return m_strAction == kDescriptionAction; }

    void Assign(const CMacroRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nNumber = 0;
    std::string m_strAction;
    std::string m_strArea;
    std::string m_strFcn;
    std::string m_strValue;
    std::string m_strState;
    std::string m_strText8;
    std::string m_strDescription;

private:
    int ParseDescription(std::string_view line);
    int ParseStatement(std::string_view line);
};
