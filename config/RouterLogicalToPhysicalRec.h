#pragma once

#include "config/ConfigRecord.h"
#include "config/LevelColumns.h"

// For each of the 16 logical levels, the physical router level (0-based) it uses; -1 leaves
// the logical level unmapped. The first record of its table is the mapping in force.
class CRouterLogicalToPhysicalRec : public CConfigRecord {
public:
    // The identity mapping.
    CRouterLogicalToPhysicalRec();

    // The sixteen values only.
    void Assign(const CRouterLogicalToPhysicalRec& src);
    bool IsEqualFields(const CRouterLogicalToPhysicalRec& other) const
    {
        return m_nPhysLevels == other.m_nPhysLevels;
    }

    // -1 for i outside 0 to 15.
    int GetPhysicalLevel(int i) const { return i >= 0 && i < levels::kCount ? m_nPhysLevels[size_t(i)] : -1; }
    void SetPhysicalLevel(int i, int value);
    std::string GetLevelText(int i) const { return levels::Text(m_nPhysLevels, i); }
    void SetLevelText(int i, std::string_view text) { levels::SetText(m_nPhysLevels, i, text); }

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    CLevelArray m_nPhysLevels;
};
