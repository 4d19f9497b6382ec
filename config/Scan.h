#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Reads a text with a scanf format, exactly as the standard scanf conversions do, but safely.
//
// Every string conversion (%s, %[...], %Nc) writes into a std::string target through a buffer
// that is at least as long as the text itself, so no conversion can write past its buffer,
// whatever the text holds; the widths in the format keep their meaning. Numeric targets are
// passed on unchanged. A target that no conversion reached keeps its value, as with scanf.
// Returns what sscanf returns: the number of conversions assigned, or EOF when the text ended
// before the first conversion.
//
//   int level; std::string name;
//   int n = ScanText(line, "%8[^,],%d", &name, &level);
namespace scan_detail {

struct StringSlot {
    std::string* target;
    std::vector<char> buffer;
};

// The largest field width any conversion of the format names: a buffer is never smaller, so a
// conversion with a width fits even when the text is shorter (sanitizers check against it).
size_t LargestWidth(const char* format);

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

// (No local is named "slots": the header is also included by Qt code, where that is a macro.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <class... Args> int ScanText(std::string_view text, const char* format, Args*... outs)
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
