/*
 * Runs CNameUtil's string cleaners over tables of input and expected result. Each cleaner changes
 * its argument in place, so every row works on a copy. Sanitize and SanitizeName share one table
 * and must agree on it.
 */
#include "config/NameUtil.h"

#include <gtest/gtest.h>

TEST(NameUtil, Sanitize)
{
    const std::pair<std::string, std::string> cases[] = {
        { "VTR 12", "VTR" },
        { "CAM_A-3", "CAM_A" },
        { "1CAM", "" },
        { "  News Desk  ", "News Desk" },
        { "", "" },
        { "___", "___" },
        { "    ", "" },
        { "Ab\tcd", "Ab" },
        { "\xC4gypten", "" },
        { " z9", "z" },
    };
    CNameUtil util;
    for (const auto& [in, out] : cases) {
        std::string s = in;
        util.Sanitize(s);
        EXPECT_EQ(s, out) << in;
        s = in;
        util.SanitizeName(s);
        EXPECT_EQ(s, out) << in;
    }
}

TEST(NameUtil, TrimPadAndDigits)
{
    CNameUtil util;
    struct Trim {
        std::string in;
        int mode;
        std::string out;
    };
    // Mode 0 trims the right end, yet three blanks still leave one. Mode 1 trims the left end and
    // 2 both; modes 5 and -1 change nothing. Tabs are not trimmed.
    for (const Trim& t : { Trim { "   ", 0, " " }, Trim { "   ", 2, "" }, Trim { " a ", 1, "a " },
             Trim { " a ", 0, " a" }, Trim { " a ", 5, " a " }, Trim { "a  ", 0, "a" },
             Trim { " a ", -1, " a " }, Trim { "\ta\t", 2, "\ta\t" } }) {
        std::string s = t.in;
        util.TrimSpaces(s, t.mode);
        EXPECT_EQ(s, t.out) << "'" << t.in << "' mode " << t.mode;
    }

    std::string s = "VTR1";
    util.SanitizeAndPad(s, 8);
    EXPECT_EQ(s, "VTR     ");
    s = "NINECHARS";
    util.PadRight(s, 8, 0);
    EXPECT_EQ(s, "NINECHARS");
    s = "";
    util.PadRight(s, 3, 0);
    EXPECT_EQ(s, "   ");

    // A longer text made only of digits loses its first one, so "123" gives "23", while a lone "7"
    // is kept whole.
    for (const auto& [in, out] : std::initializer_list<std::pair<std::string, std::string>> {
             { "CAM12", "12" }, { "123", "23" }, { "7", "7" }, { "A", "" }, { "-", "" }, { "", "" },
             { "AB", "" }, { "+", "" }, { "99", "9" }, { "A1B2", "2" }, { "12A", "" } }) {
        std::string d = in;
        util.KeepTrailingDigits(d);
        EXPECT_EQ(d, out) << in;
    }

    s = "A-B-C";
    util.RemoveChar(s, '-');
    EXPECT_EQ(s, "ABC");
}
