#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/ConfigRecord.h"

// One line of "[MISC_START]": a keyword of the switcher's single-valued settings and its value.
class CMiscRec : public CConfigRecord {
public:
    using Default = std::pair<const char*, const char*>;

    CMiscRec() = default;
    CMiscRec(const std::string& keyword, const std::string& value);

    // The 27 keywords with their default values, in the order in which missing ones are added.
    static const std::vector<Default>& Defaults();
    static bool IsKnownKeyword(const std::string& keyword);

    const std::string& GetValue() const { return m_strValue; }
    // Upper-cases the text and normalises it for the keywords whose values are a fixed choice.
    void SetValue(const std::string& value);
    std::string GetDisplayValue() const;

    void Assign(const CMiscRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(const std::string& line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strValue;
};
