/*
 * Checks the monitor text and EAS display records from config line to stored fields and back. The
 * line cases feed a text line in and compare what the record writes out, while the other tests
 * call the setters and getters directly. Items and colours are stored as indexes into ordered
 * lists, each reachable by keyword or by display name, and a text that matches nothing keeps the
 * index already there. The EAS record is also taken through a binary archive, where the byte
 * offsets of its own fields matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "config/DisplayColors.h"
#include "config/EASDisplayConfigRec.h"
#include "config/MonitorTextRec.h"
#include "support/core/LineCases.h"

TEST(MonitorTextRec, LineCases)
{
    // Each pair is an input line and the line expected back, padded to fixed widths. Text must end
    // by column 40, so the length is cut to at most 41 minus the column: column 35 with length 10
    // gives 6, and column 50 becomes 40 with length 1. Only upper-case YES counts as yes, blank
    // numbers read as 0, and an unknown colour comes out as NONE. An empty expected text marks a
    // line with a missing last field, an empty colour, an overlong tail or an overlong YES/NO
    // field.
    ExpectLineCases<CMonitorTextRec>({
        { "SYSNAME   ,YES ,   1,  10,  31,TIMEKEY_FG  ,TIMEKEY_BG  ,NO",
            "SYSNAME   ,YES ,   1,  10,  31,TIMEKEY_FG  ,TIMEKEY_BG  ,NO" },
        { "MSG_ERROR,YES,5,1,40,RED,NONE,YES",
            "MSG_ERROR ,YES ,   5,   1,  40,RED         ,NONE        ,YES" },
        { "RTR_PGM,yes,7,1,8,RED_100,TIMEKEY_BG,yes",
            "RTR_PGM   ,NO  ,   7,   1,   8,RED_100     ,TIMEKEY_BG  ,NO" },
        { "TDISP_1,YES,7,35,10,WHITE,BLACK,NO",
            "TDISP_1   ,YES ,   7,  35,   6,WHITE       ,BLACK       ,NO" },
        { "TDISP_2,YES,8,50,4,WHITE,BLACK,NO",
            "TDISP_2   ,YES ,   8,  40,   1,WHITE       ,BLACK       ,NO" },
        { "MSG_INFO,NO,0,0,0,PURPLE,SAGE_AUTO_BG,NO",
            "MSG_INFO  ,NO  ,   0,   0,   0,NONE        ,NONE        ,NO" },
        { "CLOCK,NO,1,1,1,RED,RED,NO", "RTR_PGM   ,NO  ,   1,   1,   1,RED         ,RED         ,NO" },
        { "MSG_INFO,NO,    ,    ,    ,WHITE,NONE,NO",
            "MSG_INFO  ,NO  ,   0,   0,   0,WHITE       ,NONE        ,NO" },
        { "SYSNAME,YES,1,10,31,TIMEKEY_FG,TIMEKEY_BG", "" },
        { "SYSNAME,YES,1,10,31,TIMEKEY_FG,,NO", "" },
        { "SYSNAME,YES,1,10,31,TIMEKEY_FG,TIMEKEY_BG," + std::string(252, 'x'), "" },
        { "SYSNAME,YESSS,1,10,31,TIMEKEY_FG,TIMEKEY_BG,NO", "" },
    });
}

TEST(MonitorTextRec, DefaultsAndFitting)
{
    const auto& defaults = CMonitorTextRec::Defaults();
    ASSERT_EQ(defaults.size(), 7u);
    CMonitorTextRec first = defaults[0];
    CTextWriter out;
    first.WriteRecord(out);
    EXPECT_EQ(out.Bytes(), "SYSNAME   ,YES ,   1,  10,  31,TIMEKEY_FG  ,TIMEKEY_BG  ,NO\r\n");
    // The longest fit from column 10: 10 + 31 - 1 = 40, the last column.
    EXPECT_EQ(first.m_nLength, 31);
    // Any active value other than 0 is written YES, which reads back as 1.
    EXPECT_EQ(first.m_nActive, 10);
    CMonitorTextRec back;
    // The written record ends in CR LF, and those two bytes are cut off because ParseLine is given
    // the bare line.
    ASSERT_EQ(back.ParseLine(out.Bytes().substr(0, out.Bytes().size() - 2), 0, 0), 1);
    EXPECT_EQ(back.m_nActive, 1);
    EXPECT_EQ(defaults[6].GetItemName(), "Error Messages");
    EXPECT_EQ(defaults[6].GetFgColorName(), "Red");

    CMonitorTextRec r;
    r.m_nLength = 2;
    // A direct set keeps a negative column as given, and the length of 2 stays because it ends
    // well before column 40.
    r.SetColumn(-5);
    EXPECT_EQ(r.m_nColumn, -5);
    EXPECT_EQ(r.m_nLength, 2);
    // Any 32-bit length, as an archive may hold it, is fitted without overflow.
    r.m_nLength = INT32_MAX;
    // Setting the column also refits the stored length, here to 41 - 10 = 31, so the length has to
    // be assigned first for this check to mean anything.
    r.SetColumn(10);
    EXPECT_EQ(r.m_nLength, 31);
    r.SetFgColorName("Transparent White");
    EXPECT_EQ(r.GetFgColorText(), "TIMEKEY_FG");
    // This colour is known to the EAS display only, so the background stays at NONE.
    r.SetBgColorText("SAGE_AUTO_BG");
    EXPECT_EQ(r.GetBgColorText(), "NONE");
    r.SetItemName("Time Display Line 2");
    EXPECT_EQ(r.GetItemText(), "TDISP_2");
    // The record takes the item text as its name, also when it names no item.
    r.SetItemText("CLOCK");
    EXPECT_EQ(r.GetItemText(), "TDISP_2");
    EXPECT_EQ(r.GetName(), "CLOCK");
}

TEST(EASDisplayConfigRec, LineCases)
{
    ExpectLineCases<CEASDisplayConfigRec>({
        { "EAS_CRAWL ,NO  ,   1,   2,   1,WHITE_100   ,WHITE_100   ,NO",
            "EAS_CRAWL ,NO  ,   1,   2,   1,WHITE_100   ,WHITE_100   ,NO" },
        { "EAS_NOTIFY,YES,3,7,40,SAGE_AUTO_BG,BLACK,YES",
            "EAS_NOTIFY,YES ,   1,   3,  40,SAGE_AUTO_BG,BLACK       ,YES" },
        { "EAS_CRAWL,NO,6,-2,5,RED,PINK,NO", "EAS_CRAWL ,NO  ,   8,   1,   5,RED         ,NONE        ,NO" },
        { "EAS_CRAWL,NO,4,1,5,RED,RED,NO", "EAS_CRAWL ,NO  ,   1,   1,   5,RED         ,RED         ,NO" },
        { "EAS_CRAWL,NO,5,1,5,RED,RED,NO", "EAS_CRAWL ,NO  ,   8,   1,   5,RED         ,RED         ,NO" },
        { "EAS_CRAWL,NO,0,0,0,RED,RED,NO", "EAS_CRAWL ,NO  ,   1,   1,   0,RED         ,RED         ,NO" },
        { "EAS_OTHER,NO,1,2,1,RED,RED,NO", "          ,NO  ,   1,   2,   1,RED         ,RED         ,NO" },
        { "EAS_CRAWL,NO,1,2,1,RED,RED", "" },
    });
}

TEST(EASDisplayConfigRec, DefaultsAndArchiveOrder)
{
    const auto& defaults = CEASDisplayConfigRec::Defaults();
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults[0].GetName(), "EAS_CRAWL");
    EXPECT_EQ(defaults[1].GetItemName(), "EAS Notify");
    EXPECT_EQ(defaults[1].GetFgColorText(), "WHITE_100");
    EXPECT_EQ(defaults[1].GetSpeed(), 2);

    CEASDisplayConfigRec r = defaults[0];
    r.SetSpeed(3);
    // Stored as 8, the bottom line, which is the value the archive bytes must show below.
    r.SetLine(7);
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    r.Serialize(out);
    // After the base fields (an empty-name record would start at 33; "EAS_CRAWL" adds 9):
    // active, line, speed.
    const size_t own = 1 + 9 + 4 + 4 + 16 + 4 + 4;
    // The base fields take 42 bytes with this name, and seven 32-bit numbers follow, 70 bytes in
    // all. A longer or shorter name would shift every offset used here.
    ASSERT_EQ(bytes.size(), own + 7 * 4);
    // Numbers are stored low byte first, so one byte is enough to check a small value: line is at
    // 42 + 4 and speed at 42 + 8.
    EXPECT_EQ(bytes[own + 4], 8);
    EXPECT_EQ(bytes[own + 8], 3);

    CEASDisplayConfigRec back;
    CArchive in(bytes);
    // The same Serialize call reads here, since this archive was built over existing bytes instead
    // of a pointer to an output vector.
    back.Serialize(in);
    EXPECT_EQ(back.GetLine(), 8);
    EXPECT_EQ(back.GetSpeed(), 3);
    EXPECT_EQ(back.GetName(), "EAS_CRAWL");

    r.SetItemName("EAS Notify");
    EXPECT_EQ(r.GetName(), "EAS_NOTIFY");
    // Unlike the monitor text record, an unknown item text leaves the name alone too.
    r.SetItemText("OTHER");
    EXPECT_EQ(r.GetName(), "EAS_NOTIFY");
}

// The monitor text items and colours by keyword and display name, both ways; a text in neither
// list leaves the index. The EAS display knows one colour more, which the monitor text refuses.
TEST(MonitorTextRec, ItemAndColourTables)
{
    // The position in this list is the index the record must store, so the order matters, and the
    // list needs an entry for every index below kItemCount.
    const std::pair<const char*, const char*> items[] = {
        { "SYSNAME", "System Name" },
        { "RTR_PGM", "PGM Source Name" },
        { "RTR_PST", "PST Source Name" },
        { "TDISP_1", "Time Display Line 1" },
        { "TDISP_2", "Time Display Line 2" },
        { "MSG_INFO", "Information Messages" },
        { "MSG_ERROR", "Error Messages" },
    };
    for (int i = 0; i < CMonitorTextRec::kItemCount; ++i) {
        const auto& [keyword, name] = items[i];
        CMonitorTextRec byKeyword;
        byKeyword.SetItemText(keyword);
        EXPECT_EQ(byKeyword.m_nItem, i) << keyword;
        EXPECT_EQ(byKeyword.GetItemName(), name);
        CMonitorTextRec byName;
        // Starts from an index other than the default, so a name that failed to match would show
        // up for every item but the one at 3.
        byName.m_nItem = 3;
        byName.SetItemName(name);
        EXPECT_EQ(byName.GetItemText(), keyword);
    }
    CMonitorTextRec item;
    item.m_nItem = 4;
    // Differs from the real name only in the case of one letter: names match exactly, so the index
    // stays 4.
    item.SetItemName("System name");
    EXPECT_EQ(item.m_nItem, 4);

    // Also in index order, from NONE at 0 to BLACK at 18.
    const std::pair<const char*, const char*> colours[] = {
        { "NONE", "None" },
        { "WHITE", "White" },
        { "YELLOW", "Yellow" },
        { "CYAN", "Cyan" },
        { "GREEN", "Green" },
        { "MAGENTA", "Magenta" },
        { "RED", "Red" },
        { "BLUE", "Blue" },
        { "BLACK_100", "100% Black" },
        { "WHITE_100", "100% White" },
        { "YELLOW_100", "100% Yellow" },
        { "CYAN_100", "100% Cyan" },
        { "GREEN_100", "100% Green" },
        { "MAGENTA_100", "100% Magenta" },
        { "RED_100", "100% Red" },
        { "BLUE_100", "100% Blue" },
        { "TIMEKEY_FG", "Transparent White" },
        { "TIMEKEY_BG", "Transparent Black" },
        { "BLACK", "Black" },
    };
    for (int i = 0; i < CDisplayColors::kMonitorCount; ++i) {
        const auto& [keyword, name] = colours[i];
        CMonitorTextRec text;
        text.SetFgColorText(keyword);
        text.SetBgColorName(name);
        EXPECT_EQ(text.m_nFgColor, i) << keyword;
        EXPECT_EQ(text.m_nBgColor, i) << name;
        EXPECT_EQ(text.GetFgColorName(), name);
        EXPECT_EQ(text.GetBgColorText(), keyword);
        // The EAS record shares these 19 indexes. Keyword and name are swapped between foreground
        // and background compared with the record above, so the two records together try both
        // kinds of setter on both colours.
        CEASDisplayConfigRec eas;
        eas.SetBgColorText(keyword);
        eas.SetFgColorName(name);
        EXPECT_EQ(eas.m_nBgColor, i) << keyword;
        EXPECT_EQ(eas.m_nFgColor, i) << name;
    }
    CMonitorTextRec text;
    text.m_nFgColor = 5;
    text.m_nBgColor = 5;
    // Near misses: the EAS-only colour by keyword and by name, wrong letter case, and an empty
    // text. None may move either index from 5.
    for (const char* other : { "SAGE_AUTO_BG", "Sage Auto", "white", "100% white", "" }) {
        text.SetFgColorText(other);
        text.SetFgColorName(other);
        text.SetBgColorText(other);
        text.SetBgColorName(other);
    }
    EXPECT_EQ(text.m_nFgColor, 5);
    EXPECT_EQ(text.m_nBgColor, 5);
    CEASDisplayConfigRec eas;
    eas.SetFgColorText("SAGE_AUTO_BG");
    eas.SetBgColorName("Sage Auto");
    // The extra colour comes right after the 19 shared ones, which run from 0 to 18.
    EXPECT_EQ(eas.m_nFgColor, 19);
    EXPECT_EQ(eas.GetFgColorName(), "Sage Auto");
    EXPECT_EQ(eas.GetBgColorText(), "SAGE_AUTO_BG");
}

// The line is the top one below 5 and the bottom one from 5; the speed is held to 1 to 3. The
// constructor goes through the same setters, so its values are normalised and keywords that
// name nothing leave the defaults.
TEST(EASDisplayConfigRec, SettersNormaliseAndTheConstructorUsesThem)
{
    CEASDisplayConfigRec r;
    for (const auto& [given, line] : { std::pair { -5, 1 }, { 0, 1 }, { 4, 1 }, { 5, 8 }, { 99, 8 } }) {
        r.SetLine(given);
        EXPECT_EQ(r.GetLine(), line) << given;
    }
    for (const auto& [given, speed] :
        { std::pair { -2, 1 }, { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 7, 3 } }) {
        r.SetSpeed(given);
        EXPECT_EQ(r.GetSpeed(), speed) << given;
    }
    // Active and blink are kept exactly as given, unlike line and speed.
    r.SetActive(7);
    r.SetBlink(-1);
    EXPECT_EQ(r.GetActive(), 7);
    EXPECT_EQ(r.GetBlink(), -1);

    CEASDisplayConfigRec made("EAS_NOTIFY", 1, 6, 9, "RED_100", "PINK", 1);
    EXPECT_EQ(made.GetName(), "EAS_NOTIFY");
    EXPECT_EQ(made.GetItemName(), "EAS Notify");
    EXPECT_EQ(made.GetLine(), 8);
    EXPECT_EQ(made.GetSpeed(), 3);
    EXPECT_EQ(made.GetFgColorText(), "RED_100");
    EXPECT_EQ(made.GetBgColorText(), "NONE");
    // The constructor takes no length, so this is the default.
    EXPECT_EQ(made.m_nLength, 1);
    CEASDisplayConfigRec unnamed("EAS_ALERT", 0, 1, 2, "WHITE", "WHITE", 0);
    EXPECT_EQ(unnamed.GetName(), "");
    EXPECT_EQ(unnamed.GetItemName(), "");

    made.SetItemName("EAS Crawl");
    EXPECT_EQ(made.GetName(), "EAS_CRAWL");
    // This is a keyword, not a display name, so SetItemName finds no match and the record remains
    // EAS_CRAWL.
    made.SetItemName("EAS_NOTIFY");
    EXPECT_EQ(made.GetName(), "EAS_CRAWL");
}
