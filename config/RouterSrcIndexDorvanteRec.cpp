/*
 * Converts a source's two names and their router database indexes between a record, a four-column
 * text line and the archive. ParseLine assigns nothing until the line has scanned, with or without
 * a name.
 */
#include "config/RouterSrcIndexDorvanteRec.h"

#include "config/ConfigSection.h"
#include "config/FieldScan.h"

namespace {

const char kScan[] = "%8[^,],%4[^,],%4[^,],%4[^,]\n";
// The blanks stand where the name would be and convert nothing, so this form yields three texts
// instead of four.
const char kScanEmptyName[] = "        ,%4[^,],%4[^,],%4[^,]\n";

} // namespace

void CRouterSrcIndexDorvanteRec::Assign(const CRouterSrcIndexDorvanteRec& src)
{
    AssignBase(src);
    m_strShortName = src.m_strShortName;
    m_nIndex8 = src.m_nIndex8;
    m_nIndex4 = src.m_nIndex4;
}

bool CRouterSrcIndexDorvanteRec::IsEqualFields(const CRouterSrcIndexDorvanteRec& other) const
{
    return m_strName == other.m_strName && m_strShortName == other.m_strShortName
        && m_nIndex8 == other.m_nIndex8 && m_nIndex4 == other.m_nIndex4;
}

void CRouterSrcIndexDorvanteRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strShortName);
    Exchange(ar, m_nIndex8);
    Exchange(ar, m_nIndex4);
}

int CRouterSrcIndexDorvanteRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    static const CScanFormat emptyName(kScanEmptyName);
    fieldscan::CFields<4> fields;
    if (!fields.ScanAll(line, format, &emptyName))
        return 0;
    m_strName = fields.Text(0);
    m_strShortName = fields[1];
    // A column that holds no number falls back to 0, the value a new record has.
    m_nIndex8 = ParseInt(fields[2], 0);
    m_nIndex4 = ParseInt(fields[3], 0);
    return 1;
}

void CRouterSrcIndexDorvanteRec::WriteRecord(CTextWriter& out)
{
    // Indexes are padded on the right: 12 becomes "12  ".
    out.Printf("%-8s,%-4s,%-4d,%-4d\n", m_strName.c_str(), m_strShortName.c_str(), m_nIndex8, m_nIndex4);
}

std::string CRouterSrcIndexDorvanteRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionRouterSrcIndex);
}
