#pragma once

#include <cstdint>
#include <string>

// The colours of the switcher's monitor output, by index, with their file keywords and display
// names. The monitor text section uses the first kMonitorCount; the EAS display adds one more.
class CDisplayColors {
public:
    enum { kMonitorCount = 19, kEasCount = 20 };

    // Keyword and display name of index; empty outside the table.
    static std::string Keyword(int index);
    static std::string Name(int index);
    // The index among the first count colours whose keyword (name) is text, exact case; -1 when
    // none is.
    static int IndexOfKeyword(const std::string& text, int count);
    static int IndexOfName(const std::string& text, int count);
    // Sets index to the colour among the first count whose keyword (name) is text; leaves it as
    // it was when none is.
    static void SetFromKeyword(int32_t& index, const std::string& text, int count);
    static void SetFromName(int32_t& index, const std::string& text, int count);
};
