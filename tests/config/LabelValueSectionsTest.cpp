/*
 * Checks three kinds of record that hold one labelled value per line, and how their tables are
 * completed when a whole configuration is read. Parsing looks for a known label, a colon and an @,
 * then strips outer blanks and quotes from the value but keeps its case. The setters used for
 * editing follow rules of their own, which depend on the label and can change or refuse a word.
 * The later tests read section texts and compare the resulting order of labels and their values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/ConfigSection.h"
#include "config/FlashVersionDataRec.h"
#include "config/MiscRec.h"
#include "config/SystemConfigFile.h"
#include "config/VideoFormatMiscRec.h"
#include "support/core/ConfigText.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

TEST(MiscRec, LineCases)
{
    // Each pair is a line read and the text written back; an empty second text stands for a
    // refused line. The keyword must open the line in its exact case, and the old
    // QT730_LINE_STANDARD is written as VIDEO_STANDARD. A known keyword without colon and @ still
    // gives a record, with an empty value. A value of 51 characters is kept, while one of 52
    // refuses the line.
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
    // The keyword decides which words are taken, and their case does not matter on entry.
    // AUX_OUT_XPOINT_SEL translates a long form, so "keyer1&2" becomes KM2. The yes/no keywords
    // store capitals, and VIDEO_STANDARD turns its text into capitals.
    const Case cases[] = {
        { "AUX_OUT_XPOINT_SEL", "keyer1&2", "KM2" },
        { "AUX_OUT_XPOINT_SEL", "Program", "PGM" },
        { "AUX_OUT_XPOINT_SEL", "KEYER1", "KM1" },
        { "AUX_OUT_XPOINT_SEL", "pvw", "PVW" },
        { "AUX_OUT_XPOINT_SEL", "PST", "" },
        // Only the editor's long forms are taken, not the stored short ones.
        { "AUX_OUT_XPOINT_SEL", "PGM", "" },
        { "AUX_OUT_XPOINT_SEL", "km1", "" },
        { "CLEANSWITCH_ENABLED", "yes", "YES" },
        { "CLEANSWITCH_ENABLED", "ON", "" },
        { "INDIVIDUAL_RATIOS", "maybe", "" },
        { "INDIVIDUAL_RATIOS", "nO", "NO" },
        { "VIDEO_STANDARD", "hd_720p", "HD_720P" },
    };
    for (const auto& c : cases) {
        // The record starts with an empty value, so a word that is not taken ends as an empty one.
        CMiscRec r(c.keyword, "");
        r.SetValue(c.entered);
        EXPECT_EQ(r.GetValue(), c.stored) << c.keyword << " " << c.entered;
    }
    EXPECT_EQ(CMiscRec("CLEANSWITCH_ENABLED", "YES").GetDisplayValue(), "Yes");
    // For this keyword the stored text must be YES in capitals to show as Yes; the other texts
    // tried show as No. INDIVIDUAL_RATIOS accepts yes and no as well, but is shown just as it is
    // stored.
    EXPECT_EQ(CMiscRec("CLEANSWITCH_ENABLED", "yes").GetDisplayValue(), "No");
    EXPECT_EQ(CMiscRec("CLEANSWITCH_ENABLED", "NOT CONFIGURED").GetDisplayValue(), "No");
    EXPECT_EQ(CMiscRec("INDIVIDUAL_RATIOS", "YES").GetDisplayValue(), "YES");
    EXPECT_EQ(CMiscRec("TRANS_SPEED_FAST", "30").GetDisplayValue(), "30");
}

TEST(FlashVersionDataRec, LineCases)
{
    // The context supplies the clock from which FILE_DATE is written, so it is set up before the
    // lines run.
    CTestContext ctx;
    // Label and colon are filled up with blanks to fifteen columns: "FILE_DATE:" has ten
    // characters and gets five blanks. The date in the line gives way to the clock's date.
    // FILE2_FORMAT is refused because its label ends before the 2, and FILE is no known label.
    ExpectLineCases<CFlashVersionDataRec>({
        { "FILE_FORMAT:@00.05", "FILE_FORMAT:   @00.05" },
        { "CUSTOMER_NAME:   @  Big Station ", "CUSTOMER_NAME: @Big Station" },
        { "SYSTEM_MODEL:@QT730 card", "SYSTEM_MODEL:  @QT730 card" },
        { "FILE_DATE:@01/01/2001", "FILE_DATE:     @03/07/2026" },
        { "FILE2_FORMAT:@00.05", "" },
        // The label ends at the first digit: a known label followed by a digit has no value.
        { "FILE_REVISION2:@05", "FILE_REVISION: @" },
        { "VIDEO_STANDARD:@SD_525", "" },
        { "file_format:@00.05", "" },
    });
}

TEST(FlashVersionDataRec, FileDateTakesTheDateOfEachWrite)
{
    CTestContext ctx;
    // The text Today is replaced during the write, and the record itself then holds the date that
    // was written.
    CFlashVersionDataRec date("FILE_DATE", "Today");
    CTextWriter first;
    date.WriteRecord(first);
    EXPECT_EQ(first.Bytes(), "FILE_DATE:     @03/07/2026\r\n");
    EXPECT_EQ(date.GetValue(), "03/07/2026");
    // Moving the clock between two writes of one record shows that the first date is not reused.
    // Year, month and day are set in that order and written month first.
    ctx.clock.m_date = { 2027, 12, 31 };
    CTextWriter second;
    date.WriteRecord(second);
    EXPECT_EQ(second.Bytes(), "FILE_DATE:     @12/31/2027\r\n");

    CFlashVersionDataRec name("SYSTEM_NAME", "");
    // An edited system name is put in capitals, whereas the customer name parsed above keeps its
    // small letters.
    name.SetValue("studio b");
    EXPECT_EQ(name.GetValue(), "STUDIO B");
}

TEST(VideoFormatMiscRec, LineCases)
{
    // Once the keyword is recognised the line is accepted, and a missing colon or @ just leaves
    // the value empty. Small letters, a leading blank or a digit right behind the keyword refuse
    // the line.
    ExpectLineCases<CVideoFormatMiscRec>({
        { "ENABLED:@TRUE", "ENABLED:       @TRUE" },
        { "ENABLED:       @FALSE", "ENABLED:       @FALSE" },
        { "ENABLED", "ENABLED:       @" },
        { "enabled:@TRUE", "" },
        { "DISABLED:@TRUE", "" },
        // The keyword ends at the first character outside its set: the colon must follow it.
        { "ENABLED : @TRUE", "ENABLED:       @" },
        { "ENABLED: TRUE", "ENABLED:       @" },
        { "ENABLED2:@TRUE", "" },
        { " ENABLED:@TRUE", "" },
        { "ENABLED:   @ \"TRUE\" ", "ENABLED:       @TRUE" },
    });
    // The value must be TRUE in capitals to count as enabled.
    EXPECT_FALSE(CVideoFormatMiscRec("ENABLED", "true").IsEnabled());
    CVideoFormatMiscRec fresh;
    fresh.SetEnabled(true);
    EXPECT_FALSE(fresh.IsEnabled()) << "a record without the keyword is not set";
    CVideoFormatMiscRec r("ENABLED", "TRUE");
    EXPECT_TRUE(r.IsEnabled());
    r.SetEnabled(false);
    EXPECT_EQ(r.m_strValue, "FALSE");
    // Setter and query both check the keyword first, so this record keeps its value and is not
    // enabled although it holds TRUE.
    CVideoFormatMiscRec other("OTHER", "TRUE");
    other.SetEnabled(false);
    EXPECT_EQ(other.m_strValue, "TRUE");
    EXPECT_FALSE(other.IsEnabled());
}

namespace {

// Order and duplicates are kept, because the tests compare the exact sequence of labels.
std::vector<std::string> LabelsOf(const CConfigTable& table)
{
    std::vector<std::string> labels;
    for (const auto& r : table.Records())
        labels.push_back(r->GetName());
    return labels;
}

} // namespace

// After a read the parameters hold every keyword: those the file (or, without the section, the
// configuration before the read) has, in their order and with their values, then each missing
// keyword with its default in the order of the defaults. The flash version data is completed the
// same way with its five labels, never with a system model.
TEST(MiscRec, ReadCompletesTheKeywordsInTheOrderOfTheDefaults)
{
    struct Case {
        const char* what;
        const char* before; // MISC lines held before the read
        const char* file; // the file's sections
        std::vector<std::string> leading; // labels before the appended defaults
    };
    const Case cases[] = {
        { "section read, a keyword twice", "",
            "[MISC_START]\nTRANS_SPEED_SLOW:@90\nAUDIO_CHANNELS:@00ff\nTRANS_SPEED_SLOW:@10\n",
            { "TRANS_SPEED_SLOW", "AUDIO_CHANNELS", "TRANS_SPEED_SLOW" } },
        { "no section: the table stays as it was", "DAUGHTER_CARD_TYPE:@RELAY\nAUDIO_DIM_ADJUST:@-3\n",
            "[DEBUG_CONTROL_START]\nPANEL,00000001\n", { "DAUGHTER_CARD_TYPE", "AUDIO_DIM_ADJUST" } },
        { "an old keyword takes the new one's place", "", "[MISC_START]\nQT730_LINE_STANDARD:@HD_720P\n",
            { "VIDEO_STANDARD" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext ctx;
        CSystemConfigFile config;
        CConfigTable& misc = config.GetTable(kSectionMisc);
        std::string before = c.before;
        // Each held line must end with a newline. Without one, find gives npos, end + 1 wraps to 0
        // and the loop starts again at the front. An empty text skips the loop.
        for (size_t at = 0; at < before.size();) {
            const size_t end = before.find('\n', at);
            CMiscRec r;
            ASSERT_EQ(r.ParseLine(before.substr(at, end - at), 0, 0), 1);
            misc.Add(r);
            at = end + 1;
        }
        ASSERT_TRUE(ParseConfig(config, ConfigText(c.file)));

        std::vector<std::string> expected = c.leading;
        std::vector<std::string> defaultValues;
        // The expected tail is worked out from the defaults, leaving out keywords the case already
        // lists. In the first case AUDIO_CHANNELS, the first default, is skipped because the file
        // has it.
        for (const auto& [keyword, value] : CMiscRec::Defaults()) {
            if (std::find(c.leading.begin(), c.leading.end(), keyword) == c.leading.end()) {
                expected.push_back(keyword);
                defaultValues.push_back(value);
            }
        }
        EXPECT_EQ(LabelsOf(misc), expected);
        // Appended records begin right behind the leading ones: after three leading labels the
        // first default is at index 3.
        for (size_t i = 0; i < defaultValues.size(); ++i)
            EXPECT_EQ(misc.GetAtAs<CMiscRec>(int(c.leading.size() + i))->GetValue(), defaultValues[i]);
        // None of the three files has a section for this table, so its five labels come from the
        // completion alone.
        EXPECT_EQ(LabelsOf(config.GetTable(kSectionFlashVersionData)),
            (std::vector<std::string> {
                "FILE_FORMAT", "CUSTOMER_NAME", "SYSTEM_NAME", "FILE_DATE", "FILE_REVISION" }));
    }
}

TEST(MiscRec, ValuesReadStayAsReadAndLookUpsTakeTheFirst)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[MISC_START]\nTRANS_SPEED_SLOW:@90\nAUDIO_CHANNELS:@00ff\nTRANS_SPEED_SLOW:@10\n")));
    const CConfigTable& misc = config.GetTable(kSectionMisc);
    // A repeated keyword is not merged on reading. The look-up stops at index 0 with 90, while the
    // later 10 can still be reached by its index.
    EXPECT_EQ(misc.FindByNameAs<CMiscRec>("TRANS_SPEED_SLOW")->GetValue(), "90");
    EXPECT_EQ(misc.FindByNameAs<CMiscRec>("AUDIO_CHANNELS")->GetValue(), "00ff");
    EXPECT_EQ(misc.GetAtAs<CMiscRec>(2)->GetValue(), "10");
}
