/*
 * Nearly every accessor goes through GetPort, whose null for an index outside 0 to 9 becomes a
 * skipped write, -1 or an empty text. TakePort is the way in for a line that was read: FindPort
 * turns the name into an index, and the setters store owner and settings under it; the text
 * getters are the way out. A table just constructed has empty names, so FindPort finds nothing
 * until ResetAll, ResetPort or a name setter has run.
 */
#include "config/SerialPortTable.h"

#include "config/AsciiText.h"
#include "res/StringTable.h"

namespace {

// The getter comes as a member pointer, so one null check serves baud, character length and stop
// bits. A stored -1 gives the text "-1"; only a missing port gives an empty one.
std::string NumberText(const CSerialPortDef* port, int (CSerialPortDef::*value)() const)
{
    return port ? ascii::Format("%d", (port->*value)()) : std::string();
}

struct CPortNames {
    const char* portName;
    const char* hardwareName;
};

// Indexed by port number, so the order of the rows decides which index a name leads to: "RS422_1"
// is port 2.
const CPortNames kLocalNames[CSerialPortTable::kLocalPortCount] = {
    { "PORT_01", "RS232_1" },
    { "PORT_02", "RS232_2" },
    { "PORT_03", "RS422_1" },
    { "PORT_04", "RS422_2" },
};

} // namespace

CSerialPortDef* CSerialPortTable::GetPort(int i)
{
    return i >= 0 && i < kPortCount ? &m_ports[i] : nullptr;
}

const CSerialPortDef* CSerialPortTable::GetPort(int i) const
{
    return i >= 0 && i < kPortCount ? &m_ports[i] : nullptr;
}

int CSerialPortTable::SetBaud(int i, int baud)
{
    CSerialPortDef* port = GetPort(i);
    if (!port)
        return -1;
    port->SetBaud(baud);
    return 1;
}

void CSerialPortTable::SetBaudText(int i, const std::string& text)
{
    SetBaud(i, ascii::AtoI(text));
}

std::string CSerialPortTable::GetBaudText(int i) const
{
    return NumberText(GetPort(i), &CSerialPortDef::GetBaud);
}

void CSerialPortTable::SetCharLength(int i, int bits)
{
    if (CSerialPortDef* port = GetPort(i))
        port->SetCharLength(bits);
}

void CSerialPortTable::SetStopBits(int i, int bits)
{
    if (CSerialPortDef* port = GetPort(i))
        port->SetStopBits(bits);
}

void CSerialPortTable::SetCharLengthText(int i, const std::string& text)
{
    SetCharLength(i, ascii::AtoI(text));
}

void CSerialPortTable::SetStopBitsText(int i, const std::string& text)
{
    SetStopBits(i, ascii::AtoI(text));
}

std::string CSerialPortTable::GetCharLengthText(int i) const
{
    return NumberText(GetPort(i), &CSerialPortDef::GetCharLength);
}

std::string CSerialPortTable::GetStopBitsText(int i) const
{
    return NumberText(GetPort(i), &CSerialPortDef::GetStopBits);
}

int CSerialPortTable::GetCharLength(int i) const
{
    const CSerialPortDef* port = GetPort(i);
    return port ? port->GetCharLength() : -1;
}

// -1 stands both for a missing port and for a stored -1; a caller that must tell them apart has to
// check the index itself.
int CSerialPortTable::GetStopBits(int i) const
{
    const CSerialPortDef* port = GetPort(i);
    return port ? port->GetStopBits() : -1;
}

int CSerialPortTable::SetParity(int i, const std::string& parity)
{
    CSerialPortDef* port = GetPort(i);
    if (!port)
        return -1;
    port->SetParity(parity);
    return 1;
}

void CSerialPortTable::SetParityText(int i, const std::string& text)
{
    SetParity(i, text);
}

std::string CSerialPortTable::GetParityText(int i) const
{
    const CSerialPortDef* port = GetPort(i);
    if (!port)
        return {};
    // Lowers the whole text and then raises its first character, so "NONE" becomes "none" and then
    // "None". An empty parity has no first character to raise.
    std::string text = ascii::Lower(port->GetParity());
    if (!text.empty())
        text[0] = ascii::ToUpper(text[0]);
    return text;
}

std::string CSerialPortTable::GetParityKeyword(int i) const
{
    const CSerialPortDef* port = GetPort(i);
    return port ? ascii::Upper(port->GetParity()) : std::string();
}

int CSerialPortTable::GetParity(int i, std::string& parity) const
{
    const CSerialPortDef* port = GetPort(i);
    if (!port) {
        // Cleared so that the caller does not go on with a parity left from an earlier call.
        parity.clear();
        return -1;
    }
    parity = port->GetParity();
    return 1;
}

void CSerialPortTable::SetRtsCts(int i, int flag)
{
    if (CSerialPortDef* port = GetPort(i))
        port->SetRtsCts(flag);
}

void CSerialPortTable::SetXonXoff(int i, int flag)
{
    if (CSerialPortDef* port = GetPort(i))
        port->SetXonXoff(flag);
}

void CSerialPortTable::SetRtsCtsText(int i, const std::string& text)
{
    // The same string table entry that GetRtsCtsText returns for a flag that is on, so its text
    // reads back. A flag of -1 shows as on and therefore comes back as 1.
    SetRtsCts(i, text == strings::Get(IDS_YES) ? 1 : 0);
}

