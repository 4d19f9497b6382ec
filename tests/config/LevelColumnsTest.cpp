#include "config/LevelColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigRecord.h"

// Every text a level column can hold (up to four characters, built from digits, signs, blanks,
// other white space and a letter) reads as ParseInt reads it, -1 for a blank column.
TEST(LevelColumns, ParseReadsEveryColumnAsParseInt)
{
    const std::string alphabet = " 079-+x\t";
    std::vector<std::string> texts { "" };
    for (size_t length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts)
            if (text.size() == length - 1)
                for (char c : alphabet)
                    longer.push_back(text + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (const std::string& text : texts) {
        std::vector<CScanPlan::Field> fields(levels::kCount);
        for (CScanPlan::Field& field : fields)
            field.text = text;
        CLevelArray parsed {};
        levels::Parse(parsed, fields.data());
        for (int level : parsed)
            ASSERT_EQ(level, CConfigRecord::ParseInt(text, -1)) << '"' << text << '"';
    }
}

// The level texts that the editors show and set: empty for -1 (and for an index beyond the
// sixteen levels), and an empty or blank text sets -1.
TEST(LevelColumns, LevelTextsShowAndSetNone)
{
    struct Case {
        const char* text;
        int level;
        const char* shown;
    };
    const Case cases[] = {
        { "", -1, "" },
        { "   ", -1, "" },
        { " 12 ", 12, "12" },
        { "0", 0, "0" },
        { "-3", -3, "-3" },
        { "x", 0, "0" },
    };
    for (const Case& c : cases) {
        CLevelArray array = levels::Unset();
        array[3] = 99;
        levels::SetText(array, 3, c.text);
        EXPECT_EQ(array[3], c.level) << '"' << c.text << '"';
        EXPECT_EQ(levels::Text(array, 3), c.shown) << '"' << c.text << '"';
    }
    CLevelArray array = levels::Unset();
    levels::SetText(array, levels::kCount, "5");
    EXPECT_EQ(array, levels::Unset()) << "an index beyond the levels is ignored";
    array.fill(5);
    EXPECT_EQ(levels::Text(array, levels::kCount), "");
}
