/*
 * Ties a device from a fixed list to a serial port index. Reading checks the device name, then
 * passes the port name and line settings to serialcols::Claim and keeps only the index it returns.
 * The settings are not held in the record, so writing hands the index to serialcols::Write to
 * produce the columns.
 */
#include "config/MachCtrlSerialPortRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/SerialColumns.h"

namespace {

// The one device that may be listed without a port.
const char kNetworkDevice[] = "EAS_NET";

} // namespace

CMachCtrlSerialPortRec::CMachCtrlSerialPortRec(const std::string& device, int portIndex)
    : m_nPortIndex(portIndex)
{
    m_strName = device;
}

const char* const* CMachCtrlSerialPortRec::DeviceNames()
{
    // The list uses the same constant that ParseLine tests for its exception, so the two spellings
    // cannot drift apart. The array is static, so the returned pointer stays valid.
    static const char* const names[kDeviceCount] = { "PINDRO 1", "FLAREQ 1", "EAS_STD", kNetworkDevice };
    return names;
}

bool CMachCtrlSerialPortRec::IsKnownDevice(const std::string& name)
{
    for (int i = 0; i < kDeviceCount; ++i)
        if (name == DeviceNames()[i])
            return true;
    return false;
}

void CMachCtrlSerialPortRec::Assign(const CMachCtrlSerialPortRec& src)
{
    AssignBase(src);
    m_nPortIndex = src.m_nPortIndex;
}

void CMachCtrlSerialPortRec::SetDefaults()
{
    *this = CMachCtrlSerialPortRec();
}

void CMachCtrlSerialPortRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_nPortIndex);
}

int CMachCtrlSerialPortRec::ParseLine(std::string_view line, int, int)
{
    std::string f[8];
    const int n = ScanText(line, "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^\n]\n", &f[0], &f[1], &f[2],
        &f[3], &f[4], &f[5], &f[6], &f[7]);
    // Columns the scan did not reach are empty and pass; one overlong column refuses the line
    // before the record changes.
    for (const std::string& field : f)
        if (!fieldtext::TrimmedWithinLimit(field, fieldtext::kRestOfLineLimit))
            return 0;
    // The name is stored before it is checked, so a record whose line is refused from here on
    // already carries it.
    m_strName = ParseText(f[0], {});
    if (!IsKnownDevice(m_strName))
        return 0;
    // A short line is accepted for the network device alone, and the port index then keeps its
    // previous value.
    if (n < 8)
        return m_strName == kNetworkDevice ? 1 : 0;
    CSerialSettings settings;
    // A blank number column becomes -1, which tells it apart from a written 0.
    settings.baud = ParseInt(f[2], -1);
    settings.charLength = ParseInt(f[3], -1);
    settings.parity = ParseText(f[4], {});
    settings.stopBits = ParseInt(f[5], -1);
    settings.xonXoff = serialcols::FlagValue(ascii::Trim(f[6]));
    settings.rtsCts = serialcols::FlagValue(ascii::Trim(f[7]));
    m_nPortIndex = serialcols::Claim(ParseText(f[1], {}), m_strName, settings);
    return 1;
}

void CMachCtrlSerialPortRec::WriteRecord(CTextWriter& out)
{
    serialcols::Write(out, m_strName, m_nPortIndex, 8);
}

std::string CMachCtrlSerialPortRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionMachCtrlSerialPort);
}
