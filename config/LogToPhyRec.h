#pragma once

#include <string>

#include "config/ConfigRecord.h"

// A video format's {LOG_TO_PHY} line: entry i is the physical level that logical level i + 1
// uses in this format, -1 when not mapped.
class CLogToPhyRec : public CConfigRecord {
public:
    enum { kLevelCount = 16 };

    CLogToPhyRec();
    explicit CLogToPhyRec(const int32_t (&physical)[kLevelCount]);

    // Entry i as "%d", empty for -1 or i outside 0 to 15; an empty text sets -1.
    std::string GetPhysicalText(int i) const;
    void SetPhysicalText(int i, const std::string& text);

    void Assign(const CLogToPhyRec& src);
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    // Each entry "%04d": -1 is written "-001", 5 "0005"; both read back as they were.
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nPhysical[kLevelCount];
};
