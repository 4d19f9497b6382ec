/*
 * Keeps what each relay/opto point can do and what it is taken as, and brings the two into line
 * when the hardware type changes. CapsFor turns a type into a mask per point, LostUse holds that
 * mask against the present use, and CheckTypeChange asks the user and releases what would be lost
 * before SetHardwareType writes the new masks. User names come from the records of the working
 * configuration, through CRelayUsers, and not from the points, so even an edited copy of the table
 * is explained by, and releases from, those records.
 */
#include "config/RelayTable.h"

#include "config/Archive.h"
#include "config/AsciiText.h"
#include "config/ConfigContext.h"
#include "config/RelayUsers.h"
#include "res/StringTable.h"

namespace {

// The capability mask that type gives the point at index; -1 when the type leaves it alone.
int CapsFor(int type, int index)
{
    // With kTypeRelaysOptos, index 15 (point 16) is still a relay and index 16 (point 17) the
    // first opto. The -1 is kept apart from kNone: kNone takes every use away, -1 takes none.
    switch (type) {
    case CRelayTable::kTypeEightEither:
        return index < 8 ? CRelayPoint::kEither : CRelayPoint::kNone;
    case CRelayTable::kTypeAllRelays:
        return CRelayPoint::kRelayCap;
    case CRelayTable::kTypeRelaysOptos:
        return index < 16 ? CRelayPoint::kRelayCap : CRelayPoint::kOptoCap;
    case CRelayTable::kTypeAllEither:
        return CRelayPoint::kEither;
    default:
        return -1;
    }
}

// Whether changing to type takes away the point's present use: a use that the new mask does
// not allow.
bool IsLost(int type, int index, int use)
{
    const int caps = CapsFor(type, index);
    // The test works because a use has the same bit as the capability it needs. Under
    // kTypeEightEither an opto at index 7 stays, while one at index 8 meets an empty mask and is
    // lost.
    return caps >= 0 && (caps & use) == 0;
}

bool IsFreeRelay(const CRelayPoint& p)
{
    // A point that can be either passes this test and IsFreeOpto as well, so it is offered in both
    // lists until it is claimed.
    return p.GetUse() == CRelayPoint::kFree && (p.GetCaps() & CRelayPoint::kRelayCap);
}
bool IsFreeOpto(const CRelayPoint& p)
{
    return p.GetUse() == CRelayPoint::kFree && (p.GetCaps() & CRelayPoint::kOptoCap);
}
bool IsUsedRelay(const CRelayPoint& p)
{
    return p.GetUse() == CRelayPoint::kRelay;
}
bool IsUsedOpto(const CRelayPoint& p)
{
    return p.GetUse() == CRelayPoint::kOpto;
}

} // namespace

CRelayTable::CRelayTable() = default;

void CRelayTable::Copy(const CRelayTable& other)
{
    for (int i = 0; i < kPointCount; ++i)
        m_points[i].Copy(other.m_points[i]);
    m_nHardwareType = other.m_nHardwareType;
}

CRelayPoint* CRelayTable::PointOf(int number)
{
    return number >= 1 && number <= kPointCount ? &m_points[number - 1] : nullptr;
}

const CRelayPoint* CRelayTable::PointAt(int index) const
{
    return index >= 0 && index < kPointCount ? &m_points[index] : nullptr;
}

const CRelayPoint& CRelayTable::GetPoint(int index) const
{
    // One shared static object, so the reference returned for a bad index stays valid after the
    // call.
    static const CRelayPoint absent;
    const CRelayPoint* p = PointAt(index);
    return p ? *p : absent;
}

bool CRelayTable::ClaimRelay(int number)
{
    CRelayPoint* p = PointOf(number);
    return p && p->Claim(CRelayPoint::kRelay);
}

bool CRelayTable::ClaimOpto(int number)
{
    CRelayPoint* p = PointOf(number);
    return p && p->Claim(CRelayPoint::kOpto);
}

void CRelayTable::FreeRelay(int number)
{
    if (CRelayPoint* p = PointOf(number))
        p->Claim(CRelayPoint::kFree);
}

void CRelayTable::FreeOpto(int number)
{
    FreeRelay(number);
}

bool CRelayTable::IsRelayUsed(int index) const
{
    const CRelayPoint* p = PointAt(index);
    return p && IsUsedRelay(*p);
}

bool CRelayTable::IsOptoUsed(int index) const
{
    const CRelayPoint* p = PointAt(index);
    return p && IsUsedOpto(*p);
}

std::string CRelayTable::NextPoint(int* index, bool (*qualifies)(const CRelayPoint&)) const
{
    // Point 21 leaves *index at 21, so the call after it ends here with "" and 22. A negative
    // index climbs by one a call until it reaches 0.
    if (*index < 0 || *index >= kPointCount) {
        // Stops the step at the largest int, where a further increment would overflow.
        if (*index < INT32_MAX)
            ++*index;
        return {};
    }
    // The number returned is also the index of the next point, which lets a caller loop with the
    // same variable. With points 3 and 21 qualifying and *index 0, the calls give "3", "21" and
    // then "".
    for (int i = *index; i < kPointCount; ++i) {
        if (qualifies(m_points[i])) {
            *index = i + 1;
            return ascii::Format("%d", i + 1);
        }
    }
    *index = kPointCount + 1;
    return {};
}

std::string CRelayTable::NextFreeRelay(int* index) const
{
    return NextPoint(index, IsFreeRelay);
}
std::string CRelayTable::NextFreeOpto(int* index) const
{
    return NextPoint(index, IsFreeOpto);
}
std::string CRelayTable::NextUsedRelay(int* index) const
{
    return NextPoint(index, IsUsedRelay);
}
std::string CRelayTable::NextUsedOpto(int* index) const
{
    return NextPoint(index, IsUsedOpto);
}

