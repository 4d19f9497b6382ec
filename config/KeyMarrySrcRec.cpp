/*
 * Keeps a pair of source names that is only useful whole: reading needs both fields, writing skips
 * a pair with a gap, and a removed source takes the record with it.
 */
#include "config/KeyMarrySrcRec.h"

#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/NameChanges.h"

void CKeyMarrySrcRec::Assign(const CKeyMarrySrcRec& src)
{
    AssignBase(src);
    m_strMarrySource = src.m_strMarrySource;
}

void CKeyMarrySrcRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strMarrySource);
}

int CKeyMarrySrcRec::ParseLine(std::string_view line, int, int)
{
    // The widths match the two 8-character columns of WriteRecord, as in "CAM1    ,KEY1    ".
    static const CScanFormat format("%8[^,],%8[^\n]\n");
    fieldscan::CFields<2> fields;
    if (!fields.ScanAll(line, format))
        return 0;
    m_strName = fields.Text(0);
    m_strMarrySource = fields.Text(1);
    return 1;
}

void CKeyMarrySrcRec::WriteRecord(CTextWriter& out)
{
    if (!m_strName.empty() && !m_strMarrySource.empty())
        out.Printf("%-8s,%-8s\n", m_strName.c_str(), m_strMarrySource.c_str());
}

std::string CKeyMarrySrcRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionKeyMarrySrc);
}

bool CKeyMarrySrcRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    // Both names are passed in one call, so a change to either side of the pair is followed.
    return namechanges::Apply(
        changes, { &m_strName, &m_strMarrySource }, nullptr, namechanges::OnRemoved::RemoveRecord);
}
