#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

// The compiled plans of format strings, one per format text and thread. Formats are string
// constants, so a handful of entries serve every call; a format built at run time that reuses
// a pointer is told apart by its text. Past kMostEntries entries the cache starts again.
template <class Plan> class CPlanCache {
public:
    // The plan of format, or null when Plan::Compile refuses it.
    static const Plan* For(const char* format)
    {
        thread_local std::unordered_map<const char*, Entry> cache;
        auto found = cache.find(format);
        if (found != cache.end() && std::strcmp(found->second.format.c_str(), format) == 0)
            return found->second.plan.get();
        if (found == cache.end() && cache.size() >= kMostEntries)
            cache.clear();
        Entry& entry = cache[format];
        entry.format = format;
        entry.plan = std::make_unique<Plan>();
        if (!entry.plan->Compile(format))
            entry.plan.reset();
        return entry.plan.get();
    }

private:
    struct Entry {
        std::string format;
        std::unique_ptr<Plan> plan; // null: left to the C library
    };
    static constexpr size_t kMostEntries = 512;
};
