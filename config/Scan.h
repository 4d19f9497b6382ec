#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/ScanFormat.h"
#include "config/ScanPlan.h"

// Reads a text with a scanf format, exactly as the standard scanf conversions do, but safely.
//
// Formats of the grammar CScanPlan knows are compiled once (per thread) and run over the text in
// place: string targets take the characters converted, without a buffer of any fixed size.
// Other formats go to sscanf itself, where every string conversion (%s, %[...], %Nc) writes
// into a std::string target through a buffer at least as long as the text, so no conversion can
// write past its buffer, whatever the text holds; the widths in the format keep their meaning.
// Either way a target that no conversion reached keeps its value, as with scanf, and the result
// is what sscanf returns: the number of conversions assigned, or EOF when the text ended before
// the first conversion.
//
//   int level; std::string name;
//   int n = ScanText(line, "%8[^,],%d", &name, &level);
namespace scan_detail {

// The compiled plan of format, or null when it is outside the plan's grammar. Plans are kept
// per format text: the same pointer with other text compiles again.
const CScanPlan* PlanFor(const char* format);

template <class T> constexpr bool TakesKind(CScanPlan::Kind kind)
{
    if constexpr (std::is_same_v<T, std::string>)
        return kind == CScanPlan::Kind::Text;
    else if constexpr (std::is_same_v<T, int>)
        return kind == CScanPlan::Kind::Signed || kind == CScanPlan::Kind::Count
            || kind == CScanPlan::Kind::Unsigned;
    else if constexpr (std::is_same_v<T, unsigned>)
        return kind == CScanPlan::Kind::Unsigned;
    else
        return false;
}

// TRUE when the plan's assigned conversions are the targets' types, one for one.
template <class... Args> bool Fits(const CScanPlan& plan)
{
    const auto& kinds = plan.Kinds();
    if (kinds.size() != sizeof...(Args))
        return false;
    size_t i = 0;
    return (TakesKind<Args>(kinds[i++]) && ...);
}

template <class T> void Store(T* target, const CScanPlan::Field& field)
{
    if constexpr (std::is_same_v<T, std::string>)
        target->assign(field.text.data(), field.text.size());
    else
        *target = static_cast<T>(field.number);
}

struct StringSlot {
    std::string* target;
    std::vector<char> buffer;
};

// The largest field width any conversion of the format names: a buffer is never smaller, so a
// conversion with a width fits even when the text is shorter (sanitizers check against it).
size_t LargestWidth(const char* format);
// TRUE when every conversion that format assigns is a string conversion (%s, %c or %[...]).
bool AssignsTextOnly(const char* format);

template <class T> struct Pass {
    static T* Arg(T* p, std::vector<StringSlot>&, size_t) { return p; }
};

template <> struct Pass<std::string> {
    static char* Arg(std::string* p, std::vector<StringSlot>& stringSlots, size_t textSize)
    {
        StringSlot slot { p, std::vector<char>(std::max(textSize, p->size()) + 2, '\0') };
        std::copy(p->begin(), p->end(), slot.buffer.begin());
        stringSlots.push_back(std::move(slot));
        return stringSlots.back().buffer.data();
    }
};

} // namespace scan_detail

// The same scan done by the C library's sscanf, for the formats the plan does not know.
// (No local is named "slots": the header is also included by Qt code, where that is a macro.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <class... Args> int ScanTextByLibrary(std::string_view text, const char* format, Args*... outs)
{
    const std::string zeroTerminated(text);
    std::vector<scan_detail::StringSlot> stringSlots;
    stringSlots.reserve(sizeof...(Args));
    const size_t room = std::max(zeroTerminated.size(), scan_detail::LargestWidth(format));
    const int result = std::sscanf(
        zeroTerminated.c_str(), format, scan_detail::Pass<Args>::Arg(outs, stringSlots, room)...);
    for (auto& slot : stringSlots)
        slot.target->assign(slot.buffer.data());
    return result;
}
#pragma GCC diagnostic pop

namespace scan_detail {

// The scan with plan when it compiled format and fits the targets, else by the library.
template <class... Args>
int ScanWith(const CScanPlan* plan, std::string_view text, const char* format, Args*... outs)
{
    if (!plan || !Fits<Args...>(*plan))
        return ScanTextByLibrary(text, format, outs...);
    CScanPlan::Field fields[sizeof...(Args) + 1];
    size_t filled = 0;
    const int result = plan->Run(text, fields, &filled);
    size_t i = 0;
    ((i < filled ? Store(outs, fields[i]) : void(), ++i), ...);
    return result;
}

} // namespace scan_detail

template <class... Args> int ScanText(std::string_view text, const char* format, Args*... outs)
{
    return scan_detail::ScanWith(scan_detail::PlanFor(format), text, format, outs...);
}

// The same scan with a format compiled beforehand.
template <class... Args> int ScanText(std::string_view text, const CScanFormat& format, Args*... outs)
{
    return scan_detail::ScanWith(format.Plan(), text, format.Text(), outs...);
}

// The same scan giving each conversion as a field: a string conversion as a view into text (the
// field's text), a number as the field's number, for readers that convert the fields further and
// need no copy of them. Only for a format of count conversions that the plan compiled: returns
// kNoPlan for any other, and the caller then scans with ScanText. A field that no conversion
// reached keeps its value.
constexpr int kNoPlan = -2;
int ScanFields(std::string_view text, const CScanFormat& format, CScanPlan::Field* fields, size_t count);
