#include "config/Scan.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "config/FieldScan.h"

TEST(Scan, KeepsScanfSemantics)
{
    std::string name, rest;
    int a = -9, b = -9;
    EXPECT_EQ(ScanText("CAM 1   ,12,  7\r", "%8[^,],%d,%d", &name, &a, &b), 3);
    EXPECT_EQ(name, "CAM 1   ");
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 7);

    // Width limits keep their meaning.
    EXPECT_EQ(ScanText("ABCDEFGHIJ,5", "%4[^,]%[^,]", &name, &rest), 2);
    EXPECT_EQ(name, "ABCD");
    EXPECT_EQ(rest, "EFGHIJ");

    // Counting stops at the first failing conversion; untouched targets keep their values.
    a = 41;
    b = 42;
    EXPECT_EQ(ScanText("X,abc", "%[^,],%d,%d", &name, &a, &b), 1);
    EXPECT_EQ(a, 41);
    EXPECT_EQ(b, 42);

    EXPECT_EQ(ScanText("", "%d", &a), EOF);
    EXPECT_EQ(ScanText("   ", "%d", &a), EOF);
    unsigned h = 0;
    EXPECT_EQ(ScanText("0x1F", "%x", &h), 1);
    EXPECT_EQ(h, 0x1Fu);
}

TEST(Scan, StringConversionsCannotOverrun)
{
    // A field far longer than any buffer the format had in mind.
    const std::string longField(100000, 'Z');
    std::string s, t;
    int n = 0;
    EXPECT_EQ(ScanText(longField + ",3", "%[^,],%d", &s, &n), 2);
    EXPECT_EQ(s.size(), longField.size());
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ScanText(longField, "%s", &t), 1);
    EXPECT_EQ(t, longField);

    // A width larger than the text: the buffer still has room for the whole width.
    EXPECT_EQ(ScanText("A", "%40s", &t), 1);
    EXPECT_EQ(t, "A");
}

TEST(Scan, CharConversionKeepsWhatFollowsInTheTarget)
{
    std::string s = "abcdef";
    EXPECT_EQ(ScanText("XY", "%2c", &s), 1);
    EXPECT_EQ(s, "XYcdef");
}

TEST(Scan, TextEndsAtAZeroByte)
{
    std::string s;
    const std::string text("AB\0CD", 5);
    EXPECT_EQ(ScanText(text, "%s", &s), 1);
    EXPECT_EQ(s, "AB");
}

// The fields as views give what the library gives into strings, through the plan and, for a
// format the plan does not know ("%%"), through the copies the fields keep; a line that starts
// with the comma is read again with the empty-name format.
TEST(Scan, FieldViewsGiveTheLibrarysFields)
{
    struct Case {
        const char* format;
        const char* emptyName;
        const char* line;
        bool all;
        std::array<std::string, 3> expected;
    };
    const Case cases[] = {
        { "%8[^,],%4[^,],%[^\n]\n", "        ,%4[^,],%[^\n]\n", "GROUP1  ,G1  ,A\r", true,
            { "GROUP1  ", "G1  ", "A\r" } },
        { "%8[^,],%4[^,],%[^\n]\n", "        ,%4[^,],%[^\n]\n", ",G1  ,A", true, { "", "G1  ", "A" } },
        { "%8[^,],%4[^,],%[^\n]\n", nullptr, ",G1  ,A", false, { "", "", "" } },
        { "%8[^,],%4[^,],%[^\n]\n", "        ,%4[^,],%[^\n]\n", "GROUP1  ,G1", false,
            { "GROUP1  ", "G1", "" } },
        { "%4[^,]%%,%4[^,],%2[^\n]", nullptr, "ABCD%,EF,GHI", true, { "ABCD", "EF", "GH" } },
        { "%4[^,]%%,%4[^,],%2[^\n]", nullptr, "ABCD,EF", false, { "ABCD", "", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CScanFormat format(c.format);
        const std::unique_ptr<CScanFormat> emptyName(c.emptyName ? new CScanFormat(c.emptyName) : nullptr);
        fieldscan::CFields<3> fields;
        EXPECT_EQ(fields.ScanAll(c.line, format, emptyName.get()), c.all);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i], c.expected[i]) << i;
    }
    // The count of a partial scan is the library's.
    const CScanFormat format("%4[^,]%%,%4[^,],%2[^\n]");
    fieldscan::CFields<3> fields;
    std::array<std::string, 3> copies;
    EXPECT_EQ(fields.Scan("ABCD%,EF", format), fieldscan::Scan("ABCD%,EF", format.Text(), copies));
    EXPECT_EQ(format.Plan(), nullptr);
}

// Numeric conversions come as the fields' numbers, the same as ScanText gives them; a format
// the plan does not know can give text only, so one with a number converts nothing.
TEST(Scan, FieldsGiveNumbersThroughThePlan)
{
    const CScanFormat format("%8[^,], %3d , %3x , %*3[N ] , %4x \n");
    for (const char* line : { "CAM1    ,-12,F  ,N  ,00FF\r", "CAM1,7,ffff,N,1", "CAM1,x,1,N,1", "CAM1,1" }) {
        SCOPED_TRACE(line);
        std::string name;
        int level = 0;
        unsigned keys = 0, enables = 0;
        const int expected = ScanText(line, format.Text(), &name, &level, &keys, &enables);
        fieldscan::CFields<4> fields;
        ASSERT_EQ(fields.Scan(line, format), expected);
        EXPECT_EQ(fields[0], name);
        if (expected >= 2) {
            EXPECT_EQ(int(fields.Number(1)), level);
        }
        if (expected >= 4) {
            EXPECT_EQ(unsigned(fields.Number(2)), keys);
            EXPECT_EQ(unsigned(fields.Number(3)), enables);
        }
    }
    const CScanFormat unknown("%4[^,]%%,%d");
    ASSERT_EQ(unknown.Plan(), nullptr);
    fieldscan::CFields<2> fields;
    EXPECT_EQ(fields.Scan("ABCD%,12", unknown), 0);
}
