#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[LEVEL_TABLE]" of the router database: a router level, its number (1 to 16) in
// the key and its device name in the record name.
class CLevelRec : public CConfigRecord {
public:
    CLevelRec() = default;
    CLevelRec(int key, const std::string& name);

    void Assign(const CLevelRec& src);
    int ParseLine(const std::string& line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nAttr = 0;
    std::string m_strInput;
    int32_t m_nRouter = 0;
    int32_t m_nFollow = 0;
};
