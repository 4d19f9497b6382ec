// The compiled scan plan against the C library's sscanf: every format the record readers use,
// over edge cases and generated lines, must give the same return and the same conversions.
#include "config/ScanPlan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "config/FieldScan.h"
#include "config/Scan.h"
#include "support/core/ScanDifferential.h"

namespace {

// A router source line and a router source attribute line as the program writes them.
const char kSourceLine[] = "SRC    0,S  0,0   ,0   ,0   ,0   ,0   ,0   ,0   ,0   ,    ,    ,    ,    ,    ,  "
                           "  ,    ,    ,0   ,0   \r";
const char kAttributeLine[] = "SRC    0,AES ,STEREO  ,-12,F  ,N  ,00FF\r";

const char* const kEdgeLines[] = {
    "",
    " ",
    "\t\r\n",
    ",",
    ",,,,",
    "-",
    "+",
    "0",
    "0x",
    "0X1f",
    "-0x",
    "+0",
    "-",
    "00000000000000000000000000000000000000007",
    "2147483647",
    "2147483648",
    "-2147483649",
    "4294967296",
    "99999999999999999999999",
    "-99999999999999999999999",
    "ffffffff",
    "1ffffffff",
    "-1",
    "SRC    1,S  1,1   ,2   ,    ,",
    "CAM1    ,AES ,STEREO  ,-12,F  ,N  ,00FF",
    "CAM1    ,    , STEREO , 12 , 0x1F, N , 0xFF ",
    "DEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF\r",
    "        ,C  1,0 ,Y\r",
    "SYSTEM_MODEL: @QT730 \r",
    "Line 3, Column 4 is used more than once.",
    "1.2.3.4",
    "Version_12",
    "Version_",
    "[NETWORKING] FILE_FORMAT: @abc def",
    "ABC,12:34",
    "a\xA0\xFF,b",
    "ffffffffffffffff",
    "10000000000000000",
    "9999999999999999999",
    "18446744073709551615",
    "18446744073709551616",
    "-9223372036854775808",
    "-9223372036854775809",
    kSourceLine,
    "PROGRAM ,PGM ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \r",
    kAttributeLine,
};

} // namespace

TEST(ScanPlan, CompilesEveryRecordFormat)
{
    for (const char* format : scandiff::RecordScanFormats()) {
        CScanPlan plan;
        EXPECT_TRUE(plan.Compile(format)) << format;
    }
}

TEST(ScanPlan, MatchesTheLibraryOnEdgeCases)
{
    for (const char* format : scandiff::RecordScanFormats()) {
        for (const char* line : kEdgeLines) {
            const std::string difference = scandiff::Compare(format, line);
            EXPECT_EQ(difference, "");
        }
        // A NUL ends the text for both.
        const std::string withNul("12\0,34", 6);
        EXPECT_EQ(scandiff::Compare(format, withNul), "");
    }
}

TEST(ScanPlan, MatchesTheLibraryOnGeneratedLines)
{
    unsigned seed = 1;
    size_t compared = 0;
    for (const char* format : scandiff::RecordScanFormats()) {
        for (const std::string& line : scandiff::LinesFor(format, seed++, 3000)) {
            const std::string difference = scandiff::Compare(format, line);
            ASSERT_EQ(difference, "");
            ++compared;
        }
    }
    EXPECT_GT(compared, 100000U);
}

// The grammar's corners that the records do not use but the plan accepts.
TEST(ScanPlan, MatchesTheLibraryOnTheGrammarItKnows)
{
    const char* const formats[] = {
        "%[]a]",
        "%[-a]",
        "%[a-]",
        "%[^]x]",
        "%[a-c-e]",
        "%[z-a]",
        "%[--/]",
        "%3s%n",
        "%n%d%n",
        " %n",
        "%s %s",
        "%0d",
        "%2d%2x",
        "%*d%d",
        "%*s,%n",
        "a%[^a]a",
        "%X",
        " , ",
        "%5[0-9a-fA-F]x%2d",
    };
    const char* const lines[] = { "", " ", "]]a-b", "-a", "ab-c", "xyz]x", "abcdez", "./-", "abcdef", "12 34",
        " 1234", "-12ff", "0x12", "a b c", "abca", "a,", " ,b", "  , ", "FfX12", "+0x" };
    for (const char* format : formats)
        for (const char* line : lines)
            EXPECT_EQ(scandiff::Compare(format, line), "");
}

