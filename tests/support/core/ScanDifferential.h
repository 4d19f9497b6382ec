#pragma once

#include <string>
#include <string_view>
#include <vector>

// Compares the compiled scan plan with the C library's sscanf, for the tests and the fuzz target.
namespace scandiff {

// Every scan format the record readers use.
const std::vector<const char*>& RecordScanFormats();

// Scans text with format both ways; "" when the return and every assigned conversion agree,
// else what differs. The format must compile.
std::string Compare(const char* format, std::string_view text);

// Lines for format: most follow its literals and conversions with some characters changed,
// missing or added; the others are random bytes from the characters the format names.
std::vector<std::string> LinesFor(const char* format, unsigned seed, int count);

} // namespace scandiff
