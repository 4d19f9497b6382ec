#pragma once

#include "config/ConfigRecord.h"

// One key of the panel keypad, a view onto the document's keypad data: reading a line stores
// it into the key at the line's position, writing takes the key's device-group names and unit
// from there. A record restored from an archive stands for the key at its place in the table
// (the configuration sets it); one that stands for no key writes its own values.
class CPanelKeypadButtonRec : public CConfigRecord {
public:
    enum { kNoKey = -1 };

    // All four fields, the key index included.
    void Assign(const CPanelKeypadButtonRec& src);
    bool IsEqualFields(const CPanelKeypadButtonRec& other) const;

    void SetShortName(const std::string& shortName) { m_strShortName = shortName; }
    void SetUnitText(const std::string& text);

    void Serialize(CArchive& ar) override;
    // The keypad has 16 keys: a line beyond the 16th is rejected.
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strShortName;
    int32_t m_nUnit = 0;
    int32_t m_nKeyIndex = kNoKey;
};
