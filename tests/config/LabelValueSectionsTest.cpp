#include <gtest/gtest.h>

#include "config/FlashVersionDataRec.h"
#include "config/MiscRec.h"
#include "config/VideoFormatMiscRec.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

TEST(MiscRec, LineCases)
{
    ExpectLineCases<CMiscRec>({
        { "AUDIO_CHANNELS:@000F", "AUDIO_CHANNELS:@000F" },
        { "AUDIO_CHANNELS: @00FF", "AUDIO_CHANNELS:@00FF" },
        { "AUDIO_CHANNELS:   @  \"00FF\"  ", "AUDIO_CHANNELS:@00FF" },
        { "TRANS_SPEED_FAST:@30", "TRANS_SPEED_FAST:@30" },
        { "QT730_LINE_STANDARD:@HD_720P", "VIDEO_STANDARD:@HD_720P" },
        { "VIDEO_STANDARD:@hd_720p", "VIDEO_STANDARD:@hd_720p" },
        { "EAS_OPERATION_MODE:@", "EAS_OPERATION_MODE:@" },
        { "EAS_OPERATION_MODE AUTO", "EAS_OPERATION_MODE:@" },
        { "CLEANSWITCH_ENABLED:@NOT CONFIGURED", "CLEANSWITCH_ENABLED:@NOT CONFIGURED" },
        { "audio_channels:@000F", "" },
        { "UNKNOWN_KEY:@1", "" },
        { ":@1", "" },
        { " AUDIO_CHANNELS:@000F", "" },
        { "AUDIO_CHANNELS:@" + std::string(51, 'A'), "AUDIO_CHANNELS:@" + std::string(51, 'A') },
        { "AUDIO_CHANNELS:@" + std::string(52, 'A'), "" },
    });
}

TEST(MiscRec, DefaultsAndValues)
{
    const auto& defaults = CMiscRec::Defaults();
    ASSERT_EQ(defaults.size(), 27u);
    EXPECT_STREQ(defaults.front().first, "AUDIO_CHANNELS");
    EXPECT_STREQ(defaults.back().first, "EAS_LIVE_AUDIO_MACRO_NUMBER");
    for (const auto& d : defaults)
        EXPECT_GE(std::string(d.first).size(), 14u) << d.first; // so "@" follows the colon directly

    struct Case {
        const char* keyword;
        const char* entered;
        const char* stored;
    };
    const Case cases[] = {
        { "AUX_OUT_XPOINT_SEL", "keyer1&2", "KM2" },
        { "AUX_OUT_XPOINT_SEL", "Program", "PGM" },
        { "AUX_OUT_XPOINT_SEL", "KEYER1", "KM1" },
        { "AUX_OUT_XPOINT_SEL", "pvw", "PVW" },
        { "AUX_OUT_XPOINT_SEL", "PST", "" },
        { "CLEANSWITCH_ENABLED", "yes", "YES" },
        { "INDIVIDUAL_RATIOS", "maybe", "" },
        { "VIDEO_STANDARD", "hd_720p", "HD_720P" },
    };
    for (const auto& c : cases) {
        CMiscRec r(c.keyword, "");
        r.SetValue(c.entered);
        EXPECT_EQ(r.GetValue(), c.stored) << c.keyword << " " << c.entered;
    }
    EXPECT_EQ(CMiscRec("CLEANSWITCH_ENABLED", "YES").GetDisplayValue(), "Yes");
    EXPECT_EQ(CMiscRec("CLEANSWITCH_ENABLED", "yes").GetDisplayValue(), "No");
    EXPECT_EQ(CMiscRec("TRANS_SPEED_FAST", "30").GetDisplayValue(), "30");
}

TEST(FlashVersionDataRec, LineCases)
{
    CTestContext ctx;
    ExpectLineCases<CFlashVersionDataRec>({
        { "FILE_FORMAT:@00.05", "FILE_FORMAT:   @00.05" },
        { "CUSTOMER_NAME:   @  Big Station ", "CUSTOMER_NAME: @Big Station" },
        { "SYSTEM_MODEL:@QT730 card", "SYSTEM_MODEL:  @QT730 card" },
        { "FILE_DATE:@01/01/2001", "FILE_DATE:     @03/07/2026" },
        { "FILE2_FORMAT:@00.05", "" },
        { "VIDEO_STANDARD:@SD_525", "" },
        { "file_format:@00.05", "" },
    });
}

TEST(FlashVersionDataRec, FileDateTakesTheDateOfEachWrite)
{
    CTestContext ctx;
    CFlashVersionDataRec date("FILE_DATE", "Today");
    CTextWriter first;
    date.WriteRecord(first);
    EXPECT_EQ(first.Bytes(), "FILE_DATE:     @03/07/2026\r\n");
    EXPECT_EQ(date.GetValue(), "03/07/2026");
    ctx.clock.m_date = { 2027, 12, 31 };
    CTextWriter second;
    date.WriteRecord(second);
    EXPECT_EQ(second.Bytes(), "FILE_DATE:     @12/31/2027\r\n");

    CFlashVersionDataRec name("SYSTEM_NAME", "");
    name.SetValue("studio b");
    EXPECT_EQ(name.GetValue(), "STUDIO B");
}

TEST(VideoFormatMiscRec, LineCases)
{
    ExpectLineCases<CVideoFormatMiscRec>({
        { "ENABLED:@TRUE", "ENABLED:       @TRUE" },
        { "ENABLED:       @FALSE", "ENABLED:       @FALSE" },
        { "ENABLED", "ENABLED:       @" },
        { "enabled:@TRUE", "" },
        { "DISABLED:@TRUE", "" },
    });
    CVideoFormatMiscRec r("ENABLED", "TRUE");
    EXPECT_TRUE(r.IsEnabled());
    r.SetEnabled(false);
    EXPECT_EQ(r.m_strValue, "FALSE");
    CVideoFormatMiscRec other("OTHER", "TRUE");
    other.SetEnabled(false);
    EXPECT_EQ(other.m_strValue, "TRUE");
    EXPECT_FALSE(other.IsEnabled());
}
