/*
 * Reads and writes a group line of index, name and number, keeping the index in the inherited key.
 */
#include "config/GroupNamesRec.h"

#include "config/Scan.h"
#include "config/TextWriter.h"

void CGroupNamesRec::Assign(const CGroupNamesRec& src)
{
    AssignBase(src);
    m_nKey = src.m_nKey;
    m_nNumber = src.m_nNumber;
}

int CGroupNamesRec::ParseLine(std::string_view line, int, int)
{
    std::string index, name, number;
    // All three fields must be present. An empty name still passes when written by WriteRecord, as
    // its column is then 20 blanks.
    if (ScanText(line, "%[^,],%[^,],%[^\n]\n", &index, &name, &number) != 3)
        return 0;
    m_nKey = ParseInt(index, 0);
    m_strName = ParseText(name, {});
    m_nNumber = ParseInt(number, 0);
    return 1;
}

void CGroupNamesRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%-6d,%-20s,%d\n", m_nKey, m_strName.c_str(), m_nNumber);
}

std::string CGroupNamesRec::GetSectionHeader() const
{
    return "[GROUP_NAMES_TABLE]";
}
