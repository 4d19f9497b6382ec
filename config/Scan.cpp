#include "config/Scan.h"

#include "config/PlanCache.h"

namespace scan_detail {

const CScanPlan* PlanFor(const char* format)
{
    return CPlanCache<CScanPlan>::For(format);
}

} // namespace scan_detail

int ScanFields(std::string_view text, const CScanFormat& format, CScanPlan::Field* fields, size_t count)
{
    const CScanPlan* plan = format.Plan();
    if (!plan || plan->Kinds().size() != count)
        return kNoPlan;
    // One field for each assigned conversion: no more fields than count are given.
    size_t filled = 0;
    return plan->Run(text, fields, &filled);
}

namespace scan_detail {

namespace {

    struct Conversion {
        bool suppressed = false;
        size_t width = 0;
        char letter = 0; // the conversion's letter; 0 when the format ends inside it
    };

    // Calls visit with each conversion of format ("%%" is none), reading a %[...] set to its
    // end so that the set's characters are not taken for conversions.
    template <class Visit> void ForEachConversion(const char* format, const Visit& visit)
    {
        for (const char* p = format; *p; ++p) {
            if (*p != '%')
                continue;
            Conversion conversion;
            if (*++p == '%')
                continue;
            if (*p == '*') {
                conversion.suppressed = true;
                ++p;
            }
            while (*p >= '0' && *p <= '9')
                conversion.width = conversion.width * 10 + size_t(*p++ - '0');
            conversion.letter = *p;
            visit(conversion);
            if (!*p)
                return;
            if (*p != '[')
                continue;
            p += p[1] == '^' ? 2 : 1;
            if (*p == ']')
                ++p;
            while (*p && *p != ']')
                ++p;
            if (!*p)
                return;
        }
    }

} // namespace

size_t LargestWidth(const char* format)
{
    size_t largest = 0;
    ForEachConversion(format, [&](const Conversion& c) { largest = std::max(largest, c.width); });
    return largest;
}

bool AssignsTextOnly(const char* format)
{
    bool textOnly = true;
    ForEachConversion(format, [&](const Conversion& c) {
        if (!c.suppressed && c.letter != 's' && c.letter != 'c' && c.letter != '[')
            textOnly = false;
    });
    return textOnly;
}

} // namespace scan_detail
