// The compiled printf plan against the C library's snprintf: every format the writers use, with
// arguments at the edges of their ranges and random ones, must be written byte for byte alike.
#include "config/FormatPlan.h"

#include <gtest/gtest.h>

#include "config/AsciiText.h"
#include "config/TextWriter.h"
#include "support/core/FormatDifferential.h"

TEST(FormatPlan, WritesEveryRecordFormatAsTheLibraryDoes)
{
    uint64_t seed = 1;
    for (const char* format : formatdiff::RecordPrintFormats()) {
        CFormatPlan plan;
        ASSERT_TRUE(plan.Compile(format)) << format;
        std::vector<std::string> storage;
        for (int n = 0; n < 2000; ++n) {
            const auto args = formatdiff::ArgsFor(plan.Arguments(), seed++, storage);
            ASSERT_EQ(formatdiff::Compare(format, args), "");
        }
    }
}

TEST(FormatPlan, WritesTheGrammarItKnowsAsTheLibraryDoes)
{
    const char* const formats[] = { "%5d", "%-05d", "%0-5d", "%00d", "%1d", "%5x", "%-5X", "%010x", "%*d",
        "%-*d", "%0*x", "%*s", "%s%%%d", "%%", "a%%b", "%30s|", "%-30s|" };
    uint64_t seed = 1;
    for (const char* format : formats) {
        CFormatPlan plan;
        ASSERT_TRUE(plan.Compile(format)) << format;
        std::vector<std::string> storage;
        for (int n = 0; n < 500; ++n) {
            const auto args = formatdiff::ArgsFor(plan.Arguments(), seed++, storage);
            ASSERT_EQ(formatdiff::Compare(format, args), "");
        }
    }
}

TEST(FormatPlan, LeavesWhatItDoesNotKnowToTheLibrary)
{
    for (const char* format : { "%.3s", "%ld", "%c", "%u", "%+d", "% d", "%#x", "%05s", "%f", "%", "%5" }) {
        CFormatPlan plan;
        EXPECT_FALSE(plan.Compile(format)) << format;
    }
    EXPECT_EQ(ascii::Format("%.3s|%+d|%c", "abcdef", 5, 'z'), "abc|+5|z");
    CTextWriter out;
    out.Printf("%.2s\n", "xyz");
    EXPECT_EQ(out.Bytes(), "xy\r\n");
}

TEST(FormatPlan, WriterTranslatesLineFeedsOfArgumentsToo)
{
    CTextWriter out;
    out.Printf("%-4s|%s\n", "a\nb", "c\n");
    EXPECT_EQ(out.Bytes(), "a\r\nb |c\r\n\r\n");
    EXPECT_EQ(ascii::Format("%-4d|%04X|%s", -7, 0xBEEFu, "x\ny"), "-7  |BEEF|x\ny");
}
