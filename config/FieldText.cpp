/*
 * Converts column texts to numbers, flags and relay actions and back, with -1 standing for an
 * empty column, and checks column lengths.
 */
#include "config/FieldText.h"

#include "config/AsciiText.h"
#include "config/Scan.h"

namespace fieldtext {

std::string NumberOrEmpty(int value)
{
    return value == -1 ? std::string() : std::to_string(value);
}

int LeadingNumber(std::string_view text, int none)
{
    int value = 0;
    return ScanText(text, "%d", &value) == 1 ? value : none;
}

const char* YesNo(int flag)
{
    return flag != 0 ? "YES" : "NO";
}

bool IsYes(std::string_view text)
{
    return ascii::Trim(text) == "YES";
}

int RelayActionOf(std::string_view text)
{
    // The text is compared untrimmed, unlike in IsYes: "LATCH" with a blank before it gives -1.
    return text == "LATCH" ? 0 : text == "PULSE" ? 1 : -1;
}

std::string RelayActionText(int action)
{
    return action == 0 ? "LATCH" : action == 1 ? "PULSE" : "";
}

bool WithinLimit(std::initializer_list<std::string_view> texts, size_t limit)
{
    // A text of exactly limit characters passes, and so does an empty list.
    for (std::string_view t : texts)
        if (t.size() > limit)
            return false;
    return true;
}

bool TrimmedWithinLimit(std::string_view column, size_t limit)
{
    // A column within the limit is within it trimmed too: most are, and need no trim.
    return column.size() <= limit || ascii::TrimView(column).size() <= limit;
}

} // namespace fieldtext
