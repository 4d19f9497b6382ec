/*
 * Checks how a video format section is read from configuration text, completed with defaults,
 * edited and written back. ParseConfig fills a CSystemConfigFile whose tables hold
 * CQT730VideoFormatRec records, and each record holds five subsection tables: misc, reference
 * signal, logical-to-physical map, outputs and button assignments. Most checks go through FormatOf
 * to look inside a record, or through WrittenSection to compare the text a table writes.
 * CTestContext collects the messages raised while parsing, so an empty list shows that skipped
 * lines went by without complaint. Later tests work on single records, on references to renamed
 * sources, and on copies and archives.
 */
#include <gtest/gtest.h>

#include "config/ButtonAssignmentsRec.h"
#include "config/LogToPhyRec.h"
#include "config/OutputsRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RefSignalRec.h"
#include "config/VideoFormatMiscRec.h"
#include "support/core/ArchiveBytes.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

namespace {

// The pointer leads into the table held by config, so it must not outlive it. The index matters
// only where a section was repeated and its table holds more than one format.
const CQT730VideoFormatRec* FormatOf(const CSystemConfigFile& config, int id, int index = 0)
{
    return config.GetTable(id).GetAtAs<CQT730VideoFormatRec>(index);
}

// The bytes a table writes as its section.
std::string WrittenSection(CConfigTable& table)
{
    CTextWriter out;
    table.WriteSection(out);
    return out.Take();
}

// The sections of a whole file's bytes, between the frame's start and end.
std::string SectionsOf(const std::string& bytes)
{
    // The blank line after the start tag and the line break before the end tag belong to the
    // frame. Both are cut off so that the rest can equal what WriteSection gives for one table.
    // The bytes must contain both tags.
    const std::string startOfSections = CSystemConfigFile::kStartTag + "\r\n\r\n";
    const size_t start = bytes.find(startOfSections) + startOfSections.size();
    return bytes.substr(start, bytes.find("\r\n" + CSystemConfigFile::kEndTag) - start);
}

} // namespace

TEST(VideoFormat, EachFixtureReadsAllFiveSubsectionsAndWritesThemBack)
{
    const std::pair<int, const char*> fixtures[] = {
        { kSectionVideoFormatHD1080I, "HD1080I" },
        { kSectionVideoFormatHD1080I50, "HD1080I_50" },
        { kSectionVideoFormatHD720P, "HD720P" },
        { kSectionVideoFormatHD720P50, "HD720P_50" },
        { kSectionVideoFormatSD525, "SD525" },
        { kSectionVideoFormatSD625, "SD625" },
    };
    // Each fixture contains a single format section and nothing else between the tags, which is
    // why one table's output can be compared with the whole file.
    for (const auto& [id, name] : fixtures) {
        SCOPED_TRACE(name);
        CTestContext ctx;
        const std::string bytes = FixtureBytes(std::string("config/videoformat/") + name + ".confqtp");
        CSystemConfigFile config;
        ASSERT_TRUE(ParseConfig(config, bytes));
        EXPECT_TRUE(ctx.messages.Texts().empty());
        ASSERT_EQ(config.GetTable(id).GetSize(), 1);
        const CQT730VideoFormatRec* format = FormatOf(config, id);
        EXPECT_EQ(format->m_misc.GetSize(), 1);
        EXPECT_EQ(format->m_refSignal.GetSize(), 1);
        EXPECT_EQ(format->m_logToPhy.GetSize(), 1);
        EXPECT_EQ(format->m_outputs.GetSize(), 13);
        EXPECT_EQ(format->m_buttonAssignments.GetSize(), 4);
        // The third button has no name and is still read as Auto, with the padding of its location
        // kept. A line that starts directly with a comma and ends in A is refused, as the line
        // cases below show.
        const auto* empty = format->m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(2);
        EXPECT_EQ(empty->GetName(), "");
        EXPECT_EQ(empty->m_strLocation, "3 ");
        EXPECT_EQ(empty->GetAssignmentText(), "Auto");

        EXPECT_EQ(WrittenSection(config.GetTable(id)), SectionsOf(bytes));
    }
}

