/*
 * Keeps seven numbers and two texts and hands them to the archive in one fixed order, which stored
 * documents depend on.
 */
#include "config/PanelDef.h"

#include "config/Archive.h"

void CPanelDef::Reset()
{
    for (int32_t& v : m_nValues)
        v = -1;
    m_strText1.clear();
    m_strText2.clear();
}

void CPanelDef::SetValue(int n, int value)
{
    // Value 7 sits in m_nValues[6]; any n outside 1 to 7 is ignored.
    if (n >= 1 && n <= kValueCount)
        m_nValues[n - 1] = value;
}

void CPanelDef::Serialize(CArchive& ar)
{
    Exchange(ar, m_nValues[6]);
    Exchange(ar, m_strText1);
    Exchange(ar, m_strText2);
    for (int n : { 5, 6, 4, 3, 2, 1 })
        Exchange(ar, m_nValues[n - 1]);
}
