#include "config/NameChanges.h"

#include <algorithm>
#include <cstring>

namespace namechanges {

namespace {

    const CIndex* g_current = nullptr;

    bool Refers(std::initializer_list<std::string*> longNames, const std::string& name)
    {
        for (const std::string* n : longNames)
            if (*n == name)
                return true;
        return false;
    }

    bool Concerns(const CSrcNameChange& change)
    {
        return change.m_nKind == CSrcNameChange::kRemoved || change.m_nKind == CSrcNameChange::kRenamed;
    }

    // Applies one entry that refers to one of the names; FALSE when the record must go.
    bool ApplyOne(const CSrcNameChange& change, std::initializer_list<std::string*> longNames,
        std::string* shortName, OnRemoved onRemoved)
    {
        const bool removed = change.m_nKind == CSrcNameChange::kRemoved;
        if (removed && onRemoved == OnRemoved::RemoveRecord)
            return false;
        // Assigned in place, without a text made first to be moved in.
        const auto take = [removed](std::string& name, const std::string& newName) {
            if (removed)
                name.clear();
            else
                name = newName;
        };
        for (std::string* name : longNames)
            if (*name == change.m_strOldLong)
                take(*name, change.m_strNewLong);
        if (shortName)
            take(*shortName, change.m_strNewShort);
        return true;
    }

    // Names change only when an entry applies, so the next entry that applies is the first
    // one after the last applied whose old name is one of the record's names as they are now.
    bool ApplyIndexed(const CIndex& index, std::initializer_list<std::string*> longNames,
        std::string* shortName, OnRemoved onRemoved)
    {
        const CSrcNameChangeList& changes = index.Changes();
        for (size_t from = 0;;) {
            size_t next = changes.size();
            for (const std::string* name : longNames)
                next = std::min(next, index.NextFor(*name, from));
            if (next == changes.size())
                return true;
            if (!ApplyOne(changes[next], longNames, shortName, onRemoved))
                return false;
            from = next + 1;
        }
    }

    // Names are short: eight characters at a time, each word multiplied into the hash, then
    // the bits mixed down (a product's low bits depend only on the words' low characters, so
    // names that differ in their last characters would otherwise share the table's low bits).
    size_t HashName(std::string_view name)
    {
        uint64_t hash = name.size();
        const auto mix = [&hash](uint64_t word) { hash = (hash ^ word) * 0x9E3779B97F4A7C15ull; };
        size_t at = 0;
        for (; at + 8 <= name.size(); at += 8) {
            uint64_t word;
            std::memcpy(&word, name.data() + at, 8);
            mix(word);
        }
        if (at < name.size()) {
            uint64_t word = 0;
            std::memcpy(&word, name.data() + at, name.size() - at);
            mix(word);
        }
        hash ^= hash >> 32;
        hash *= 0xD6E8FEB86659FD93ull;
        hash ^= hash >> 32;
        return size_t(hash);
    }

} // namespace

CIndex::CIndex(const CSrcNameChangeList& changes)
    : m_changes(changes)
    , m_size(changes.size())
    , m_previous(g_current)
{
    size_t slots = 16;
    while (slots < 2 * changes.size())
        slots *= 2;
    m_slots.resize(slots);
    m_starts.resize(slots / 64 + 1);
    m_groups.reserve(changes.size());
    m_previousSame.assign(changes.size(), kNone);
    // Count each name's entries, place the groups one after the other, then fill them in order;
    // each entry's group is looked up once. The names are hashed first, so that the slot of an
    // entry some way ahead can be fetched while this one's is read.
    std::vector<size_t> hashes(changes.size(), 0);
    for (size_t i = 0; i < changes.size(); ++i)
        if (Concerns(changes[i]))
            hashes[i] = HashName(changes[i].m_strOldLong);
    constexpr size_t kAhead = 16;
    const size_t mask = m_slots.size() - 1;
    std::vector<uint32_t> groupOf(changes.size(), kNone);
    for (size_t i = 0; i < changes.size(); ++i) {
        if (i + kAhead < changes.size())
            __builtin_prefetch(&m_slots[hashes[i + kAhead] & mask]);
        if (Concerns(changes[i])) {
            groupOf[i] = GroupOf(i, hashes[i]);
            ++m_groups[groupOf[i]].count;
        }
    }
    uint32_t next = 0;
    for (Group& group : m_groups) {
        group.first = next;
        next += group.count;
        group.count = 0;
    }
    m_positions.resize(next);
    for (size_t i = 0; i < changes.size(); ++i) {
        if (groupOf[i] != kNone) {
            Group& group = m_groups[groupOf[i]];
            if (group.count > 0)
                m_previousSame[i] = m_positions[group.first + group.count - 1];
            m_positions[group.first + group.count++] = uint32_t(i);
        }
    }
    g_current = this;
}

size_t CIndex::Probe(std::string_view name, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    const uint32_t tag = uint32_t(hash >> 32);
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.group == 0
            || (slot.tag == tag && m_changes[m_groups[slot.group - 1].entry].m_strOldLong == name))
            return at;
    }
}

