#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Field texts shared by the section records: how numbers, flags and keywords look in a column.
namespace fieldtext {

// The longest text a column without a width of its own may hold, and the longest rest of a line.
constexpr size_t kFieldLimit = 51;
constexpr size_t kRestOfLineLimit = 251;

// "%d" of value; an empty text for -1, the "none" of every integer field.
std::string NumberOrEmpty(int value);
// The decimal number at the start of text (blanks before it allowed), or none when there is none.
int LeadingNumber(std::string_view text, int none);
// The flag columns: "YES" for a non-zero flag, "NO" for 0; read back as set only for exactly
// "YES" (after trimming).
const char* YesNo(int flag);
bool IsYes(std::string_view text);
// Relay actions: "LATCH" 0, "PULSE" 1 (exact case); any other text is -1, written empty.
int RelayActionOf(std::string_view text);
std::string RelayActionText(int action);
// TRUE when every text is at most limit characters long: longer fields are outside the format
// and reject their line rather than being cut.
bool WithinLimit(std::initializer_list<std::string_view> texts, size_t limit);
// WithinLimit for one column that the scan gives no width, as its record reads it: trimmed.
bool TrimmedWithinLimit(std::string_view column, size_t limit);

} // namespace fieldtext
