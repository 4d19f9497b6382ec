#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]": a serially controlled system
// device of the switcher (the record name) and the serial port it uses. The port's settings
// travel in the line but live in the document's serial port table.
class CMachCtrlSerialPortRec : public CConfigRecord {
public:
    CMachCtrlSerialPortRec() = default;
    CMachCtrlSerialPortRec(const std::string& device, int portIndex);

    // The devices that may own a port, in the order the editors list them.
    static const char* const* DeviceNames();
    enum { kDeviceCount = 4 };
    static bool IsKnownDevice(const std::string& name);

    int GetPortIndex() const { return m_nPortIndex; }
    void SetPortIndex(int index) { m_nPortIndex = index; }

    void Assign(const CMachCtrlSerialPortRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    // Takes the named port in the serial port table, with the line's settings.
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    // The settings columns come from the serial port table; blank without a port.
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nPortIndex = -1;
};
