#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[LEVEL_TABLE]" of the router database: a router level, its number (1 to 16) in
// the key and its device name in the record name.
class CLevelRec : public CConfigRecord {
public:
    // Levels 1 to kFixedNameCount have fixed names ("Level 1" ...), which a database that does
    // not name them gets and which the editors show where a level has no name.
    static constexpr int kFixedNameCount = 8;

    CLevelRec() = default;
    CLevelRec(int key, const std::string& name);

    // The fixed name of level index (0 for level 1) below kFixedNameCount; "" for any other.
    static std::string FixedName(int index);

    void Assign(const CLevelRec& src);
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nAttr = 0;
    std::string m_strInput;
    int32_t m_nRouter = 0;
    int32_t m_nFollow = 0;
};
