#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/ConfigRecord.h"

// One line of "[FLASH_VERSION_DATA_START]": a label identifying the configuration and its value.
class CFlashVersionDataRec : public CConfigRecord {
public:
    using Default = std::pair<const char*, const char*>;

    CFlashVersionDataRec() = default;
    CFlashVersionDataRec(const std::string& label, const std::string& value);

    // The five labels that every configuration carries, with their defaults ("SYSTEM_MODEL",
    // the sixth label, comes only from files).
    static const std::vector<Default>& Defaults();
    static bool IsKnownKeyword(const std::string& label);

    const std::string& GetValue() const { return m_strValue; }
    // Stores the text upper-cased.
    void SetValue(const std::string& value);

    void Assign(const CFlashVersionDataRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(const std::string& line, int recordIndex, int version) override;
    // A "FILE_DATE" record takes today's date as it is written, so that every written file
    // carries the date of writing.
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strValue;
};
