/*
 * Carries a reference source's two names and its levels through archive and text, leaving the
 * level columns to the shared levels functions. In the archive the base record comes first, then
 * the short name, then the levels.
 */
#include "config/RefSignalRec.h"

#include "config/NameChanges.h"

void CRefSignalRec::Assign(const CRefSignalRec& src)
{
    AssignBase(src);
    m_strShortName = src.m_strShortName;
    m_nLevel = src.m_nLevel;
}

void CRefSignalRec::SetDefaults()
{
    *this = CRefSignalRec();
}

void CRefSignalRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strShortName);
    levels::Exchange(ar, m_nLevel);
}

int CRefSignalRec::ParseLine(std::string_view line, int, int)
{
    return levels::ScanNamedLine(line, false, m_strName, m_strShortName, m_nLevel) ? 1 : 0;
}

void CRefSignalRec::WriteRecord(CTextWriter& out)
{
    levels::WriteNamedLine(out, m_strName, m_strShortName, m_nLevel);
}

std::string CRefSignalRec::GetSectionHeader() const
{
    return "{REF_SIGNAL}";
}

bool CRefSignalRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    // Works from the change list alone; the router data is not consulted.
    return namechanges::Apply(changes, { &m_strName }, &m_strShortName, namechanges::OnRemoved::EmptyNames);
}
