/*
 * Converts between a record and one "index,alias,description" line, with the index held in the
 * inherited key.
 */
#include "config/NameExtensionRec.h"

#include "config/Scan.h"
#include "config/TextWriter.h"

CNameExtensionRec::CNameExtensionRec(int key, const std::string& alias, const std::string& description)
    : m_strAlias(alias)
    , m_strDescription(description)
{
    m_nKey = key;
}

void CNameExtensionRec::Assign(const CNameExtensionRec& src)
{
    AssignBase(src);
    m_nKey = src.m_nKey;
    m_strAlias = src.m_strAlias;
    m_strDescription = src.m_strDescription;
}

int CNameExtensionRec::ParseLine(std::string_view line, int, int)
{
    std::string index, alias, description;
    // The last field runs to the end of the line, so a description may contain commas. With fewer
    // than three converted fields the record keeps its old values.
    if (ScanText(line, "%[^,],%[^,],%[^\n]\n", &index, &alias, &description) != 3)
        return 0;
    m_nKey = ParseInt(index, -1);
    m_strAlias = ParseText(alias, {});
    m_strDescription = ParseText(description, {});
    return 1;
}

void CNameExtensionRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%-6d,%-20s,%s\n", m_nKey, m_strAlias.c_str(), m_strDescription.c_str());
}
