#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The compiled plans of format strings, one per format text and thread. Formats are string
// constants, so a handful of entries serve every call; a format built at run time that reuses
// a pointer is told apart by its text. Past kMostEntries entries the cache starts again.
//
// Entries sit in an open-addressed table keyed by the format's address, so a look-up costs a
// multiplication, a probe or two and one comparison of the format's text.
template <class Plan> class CPlanCache {
public:
    // The plan of format, or null when Plan::Compile refuses it.
    static const Plan* For(const char* format)
    {
        thread_local CTable table;
        return table.Find(format);
    }

private:
    struct Entry {
        const char* key = nullptr;
        std::string format;
        std::unique_ptr<Plan> plan; // null: left to the C library
    };

    static constexpr size_t kMostEntries = 512;
    static constexpr size_t kSlots = 2 * kMostEntries; // a power of two, never more than half full

    class CTable {
    public:
        const Plan* Find(const char* format)
        {
            size_t slot = Home(format);
            for (; m_slots[slot].key; slot = Next(slot)) {
                Entry& entry = m_slots[slot];
                if (entry.key != format)
                    continue;
                if (std::strcmp(entry.format.c_str(), format) != 0)
                    Compile(entry, format);
                return entry.plan.get();
            }
            if (m_used >= kMostEntries) {
                m_slots = std::vector<Entry>(kSlots);
                m_used = 0;
                slot = Home(format);
            }
            ++m_used;
            Entry& entry = m_slots[slot];
            entry.key = format;
            Compile(entry, format);
            return entry.plan.get();
        }

    private:
        static size_t Home(const char* format)
        {
            const uint64_t address = reinterpret_cast<uintptr_t>(format);
            return size_t((address * 0x9E3779B97F4A7C15ull) >> 54) & (kSlots - 1);
        }
        static size_t Next(size_t slot) { return (slot + 1) & (kSlots - 1); }

        static void Compile(Entry& entry, const char* format)
        {
            entry.format = format;
            entry.plan = std::make_unique<Plan>();
            if (!entry.plan->Compile(format))
                entry.plan.reset();
        }

        std::vector<Entry> m_slots = std::vector<Entry>(kSlots);
        size_t m_used = 0;
    };
};
