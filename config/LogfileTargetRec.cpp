/*
 * Reads the address, directory and action of a log transfer target from one line, and copies and
 * archives them. The columns are trimmed and length-checked in locals before a member changes, so
 * a refused line leaves the record untouched.
 */
#include "config/LogfileTargetRec.h"

#include "config/ConfigSection.h"
#include "config/FieldText.h"
#include "config/Scan.h"

void CLogfileTargetRec::Assign(const CLogfileTargetRec& src)
{
    AssignBase(src);
    m_strIpAddress = src.m_strIpAddress;
    m_strDirectory = src.m_strDirectory;
    m_strAction = src.m_strAction;
}

void CLogfileTargetRec::SetDefaults()
{
    *this = CLogfileTargetRec();
}

void CLogfileTargetRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strIpAddress);
    Exchange(ar, m_strDirectory);
    Exchange(ar, m_strAction);
}

int CLogfileTargetRec::ParseLine(std::string_view line, int, int)
{
    std::string address;
    std::string directory;
    std::string action;
    // One converted column is enough: a line with just an address is accepted, and its empty
    // action then replaces the default "No".
    if (ScanText(line, "%[^,],%[^,],%[^\n]\n", &address, &directory, &action) < 1)
        return 0;
    address = ParseText(address, {});
    directory = ParseText(directory, {});
    action = ParseText(action, {});
    if (!fieldtext::WithinLimit({ address, directory, action }, fieldtext::kFieldLimit))
        return 0;
    m_strIpAddress = address;
    m_strDirectory = directory;
    // The exact keyword AUTO is kept as "Automatic"; other texts stay as read.
    m_strAction = action == "AUTO" ? "Automatic" : action;
    return 1;
}

std::string CLogfileTargetRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionLogfileTarget);
}