// A format that names at least one known subsection is kept, and the subsections it leaves out are
// filled in: one unset reference record, one map with no physical levels, and the thirteen
// outputs. Button assignments have no default records, so that table stays empty.
TEST(VideoFormat, OnlyMiscGetsTheOtherDefaults)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config, ConfigText("[QT730_VIDEO_FORMAT_HD720P]\n{MISC}\nENABLED:@TRUE\n")));
    const CQT730VideoFormatRec* format = FormatOf(config, kSectionVideoFormatHD720P);
    ASSERT_NE(format, nullptr);
    EXPECT_TRUE(format->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    ASSERT_EQ(format->m_refSignal.GetSize(), 1);
    EXPECT_EQ(format->m_refSignal.GetAtAs<CRefSignalRec>(0)->m_nLevel, levels::Unset());
    ASSERT_EQ(format->m_logToPhy.GetSize(), 1);
    EXPECT_EQ(format->m_logToPhy.GetAtAs<CLogToPhyRec>(0)->GetPhysicalText(0), "");
    ASSERT_EQ(format->m_outputs.GetSize(), 13);
    EXPECT_EQ(format->m_outputs.GetAtAs<COutputsRec>(12)->m_strShortName, "AX2");
    EXPECT_EQ(format->m_buttonAssignments.GetSize(), 0);
    // The other formats were not in the file: each has the default format.
    EXPECT_FALSE(
        FormatOf(config, kSectionVideoFormatSD625)->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
}

TEST(VideoFormat, SubsectionGrammar)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // Lines before the first known subsection, and those under an unknown one, are dropped without
    // a message. Inside a known subsection a bad line costs only itself: the lowercase key is
    // refused but the next line still sets the flag, and C1 survives although the nameless C2 with
    // letter A is refused.
    const std::string text = ConfigText("[QT730_VIDEO_FORMAT_SD525]\n"
                                        "# passed over before the first subsection\n"
                                        "stray line\n"
                                        "{UNKNOWN}\n"
                                        "ENABLED:@TRUE\n"
                                        "{MISC}\n"
                                        "enabled:@TRUE\n"
                                        "ENABLED:@TRUE\n"
                                        "{BUTTON_ASSIGNMENTS}\n"
                                        ",C1  ,1 ,N\n"
                                        ",C2  ,2 ,A\n"
                                        "[MISC_START]\n"
                                        "AUDIO_CHANNELS:@00FF\n");
    ASSERT_TRUE(ParseConfig(config, text));
    // One message per bad subsection line, and no question about keeping the file.
    ASSERT_EQ(ctx.messages.Texts().size(), 2u);
    EXPECT_EQ(
        ctx.messages.Texts()[0], "Error parsing configuration file.\nSection: {MISC}\nLine: enabled:@TRUE");
    EXPECT_EQ(ctx.messages.Texts()[1],
        "Error parsing configuration file.\nSection: {BUTTON_ASSIGNMENTS}\nLine: ,C2  ,2 ,A");
    // The flag comes from the correctly spelled line, so the refused line before it did not end
    // the subsection.
    const CQT730VideoFormatRec* format = FormatOf(config, kSectionVideoFormatSD525);
    EXPECT_TRUE(format->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    ASSERT_EQ(format->m_buttonAssignments.GetSize(), 1);
    EXPECT_EQ(format->m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(0)->m_strShortName, "C1  ");
    // The bracketed header after the subsections was read as the next section.
    EXPECT_EQ(config.GetTable(kSectionMisc).GetAt(0)->GetName(), "AUDIO_CHANNELS");
}

// ENABLED stands before any subsection here and {OTHER} is unknown, so nothing is read into the
// format. The table still ends up with one record, holding the default disabled flag and thirteen
// outputs, and no message is raised.
TEST(VideoFormat, SectionWithoutKnownSubsectionGetsTheDefaultFormat)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[QT730_VIDEO_FORMAT_HD1080I]\nENABLED:@TRUE\n{OTHER}\nx\n"
                   "[MISC_START]\n")));
    ASSERT_EQ(config.GetTable(kSectionVideoFormatHD1080I).GetSize(), 1);
    const CQT730VideoFormatRec* format = FormatOf(config, kSectionVideoFormatHD1080I);
    EXPECT_FALSE(format->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    EXPECT_EQ(format->m_outputs.GetSize(), 13);
    EXPECT_TRUE(ctx.messages.Texts().empty());
}

