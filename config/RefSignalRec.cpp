#include "config/RefSignalRec.h"

#include <algorithm>

#include "config/FieldText.h"
#include "config/NamedLevelsLine.h"
#include "config/SourceChanges.h"

CRefSignalRec::CRefSignalRec() { std::fill(std::begin(m_nLevel), std::end(m_nLevel), -1); }

std::string CRefSignalRec::GetLevelText(int i) const
{
    return i >= 0 && i < kLevelCount ? fieldtext::NumberOrEmpty(m_nLevel[i]) : std::string();
}

void CRefSignalRec::SetLevelText(int i, const std::string& text)
{
    if (i >= 0 && i < kLevelCount)
        m_nLevel[i] = ParseInt(text, -1);
}

void CRefSignalRec::Assign(const CRefSignalRec& src)
{
    AssignBase(src);
    m_strShortName = src.m_strShortName;
    std::copy(std::begin(src.m_nLevel), std::end(src.m_nLevel), m_nLevel);
}

void CRefSignalRec::SetDefaults() { *this = CRefSignalRec(); }

void CRefSignalRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strShortName);
    for (int32_t& level : m_nLevel)
        Exchange(ar, level);
}

int CRefSignalRec::ParseLine(const std::string& line, int, int)
{
    return CNamedLevelsLine::Read(line, &m_strName, &m_strShortName, m_nLevel) ? 1 : 0;
}

void CRefSignalRec::WriteRecord(CTextWriter& out) { CNamedLevelsLine::Write(out, m_strName, m_strShortName, m_nLevel); }

std::string CRefSignalRec::GetSectionHeader() const { return "{REF_SIGNAL}"; }

bool CRefSignalRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    if (!sourcechanges::Follow(changes, m_strName, &m_strShortName)) {
        m_strName.clear();
        m_strShortName.clear();
    }
    return true;
}
