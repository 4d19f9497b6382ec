#pragma once

#include <string>

#include "config/ConfigRecord.h"
#include "config/RelayUser.h"

// One line of "[GPI_DEFINITIONS_START]": a GPI opto input, the function it triggers with its
// value, and a LATCH or PULSE type kept as text. The record name stays empty.
class CGPIRec : public CConfigRecord, public IRelayUser {
public:
    CGPIRec() = default;
    CGPIRec(int opto, const std::string& function, int value, const std::string& type);

    std::string GetNumberText() const;
    std::string GetValueText() const;
    void SetNumberText(const std::string& text);
    void SetValueText(const std::string& text);
    // The panel area a function belongs to, written in the line and derived again on every write.
    std::string GetAreaText() const;

    // IRelayUser
    int GetOptoUsage(int number) const override;
    void ReleaseOpto(int number, CRelayTable& table) override;

    void Assign(const CGPIRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    // The opto must be claimable, or the line is rejected.
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nOpto = -1;
    std::string m_strFunction;
    int32_t m_nValue = 0;
    std::string m_strType;
};
