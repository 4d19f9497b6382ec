#pragma once

#include <cstdint>

class CArchive;

// One point of the relay card: what it is taken as at present and what the installed card
// lets it be.
class CRelayPoint {
public:
    enum Use : int { kFree = 0, kRelay = 1, kOpto = 2 };
    enum Caps : int { kNone = 0, kRelayCap = 1, kOptoCap = 2, kEither = 3 };

    virtual ~CRelayPoint() = default;
    virtual void Copy(const CRelayPoint& other);

    int GetUse() const { return m_nUse; }
    int GetCaps() const { return m_nCaps; }
    // Changes what the point may be; its present use is left alone.
    void SetCaps(int mask) { m_nCaps = mask; }

    // Kind 0 frees the point. Kind 1 (relay) or 2 (opto) takes a free point that has that
    // capability; a taken point, a missing capability or any other kind fails and changes nothing.
    bool Claim(int kind);
    bool IsEqual(const CRelayPoint& other) const;
    void Serialize(CArchive& ar);

private:
    int32_t m_nUse = kFree;
    int32_t m_nCaps = kNone;
};
