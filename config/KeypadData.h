#pragma once

#include <cstdint>
#include <string>

#include "config/KeypadKey.h"
#include "config/NamePairTable.h"

class CArchive;
class CSystemConfigFile;

// The keypad configuration of the document: the 16 keys (left to right, top to bottom), the
// device groups that the source list offers them, and the list of group names taken once
// each while the groups are rebuilt. Key indices run 0 to 15; others are ignored.
class CKeypadData {
public:
    enum { kKeyCount = 16, kNameSlots = 256 };

    CKeypadData();
    virtual ~CKeypadData() = default;

    // Resets the keys and the groups; the name lists stay.
    void Reset();
    int GetKeyCount() const { return m_nKeyCount; }

    void SetKeyUnit(int i, int unit);
    // -1 for an index outside the keys.
    int GetKeyUnit(int i) const;
    void ResetKey(int i);
    // 1, or 0 for an index outside the keys.
    int ClearKey(int i);
    void SetKeyShortName(int i, const std::string& text);
    void SetKeyLongName(int i, const std::string& text);
    void SetKeyAssigned(int i);
    // "" for an index outside the keys.
    std::string GetKeyShortName(int i) const;
    std::string GetKeyLongName(int i) const;
    std::string GetKeyShortNorm(int i) const;
    std::string GetKeyLongNorm(int i) const;
    std::string GetKeyShort4(int i) const;
    std::string GetKeyLong8(int i) const;
    // Key i itself; null outside 0 to 15.
    CKeypadKey* GetKey(int i);
    const CKeypadKey* GetKey(int i) const;

    // Adds the groups of the working configuration's source list behind those already held
    // (the groups are emptied by Reset, and before the keys of a document archive are read) and
    // lists each short group name once.
    void RebuildNameTables();
    // The same from the sources of config (none when null).
    void RebuildNameTables(const CSystemConfigFile* config);
    // The same for one source, by its long and short name.
    void AddSourceNames(const std::string& longName, const std::string& shortName);
    void ClearNameLists();
    // The entry of the short-name list equal to name, searched up to its first empty entry;
    // -1 when none (and for an empty name).
    int FindShortName(const std::string& name) const;
    // The first empty entry of the short-name list, -1 when all are used.
    int FindFreeNameSlot() const;

    // The 16 keys; the groups and the name lists are not archived.
    void Serialize(CArchive& ar);

    CNamePairTable m_pairs;
    std::string m_strLongNames[kNameSlots];
    std::string m_strShortNames[kNameSlots];

private:
    std::string KeyText(int i, const std::string& (CKeypadKey::*get)() const) const;

    int32_t m_nKeyCount = kKeyCount;
    CKeypadKey m_keys[kKeyCount];
};
