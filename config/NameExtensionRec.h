#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of a name extension section of the router database: the index of a source or a
// destination in the key, its alias and its description. The record name stays empty.
class CNameExtensionRec : public CConfigRecord {
public:
    CNameExtensionRec() = default;
    CNameExtensionRec(int key, const std::string& alias, const std::string& description);

    void Assign(const CNameExtensionRec& src);
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;

    std::string m_strAlias;
    std::string m_strDescription;
};
