/*
 * Checks the bytes CArchive stores for numbers, strings and rectangles, and that loading gives the
 * same values back. An archive built on a pointer to a byte vector appends to it, while one built
 * on the vector reads from it, so each round trip uses two archives over the same bytes. Input
 * that ends too early has to throw CArchiveException.
 */
#include "config/Archive.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Store(const std::string& s)
{
    std::vector<uint8_t> bytes;
    CArchive ar(&bytes);
    ar << s;
    return bytes;
}

} // namespace

TEST(Archive, NumbersAreLittleEndian)
{
    std::vector<uint8_t> bytes;
    CArchive ar(&bytes);
    ar << int32_t(-2) << uint32_t(0xA6A6A6A6u) << uint16_t(0x1234) << uint8_t(7);
    const std::vector<uint8_t> expected = { 0xFE, 0xFF, 0xFF, 0xFF, 0xA6, 0xA6, 0xA6, 0xA6, 0x34, 0x12, 7 };
    EXPECT_EQ(bytes, expected);

    CArchive in(bytes);
    int32_t a = 0;
    uint32_t b = 0;
    uint16_t c = 0;
    uint8_t d = 0;
    in >> a >> b >> c >> d;
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0xA6A6A6A6u);
    EXPECT_EQ(c, 0x1234);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, StringLengthForms)
{
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // The length takes one byte up to 254, because 0xFF announces a 16-bit length, and 0xFFFF in
    // that place announces a 32-bit one. So 255 is FF FF 00, and 65534 already needs the long
    // form; 70000 is 0x11170, stored as 70 11 01 00.
    const Case cases[] = {
        { 0, { 0x00 } },
        { 3, { 0x03 } },
        { 254, { 0xFE } },
        { 255, { 0xFF, 0xFF, 0x00 } },
        { 65533, { 0xFF, 0xFD, 0xFF } },
        { 65534, { 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00 } },
        { 70000, { 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string s(c.length, 'x');
        const auto bytes = Store(s);
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        CArchive in(bytes);
        std::string back;
        in >> back;
        EXPECT_EQ(back, s);
    }
}

TEST(Archive, RectangleIsFourRawWords)
{
    std::vector<uint8_t> bytes;
    CArchive ar(&bytes);
    ar << CRect { 1, 2, 3, 4 };
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(bytes[0], 1);
    // The fourth word starts at byte 3 * 4 = 12, low byte first.
    EXPECT_EQ(bytes[12], 4);
    CArchive in(bytes);
    CRect r;
    in >> r;
    EXPECT_EQ(r, (CRect { 1, 2, 3, 4 }));
}

TEST(Archive, LoadingNeverReadsPastTheEnd)
{
    // The string is loaded before the number, so in the second row 0x01 is a length that takes
    // 0x02 as its one character, and the number then finds nothing left.
    const std::vector<std::vector<uint8_t>> broken = {
        {}, // nothing at all
        { 0x01, 0x02 }, // half a number
        { 0x05, 'a', 'b' }, // string shorter than its length
        { 0xFF, 0x10 }, // 16-bit length cut
        { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F }, // 2 GB claimed
    };
    for (const auto& bytes : broken) {
        CArchive in(bytes);
        std::string s;
        int32_t n = 0;
        EXPECT_THROW({ in >> s >> n; }, CArchiveException);
    }
}
