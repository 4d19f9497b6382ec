/*
 * Reads and writes a router controller's address as three comma-separated columns. ParseLine
 * leaves the record untouched when the scan yields fewer than three.
 */
#include "config/ControllerAddrRec.h"

#include "config/Scan.h"
#include "config/TextWriter.h"

void CControllerAddrRec::Assign(const CControllerAddrRec& src)
{
    AssignBase(src);
    m_strControllerName = src.m_strControllerName;
    m_strIpAddress = src.m_strIpAddress;
    m_nPort = src.m_nPort;
}

int CControllerAddrRec::ParseLine(std::string_view line, int, int)
{
    std::string name, address, port;
    if (ScanText(line, " %[^,],%[^,],%[^\n]\n", &name, &address, &port) != 3)
        return 0;
    m_strControllerName = ParseText(name, {});
    m_strIpAddress = ParseText(address, {});
    m_nPort = ParseInt(port, 0);
    return 1;
}

// The widths 20 and 16 are minimums: a longer name or address is written whole and shifts the
// later columns.
void CControllerAddrRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%-20s,%-16s,%d\n", m_strControllerName.c_str(), m_strIpAddress.c_str(), m_nPort);
}

std::string CControllerAddrRec::GetSectionHeader() const
{
    return "[RZ_7]";
}