TEST(VideoFormat, RepeatedSectionKeepsBothAndWritesBoth)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[QT730_VIDEO_FORMAT_SD625]\n{MISC}\nENABLED:@TRUE\n"
                   "[QT730_VIDEO_FORMAT_SD625]\n{MISC}\nENABLED:@FALSE\n")));
    ASSERT_EQ(config.GetTable(kSectionVideoFormatSD625).GetSize(), 2);
    EXPECT_TRUE(
        FormatOf(config, kSectionVideoFormatSD625, 0)->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    // Each record under a header of its own, the first first: read back, the same two records.
    const std::string written = WrittenSection(config.GetTable(kSectionVideoFormatSD625));
    // Both headers have the same text, so searching from the end finds the second one. Its
    // position then splits the output: the enabled flag of the first record must lie before it and
    // the disabled flag of the second behind it.
    const size_t second = written.rfind("[QT730_VIDEO_FORMAT_SD625]");
    EXPECT_NE(written.find("[QT730_VIDEO_FORMAT_SD625]"), second);
    EXPECT_LT(written.find("ENABLED:       @TRUE"), second);
    EXPECT_GT(written.find("ENABLED:       @FALSE"), second);
    CSystemConfigFile readBack;
    ASSERT_TRUE(ParseConfig(readBack, ConfigText(written)));
    ASSERT_EQ(readBack.GetTable(kSectionVideoFormatSD625).GetSize(), 2);
    EXPECT_TRUE(
        FormatOf(readBack, kSectionVideoFormatSD625, 0)->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    // Writing what was read back must give the same text again, so repeated saves neither merge
    // nor reorder the two records.
    EXPECT_EQ(WrittenSection(readBack.GetTable(kSectionVideoFormatSD625)), written);
}

// Subsections in any order, repeated, empty or unknown: the last of a repeated subsection
// holds, an empty {REF_SIGNAL} or {LOG_TO_PHY} gets its default record, an empty
// {BUTTON_ASSIGNMENTS} stays empty, outputs missing from {OUTPUTS} are appended after those
// read, and the five are written in their fixed order with their frames and blank lines.
TEST(VideoFormat, SubsectionsInAnyOrderAreWrittenInTheirFixedOrder)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // Already padded to the written widths, eight for the name and four for each further field, so
    // the same string serves as input here and as expected output below.
    const std::string aux2
        = "AUX_0002,AX2 ,12  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ";
    // The first format has {MISC} twice, FALSE and then TRUE, and must come out TRUE. The FALSE
    // under {SPARE} belongs to no subsection and changes nothing. Trailing blanks after {OUTPUTS}
    // do not stop it from being recognized. The second format has three headers with no lines
    // below them and lacks the other two subsections.
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[QT730_VIDEO_FORMAT_HD720P_50]\n{BUTTON_ASSIGNMENTS}\nCAM1,C1,1,y\n"
                   "{OUTPUTS}  \n"
            + aux2
            + "\n{SPARE}\nENABLED:@FALSE\n"
              "{LOG_TO_PHY}\n-1,-1,-1,-1,0,1,2,3,-1,-1,-1,-1,-1,-1,-1,-1\n"
              "{MISC}\nENABLED:@FALSE\n{REF_SIGNAL}\n{MISC}\nENABLED:@TRUE\n"
              "[QT730_VIDEO_FORMAT_SD625]\n{BUTTON_ASSIGNMENTS}\n{MISC}\n{LOG_TO_PHY}\n")));
    EXPECT_TRUE(ctx.messages.Texts().empty());

    // A default reference is written as a line of blanks: eight for the name, then four each for
    // the short name and the sixteen levels.
    const std::string noReference
        = "        ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,"
          "    ,    ,    \r\n";
    // The thirteen default outputs in their order, with no crosspoints.
    std::string defaultOutputs, outputsAfterAux2;
    for (const char* output : { "PROGRAM ,PGM ", "PRESET  ,PST ", "PREVIEW ,PVW ", "KEY_FIL1,KF1 ",
             "KEY_FIL2,KF2 ", "KEY_FIL3,KF3 ", "KEY_FIL4,KF4 ", "KEY_SIG1,KS1 ", "KEY_SIG2,KS2 ",
             "KEY_SIG3,KS3 ", "KEY_SIG4,KS4 ", "AUX_0001,AX1 ", "AUX_0002,AX2 " }) {
        std::string line = output;
        for (int level = 0; level < 16; ++level)
            line += ",    ";
        defaultOutputs += line + "\r\n";
        // Searching backwards from position 0 can match only at the start of the line, so this
        // asks whether the line begins with AUX_0002. That output was read from the file and is
        // written first, so it must not appear again among the twelve appended ones.
        if (line.rfind("AUX_0002", 0) != 0)
            outputsAfterAux2 += line + "\r\n";
    }
    // Each subsection ends with a blank line, and the section adds one more after the last. Map
    // numbers are written four characters wide, so -1 becomes -001 and 0 becomes 0000. The button
    // line shows its padding to eight, four and two characters and its small y turned into Y.
    EXPECT_EQ(WrittenSection(config.GetTable(kSectionVideoFormatHD720P50)),
        "#\r\n[QT730_VIDEO_FORMAT_HD720P_50]\r\n#\r\n"
        "#\r\n{MISC}\r\n#\r\nENABLED:       @TRUE\r\n\r\n"
        "#\r\n{REF_SIGNAL}\r\n#\r\n"
            + noReference
            + "\r\n"
              "#\r\n{LOG_TO_PHY}\r\n#\r\n"
              "-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001\r\n\r\n"
              "#\r\n{OUTPUTS}\r\n#\r\n"
            + aux2 + "\r\n" + outputsAfterAux2
            + "\r\n"
              "#\r\n{BUTTON_ASSIGNMENTS}\r\n#\r\nCAM1    ,C1  ,1 ,Y\r\n\r\n\r\n");
    // An empty {LOG_TO_PHY} is written with -001 in all sixteen places, and an empty
    // {BUTTON_ASSIGNMENTS} still gets its header and blank line.
    EXPECT_EQ(WrittenSection(config.GetTable(kSectionVideoFormatSD625)),
        "#\r\n[QT730_VIDEO_FORMAT_SD625]\r\n#\r\n"
        "#\r\n{MISC}\r\n#\r\nENABLED:       @FALSE\r\n\r\n"
        "#\r\n{REF_SIGNAL}\r\n#\r\n"
            + noReference
            + "\r\n"
              "#\r\n{LOG_TO_PHY}\r\n#\r\n"
              "-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001\r\n\r\n"
              "#\r\n{OUTPUTS}\r\n#\r\n"
            + defaultOutputs + "\r\n#\r\n{BUTTON_ASSIGNMENTS}\r\n#\r\n\r\n\r\n");
}

