/*
 * Keeps a named source's connector and levels together for copying, comparing and archiving, and
 * leaves the text line's format to the levels helpers, so reading and writing share one layout.
 */
#include "config/AudioConnectorSrcRec.h"

#include <algorithm>

CAudioConnectorSrcRec::CAudioConnectorSrcRec(
    const std::string& name, const std::string& xpnt, const CLevelArray& levelValues)
    : m_nLevels(levelValues)
    , m_strXpnt(xpnt)
{
    // The name is a base class member, so the initializer list cannot set it.
    m_strName = name;
}

void CAudioConnectorSrcRec::Assign(const CAudioConnectorSrcRec& src)
{
    AssignBase(src);
    m_nLevels = src.m_nLevels;
    m_strXpnt = src.m_strXpnt;
}

bool CAudioConnectorSrcRec::IsEqualFields(const CAudioConnectorSrcRec& other) const
{
    return m_strName == other.m_strName && m_strXpnt == other.m_strXpnt && m_nLevels == other.m_nLevels;
}

bool CAudioConnectorSrcRec::UsesInputLevel(const std::string& connector, int level) const
{
    return m_strXpnt == connector && std::find(m_nLevels.begin(), m_nLevels.end(), level) != m_nLevels.end();
}

void CAudioConnectorSrcRec::Serialize(CArchive& ar)
{
    // Base fields, connector, levels: this order is the stored layout for both directions, and
    // changing it would misread archives already written.
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strXpnt);
    levels::Exchange(ar, m_nLevels);
}

int CAudioConnectorSrcRec::ParseConnectorLine(std::string_view line, bool allowEmptyName)
{
    return levels::ScanNamedLine(line, allowEmptyName, m_strName, m_strXpnt, m_nLevels) ? 1 : 0;
}

void CAudioConnectorSrcRec::WriteRecord(CTextWriter& out)
{
    levels::WriteNamedLine(out, m_strName, m_strXpnt, m_nLevels);
}
