/*
 * Checks the building blocks that configuration records rest on: turning column text into numbers
 * and strings, bringing names into a fixed layout, comparing records, and storing them in an
 * archive. The parser and name tests compare fixed inputs with fixed results, while the upper case
 * test tries byte values and positions exhaustively. The tests share no state and may run in any
 * order. This header comes first, so it has to compile without help from the other includes.
 */
#include "config/ConfigRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>
#include <utility>

#include "config/AsciiText.h"
#include "config/RouterSerialConfigRec.h"

TEST(ConfigRecord, FieldParsers)
{
    // The default is returned for a blank field only. Text that is no number gives 0, so "x"
    // yields 0 and not 7.
    EXPECT_EQ(CConfigRecord::ParseInt("  ", 7), 7);
    EXPECT_EQ(CConfigRecord::ParseInt("", 7), 7);
    EXPECT_EQ(CConfigRecord::ParseInt("x", 7), 0);
    EXPECT_EQ(CConfigRecord::ParseInt("  -15 ", 7), -15);
    EXPECT_EQ(CConfigRecord::ParseInt("12ab", 7), 12);
    EXPECT_EQ(CConfigRecord::ParseInt("\r", 7), 7);
    EXPECT_EQ(CConfigRecord::ParseInt("\t9\r", 7), 9) << "white space of any kind is trimmed";
    // Past nine digits the value saturates as atoi's reading does: at the largest and smallest int.
    const std::pair<const char*, int> large[] = { { "999999999", 999999999 }, { "-999999999", -999999999 },
        { "1000000000", 1000000000 }, { "2147483647", INT_MAX }, { "2147483648", INT_MAX },
        { "-2147483648", INT_MIN }, { "-2147483649", INT_MIN }, { "99999999999999999999", INT_MAX },
        { "-99999999999999999999", INT_MIN }, { "0000000000000000042", 42 }, { "-", 0 }, { "+", 0 },
        { "--5", 0 }, { "+-5", 0 }, { " +12 ", 12 }, { "12345678901x", INT_MAX } };
    // Leading zeros do not push a value to the limit: the long text ending in 42 still gives 42.
    // Trailing letters do not prevent saturation either.
    for (const auto& [text, value] : large)
        EXPECT_EQ(CConfigRecord::ParseInt(text, 7), value) << text;

    // Unlike ParseInt, the default also answers for text without a single hexadecimal digit, so
    // "zz" gives 5 and not 0.
    EXPECT_EQ(CConfigRecord::ParseHex("", 5), 5u);
    EXPECT_EQ(CConfigRecord::ParseHex("zz", 5), 5u);
    EXPECT_EQ(CConfigRecord::ParseHex("0F", 5), 15u);
    EXPECT_EQ(CConfigRecord::ParseHex(" 0x10 ", 5), 16u);
    EXPECT_EQ(CConfigRecord::ParseHex("   ", 5), 5u);
    EXPECT_EQ(CConfigRecord::ParseHex(" ff\r", 5), 255u);
    EXPECT_EQ(CConfigRecord::ParseHex("1G", 5), 1u) << "the digits up to the first that is not one";

    // Quotes are dropped wherever they stand, and blanks between words are kept. If nothing
    // remains after that, as with a bare pair of quotes, the default is returned.
    EXPECT_EQ(CConfigRecord::ParseText("  \"News  Desk\"  ", "d"), "News  Desk");
    EXPECT_EQ(CConfigRecord::ParseText("\"\"", "d"), "d");
    EXPECT_EQ(CConfigRecord::ParseText("a\"b\"c", "d"), "abc");
    EXPECT_EQ(CConfigRecord::ParseText("  ", "d"), "d");
    EXPECT_EQ(CConfigRecord::ParseText("plain\r", "d"), "plain");
    // The text is trimmed before its quotes go, never after: blanks inside the quotes stand.
    EXPECT_EQ(CConfigRecord::ParseText(" \" x \" ", "d"), " x ");
    EXPECT_EQ(CConfigRecord::ParseText(" \" \" ", "d"), " ");
}

