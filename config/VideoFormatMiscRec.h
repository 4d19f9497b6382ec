#pragma once

#include <string>

#include "config/ConfigRecord.h"

// A video format's {MISC} line: the keyword "ENABLED" (the record name) and whether the format
// is enabled ("TRUE").
class CVideoFormatMiscRec : public CConfigRecord {
public:
    CVideoFormatMiscRec() = default;
    CVideoFormatMiscRec(const std::string& keyword, const std::string& value);

    bool IsEnabled() const;
    // "TRUE" or "FALSE" for the "ENABLED" keyword; nothing for any other.
    void SetEnabled(bool enabled);

    void Assign(const CVideoFormatMiscRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(const std::string& line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strValue = "FALSE";
};