// Lines that fill every field to its width, and each of them with one character changed to a
// delimiter, a sign, white space, a NUL or a letter, and cut short at every length: fields one
// character short or long, a delimiter at the last character, a NUL inside a field.
TEST(ScanPlan, MatchesTheLibraryAroundFieldWidths)
{
    struct Case {
        const char* format;
        const char* fullLine;
    };
    const Case cases[] = {
        { "%8[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
          "%4[^,],%4[^,],%4[^,],%4[^,],%[^,],%[^\n]\n",
            kSourceLine },
        { "%8[^,], %4[^,], %8[^,], %3d , %3x , %*3[N ] , %4x \n", kAttributeLine },
        { "%8[^,],%8[^,],%8[^,],", "abcdefgh,ijklmnop,qrstuvwx," },
        { "%1[^,],%2[^,],%3[^,],%4[^,],%5[^,],%6[^,],%7[^,],%8[^,],%9[^,],",
            "a,bb,ccc,dddd,eeeee,ffffff,ggggggg,hhhhhhhh,iiiiiiiii," },
        { "%4[^,],%4[^,]", "abcd,efgh" },
        { "%4[^,],%4[^,],%4[^,]:", "abcd,efgh,ijkl:" },
        { "%4[^,],  %4[^,],%4[^,],%4[^,],%4[^,]", "abcd,  efgh,ijkl,mnop,qrst" },
        { "%3d ,%n %s,%2s.%x:%n", "-12 ,abc,de.1f:" },
        { "%[^,],%3[^,] ,%*4[^,],%4[^;],%4[^,];", "abcdef,ghi ,jklm,nopq,rstu;" },
    };
    const char replacements[] = { ',', '-', '+', ' ', '\0', 'x', ';' };
    for (const Case& c : cases) {
        const std::string full = c.fullLine;
        std::vector<std::string> lines;
        for (size_t length = 0; length <= full.size(); ++length)
            lines.push_back(full.substr(0, length));
        for (size_t at = 0; at < full.size(); ++at)
            for (char replacement : replacements) {
                std::string line = full;
                line[at] = replacement;
                lines.push_back(line);
            }
        for (const std::string& line : lines)
            ASSERT_EQ(scandiff::Compare(c.format, line), "");
    }
}

TEST(ScanPlan, LeavesWhatItDoesNotKnowToTheLibrary)
{
    for (const char* format :
        { "%ld", "%c", "%5c", "%%", "%1$d", "%i", "%u", "%f", "%[abc", "%", "%hd", "\xC3\xA9%d" }) {
        CScanPlan plan;
        EXPECT_FALSE(plan.Compile(format)) << format;
    }
    // ScanText still gives the library's answer for them.
    int value = 0;
    EXPECT_EQ(ScanText("0x1f", "%i", &value), 1);
    EXPECT_EQ(value, 31);
}

// Through the typed entry point: strings, ints and unsigned targets, targets not reached keep
// their values, and the answers are the library's.
TEST(ScanPlan, ScanTextStoresAsTheLibraryDoes)
{
    struct Case {
        const char* line;
    };
    const char* const lines[] = { "CAM1    ,AES ,STEREO  ,-12,F  ,N  ,00FF",
        "CAM1    ,AES ,STEREO  ,-12,FFFFF", "CAM1", "", "  ,AES", "CAM1    ,AES ,STEREO  ,1x2,F,N,1" };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::string name = "old", type = "old", mode = "old", libName = "old", libType = "old",
                    libMode = "old";
        int level = 7, libLevel = 7;
        unsigned keys = 9, levelsMask = 9, libKeys = 9, libLevelsMask = 9;
        const char* format = "%8[^,], %4[^,], %8[^,], %3d , %3x , %*3[N ] , %4x \n";
        const int result = ScanText(line, format, &name, &type, &mode, &level, &keys, &levelsMask);
        const int library = ScanTextByLibrary(
            line, format, &libName, &libType, &libMode, &libLevel, &libKeys, &libLevelsMask);
        EXPECT_EQ(result, library);
        EXPECT_EQ(name, libName);
        EXPECT_EQ(type, libType);
        EXPECT_EQ(mode, libMode);
        EXPECT_EQ(level, libLevel);
        EXPECT_EQ(keys, libKeys);
        EXPECT_EQ(levelsMask, libLevelsMask);
    }
    std::array<std::string, 4> fields { "a", "b", "c", "d" };
    EXPECT_EQ(fieldscan::Scan("SRC1    ,S1  ,5", "%8[^,],%4[^,],%4[^,],%4[^,]\n", fields), 3);
    EXPECT_EQ(fields, (std::array<std::string, 4> { "SRC1    ", "S1  ", "5", "d" }));
}

// Plans are looked up by the format's address: a buffer that holds another format later must
// get that format's plan, and more formats than the cache keeps must all still scan right.
TEST(ScanPlan, TellsFormatsApartByTextNotOnlyByAddress)
{
    char format[32];
    std::string first, second;
    std::snprintf(format, sizeof format, "%%3[^,],%%s");
    EXPECT_EQ(ScanText("ABCD,EF", format, &first, &second), 1);
    EXPECT_EQ(first, "ABC");
    std::snprintf(format, sizeof format, "%%4[^,],%%s");
    EXPECT_EQ(ScanText("ABCD,EF", format, &first, &second), 2);
    EXPECT_EQ(first, "ABCD");
    EXPECT_EQ(second, "EF");

    std::vector<std::string> formats;
    for (int width = 1; width <= 1500; ++width)
        formats.push_back("%" + std::to_string(width) + "[^,]");
    const std::string line(40, 'x');
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < formats.size(); ++i) {
            std::string field;
            ASSERT_EQ(ScanText(line, formats[i].c_str(), &field), 1);
            ASSERT_EQ(field.size(), std::min(line.size(), i + 1)) << formats[i];
        }
}
