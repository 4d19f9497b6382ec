#pragma once

#include <string>

#include "config/ConfigRecord.h"

// A router database section of one number per line, kept in the key. Every line converts, so
// these sections never reject a line: text that is no number reads as 0.
class CNumberLineRec : public CConfigRecord {
public:
    CNumberLineRec() = default;
    explicit CNumberLineRec(int key) { m_nKey = key; }

    void Assign(const CNumberLineRec& src);
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
};
