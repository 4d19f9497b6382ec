/*
 * Moves a button line between its text and the record. The letter is not kept in this class:
 * ScanButtonLine hands it to the caller, and WriteButtonLine takes it as an argument.
 */
#include "config/SourceButtonRec.h"

#include "config/FieldScan.h"

bool CSourceButtonRec::ScanButtonLine(
    std::string_view line, const CScanFormat& format, const CScanFormat& emptyName, std::string& letter)
{
    fieldscan::CFields<4> fields;
    // The members are set only once the whole scan has succeeded, so a refused line leaves the
    // record and letter unchanged.
    if (!fields.ScanAll(line, format, &emptyName))
        return false;
    m_strName = fields.Text(0);
    m_strShortName = fields[1];
    m_strLocation = fields[2];
    letter = fields.Text(3);
    return true;
}

void CSourceButtonRec::WriteButtonLine(CTextWriter& out, const std::string& letter) const
{
    out.Printf("%-8s,%-4s,%-2s,%-1s\n", m_strName.c_str(), m_strShortName.c_str(), m_strLocation.c_str(),
        letter.c_str());
}

void CSourceButtonRec::AssignButton(const CSourceButtonRec& src)
{
    AssignBase(src);
    m_strShortName = src.m_strShortName;
    m_strLocation = src.m_strLocation;
}

bool CSourceButtonRec::ButtonEqual(const CSourceButtonRec& other) const
{
    return m_strName == other.m_strName && m_strShortName == other.m_strShortName
        && m_strLocation == other.m_strLocation;
}
