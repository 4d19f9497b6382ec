#pragma once

#include "config/ConfigRecord.h"

// Per source, the router database indexes of its two names. The section is read and kept,
// but never written.
class CRouterSrcIndexDorvanteRec : public CConfigRecord {
public:
    CRouterSrcIndexDorvanteRec() = default;

    // The four fields.
    void Assign(const CRouterSrcIndexDorvanteRec& src);
    bool IsEqualFields(const CRouterSrcIndexDorvanteRec& other) const;

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strShortName; // as read, blanks kept
    int32_t m_nIndex8 = 0;
    int32_t m_nIndex4 = 0;
};
