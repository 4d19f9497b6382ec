#include "config/Scan.h"

#include "config/PlanCache.h"

namespace scan_detail {

const CScanPlan* PlanFor(const char* format)
{
    return CPlanCache<CScanPlan>::For(format);
}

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
