/*
 * Checks the archive form of CPanelDef, seven numbered values and two texts, by storing a record
 * to bytes and loading it into another. The byte order is fixed by a literal array, since stored
 * data depends on it. Value numbers outside 1 to 7 must leave the record as it was.
 */
#include "config/PanelDef.h"

#include <gtest/gtest.h>

#include "support/core/ArchiveBytes.h"

TEST(PanelDef, ResetRecordRoundTrips)
{
    CPanelDef panel;
    panel.SetValue(3, 9);
    panel.m_strText1 = "x";
    panel.Reset();
    const auto bytes = StoreBytes(panel);
    // Seven four-byte values, plus one length byte for each of the two empty texts: 30 bytes.
    EXPECT_EQ(bytes.size(), 7u * 4u + 2u);

    CPanelDef back;
    back.SetValue(1, 5);
    back.m_strText2 = "old";
    EXPECT_EQ(LoadBytes(back, bytes), 0u);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(back.GetValue(n), -1) << n;
    EXPECT_EQ(back.m_strText1, "");
    EXPECT_EQ(back.m_strText2, "");
}

TEST(PanelDef, ArchiveOrderIsNotFieldOrder)
{
    CPanelDef panel;
    for (int n = 1; n <= 7; ++n)
        panel.SetValue(n, n);
    panel.m_strText1 = "A";
    panel.m_strText2 = "BC";
    const auto bytes = StoreBytes(panel);
    // The order is value 7, both texts, then values 5, 6, 4, 3, 2 and 1.
    const std::vector<uint8_t> expected = {
        7,
        0,
        0,
        0,
        1,
        'A',
        2,
        'B',
        'C',
        5,
        0,
        0,
        0,
        6,
        0,
        0,
        0,
        4,
        0,
        0,
        0,
        3,
        0,
        0,
        0,
        2,
        0,
        0,
        0,
        1,
        0,
        0,
        0,
    };
    EXPECT_EQ(bytes, expected);

    CPanelDef back;
    EXPECT_EQ(LoadBytes(back, bytes), 0u);
    EXPECT_EQ(StoreBytes(back), expected);
    EXPECT_EQ(back.GetValue(4), 4);

    auto truncated = expected;
    truncated.pop_back();
    EXPECT_THROW(LoadBytes(back, truncated), CArchiveException);
}

TEST(PanelDef, ValueNumbersOutsideTheRecordAreIgnored)
{
    CPanelDef panel;
    panel.SetValue(0, 5);
    panel.SetValue(8, 5);
    // An unknown number reads as 0, not as the -1 of a reset value.
    EXPECT_EQ(panel.GetValue(0), 0);
    EXPECT_EQ(panel.GetValue(8), 0);
    CPanelDef fresh;
    EXPECT_EQ(StoreBytes(panel), StoreBytes(fresh));
}
