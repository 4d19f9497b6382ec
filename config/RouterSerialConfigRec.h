#pragma once

#include "config/ConfigRecord.h"

// The router type and the serial port through which the switcher talks to the router. The
// port's settings live in the document's serial port table; the line carries them.
class CRouterSerialConfigRec : public CConfigRecord {
public:
    CRouterSerialConfigRec();
    CRouterSerialConfigRec(const std::string& routerType, int portIndex);

    // Name and port index.
    void Assign(const CRouterSerialConfigRec& src);
    bool IsEqualFields(const CRouterSerialConfigRec& other) const
    {
        return m_strName == other.m_strName && m_nPortIndex == other.m_nPortIndex;
    }

    int GetPortIndex() const { return m_nPortIndex; }
    void SetPortIndex(int index) { m_nPortIndex = index; }
    bool IsPortAssigned() const { return m_nPortIndex != -1; }

    void Serialize(CArchive& ar) override;
    // Claims the named port with the line's settings; a port name no port has leaves the
    // record without a port.
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nPortIndex = -1;
};
