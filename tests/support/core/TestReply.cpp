/*
 * Lays a reply out as a 146-byte block with fields at fixed offsets, where bytes that no field
 * covers stay zero.
 */
#include "support/core/TestReply.h"

#include <algorithm>

namespace {

void PutNumber(std::vector<uint8_t>& d, size_t at, uint32_t value, size_t width)
{
    // Writes the highest byte first: port 6749 is 0x1A5D and in four bytes becomes 00 00 1A 5D.
    for (size_t i = 0; i < width; ++i)
        d[at + i] = uint8_t(value >> (8 * (width - 1 - i)));
}

void PutText(std::vector<uint8_t>& d, size_t at, const std::string& text)
{
    // Longer text is cut at 20 bytes so that it can't run into the next field, and shorter text
    // leaves zeros behind it.
    std::copy_n(text.begin(), std::min<size_t>(text.size(), 20), d.begin() + long(at));
}

} // namespace

CTestReply TargetReply(std::string name, std::string model, std::string address, uint32_t port)
{
    CTestReply r;
    r.name = std::move(name);
    r.model = std::move(model);
    r.address = std::move(address);
    r.port = port;
    return r;
}

std::vector<uint8_t> CTestReply::Bytes() const
{
    std::vector<uint8_t> d(146, 0);
    PutNumber(d, 78, family, 2);
    PutNumber(d, 80, type, 2);
    PutText(d, 82, model);
    PutText(d, 102, address);
    PutNumber(d, 122, port, 4);
    PutText(d, 126, name);
    return d;
}
