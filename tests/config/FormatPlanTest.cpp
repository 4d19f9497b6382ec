// The compiled printf plan against the C library's snprintf: every format the writers use, with
// arguments at the edges of their ranges and random ones, must be written byte for byte alike.
#include "config/FormatPlan.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>

#include "config/AsciiText.h"
#include "config/LevelColumns.h"
#include "config/RouterSrcRec.h"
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
            ASSERT_EQ(formatdiff::Compare(plan, format, args), "");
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
            ASSERT_EQ(formatdiff::Compare(plan, format, args), "");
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

// The column writers of the level lines put each column in place themselves; they must write
// what the line's printf format writes with the same values, for names that fit their columns,
// names far wider than any line buffer, line feeds and NULs in names, and every level value.
TEST(FormatPlan, ColumnWritersWriteWhatTheirFormatWrites)
{
    const std::string names[] = { "", "CAM1", "CAMERA12", "CAMERA123", std::string(300, 'N'), "A\nB",
        std::string("NU\0L", 4), " LEAD", "TRAIL " };
    const int values[] = { -1, 0, 7, 42, 999, 1000, 9999, 10000, 123456, -2, -999, INT_MAX, INT_MIN };
    const auto text = [](int value) { return value == -1 ? std::string() : std::to_string(value); };
    size_t next = 0;
    for (const std::string& name : names)
        for (const std::string& second : names) {
            CLevelArray levels;
            for (int& level : levels)
                level = values[next++ % std::size(values)];
            std::string expected = ascii::Format("%-8s,%-4s", name.c_str(), second.c_str());
            for (int level : levels)
                expected += ascii::Format(",%-4s", text(level).c_str());
            CTextWriter reference;
            reference.Printf("%s\n", expected.c_str());

            CTextWriter line;
            levels::WriteNamedLine(line, name, second, levels);
            ASSERT_EQ(line.Bytes(), reference.Bytes()) << name << "|" << second;

            CRouterSrcRec source;
            source.m_strName = name;
            source.SetShortName(second);
            source.m_nLevels = levels;
            source.m_nUid8 = values[next++ % std::size(values)];
            source.m_nUid4 = values[next++ % std::size(values)];
            CTextWriter sourceLine;
            source.WriteRecord(sourceLine);
            CTextWriter sourceReference;
            sourceReference.Printf("%s,%-4d,%-4d\n", expected.c_str(), source.m_nUid8, source.m_nUid4);
            ASSERT_EQ(sourceLine.Bytes(), sourceReference.Bytes()) << name << "|" << second;
        }
}
