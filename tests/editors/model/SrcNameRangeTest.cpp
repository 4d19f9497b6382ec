/*
 * Checks how a long and a short name that end in digits give the range of names that follow them.
 * Set reads the number at the end of each name, starts one above the larger, and ends at the
 * largest number that still fits both columns. The getters then build names from an offset into
 * that range, counted from 0.
 */
#include "editors/model/SrcNameRange.h"

#include <gtest/gtest.h>

TEST(SrcNameRange, RangesAndNames)
{
    struct Case {
        const char* longName;
        const char* shortName;
        bool valid;
        int first;
        int last;
        const char* firstLong;
        const char* firstShort;
        const char* lastLong;
        const char* lastShort;
    };
    // CAM1 with CM12 shows both limits: the larger number is 12, so the range starts at 13. CAM
    // leaves five of eight characters for digits and CM two of four, so the shorter room ends it
    // at 99.
    const Case cases[] = {
        { "CAM01", "C01", true, 2, 999, "CAM02", "C02", "CAM999", "C999" },
        { "VTR 9", "V9", true, 10, 999, "VTR 10", "V10", "VTR 999", "V999" },
        { "CAM    1", "C  1", true, 2, 9, "CAM    2", "C  2", "CAM    9", "C  9" },
        { "CAM1", "CM12", true, 13, 99, "CAM13", "CM13", "CAM99", "CM99" },
        // Each name keeps the leading zeros of its own digits.
        { "CAM01", "C1", true, 2, 999, "CAM02", "C2", "CAM999", "C999" },
        { "CAM1", "C001", true, 2, 999, "CAM2", "C002", "CAM999", "C999" },
        { "ABCDEFG1", "A1", true, 2, 9, "ABCDEFG2", "A2", "ABCDEFG9", "A9" },
        { "ABCDEFG8", "A8", true, 9, 9, "ABCDEFG9", "A9", "ABCDEFG9", "A9" },
        { "CAM5", "5", true, 6, 9999, "CAM6", "6", "CAM9999", "9999" },
        { "ABCDEFG9", "A1", false, 10, 9, "", "", "", "" },
        // A long name of digits alone leaves eight digits for the number: no number fits them.
        { "5", "5", false, 6, 0, "", "", "", "" },
        { "12345678", "1", false, 12345679, 0, "", "", "", "" },
        { "STUDIO", "S1", false, 0, 0, "", "", "", "" },
        { "CAM1", "CAM", false, 0, 0, "", "", "", "" },
        { "", "", false, 0, 0, "", "", "", "" },
        // Only '0' to '9' are digits: a superscript one ends no name in digits.
        { "CAM\xB9", "C1", false, 0, 0, "", "", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.longName) + " / " + c.shortName);
        CSrcNameRange range;
        EXPECT_EQ(range.Set(c.longName, c.shortName), c.valid);
        EXPECT_EQ(range.GetFirst(), c.first);
        EXPECT_EQ(range.GetLast(), c.last);
        // A refused pair can still have its limits set: ABCDEFG9 with A1 gives 10 to 9, an empty
        // range. Its names are not compared.
        if (!c.valid)
            continue;
        EXPECT_EQ(range.GetFirstLong(), c.firstLong);
        EXPECT_EQ(range.GetFirstShort(), c.firstShort);
        EXPECT_EQ(range.GetLastLong(), c.lastLong);
        EXPECT_EQ(range.GetLastShort(), c.lastShort);
        EXPECT_EQ(range.GetCount(), c.last - c.first + 1);
    }
}

TEST(SrcNameRange, LeadingZerosAreKeptUpToTheDigitsWidth)
{
    CSrcNameRange range;
    ASSERT_TRUE(range.Set("CAM001", "C001"));
    // Offset 0 is number 2, so offset 98 is number 100, which fills the three digits without a
    // padding zero.
    EXPECT_EQ(range.GetLong(0), "CAM002");
    EXPECT_EQ(range.GetLong(98), "CAM100");
    EXPECT_EQ(range.GetShort(997), "C999");

    CSrcNameRange copy;
    copy = range;
    EXPECT_EQ(copy.GetLong(1), "CAM003");
    EXPECT_EQ(copy.GetCount(), range.GetCount());
}

// Names longer than their columns (a document archive can hold them) give no range, however many
// digits they end in.
TEST(SrcNameRange, NamesPastTheirWidthGiveNoRange)
{
    // The columns hold eight and four characters. The first two pairs end in 30 digits, more than
    // a 64-bit integer can hold, so their length has to be refused without relying on the
    // converted number.
    const std::pair<const char*, const char*> cases[] = {
        { "CAM123456789012345678901234567890", "C1" },
        { "CAM1", "C123456789012345678901234567890" },
        { "ABCDEFGHIJ1", "A1" },
        { "CAM1", "CAMER1" },
    };
    for (const auto& [longName, shortName] : cases) {
        SCOPED_TRACE(std::string(longName) + " / " + shortName);
        CSrcNameRange range;
        EXPECT_FALSE(range.Set(longName, shortName));
        EXPECT_FALSE(range.IsValid());
    }
}