std::string CRelayTable::FindRelayUser(int number, int* stringId) const
{
    // The user list is built anew for each call, so the answer follows the working configuration
    // as it is now. A point claimed here that no record uses gives "".
    return CRelayUsers::Working().FindRelayUser(number, stringId);
}

std::string CRelayTable::FindOptoUser(int number, int* stringId) const
{
    return CRelayUsers::Working().FindOptoUser(number, stringId);
}

void CRelayTable::SetCapsOf(int type)
{
    for (int i = 0; i < kPointCount; ++i) {
        const int caps = CapsFor(type, i);
        if (caps >= 0)
            m_points[i].SetCaps(caps);
    }
}

bool CRelayTable::SetHardwareType(int type)
{
    // A refusal returns before the masks are touched, so the table stays as it was.
    if (!CheckTypeChange(type))
        return false;
    SetCapsOf(type);
    return true;
}

bool CRelayTable::FreeAllAndSetType(int type)
{
    // Freeing everything first leaves no use to lose, so the type check that follows asks no
    // question and releases no record.
    for (CRelayPoint& p : m_points)
        p.Claim(CRelayPoint::kFree);
    return SetHardwareType(type);
}

void CRelayTable::ApplyHardwareType(int type)
{
    // No search for lost uses is made here. A type outside 0 to 3 is stored too, but the masks
    // stay as they were.
    SetCapsOf(type);
    m_nHardwareType = type;
}

int CRelayTable::LostUse(int type, int index) const
{
    // The index is not checked here; callers loop over 0 to kPointCount - 1.
    const int use = m_points[index].GetUse();
    const bool listed = use == CRelayPoint::kRelay || use == CRelayPoint::kOpto;
    return listed && IsLost(type, index, use) ? use : CRelayPoint::kFree;
}

// One block of the question: the header text, then a line per point whose use of kind use
// type takes away, naming its user. Empty when type takes none.
std::string CRelayTable::LostUsesBlock(int type, int use, int headerId) const
{
    std::string block;
    for (int i = 0; i < kPointCount; ++i) {
        if (LostUse(type, i) != use)
            continue;
        // The header is added only with the first lost point, which is why an empty block can
        // stand for "nothing lost".
        if (block.empty())
            block = strings::Get(headerId);
        const std::string user
            = use == CRelayPoint::kOpto ? FindOptoUser(i + 1, nullptr) : FindRelayUser(i + 1, nullptr);
        block += strings::Format(IDS_RELAY_FREE_LINE, i + 1, user.c_str());
    }
    return block;
}

bool CRelayTable::CheckTypeChange(int type)
{
    // Both texts are built before anything changes. Going from kTypeAllEither to kTypeRelaysOptos
    // with an opto on point 5 and a relay on point 18 lists both: point 5 becomes relay only,
    // point 18 opto only.
    const std::string optos = LostUsesBlock(type, CRelayPoint::kOpto, IDS_RELAY_FREE_OPTOS);
    const std::string relays = LostUsesBlock(type, CRelayPoint::kRelay, IDS_RELAY_FREE_RELAYS);
    if (!optos.empty() || !relays.empty()) {
        const std::string text = optos + relays + strings::Get(IDS_RELAY_MAKE_CHANGE);
        if (CConfigContext::ShowMessage(text, kMsgYesNo) != kAnswerYes)
            return false;
        // The points listed are fixed before anything is released. Each is freed here as well,
        // in case no record held it, so that no use the new type forbids stays behind.
        int lostUse[kPointCount];
        for (int i = 0; i < kPointCount; ++i)
            lostUse[i] = LostUse(type, i);
        // The user is looked up again for each point, since an earlier release may have changed or
        // removed a record.
        for (int use : { int(CRelayPoint::kOpto), int(CRelayPoint::kRelay) }) {
            for (int i = 0; i < kPointCount; ++i) {
                if (lostUse[i] != use)
                    continue;
                if (use == CRelayPoint::kOpto)
                    ReleaseOptoFromUser(i, FindOptoUser(i + 1, nullptr));
                else
                    ReleaseRelayFromUser(i, FindRelayUser(i + 1, nullptr));
            }
        }
        for (int i = 0; i < kPointCount; ++i) {
            if (lostUse[i] != CRelayPoint::kFree)
                m_points[i].Claim(CRelayPoint::kFree);
        }
    }
    // Only the type is stored here. A caller that uses this check alone must set the masks itself,
    // as SetHardwareType does through SetCapsOf.
    m_nHardwareType = type;
    return true;
}

void CRelayTable::ReleaseRelayFromUser(int index, const std::string& user)
{
    // Turns the index into the number that records use. The record comes from the working
    // configuration, but the point is freed in this table, which is why *this is passed along.
    if (PointAt(index))
        CRelayUsers::Working().ReleaseRelayFromUser(index + 1, user, *this);
}

void CRelayTable::ReleaseOptoFromUser(int index, const std::string& user)
{
    if (PointAt(index))
        CRelayUsers::Working().ReleaseOptoFromUser(index + 1, user, *this);
}

bool CRelayTable::IsEqual(const CRelayTable& other) const
{
    for (int i = 0; i < kPointCount; ++i) {
        if (!m_points[i].IsEqual(other.m_points[i]))
            return false;
    }
    return m_nHardwareType == other.m_nHardwareType;
}

void CRelayTable::Serialize(CArchive& ar)
{
    // The points come first and the type last; this order is the stored layout, so changing it
    // would break archives already written.
    for (CRelayPoint& p : m_points)
        p.Serialize(ar);
    Exchange(ar, m_nHardwareType);
}
