/*
 * Tracks what a relay card point is used as, within a mask of what it may be.
 */
#include "config/RelayPoint.h"

#include "config/Archive.h"

void CRelayPoint::Copy(const CRelayPoint& other)
{
    m_nUse = other.m_nUse;
    m_nCaps = other.m_nCaps;
}

bool CRelayPoint::Claim(int kind)
{
    if (kind == kFree) {
        m_nUse = kFree;
        return true;
    }
    if (kind != kRelay && kind != kOpto)
        return false;
    // The kinds double as capability bits: with caps 2, kind 1 gives 2 & 1 = 0 and fails, while
    // kind 2 passes.
    if (m_nUse != kFree || (m_nCaps & kind) == 0)
        return false;
    m_nUse = kind;
    return true;
}

bool CRelayPoint::IsEqual(const CRelayPoint& other) const
{
    return m_nUse == other.m_nUse && m_nCaps == other.m_nCaps;
}

void CRelayPoint::Serialize(CArchive& ar)
{
    Exchange(ar, m_nUse);
    Exchange(ar, m_nCaps);
}
