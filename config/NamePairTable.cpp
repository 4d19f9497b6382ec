/*
 * Keeps the pairs in the first m_nCount slots of a fixed array, in the order they were added, and
 * finds them by linear search. Add stores sanitised names while the look-ups compare exactly, so a
 * caller must look up the sanitised form.
 */
#include "config/NamePairTable.h"

#include "config/NameUtil.h"

void CNamePairTable::Reset()
{
    m_nCount = 0;
    for (CNamePair& pair : m_pairs) {
        pair.SetShort({});
        pair.SetLong({});
    }
}

bool CNamePairTable::Add(const std::string& longName, const std::string& shortName)
{
    const CNameUtil util;
    std::string longGroup = longName;
    std::string shortGroup = shortName;
    util.SanitizeName(longGroup);
    util.SanitizeName(shortGroup);
    // One match on either name refuses the whole pair. "CAM 1" and "CAM 2" both reduce to "CAM",
    // so only the first makes a group. An empty group name counts like any other.
    if (FindLong(longGroup) >= 0 || FindShort(shortGroup) >= 0)
        return false;
    if (m_nCount >= kMaxPairs)
        return false;
    m_pairs[m_nCount].SetShort(shortGroup);
    m_pairs[m_nCount].SetLong(longGroup);
    ++m_nCount;
    return true;
}

std::string CNamePairTable::GetShortAt(int i) const
{
    return i >= 0 && i < m_nCount ? m_pairs[i].GetShort() : std::string();
}

std::string CNamePairTable::GetLongAt(int i) const
{
    return i >= 0 && i < m_nCount ? m_pairs[i].GetLong() : std::string();
}

int CNamePairTable::FindShort(const std::string& name) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pairs[i].GetShort() == name)
            return i;
    }
    return -1;
}

int CNamePairTable::FindLong(const std::string& name) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pairs[i].GetLong() == name)
            return i;
    }
    return -1;
}

std::string CNamePairTable::GetLongForShort(const std::string& name) const
{
    // A failed search gives -1, which GetLongAt's range check turns into "".
    return GetLongAt(FindShort(name));
}

bool CNamePairTable::ContainsLong(const std::string& name) const
{
    return FindLong(name) >= 0;
}

bool CNamePairTable::ContainsShort(const std::string& name) const
{
    return FindShort(name) >= 0;
}
