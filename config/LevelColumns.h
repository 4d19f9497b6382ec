#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/ScanPlan.h"

class CArchive;
class CColumnLine;
class CTextWriter;

// Sixteen per-level values (router inputs, destinations, audio levels or channels) with -1
// for "none".
using CLevelArray = std::array<int32_t, 16>;

namespace levels {

enum { kCount = 16, kCheckedCount = 8 };
// TRUE when value's decimal text fits a level's four-character column (-999 to 9999): a wider
// one would make its line unreadable.
constexpr bool Holds(int32_t value)
{
    return value >= -999 && value <= 9999;
}

// All sixteen at -1.
CLevelArray Unset();
// Levels 1 to 8 from values, 9 to 16 at -1.
CLevelArray FirstEight(const int32_t (&values)[8]);
// Level i as decimal text; "" when it is -1 or i is outside 0 to 15.
std::string Text(const CLevelArray& levels, int i);
// Trimmed text: empty stores -1, anything else its atoi value; i outside 0 to 15 is ignored.
void SetText(CLevelArray& levels, int i, std::string_view text);
// The first of levels 1 to 8 that is not -1, or -1.
int First(const CLevelArray& levels);
// The text of each of the sixteen scanned fields through ParseInt with default -1.
void Parse(CLevelArray& levels, const CScanPlan::Field* fields);
void Exchange(CArchive& ar, CLevelArray& levels);

// The line of a name, a second text and sixteen levels, written with
// "%-8s,%-4s,%-4s x 16" and read with "%8[^,],%4[^,],%4[^,] x 16". Both texts go through
// ParseText. With allowEmptyName a line that starts with a comma is read with an empty name.
bool ScanNamedLine(
    std::string_view line, bool allowEmptyName, std::string& name, std::string& second, CLevelArray& levels);
void WriteNamedLine(
    CTextWriter& out, const std::string& name, const std::string& second, const CLevelArray& levels);
// The same columns, without the line's end, added to line: for lines with more columns after.
void WriteNamedColumns(
    CColumnLine& line, const std::string& name, const std::string& second, const CLevelArray& levels);

} // namespace levels
