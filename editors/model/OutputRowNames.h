#pragma once

#include <string>

// The thirteen router outputs a primary output table names, always shown in this order
// (program, preset, preview, two aux buses, four key fill and signal pairs).
namespace outputrows {

constexpr int kCount = 13;

// The label of row 0 to kCount - 1 as shown; "" outside the rows.
std::string Label(int row);
// The row whose record bears the name exactly ("PROGRAM", ..., "KEY_SIG4"); -1 for none.
int RowOf(const std::string& recordName);

} // namespace outputrows
