#pragma once

#include <cstdint>
#include <string>

#include "config/NamePair.h"

// The device groups that the source list offers the keypad: at most 256, long names unique
// among themselves and short names unique among themselves.
class CNamePairTable {
public:
    enum { kMaxPairs = 256 };

    virtual ~CNamePairTable() = default;

    void Reset();
    // Adds the group of a source's names (both sanitised); FALSE when a pair already has the
    // long or the short group name, or the table is full.
    bool Add(const std::string& longName, const std::string& shortName);

    int GetCount() const { return m_nCount; }
    // The names of pair i; "" for i not below the count.
    std::string GetShortAt(int i) const;
    std::string GetLongAt(int i) const;
    // The first pair whose short name is name exactly, or -1.
    int FindShort(const std::string& name) const;
    // The long name of that pair, "" when there is none.
    std::string GetLongForShort(const std::string& name) const;
    bool ContainsLong(const std::string& name) const;
    bool ContainsShort(const std::string& name) const;

private:
    int FindLong(const std::string& name) const;

    int32_t m_nCount = 0;
    CNamePair m_pairs[kMaxPairs];
};