uint32_t CIndex::GroupOf(size_t position, size_t hash)
{
    const std::string& name = m_changes[position].m_strOldLong;
    Slot& slot = m_slots[Probe(name, hash)];
    if (slot.group == 0) {
        const size_t start = hash & (m_slots.size() - 1);
        m_starts[start / 64] |= uint64_t(1) << (start % 64);
        m_groups.push_back({ uint32_t(position) });
        slot.tag = uint32_t(hash >> 32);
        slot.group = uint32_t(m_groups.size());
    }
    return slot.group - 1;
}

CIndex::~CIndex()
{
    g_current = m_previous;
}

const CIndex* CIndex::For(const CSrcNameChangeList* changes)
{
    for (const CIndex* index = g_current; index; index = index->m_previous)
        if (&index->m_changes == changes)
            return index->m_size == changes->size() ? index : nullptr;
    return nullptr;
}

size_t CIndex::NextFor(const std::string& name, size_t from) const
{
    // The entry after the last one found answers when it holds the name and no entry with the
    // same name lies between from and it.
    const size_t tried = m_hint;
    if (tried >= from && tried < m_changes.size() && Concerns(m_changes[tried])
        && m_changes[tried].m_strOldLong == name
        && (m_previousSame[tried] == kNone || m_previousSame[tried] < from)) {
        m_hint = tried + 1;
        return tried;
    }
    const size_t hash = HashName(name);
    const size_t start = hash & (m_slots.size() - 1);
    if (!(m_starts[start / 64] >> (start % 64) & 1))
        return m_changes.size();
    const Slot& slot = m_slots[Probe(name, hash)];
    if (slot.group == 0)
        return m_changes.size();
    const Group& group = m_groups[slot.group - 1];
    const auto begin = m_positions.begin() + group.first;
    const auto end = begin + group.count;
    const auto at = std::lower_bound(begin, end, from);
    if (at == end)
        return m_changes.size();
    m_hint = size_t(*at) + 1;
    return size_t(*at);
}

bool Apply(const CSrcNameChangeList* changes, std::initializer_list<std::string*> longNames,
    std::string* shortName, OnRemoved onRemoved)
{
    if (!changes)
        return true;
    if (const CIndex* index = CIndex::For(changes))
        return ApplyIndexed(*index, longNames, shortName, onRemoved);
    return ApplyByScan(changes, longNames, shortName, onRemoved);
}

bool ApplyByScan(const CSrcNameChangeList* changes, std::initializer_list<std::string*> longNames,
    std::string* shortName, OnRemoved onRemoved)
{
    if (!changes)
        return true;
    for (const CSrcNameChange& change : *changes) {
        if (!Concerns(change) || !Refers(longNames, change.m_strOldLong))
            continue;
        if (!ApplyOne(change, longNames, shortName, onRemoved))
            return false;
    }
    return true;
}

} // namespace namechanges