// A line section has no subsections, so the brace line makes the reader pass over everything up to
// the next bracketed header. TRANS_SPEED_FAST:@10 is therefore never read, and the garbage line
// raises no message. The 22 counts from the end of the table, so a default added behind
// TRANS_SPEED_FAST changes that number.
TEST(VideoFormat, BraceLineInALineSectionIsSkippedToTheNextSection)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[MISC_START]\nAUDIO_CHANNELS:@00FF\n{MISC}\nTRANS_SPEED_FAST:@10\n"
                   "garbage\n[DEBUG_CONTROL_START]\nPANEL,00000001\n")));
    EXPECT_TRUE(ctx.messages.Texts().empty());
    const CSystemConfigTable& misc = config.GetTable(kSectionMisc);
    EXPECT_EQ(misc.GetAt(0)->GetName(), "AUDIO_CHANNELS");
    EXPECT_EQ(misc.IndexOfName("TRANS_SPEED_FAST"), misc.GetSize() - 22); // appended with its default
    EXPECT_EQ(config.GetTable(kSectionDebugControl).GetSize(), 1);
}

TEST(VideoFormat, SubsectionLineCases)
{
    // Each pair gives an input line and the line written from it, with an empty second text for a
    // refused line. The map needs sixteen fields of at most four characters: 00005 is too long,
    // and fifteen fields are too few. A field of blanks means -1, a comma after the sixteenth
    // field does no harm, and a line starting with a comma is refused.
    ExpectLineCases<CLogToPhyRec>({
        { "-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001",
            "-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001" },
        { "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,-1,",
            "0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015,-001" },
        { " , , , , , , , , , , , , , , ,7",
            "-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,0007" },
        { "00005,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", "" },
        { "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", "" },
        // An empty sixteenth field converts only its carriage return.
        { "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,",
            "0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015,-001" },
        { ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", "" },
    });
    // The name may have eight characters, the short name four and a level four, so BLACKBURST,
    // BLKS1 and 10000 are refused. The last level is the exception: 12345 is cut to 1234 instead.
    // Quotes around the name are removed, and a line with too few levels or an empty name is
    // refused.
    ExpectLineCases<CRefSignalRec>({
        { "BLACK   ,BK  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ",
            "BLACK   ,BK  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    " },
        { "BLACK,BK,1,2", "" },
        { ",BK  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ", "" },
        { "\"BLACK\" ,BK  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,12345",
            "BLACK   ,BK  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,1234" },
        { "BLACKBURST,BK  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ",
            "" },
        { "BLACK   ,BLKS1,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ",
            "" },
        { "BLACK   ,BK  ,10000,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ",
            "" },
    });
    // Only the first character of the last field counts, so YES gives Y, and a small y is accepted
    // as Y. An empty name is allowed with Y or N but not with A. The location has room for two
    // characters, which refuses 123 but keeps the leading blank of " 2".
    ExpectLineCases<CButtonAssignmentsRec>({
        { "CAM1,C1,1,y", "CAM1    ,C1  ,1 ,Y" },
        { "CAM1    ,C1  ,1 ,A", "CAM1    ,C1  ,1 ,A" },
        { ",C1,1,N", "        ,C1  ,1 ,N" },
        { ",C1,1,A", "" },
        { "CAM1,C1,123,Y", "" },
        { "CAM1,C1,1,X", "" },
        { "CAM1,C1,1", "" },
        { ",C1,1,y", "        ,C1  ,1 ,Y" },
        { "CAM1,C1,1,YES", "CAM1    ,C1  ,1 ,Y" },
        { "CAM1,C1, 2,N", "CAM1    ,C1  , 2,N" },
        { "CAMERA_01,C1,1,Y", "" },
    });
}

// A line brings only Y, N or A; an archive can bring any letter, and one outside the three is
// shown with no assignment text.
TEST(VideoFormat, ButtonAssignmentTextOfEachLetter)
{
    // Letters are compared exactly, so a stored small y has no text. Lines do not run into this,
    // because reading turns y into Y before it is stored.
    const std::pair<const char*, const char*> letters[] = {
        { "Y", "Fixed" },
        { "N", "Soft" },
        { "A", "Auto" },
        { "", "" },
        { "X", "" },
        { "a", "" },
        { "y", "" },
    };
    for (const auto& [letter, text] : letters) {
        CButtonAssignmentsRec stored("CAM1", "Soft");
        // Set directly, since SetAssignmentText could produce only Y, N or A. The record then goes
        // through an archive, which hands the letter on unchecked.
        stored.m_strAssignment = letter;
        CButtonAssignmentsRec loaded;
        ASSERT_EQ(LoadBytes(loaded, StoreBytes(stored)), 0u);
        EXPECT_EQ(loaded.GetAssignmentText(), text) << "letter [" << letter << "]";
    }
}

// Setting a text sets soft first, so a text other than the three leaves the button soft.
TEST(VideoFormat, AssignmentTextsGiveTheirLetterAndAnyOtherSoft)
{
    const std::pair<const char*, const char*> texts[]
        = { { "Fixed", "Y" }, { "Soft", "N" }, { "Auto", "A" }, { "fixed", "N" }, { "", "N" } };
    for (const auto& [text, letter] : texts) {
        CButtonAssignmentsRec set;
        // Starting from A shows that an unknown text really resets the letter to N and does not
        // just leave the old one. The constructor must give the same letters. Texts are matched
        // with their case, so "fixed" makes the button soft.
        set.m_strAssignment = "A";
        set.SetAssignmentText(text);
        EXPECT_EQ(set.m_strAssignment, letter) << "[" << text << "]";
        CButtonAssignmentsRec made("CAM1", text);
        EXPECT_EQ(made.m_strAssignment, letter) << "[" << text << "]";
        EXPECT_EQ(made.GetName(), "CAM1");
    }
}

// A bracketed line ends a format even when no table owns it: what follows it belongs to no
// format, up to the next known section.
TEST(VideoFormat, AnyBracketedLineEndsTheFormat)
{
    CTestContext ctx;
    CSystemConfigFile config;
    // The FALSE stands under the unowned header. Were it still counted as part of the first
    // format, its later {MISC} would replace the earlier one and the flag would come out false.
    // The input also shows that blanks and tabs after a header are ignored.
    ASSERT_TRUE(ParseConfig(config,
        ConfigText(
            "[QT730_VIDEO_FORMAT_HD720P_50]  \r\n{MISC} \t\r\nENABLED: @TRUE\r\n[NOT_A_SECTION]\r\n"
            "{MISC}\r\nENABLED: @FALSE\r\n[QT730_VIDEO_FORMAT_SD625]\r\n{MISC}\r\nENABLED: @TRUE\r\n")));
    EXPECT_TRUE(ctx.messages.Texts().empty());
    ASSERT_EQ(config.GetTable(kSectionVideoFormatHD720P50).GetSize(), 1);
    const CQT730VideoFormatRec* format = FormatOf(config, kSectionVideoFormatHD720P50);
    ASSERT_EQ(format->m_misc.GetSize(), 1);
    EXPECT_TRUE(format->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    EXPECT_TRUE(
        FormatOf(config, kSectionVideoFormatSD625)->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());

    CQT730VideoFormatRec reader;
    const char* text = "junk line\n# comment\n{REF_SIGNAL}  \r\nrest\n";
    const char* cursor = text;
    // ReadNextHeader moves the cursor past lines that are no header, and returns the header
    // without its trailing blanks. The second call finds only "rest" before the end of the text
    // and returns an empty string, which is how a caller knows to stop.
    EXPECT_EQ(reader.ReadNextHeader(&cursor), "{REF_SIGNAL}");
    EXPECT_EQ(reader.ReadNextHeader(&cursor), "");
}

// Completion adds only what is missing, after what is held: the outputs in their standard order
// behind one read first, and the enabled flag only where there is none.
TEST(VideoFormat, CompletionAddsOnlyWhatIsMissing)
{
    CQT730VideoFormatRec format;
    format.SetDefaults();
    format.m_outputs.RemoveAll();
    // Held outputs are recognized by name alone, so KEY_SIG4 counts as present despite its other
    // short name and is neither added again nor corrected. The twelve others follow it: PROGRAM at
    // 1, KEY_SIG3 at 10, and AUX_0002 at 12.
    format.m_outputs.Add(COutputsRec("KEY_SIG4", "XX"));
    format.AddMissingOutputs();
    ASSERT_EQ(format.m_outputs.GetSize(), 13);
    EXPECT_EQ(format.m_outputs.GetAtAs<COutputsRec>(0)->m_strShortName, "XX");
    EXPECT_EQ(format.m_outputs.GetAt(1)->GetName(), "PROGRAM");
    EXPECT_EQ(format.m_outputs.GetAt(10)->GetName(), "KEY_SIG3");
    EXPECT_EQ(format.m_outputs.GetAt(12)->GetName(), "AUX_0002");

    format.m_misc.RemoveAll();
    // The argument is the value for a flag that has to be added. The later call with true finds a
    // flag already there and leaves it false.
    format.AddMissingMisc(true);
    ASSERT_EQ(format.m_misc.GetSize(), 1);
    EXPECT_EQ(format.m_misc.GetAt(0)->GetName(), "ENABLED");
    EXPECT_TRUE(format.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    format.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->SetEnabled(false);
    format.AddMissingMisc(true);
    ASSERT_EQ(format.m_misc.GetSize(), 1);
    EXPECT_FALSE(format.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
}

// Two formats compare equal whatever they hold.
TEST(VideoFormat, FormatsAlwaysCompareEqual)
{
    CQT730VideoFormatRec a;
    a.SetDefaults();
    CQT730VideoFormatRec b;
    b.SetDefaults();
    // The two formats now differ in their flag and in their outputs. Since IsEqual ignores this,
    // it cannot tell whether a format was edited; other tests here compare the written text for
    // that.
    b.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->SetEnabled(true);
    b.m_outputs.RemoveAll();
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_TRUE(b.IsEqual(a));
}

TEST(VideoFormat, ReferenceUpdateReachesTheSubsections)
{
    CQT730VideoFormatRec format;
    format.SetDefaults();
    CRefSignalRec ref;
    ref.m_strName = "CAM1";
    ref.m_strShortName = "C1";
    // The default reference record has to go first, or the one added here would land at index 1
    // and the checks below would look at the wrong record.
    format.m_refSignal.RemoveAll();
    format.m_refSignal.Add(ref);
    CButtonAssignmentsRec button("CAM2", "Fixed");
    button.m_strShortName = "C2";
    format.m_buttonAssignments.Add(button);
    CSrcNameChangeList changes(2);
    // Each change gives the new name before the old one, and the new short name before the old. A
    // rename puts the new names into the records that used the old ones. A removal blanks both
    // names but keeps the button record, so the table does not shrink.
    changes[0] = { 1, "STUDIO", "CAM1", "ST", "C1", CSrcNameChange::kRenamed };
    changes[1] = { 2, "", "CAM2", "", "C2", CSrcNameChange::kRemoved };
    EXPECT_TRUE(format.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(format.m_refSignal.GetAt(0)->GetName(), "STUDIO");
    EXPECT_EQ(format.m_refSignal.GetAtAs<CRefSignalRec>(0)->m_strShortName, "ST");
    ASSERT_EQ(format.m_buttonAssignments.GetSize(), 1);
    EXPECT_EQ(format.m_buttonAssignments.GetAt(0)->GetName(), "");
    EXPECT_EQ(format.m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(0)->m_strShortName, "");
}

TEST(VideoFormat, CopiesAndArchives)
{
    CTestContext ctx;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config, FixtureBytes("config/videoformat/SD525.confqtp")));
    const CSystemConfigTable& table = config.GetTable(kSectionVideoFormatSD525);

    CSystemConfigTable copy;
    copy.Assign(table);
    CTextWriter original, copied;
    config.GetTable(kSectionVideoFormatSD525).WriteSection(original);
    // The comparison rests on the Assign after this call, when the copy knows which kind of record
    // and which section it is to write.
    copy.SetElementType(kSectionVideoFormatSD525);
    copy.Assign(table);
    copy.WriteSection(copied);
    EXPECT_EQ(copied.Bytes(), original.Bytes());

    std::vector<uint8_t> bytes;
    // The same Serialize works both ways: an archive built on a pointer to the vector stores into
    // it, and one built on the vector itself loads from it.
    CArchive out(&bytes);
    config.Serialize(out);
    CSystemConfigFile back;
    CArchive in(bytes);
    back.Serialize(in);
    CTextWriter restored;
    back.GetTable(kSectionVideoFormatSD525).WriteSection(restored);
    EXPECT_EQ(restored.Bytes(), original.Bytes());

    // An output subsection edited as a primary-output table copies back into the format.
    auto* format = config.GetTable(kSectionVideoFormatSD525).GetAtAs<CQT730VideoFormatRec>(0);
    CSystemConfigTable outputs;
    // AssignSubsection turns the outputs into primary-output records in a separate table, so edits
    // there do not reach the format until AssignSystemTable copies them back. The way back
    // restores the record type and leaves the {OUTPUTS} header in place.
    outputs.AssignSubsection(format->m_outputs);
    outputs.GetAtAs<CRouterPrimaryOutputRec>(0)->SetLevelText(0, "77");
    format->m_outputs.AssignSystemTable(outputs);
    EXPECT_EQ(format->m_outputs.GetAtAs<COutputsRec>(0)->GetLevelText(0), "77");
    EXPECT_EQ(format->m_outputs.GetSectionHeader(), "{OUTPUTS}");

    // The copy out of a subsection drops marked records; the copy back takes every record.
    const int count = format->m_outputs.GetSize();
    // Passing false marks the record by emptying its name and leaves it in the table. PROGRAM is
    // therefore missing from the next copy, which puts PRESET at index 0. Marked there in turn,
    // PRESET returns as a nameless record: of 13 outputs 12 come back, the first without a name.
    format->m_outputs.RemoveByName("PROGRAM", false);
    outputs.AssignSubsection(format->m_outputs);
    EXPECT_EQ(outputs.GetSize(), count - 1);
    EXPECT_EQ(outputs.IndexOfName(""), -1);
    outputs.RemoveByName("PRESET", false);
    format->m_outputs.AssignSystemTable(outputs);
    ASSERT_EQ(format->m_outputs.GetSize(), count - 1);
    EXPECT_TRUE(format->m_outputs.GetAt(0)->m_strName.empty()) << "the marked PRESET comes back";
}

TEST(VideoFormat, DefaultFormatsAreCopiesThatEachConfigurationOwns)
{
    CTestContext ctx;
    CSystemConfigFile before;
    before.SetDefaults();
    const std::string defaultBytes = WrittenSection(before.GetTable(kSectionVideoFormatSD525));

    // One configuration given its formats by the defaults, the other by a read without them.
    CSystemConfigFile first;
    first.SetDefaults();
    CSystemConfigFile second;
    ASSERT_TRUE(ParseConfig(second, ConfigText("[MISC_START]\n")));
    for (CSystemConfigFile* config : { &first, &second }) {
        // Stepping through the ids relies on the six video formats having consecutive numbers,
        // from HD1080I to SD625. A format id placed outside that range would go unchecked.
        for (int id = kSectionVideoFormatHD1080I; id <= kSectionVideoFormatSD625; ++id) {
            auto* format = config->GetTable(id).GetAtAs<CQT730VideoFormatRec>(0);
            ASSERT_NE(format, nullptr);
            EXPECT_NE(format, &CQT730VideoFormatRec::Default());
            EXPECT_NE(&format->m_outputs, &CQT730VideoFormatRec::Default().m_outputs);
        }
    }
    auto* edited = first.GetTable(kSectionVideoFormatSD525).GetAtAs<CQT730VideoFormatRec>(0);
    edited->m_outputs.GetAt(0)->SetName("EDITED");
    edited->m_misc.RemoveAll();
    edited->AddMissingMisc(true);

    // An edit that reached the shared default record would show up in one of three places: in the
    // second configuration, in another format of the first, or in a configuration given its
    // defaults afterwards. The final check makes sure that the edit did change the format it was
    // made on.
    EXPECT_EQ(WrittenSection(second.GetTable(kSectionVideoFormatSD525)), defaultBytes);
    EXPECT_EQ(WrittenSection(first.GetTable(kSectionVideoFormatHD1080I)).find("EDITED"), std::string::npos);
    CSystemConfigFile after;
    after.SetDefaults();
    EXPECT_EQ(WrittenSection(after.GetTable(kSectionVideoFormatSD525)), defaultBytes);
    EXPECT_NE(WrittenSection(first.GetTable(kSectionVideoFormatSD525)), defaultBytes);
}
