#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[RZ_7]" of the router database: a router controller's name, IP address and
// port. The record name and key are not used.
class CControllerAddrRec : public CConfigRecord {
public:
    CControllerAddrRec() = default;

    void Assign(const CControllerAddrRec& src);
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    std::string m_strControllerName;
    std::string m_strIpAddress;
    // 5580 only for a record built without a line: a line's blank port column reads as 0.
    int32_t m_nPort = 5580;
};
