#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[GROUP_NAMES_TABLE]" of the router database: a source or destination group,
// its index in the key, its name and a number.
class CGroupNamesRec : public CConfigRecord {
public:
    CGroupNamesRec() = default;

    void Assign(const CGroupNamesRec& src);
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nNumber = 0;
};
