// What the Panel Keypad Configuration dialog offers and stores, without a user interface.
#include "editors/model/KeypadAssignments.h"

#include <gtest/gtest.h>

#include "config/KeypadData.h"

using K = CKeypadAssignments;

TEST(KeypadAssignments, EntriesAreTheGroupsAndTheSixteenDigits)
{
    CKeypadData keypad;
    keypad.m_pairs.Add("VTR", "VT");
    keypad.m_pairs.Add("CAM", "CM");
    keypad.m_pairs.Add("NOSHORT", "");
    EXPECT_EQ(K::GroupEntries(keypad), (std::vector<std::string> { "VT", "CM", "" }));
    const auto digits = K::DigitEntries(keypad);
    ASSERT_EQ(digits.size(), 17u);
    EXPECT_EQ(digits[10], "A");
    EXPECT_EQ(digits[15], "F");
    EXPECT_EQ(digits[16], "");
}

TEST(KeypadAssignments, AKeyOpensOnItsGroupAndUnit)
{
    CKeypadData keypad;
    keypad.SetKeyShortName(0, "VT 1");
    keypad.SetKeyUnit(0, 11);
    EXPECT_EQ(K::GroupText(keypad, 0), "VT");
    EXPECT_EQ(K::DigitText(keypad, 0), std::optional<std::string>("B"));
    EXPECT_EQ(K::DigitText(keypad, 1), std::nullopt); // no unit: nothing selected
}

TEST(KeypadAssignments, StoringAGroupTakesThePairsNames)
{
    CKeypadData keypad;
    keypad.m_pairs.Add("VTR", "VT");
    keypad.SetKeyLongName(3, "CAMERA");
    keypad.SetKeyShortName(3, "CM");

    K::StoreGroup(keypad, 3, "VT");
    EXPECT_EQ(keypad.GetKeyShortName(3), "VT");
    EXPECT_EQ(keypad.GetKeyLongName(3), "VTR");

    // The empty entry, or a text that names no group, clears the short name only.
    for (const char* text : { "", "XX" }) {
        keypad.SetKeyShortName(3, "VT");
        K::StoreGroup(keypad, 3, text);
        EXPECT_EQ(keypad.GetKeyShortName(3), "") << text;
        EXPECT_EQ(keypad.GetKeyShortNorm(3), "") << text;
        EXPECT_EQ(keypad.GetKeyLongName(3), "VTR") << text;
    }
    // The empty entry is no group, even where a source without a short name gave a pair one.
    keypad.m_pairs.Add("NOSHORT", "");
    keypad.SetKeyShortName(3, "VT");
    K::StoreGroup(keypad, 3, "");
    EXPECT_EQ(keypad.GetKeyShortName(3), "");
    EXPECT_EQ(keypad.GetKeyLongName(3), "VTR");
    // A group without a long name gives its short name only.
    ASSERT_TRUE(keypad.m_pairs.Add("", "CM"));
    K::StoreGroup(keypad, 3, "CM");
    EXPECT_EQ(keypad.GetKeyShortName(3), "CM");
    EXPECT_EQ(keypad.GetKeyLongName(3), "VTR");
}

TEST(KeypadAssignments, DigitsReadAsHexadecimalAndTheEmptyEntryAsNone)
{
    CKeypadData keypad;
    const std::pair<const char*, int> cases[]
        = { { "0", 0 }, { "9", 9 }, { "A", 10 }, { "F", 15 }, { "", -1 }, { "G", -1 } };
    for (const auto& [text, unit] : cases) {
        K::StoreDigit(keypad, 5, text);
        EXPECT_EQ(keypad.GetKeyUnit(5), unit) << text;
    }
}

TEST(KeypadAssignments, NumberingPatterns)
{
    const char* const telephone[16]
        = { "1", "2", "3", "A", "4", "5", "6", "B", "7", "8", "9", "C", "0", "F", "E", "D" };
    const char* const calculator[16]
        = { "7", "8", "9", "A", "4", "5", "6", "B", "1", "2", "3", "C", "0", "F", "E", "D" };
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(K::PatternDigit(K::kTelephone, k), telephone[k]) << k;
        EXPECT_EQ(K::PatternDigit(K::kCalculator, k), calculator[k]) << k;
    }
}
