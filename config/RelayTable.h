#pragma once

#include <cstdint>
#include <string>

#include "config/RelayPoint.h"

class CArchive;

// The 21 relay/opto points of the relay card: which point the installed card offers as a relay
// output, as an opto input or as either (the hardware type), and which is taken as what.
// Operations taking a "number" use 1 to 21, those taking an "index" 0 to 20; anything outside
// is refused or ignored. The document owns one; editors work on copies. Section records claim
// their points here as they are read; record classes that take points also implement
// IRelayUser (config/RelayUser.h), through which the user search and the release before a
// change of hardware type reach them.
class CRelayTable {
public:
    enum { kPointCount = 21 };
    // Hardware types. Any value outside 0 to 3 leaves the capabilities as they are.
    enum HardwareType : int {
        kTypeEightEither = 0, // points 1-8 relay or opto, the rest absent
        kTypeAllRelays = 1, // 21 relays
        kTypeRelaysOptos = 2, // 16 relays, 5 optos
        kTypeAllEither = 3, // every point either; set while a file is read
        kTypeUnknown = 4,
    };

    CRelayTable();
    virtual ~CRelayTable() = default;
    // Copies the points and the type as they are, without any check.
    virtual void Copy(const CRelayTable& other);

    bool ClaimRelay(int number);
    bool ClaimOpto(int number);
    // Free the point whatever it is taken as (the two do the same).
    void FreeRelay(int number);
    void FreeOpto(int number);
    bool IsRelayUsed(int index) const;
    bool IsOptoUsed(int index) const;

    // From the point at *index on, the number ("%d") of the first point that qualifies; *index
    // moves behind it. "" with *index 22 when none qualifies; "" with *index + 1 when *index
    // was outside 0 to 20.
    std::string NextFreeRelay(int* index) const;
    std::string NextFreeOpto(int* index) const;
    std::string NextUsedRelay(int* index) const;
    std::string NextUsedOpto(int* index) const;

    // Who takes the point in the working configuration (see CRelayUsers).
    std::string FindRelayUser(int number, int* stringId) const;
    std::string FindOptoUser(int number, int* stringId) const;

    // Asks before the type drops uses (CheckTypeChange); then sets the capabilities of type.
    bool SetHardwareType(int type);
    bool FreeAllAndSetType(int type);
    // Sets the type and its capabilities without asking; used for the type derived from the
    // points a file read has taken, which the user did not choose.
    void ApplyHardwareType(int type);
    int GetHardwareType() const { return m_nHardwareType; }

    // Lists the uses that type would drop and asks whether to release them; TRUE (and the type
    // stored) when nothing is dropped or the user agrees.
    bool CheckTypeChange(int type);
    void ReleaseRelayFromUser(int index, const std::string& user);
    void ReleaseOptoFromUser(int index, const std::string& user);

    // The point at index; a free point without capability for an index outside 0 to 20.
    const CRelayPoint& GetPoint(int index) const;
    bool IsEqual(const CRelayTable& other) const;
    void Serialize(CArchive& ar);

private:
    CRelayPoint* PointOf(int number);
    const CRelayPoint* PointAt(int index) const;
    std::string NextPoint(int* index, bool (*qualifies)(const CRelayPoint&)) const;
    void SetCapsOf(int type);
    // The use (relay or opto) that type takes away from the point at index; 0 for none.
    int LostUse(int type, int index) const;
    std::string LostUsesBlock(int type, int use, int headerId) const;

    CRelayPoint m_points[kPointCount];
    int32_t m_nHardwareType = kTypeUnknown;
};
