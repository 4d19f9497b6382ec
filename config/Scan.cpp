#include "config/Scan.h"

#include <array>

#include "config/PlanCache.h"

namespace scan_detail {

const CScanPlan* PlanFor(const char* format)
{
    return CPlanCache<CScanPlan>::For(format);
}

} // namespace scan_detail

namespace {

// The views scan with plan (null when the plan does not know the format), whose conversions
// allText says are all text.
int ViewsWith(
    const CScanPlan* plan, bool allText, std::string_view text, std::string_view* views, size_t count)
{
    if (!plan || !allText || plan->Kinds().size() != count)
        return kNoPlan;
    // Room for every conversion and a %n; formats with more fields than a line has use the heap.
    constexpr size_t kOnStack = 24;
    std::array<CScanPlan::Field, kOnStack> onStack;
    std::vector<CScanPlan::Field> onHeap;
    CScanPlan::Field* fields = onStack.data();
    if (count + 1 > kOnStack) {
        onHeap.resize(count + 1);
        fields = onHeap.data();
    }
    size_t filled = 0;
    const int result = plan->Run(text, fields, &filled);
    for (size_t i = 0; i < filled; ++i)
        views[i] = fields[i].text;
    return result;
}

} // namespace

int ScanViews(std::string_view text, const char* format, std::string_view* views, size_t count)
{
    const CScanPlan* plan = scan_detail::PlanFor(format);
    return ViewsWith(plan, plan && CScanFormat::AssignsOnlyText(*plan), text, views, count);
}

int ScanViews(std::string_view text, const CScanFormat& format, std::string_view* views, size_t count)
{
    return ViewsWith(format.Plan(), format.AllText(), text, views, count);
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
