/*
 * Converts addresses between dotted text, four fields and a 32-bit number whose top byte is the
 * first field.
 */
#include "config/DottedAddress.h"

#include "config/AsciiText.h"
#include "config/Scan.h"

namespace dotted {

Fields Parse(std::string_view text)
{
    // Fields that the text lacks stay 0, so "10.5" gives 10.5.0.0.
    Fields f { 0, 0, 0, 0 };
    ScanText(text, "%d.%d.%d.%d", &f[0], &f[1], &f[2], &f[3]);
    // Only the low byte is kept: 300 becomes 44.
    for (int& n : f)
        n &= 0xFF;
    return f;
}

std::string Format(const Fields& f)
{
    return ascii::Format("%d.%d.%d.%d", f[0], f[1], f[2], f[3]);
}

uint32_t ToNumber(const Fields& f)
{
    uint32_t address = 0;
    for (int n : f)
        address = (address << 8) | uint32_t(n & 0xFF);
    return address;
}

Fields FromNumber(uint32_t address)
{
    return { int(address >> 24), int((address >> 16) & 0xFF), int((address >> 8) & 0xFF),
        int(address & 0xFF) };
}

} // namespace dotted
