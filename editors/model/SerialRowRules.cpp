/*
 * Decides what the Device Type, Port and setting cells of a serial grid row may offer, and keeps
 * the port table in step as those cells change. The device lists given to the constructor steer
 * the choices and the claims, while the port table is the state that rows working on the same
 * table share. A row's port is not stored here: the caller passes it in and must keep what
 * DeviceChanged and PortChanged hand back, or a later call would free a stale port.
 */
#include "editors/model/SerialRowRules.h"

#include <algorithm>
#include <utility>

#include "config/SerialPortTable.h"
#include "res/StringTable.h"

// The port table is held by reference and must outlive this object; the device lists are moved
// into a member of its own.
CSerialRowRules::CSerialRowRules(CSerialPortTable& ports, CSerialDeviceRules rules)
    : m_ports(ports)
    , m_rules(std::move(rules))
{
}

// The lists are function statics, built on the first call and kept from then on, so the returned
// reference stays valid. The parity and yes/no texts are fetched from the string table just that
// once. An unknown setting gets the empty list.
const std::vector<std::string>& CSerialRowRules::SettingChoices(int setting)
{
    static const std::vector<std::string> baud { "1200", "4800", "9600", "14400", "19200", "38400", "57600",
        "115200", "128000" };
    static const std::vector<std::string> charLength { "6", "7", "8" };
    static const std::vector<std::string> parity { strings::Get(IDS_PARITY_EVEN),
        strings::Get(IDS_PARITY_NONE), strings::Get(IDS_PARITY_ODD) };
    static const std::vector<std::string> stopBits { "0", "1", "2" };
    static const std::vector<std::string> flag { strings::Get(IDS_YES), strings::Get(IDS_NO) };
    static const std::vector<std::string> none;
    switch (setting) {
    case kSettingBaud:
        return baud;
    case kSettingCharLength:
        return charLength;
    case kSettingParity:
        return parity;
    case kSettingStopBits:
        return stopBits;
    case kSettingXonXoff:
    case kSettingRtsCts:
        return flag;
    default:
        return none;
    }
}

std::string CSerialRowRules::SettingText(const CSerialPortTable& ports, int port, int setting)
{
    switch (setting) {
    case kSettingBaud:
        return ports.GetBaudText(port);
    case kSettingCharLength:
        return ports.GetCharLengthText(port);
    case kSettingParity:
        return ports.GetParityText(port);
    case kSettingStopBits:
        return ports.GetStopBitsText(port);
    case kSettingXonXoff:
        return ports.GetXonXoffText(port);
    case kSettingRtsCts:
        return ports.GetRtsCtsText(port);
    default:
        return {};
    }
}

// Counterpart of SettingText: a new setting needs a case in both switches, or its cell would show
// a text that is never stored. An unknown setting changes nothing.
void CSerialRowRules::StoreSettingText(
    CSerialPortTable& ports, int port, int setting, const std::string& text)
{
    switch (setting) {
    case kSettingBaud:
        ports.SetBaudText(port, text);
        break;
    case kSettingCharLength:
        ports.SetCharLengthText(port, text);
        break;
    case kSettingParity:
        ports.SetParityText(port, text);
        break;
    case kSettingStopBits:
        ports.SetStopBitsText(port, text);
        break;
    case kSettingXonXoff:
        ports.SetXonXoffText(port, text);
        break;
    case kSettingRtsCts:
        ports.SetRtsCtsText(port, text);
        break;
    default:
        break;
    }
}

// Builds the number digit by digit, then makes it zero-based: "04" gives 0, then 4, and returns
// index 3. "0" comes out as -1, the same as no port.
int CSerialRowRules::PortIndexOf(const std::string& portText)
{
    // At most four digits keep the number at 9999 or below, so the int cannot overflow.
    if (portText.empty() || portText.size() > 4)
        return -1;
    int number = 0;
    for (char c : portText) {
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number - 1;
}

std::string CSerialRowRules::PortText(int port)
{
    return IsLocalPort(port) ? std::to_string(port + 1) : std::string();
}

bool CSerialRowRules::Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// A row that already holds a port keeps the serial types even when no local port is free, so it
// can change from one to another.
std::vector<std::string> CSerialRowRules::DeviceChoices(bool rowHasPort) const
{
    std::vector<std::string> choices;
    if (m_ports.HasFreeLocalPort() || rowHasPort)
        choices = m_rules.serialTypes;
    choices.insert(choices.end(), m_rules.fixedTypes.begin(), m_rules.fixedTypes.end());
    return choices;
}

std::vector<std::string> CSerialRowRules::PortChoices() const
{
    std::vector<std::string> choices;
    for (int port = 0; port < CSerialPortTable::kLocalPortCount; ++port)
        if (m_ports.IsInUse(port) == 0)
            choices.push_back(PortText(port));
    // The empty entry lets a row give up its port: PortIndexOf turns it into -1.
    choices.emplace_back();
    return choices;
}

bool CSerialRowRules::PortCellsEditable(const std::string& device, bool rowHasPort) const
{
    return rowHasPort || (m_ports.HasFreeLocalPort() && !Contains(m_rules.portlessTypes, device));
}

bool CSerialRowRules::PortCellsHaveChoices(const std::string& device) const
{
    return !Contains(m_rules.choicelessTypes, device);
}

void CSerialRowRules::Free(int port)
{
    if (port != -1)
        m_ports.SetInUse(port, false);
}

// rowPort is both input and output: it is set to -1 when the port is released and otherwise left
// alone.
bool CSerialRowRules::DeviceChanged(const std::string& device, int& rowPort)
{
    // Releasing is tested first, so a type that is in both the releasing and the owning list
    // releases the port.
    if (Contains(m_rules.releasingTypes, device)) {
        Free(rowPort);
        rowPort = -1;
        return true;
    }
    const bool owns = m_rules.owningTypes.empty() || Contains(m_rules.owningTypes, device);
    if (owns && rowPort != -1)
        m_ports.SetOwner(rowPort, device);
    return false;
}

int CSerialRowRules::PortChanged(int rowPort, const std::string& portText, const std::string& device)
{
    // The old port must be freed before the new one is claimed. With rowPort 1 and the text "2",
    // both are index 1: it is freed, then claimed again. The other way round it would end up free
    // while the row still holds it.
    Free(rowPort);
    const int port = PortIndexOf(portText);
    if (port != -1) {
        m_ports.SetInUse(port, true);
        m_ports.SetOwner(port, device);
    }
    return port;
}
