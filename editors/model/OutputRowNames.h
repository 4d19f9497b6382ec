#pragma once

#include <string>

// The thirteen router outputs a primary output table names, always shown in this order
// (program, preset, preview, two aux buses, four key fill and signal pairs), and the fixed
// names of the first eight router levels, used when the router database does not name them.
namespace outputrows {

constexpr int kCount = 13;
constexpr int kFixedLevelCount = 8;

// The label of row 0 to kCount - 1 as shown; "" outside the rows.
std::string Label(int row);
// The row whose record bears the name exactly ("PROGRAM", ..., "KEY_SIG4"); -1 for none.
int RowOf(const std::string& recordName);
// The fixed name of level 0 to kFixedLevelCount - 1; "" outside them.
std::string FixedLevelName(int level);

} // namespace outputrows
