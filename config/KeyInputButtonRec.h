#pragma once

#include "config/SourceButtonRec.h"

// The source of a key-input button, fixed or soft. It does not follow source renames.
class CKeyInputButtonRec : public CSourceButtonRec {
public:
    // All four fields.
    void Assign(const CKeyInputButtonRec& src);
    bool IsEqualFields(const CKeyInputButtonRec& other) const;

    // "Fixed" or "Soft".
    std::string GetFixedText() const;
    // "Fixed" gives fixed, any other text soft.
    void SetFixedText(const std::string& text);

    void Serialize(CArchive& ar) override;
    // The letter may be Y, N, y or n; only a capital Y means fixed.
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_bFixed = 0;
};