void CSerialPortTable::SetXonXoffText(int i, const std::string& text)
{
    SetXonXoff(i, text == strings::Get(IDS_YES) ? 1 : 0);
}

std::string CSerialPortTable::FlagText(
    const CSerialPortDef* port, int (CSerialPortDef::*flag)() const, int onId, int offId)
{
    if (!port)
        return {};
    // The port stores -1 for a flag such as 5, and that selects onId just as 1 does.
    return strings::Get((port->*flag)() != 0 ? onId : offId);
}

std::string CSerialPortTable::GetRtsCtsText(int i) const
{
    return FlagText(GetPort(i), &CSerialPortDef::GetRtsCts, IDS_YES, IDS_NO);
}

std::string CSerialPortTable::GetXonXoffText(int i) const
{
    return FlagText(GetPort(i), &CSerialPortDef::GetXonXoff, IDS_YES, IDS_NO);
}

std::string CSerialPortTable::GetRtsCtsKeyword(int i) const
{
    return FlagText(GetPort(i), &CSerialPortDef::GetRtsCts, IDS_ENABLE, IDS_DISABLE);
}

std::string CSerialPortTable::GetXonXoffKeyword(int i) const
{
    return FlagText(GetPort(i), &CSerialPortDef::GetXonXoff, IDS_ENABLE, IDS_DISABLE);
}

int CSerialPortTable::SetOwner(int i, const std::string& owner)
{
    CSerialPortDef* port = GetPort(i);
    if (!port)
        return -1;
    port->SetOwner(owner);
    return 1;
}

std::string CSerialPortTable::GetOwner(int i) const
{
    const CSerialPortDef* port = GetPort(i);
    return port ? port->GetOwner() : std::string();
}

int CSerialPortTable::IsInUse(int i) const
{
    const CSerialPortDef* port = GetPort(i);
    return port ? port->IsInUse() : -1;
}

void CSerialPortTable::SetInUse(int i, bool inUse)
{
    CSerialPortDef* port = GetPort(i);
    if (!port)
        return;
    port->SetInUse(inUse);
    if (!inUse)
        port->SetOwner({});
}

std::string CSerialPortTable::GetPortName(int i) const
{
    const CSerialPortDef* port = GetPort(i);
    return port ? port->GetPortName() : std::string();
}

void CSerialPortTable::SetPortName(int i, const std::string& name)
{
    if (CSerialPortDef* port = GetPort(i))
        port->SetPortName(name);
}

void CSerialPortTable::SetHardwareName(int i, const std::string& name)
{
    if (CSerialPortDef* port = GetPort(i))
        port->SetHardwareName(name);
}

void CSerialPortTable::ResetPort(int i)
{
    CSerialPortDef* port = GetPort(i);
    if (!port)
        return;
    port->SetDefaults();
    // SetDefaults leaves the names alone, so they are set here. kLocalNames has rows for ports 0
    // to 3 only; from port 4 on the names become empty, which also removes one given through
    // SetPortName.
    const bool local = i < kLocalPortCount;
    port->SetPortName(local ? kLocalNames[i].portName : "");
    port->SetHardwareName(local ? kLocalNames[i].hardwareName : "");
}

void CSerialPortTable::ResetAll()
{
    for (int i = 0; i < kPortCount; ++i)
        ResetPort(i);
}

bool CSerialPortTable::HasFreeLocalPort() const
{
    for (int i = 0; i < kLocalPortCount; ++i) {
        if (m_ports[i].IsInUse() == 0)
            return true;
    }
    return false;
}

int CSerialPortTable::FindPort(const std::string& name) const
{
    // Ports 4 to 9 have empty names after a reset, so without this check an empty name would match
    // port 4.
    if (name.empty())
        return -1;
    // Port names are tried on all ten ports before any hardware name. If port 3 were given the
    // port name "RS232_1", that name would lead to port 3, although port 0 has it as its hardware
    // name.
    for (int i = 0; i < kPortCount; ++i) {
        if (m_ports[i].GetPortName() == name)
            return i;
    }
    for (int i = 0; i < kPortCount; ++i) {
        if (m_ports[i].GetHardwareName() == name)
            return i;
    }
    return -1;
}

int CSerialPortTable::TakePort(
    const std::string& name, const std::string& owner, const CSerialSettings& settings)
{
    // An unknown name returns before anything is written. After this the index is known to be
    // valid, so the results of the setters need no check.
    const int i = FindPort(name);
    if (i < 0)
        return -1;
    // Marking the port in use leaves the former owner in place; SetOwner then overwrites it,
    // whoever it was.
    SetInUse(i, true);
    SetOwner(i, owner);
    SetBaud(i, settings.baud);
    SetCharLength(i, settings.charLength);
    SetParity(i, settings.parity);
    SetStopBits(i, settings.stopBits);
    SetXonXoff(i, settings.xonXoff);
    SetRtsCts(i, settings.rtsCts);
    return i;
}

void CSerialPortTable::Serialize(CArchive& ar)
{
    // The ports follow each other in index order with no count before them, so a change of
    // kPortCount or of the order changes the archive's layout. The names stay as they were before
    // the call.
    for (CSerialPortDef& port : m_ports)
        port.Serialize(ar);
}
