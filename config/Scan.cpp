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
    if (!plan || !format.AllText() || plan->Kinds().size() != count)
        return kNoPlan;
    // Conversions of text only: no more fields than count are given.
    size_t filled = 0;
    return plan->Run(text, fields, &filled);
}

namespace scan_detail {

size_t LargestWidth(const char* format)
{
    size_t largest = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '*')
            ++p;
        size_t width = 0;
        while (*p >= '0' && *p <= '9')
            width = width * 10 + size_t(*p++ - '0');
        largest = std::max(largest, width);
        if (!*p)
            break;
    }
    return largest;
}

} // namespace scan_detail
