#pragma once

#include <array>
#include <string>

#include "config/ConfigRecord.h"

// One line of a physical table of the router database: a router source or destination, its
// index in the key, its name, short name, group ids, and for each of the 16 physical levels
// whether it exists there.
class CPhysTableRec : public CConfigRecord {
public:
    enum { kLevelCount = 16 };
    using Levels = std::array<int32_t, kLevelCount>;

    CPhysTableRec();
    // levels: the value of each physical level, -1 where the entry does not exist on it.
    CPhysTableRec(const std::string& name, const std::string& shortName, int key, const Levels& levels);

    const std::string& GetShortName() const { return m_strShort; }
    // The index where the entry exists on physical level i (0 to 15); -1 where it does not or i
    // is out of range.
    int GetLevel(int i) const { return i >= 0 && i < kLevelCount ? m_nLevel[size_t(i)] : -1; }

    void Assign(const CPhysTableRec& src);
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    // Writes "T" in each level column where the level holds a value, so that the line reads
    // back to the same record.
    void WriteRecord(CTextWriter& out) override;

    int32_t m_nGroupId = 0;
    std::string m_strShort;
    Levels m_nLevel;
    int32_t m_nGroupId4 = 0;
};