TEST(ConfigRecord, NormalizeName)
{
    struct Case {
        const char* in;
        int width;
        const char* out;
    };
    // The blanks go between the letters and the digits at the end: "cam12" becomes three letters,
    // three blanks and two digits, eight in all. A name without digits is not padded, and one that
    // is too long is not cut.
    const Case cases[] = {
        { "cam12", 8, "CAM   12" },
        { "VTR1", 8, "VTR    1" },
        { "12", 8, "      12" },
        { "Studio", 8, "STUDIO" },
        { "longname12", 8, "LONGNAME12" },
        { "p1", 4, "P  1" },
        { "PGM", 4, "PGM" },
        { "12345", 4, "12345" },
        { "  cam 1 ", 8, "CAM    1" },
        { "ABCD", 4, "ABCD" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CConfigRecord::NormalizeName(c.in, c.width), c.out) << c.in;
}

TEST(ConfigRecord, MatchesIgnoresDeletedMark)
{
    CConfigRecord a, b;
    a.m_strName = b.m_strName = "X";
    a.m_bDeleted = 1;
    EXPECT_TRUE(a.Matches(b));
    b.m_nAux2 = 3;
    EXPECT_FALSE(a.Matches(b));
    // The earlier difference is taken back, so the next check depends on the rectangle alone.
    b.m_nAux2 = 0;
    b.m_rcAux.bottom = 1;
    EXPECT_FALSE(a.Matches(b));

    // Only the base fields take part: records that differ in a field of their section match.
    CRouterSerialConfigRec port1("VLM_RQLS", 1), port2("VLM_RQLS", 2);
    EXPECT_TRUE(port1.Matches(port2));
    EXPECT_FALSE(port1.IsEqualFields(port2));
}

TEST(ConfigRecord, ArchiveOrderAndRoundTrip)
{
    CConfigRecord r;
    r.m_strName = "AB";
    r.m_nKey = 5;
    r.m_bDeleted = 1;
    // The numbers differ from field to field, apart from the deleted mark and the first rectangle
    // value, so a swapped pair would show in the bytes.
    r.m_rcAux = { 1, 2, 3, 4 };
    r.m_nAux1 = 6;
    r.m_nAux2 = 7;
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    r.Serialize(out);
    // The text is stored as a length byte and its characters, then eight integers of four bytes
    // each, lowest byte first: 3 + 8 * 4 = 35 bytes. Changing the order of the fields would break
    // this layout.
    const std::vector<uint8_t> expected = { 2, 'A', 'B', 5, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0,
        0, 0, 4, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0 };
    EXPECT_EQ(bytes, expected);

    CConfigRecord back;
    CArchive in(bytes);
    back.Serialize(in);
    EXPECT_TRUE(back.Matches(r));
    // The mark needs a check of its own, because Matches ignores it.
    EXPECT_EQ(back.m_bDeleted, 1);
}

// Upper changes 'a' to 'z' and nothing else, each byte value at every place of texts shorter
// and longer than the eight characters it takes at a time.
TEST(ConfigRecord, UpperChangesOnlyLowerCaseLetters)
{
    // The lengths reach from less than one block of eight to two blocks and a rest of three, so
    // block and remainder handling are both covered.
    for (size_t length = 1; length <= 19; ++length) {
        for (int value = 0; value < 256; ++value) {
            for (size_t at = 0; at < length; ++at) {
                // The filler is a lower case letter, so the neighbours of the tested byte must
                // change even when that byte must not.
                std::string text(length, 'q');
                text[at] = char(value);
                std::string expected = text;
                for (char& c : expected)
                    c = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
                ASSERT_EQ(ascii::Upper(text), expected) << length << ' ' << value << ' ' << at;
            }
        }
    }
}
