#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// IPv4 addresses as the address controls show them: four numbers of 0 to 255.
namespace dotted {

using Fields = std::array<int, 4>;

// Reads text with "%d.%d.%d.%d": numbers that cannot be read count as 0, and each keeps only
// its low 8 bits (so "300.1.2.3" shows as 44.1.2.3).
Fields Parse(std::string_view text);

// The four fields as "%d.%d.%d.%d".
std::string Format(const Fields& fields);

// A 32-bit address whose most significant byte is the first field, and back.
uint32_t ToNumber(const Fields& fields);
Fields FromNumber(uint32_t address);

} // namespace dotted
