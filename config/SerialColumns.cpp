#include "config/SerialColumns.h"

#include "config/ConfigContext.h"
#include "config/TextWriter.h"

namespace serialcols {

int FlagValue(const std::string& text)
{
    return text == "ENABLE" ? 1 : 0;
}

int Claim(const std::string& portName, const std::string& owner, const CSerialSettings& settings)
{
    CSerialPortTable* ports = CConfigContext::Current().serialPorts;
    return ports ? ports->TakePort(portName, owner, settings) : -1;
}

void Release(const std::string& owner, int portIndex)
{
    CSerialPortTable* ports = CConfigContext::Current().serialPorts;
    if (ports && ports->IsInUse(portIndex) == 1 && ports->GetOwner(portIndex) == owner)
        ports->ResetPort(portIndex);
}

namespace {

    // A setting's text as the line carries it: the blank column when limits refuse it.
    std::string Column(std::string text, const Limits& limits)
    {
        if (limits.width != 0 && text.size() > limits.width)
            return {};
        return text;
    }

    // The stop-bits column as the line carries it. A blank column reads as -1 in every owning
    // line, and -1 is written as the blank column it was read from, so that every line reads
    // back.
    std::string StopBitsColumn(const CSerialPortTable& ports, int portIndex, const Limits& limits)
    {
        const std::string text
            = ports.GetStopBits(portIndex) == -1 ? std::string() : ports.GetStopBitsText(portIndex);
        if (!limits.stopBitsAdmitted.empty()
            && text.find_first_not_of(limits.stopBitsAdmitted) != std::string::npos)
            return {};
        return Column(text, limits);
    }

} // namespace

void Write(CTextWriter& out, const std::string& owner, int portIndex, int ownerWidth, const Limits& limits)
{
    // Every text getter answers "" for an index outside the table, so no port (or no table)
    // gives blank columns.
    static const CSerialPortTable noPorts;
    const CSerialPortTable* table = CConfigContext::Current().serialPorts;
    const CSerialPortTable& ports = table ? *table : noPorts;
    if (!table)
        portIndex = -1;
    out.Printf("%-*s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s\n", ownerWidth, owner.c_str(),
        ports.GetPortName(portIndex).c_str(), Column(ports.GetBaudText(portIndex), limits).c_str(),
        Column(ports.GetCharLengthText(portIndex), limits).c_str(),
        Column(ports.GetParityKeyword(portIndex), limits).c_str(),
        StopBitsColumn(ports, portIndex, limits).c_str(), ports.GetXonXoffKeyword(portIndex).c_str(),
        ports.GetRtsCtsKeyword(portIndex).c_str());
}

} // namespace serialcols
