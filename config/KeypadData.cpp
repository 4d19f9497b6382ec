/*
 * Holds the keypad's keys and the group names they can be given. Key calls go through GetKey,
 * whose null for a bad index turns setters into no-ops and gives getters a neutral result.
 * Rebuilding walks the router sources and feeds m_pairs, which keys are checked against on
 * loading, and the two parallel name lists, which share one index per group.
 */
#include "config/KeypadData.h"

#include "config/ConfigContext.h"
#include "config/ConfigSection.h"
#include "config/NameUtil.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"

CKeypadData::CKeypadData() = default;

void CKeypadData::Reset()
{
    // The name lists are left alone here; ClearNameLists empties those.
    for (CKeypadKey& key : m_keys)
        key.Reset();
    m_pairs.Reset();
}

CKeypadKey* CKeypadData::GetKey(int i)
{
    return i >= 0 && i < kKeyCount ? &m_keys[i] : nullptr;
}

const CKeypadKey* CKeypadData::GetKey(int i) const
{
    return i >= 0 && i < kKeyCount ? &m_keys[i] : nullptr;
}

void CKeypadData::SetKeyUnit(int i, int unit)
{
    if (CKeypadKey* key = GetKey(i))
        key->SetUnit(unit);
}

int CKeypadData::GetKeyUnit(int i) const
{
    const CKeypadKey* key = GetKey(i);
    return key ? key->GetUnit() : -1;
}

void CKeypadData::ResetKey(int i)
{
    if (CKeypadKey* key = GetKey(i))
        key->Reset();
}

int CKeypadData::ClearKey(int i)
{
    CKeypadKey* key = GetKey(i);
    if (!key)
        return 0;
    key->Clear();
    return 1;
}

void CKeypadData::SetKeyShortName(int i, const std::string& text)
{
    if (CKeypadKey* key = GetKey(i))
        key->SetShortName(text);
}

void CKeypadData::SetKeyLongName(int i, const std::string& text)
{
    if (CKeypadKey* key = GetKey(i))
        key->SetLongName(text);
}

void CKeypadData::SetKeyAssigned(int i)
{
    if (CKeypadKey* key = GetKey(i))
        key->SetAssigned();
}

// Shared body of the text getters, with the key's getter passed as a member pointer. It returns a
// copy because an index outside the keys has no string to refer to.
std::string CKeypadData::KeyText(int i, const std::string& (CKeypadKey::*get)() const) const
{
    const CKeypadKey* key = GetKey(i);
    return key ? (key->*get)() : std::string();
}

std::string CKeypadData::GetKeyShortName(int i) const
{
    return KeyText(i, &CKeypadKey::GetShortName);
}
std::string CKeypadData::GetKeyLongName(int i) const
{
    return KeyText(i, &CKeypadKey::GetLongName);
}
std::string CKeypadData::GetKeyShortNorm(int i) const
{
    return KeyText(i, &CKeypadKey::GetShortNorm);
}
std::string CKeypadData::GetKeyLongNorm(int i) const
{
    return KeyText(i, &CKeypadKey::GetLongNorm);
}
std::string CKeypadData::GetKeyShort4(int i) const
{
    return KeyText(i, &CKeypadKey::GetShort4);
}
std::string CKeypadData::GetKeyLong8(int i) const
{
    return KeyText(i, &CKeypadKey::GetLong8);
}

void CKeypadData::RebuildNameTables()
{
    RebuildNameTables(CConfigContext::Current().config);
}

void CKeypadData::RebuildNameTables(const CSystemConfigFile* config)
{
    // Only the name lists start afresh. m_pairs keeps its groups, so a caller wanting just the new
    // ones must call Reset first, which also resets the keys. With a null config the lists end up
    // empty.
    ClearNameLists();
    if (!config)
        return;
    const CSystemConfigTable& sources = config->GetTable(kSectionRouterSrc);
    for (int i = 0; i < sources.GetSize(); ++i) {
        // Entries that are not router source records are passed over.
        if (const auto* source = dynamic_cast<const CRouterSrcRec*>(sources.GetAt(i)))
            AddSourceNames(source->GetName(), source->GetShortName());
    }
}

void CKeypadData::AddSourceNames(const std::string& longName, const std::string& shortName)
{
    // The pair is added from the names as given, before the duplicate check. Two sources whose
    // short names sanitise to the same text both reach m_pairs, but only the first gets a name
    // entry.
    if (!longName.empty() || !shortName.empty())
        m_pairs.Add(longName, shortName);
    const CNameUtil util;
    std::string shortGroup = shortName;
    util.SanitizeName(shortGroup);
    if (FindShortName(shortGroup) != -1)
        return;
    const int slot = FindFreeNameSlot();
    // With all 256 entries used the group is left out of the lists, though its pair has already
    // been added.
    if (slot < 0)
        return;
    std::string longGroup = longName;
    util.SanitizeName(longGroup);
    m_strShortNames[slot] = shortGroup;
    m_strLongNames[slot] = longGroup;
}

void CKeypadData::ClearNameLists()
{
    for (int i = 0; i < kNameSlots; ++i) {
        m_strLongNames[i].clear();
        m_strShortNames[i].clear();
    }
}

int CKeypadData::FindShortName(const std::string& name) const
{
    // Stopping at the first empty entry is enough because AddSourceNames fills the list from the
    // front and ClearNameLists empties it whole.
    for (int i = 0; i < kNameSlots && !m_strShortNames[i].empty(); ++i) {
        if (m_strShortNames[i] == name)
            return i;
    }
    return -1;
}

int CKeypadData::FindFreeNameSlot() const
{
    for (int i = 0; i < kNameSlots; ++i) {
        // The short name alone decides whether an entry is free; the long name beside it is not
        // looked at.
        if (m_strShortNames[i].empty())
            return i;
    }
    return -1;
}

void CKeypadData::Serialize(CArchive& ar)
{
    // Before loading, m_pairs must already hold the groups on offer, since a key whose long name
    // is not among them loses its assigned names. Storing does not consult them.
    for (CKeypadKey& key : m_keys)
        key.Serialize(ar, m_pairs);
}
