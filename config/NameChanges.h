#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "config/SrcNameChange.h"

// How a record that refers to sources by name follows the renames and removals that the
// router-source pass collected. Entries are applied in list order, each compared with the
// record's current name, so a name renamed by one entry can be renamed again by a later one.
namespace namechanges {

enum class OnRemoved {
    RemoveRecord, // the record goes with its source
    EmptyNames, // the record stays with empty names
};

// The renames and removals of one list by the long name they replace, each name with the list
// positions of its entries in list order, so that a record finds the entries that concern it
// without going through the whole list. Made current for its lifetime: Apply on that same list
// then goes through it. The list must not change while the index is held.
class CIndex {
public:
    explicit CIndex(const CSrcNameChangeList& changes);
    ~CIndex();
    CIndex(const CIndex&) = delete;
    CIndex& operator=(const CIndex&) = delete;

    // The index in force for changes, or null.
    static const CIndex* For(const CSrcNameChangeList* changes);
    // The position of the first entry at or after from whose old long name is name; the list's
    // size when there is none. Records mostly come in the order of the entries that concern
    // them, so the entry after the last one found is tried first, and a name that no entry
    // holds is mostly told by a bit: neither needs the table, whose reads are far apart.
    size_t NextFor(const std::string& name, size_t from) const;
    const CSrcNameChangeList& Changes() const { return m_changes; }

private:
    // A name's group: the list position of its first entry (which holds the name), and where
    // its positions start in m_positions and how many there are.
    struct Group {
        uint32_t entry = 0;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    // A slot of the open-addressed table (a power-of-two size, at least twice the names) that
    // finds a name's group: the hash's high half, which tells most other names apart without
    // reading their entries, and the group's number + 1 (0 while the slot is free). Eight
    // bytes, so that the table stays small enough to be read from the nearer caches.
    struct Slot {
        uint32_t tag = 0;
        uint32_t group = 0;
    };
    // The number of the group of the entry at position's old name (whose hash is given), made
    // when it is the name's first.
    uint32_t GroupOf(size_t position, size_t hash);
    // The slot of name (whose hash is given), or the free slot where it would go.
    size_t Probe(std::string_view name, size_t hash) const;

    const CSrcNameChangeList& m_changes;
    size_t m_size;
    // The positions of the entries that rename or remove, grouped by old name in list order.
    std::vector<uint32_t> m_positions;
    std::vector<Group> m_groups;
    std::vector<Slot> m_slots;
    // For each entry that renames or removes, the position of the one before it with the same
    // old name (kNone when it is the first): tells whether the entry tried first is the first
    // at or after a position.
    static constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> m_previousSame;
    // A bit for each slot, set where a name's probe starts: a clear bit means no entry holds a
    // name whose probe starts there.
    std::vector<uint64_t> m_starts;
    // The position after the last entry found. Changed by the look-ups, which is safe as an
    // index serves one pass on one thread.
    mutable size_t m_hint = 0;
    const CIndex* m_previous;
};

// Applies changes (may be null) to the long names a record refers to and, when given, to the
// short name that goes with them. Renames replace every long name equal to the entry's old
// long name; level drops change nothing. Returns FALSE when the record must be removed.
// Goes through the index in force for changes, if any, else through the whole list.
bool Apply(const CSrcNameChangeList* changes, std::initializer_list<std::string*> longNames,
    std::string* shortName, OnRemoved onRemoved);

// The same, always through the whole list: what the index must answer alike.
bool ApplyByScan(const CSrcNameChangeList* changes, std::initializer_list<std::string*> longNames,
    std::string* shortName, OnRemoved onRemoved);

} // namespace namechanges
