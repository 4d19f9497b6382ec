/*
 * Checks how the audio records of a configuration read their comma-separated lines and write them
 * back. Each table row holds a line, whether it must parse and, where the text written back
 * differs from the line, that text, often with a check of the fields read. The rows pin down
 * column widths, padding, blank columns and what happens to text that is too long. Further tests
 * set fields directly, to cover defaults, level indexes and values that a line cannot produce.
 */
#include <gtest/gtest.h>

#include "config/AudioMonitorModeRec.h"
#include "config/AudioMonitorSrcRec.h"
#include "config/AudioOnlyButtonRec.h"
#include "config/AudioOnlySrcAttrRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/AudioSrcModeRec.h"
#include "support/core/LineCases.h"

TEST(AudioOnlySrcLine, Cases)
{
    using R = CAudioOnlySrcRec;
    // The name takes eight characters and the connector four, then come sixteen levels of four
    // characters, each but the last followed by a comma. The first 75 characters of LevelColumns()
    // are therefore fifteen levels with their commas, and what is appended lands in the sixteenth.
    // An empty name is accepted here and written back as eight blanks.
    RunLineCases<R>({
        { "EXTA    ,EXT1," + LevelColumns({ { 0, "3" }, { 1, "4" } }), true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_strXpnt, "EXT1");
                EXPECT_TRUE(r.UsesInputLevel("EXT1", 3));
                EXPECT_TRUE(r.UsesInputLevel("EXT1", 4)) << "any level column counts";
                EXPECT_FALSE(r.UsesInputLevel("EXT1", 5));
                EXPECT_FALSE(r.UsesInputLevel("EXT2", 3));
                EXPECT_FALSE(r.UsesInputLevel("EXT", 3)) << "the connector is compared whole";
                EXPECT_EQ(r.GetLevelText(2), "");
            } },
        // Only -1 is no level: any other number is kept and written back.
        { "EXTA    ,EXT1," + LevelColumns({ { 3, "-2" } }), true, nullptr,
            [](const R& r) { EXPECT_EQ(r.GetLevelText(3), "-2"); } },
        { ",PGME," + LevelColumns({ { 7, "7" } }) + "\r", true,
            ("        ,PGME," + LevelColumns({ { 7, "7" } })).c_str(),
            [](const R& r) { EXPECT_EQ(r.m_strName, ""); } },
        { "EXTA    ,EXT1,1   ,2   ,3   ,4   ,5   ,6   ,7   ,8   ", false },
        { "EXTA    ,EXT12," + LevelColumns(), false },
        // Seventeen fields are too few; a name or an inner level wider than its column is bad.
        { "EXTA    ,EXT1," + LevelColumns().substr(0, 75), false },
        { "EXTABCDEF,EXT1," + LevelColumns(), false },
        { "EXTA    ,EXT1,12345," + LevelColumns().substr(5), false },
        // Of the last level only four characters are read, and a column after it is not read.
        { "EXTA    ,EXT1," + LevelColumns().substr(0, 75) + "12345", true,
            ("EXTA    ,EXT1," + LevelColumns({ { 15, "1234" } })).c_str() },
        { "EXTA    ,EXT1," + LevelColumns({ { 15, "5" } }) + ",9", true,
            ("EXTA    ,EXT1," + LevelColumns({ { 15, "5" } })).c_str() },
        // A level that does not start with a number is 0.
        { "EXTA    ,EXT1," + LevelColumns({ { 2, "x" } }), true,
            ("EXTA    ,EXT1," + LevelColumns({ { 2, "0" } })).c_str() },
    });
}

TEST(AudioMonitorSrcLine, Cases)
{
    using R = CAudioMonitorSrcRec;
    // Unlike the audio-only source above, a monitor source without a name is refused. The last
    // level is again cut to four characters, so 77777 reads as 7777.
    RunLineCases<R>({
        { "PGM     ,PGM ," + LevelColumns({ { 0, "0" }, { 15, "15" } }), true },
        { ",PGM ," + LevelColumns(), false },
        { "PGM     ,PGM ," + LevelColumns().substr(0, 75) + "77777", true,
            ("PGM     ,PGM ," + LevelColumns({ { 15, "7777" } })).c_str() },
    });
}

TEST(AudioModeLine, Cases)
{
    using R = CAudioSrcModeRec;
    // Each level column is four characters and a comma, so leaving out ten characters drops the
    // first two columns, and 0 and 17 take their place.
    const std::string levels = "0   ,17  ," + LevelColumns().substr(10);
    // The second column has to be there but its text is not kept: XPNT is accepted and written
    // back as four blanks, while an empty column or five blanks fail the line.
    RunLineCases<R>({
        { "STEREO  ,    ," + levels, true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_nLevels[1], 17);
                EXPECT_EQ(r.m_nLevels[2], -1);
            } },
        { "STEREO  ,XPNT," + levels, true, ("STEREO  ,    ," + levels).c_str() },
        { "STEREO  ,," + levels, false },
        { "STEREO  ,     ," + levels, false },
        { "STEREO  ,    ," + LevelColumns().substr(0, 70), false },
        // Of the last column only the first four characters are read.
        { "STEREO  ,    ," + LevelColumns().substr(0, 75) + "12345", true,
            ("STEREO  ,    ," + LevelColumns().substr(0, 75) + "1234").c_str(),
            [](const R& r) { EXPECT_EQ(r.m_nLevels[15], 1234); } },
    });
    CAudioMonitorModeRec monitor;
    // ParseLine returns 1 for a line it accepts. The name is given without padding, which is
    // allowed because a column may be shorter than its width.
    EXPECT_EQ(monitor.ParseLine("MONO,    ," + LevelColumns({ { 0, "0" } }), 0, 0), 1);
    EXPECT_EQ(monitor.GetSectionHeader(), "[AUDIO_MONITOR_MODE_DEFINITIONS_START]");
}

TEST(AudioOnlySrcAttrLine, Cases)
{
    using R = CAudioOnlySrcAttrRec;
    // The level is decimal and both enable columns are hexadecimal: 1F reads as 0x1F and 000F as
    // 15. Blank columns are accepted, a blank type giving EMB and blank numbers 0. Only a capital
    // Y sets phase reverse; a small y passes but is written back as N. Unknown type or mode names
    // do not fail the line either, they fall back to EMB and MONO. The level has three characters
    // including its sign, so -5 comes back as -05 and +12 as 012, while 0000 is too wide.
    RunLineCases<R>({
        { "EXTA    ,AES ,SAP     ,-12,3  ,Y  ,000F", true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_nSrcType, 1);
                EXPECT_EQ(r.m_nAudioMode, 2);
                EXPECT_EQ(r.m_bPhaseReverse, 1);
                EXPECT_EQ(r.m_nLevelEnables, 15u);
                EXPECT_TRUE(r.IsNonDefault());
            } },
        { "DEFAULT ,    ,STEREO  ,   ,   ,   ,    \r", true, "DEFAULT ,EMB ,STEREO  ,000,0  ,N  ,0000",
            [](const R& r) {
                EXPECT_EQ(r.m_nLevelDb, 0);
                EXPECT_EQ(r.m_nKeyEnables, 0u);
            } },
        { "EXTA    ,EMB ,MONO    ,000,F  ,y  ,000F", true, "EXTA    ,EMB ,MONO    ,000,F  ,N  ,000F" },
        { "EXTA    ,EMB ,MONO    ,000,F  ,N  ,000F00", true, "EXTA    ,EMB ,MONO    ,000,F  ,N  ,000F" },
        { "EXTA    ,EMB ,MONO    ,000,F  ,N  ,FFFF", true, nullptr,
            [](const R& r) { EXPECT_EQ(r.GetProcessingLevelCount(), 16); } },
        { "EXTA    ,EMB ,MONO    ,0000,F  ,N  ,000F", false },
        { "EXTA    ,EMB ,MONO    ,000,F  ,N  ", false },
        // Type and mode names are exact and case-sensitive; the level keeps its sign in three.
        { "EXTA,aes,stereo,-5,1F,N,3", true, "EXTA    ,EMB ,MONO    ,-05,1F ,N  ,0003",
            [](const R& r) {
                EXPECT_EQ(r.m_nSrcType, 0);
                EXPECT_EQ(r.m_nAudioMode, 0);
                EXPECT_EQ(r.m_nKeyEnables, 0x1Fu);
            } },
        { "EXTA,AES,DOLBY E,+12,F,N,F", true, "EXTA    ,AES ,DOLBY E ,012,F  ,N  ,000F" },
        { "EXTABCDEF,EMB ,MONO    ,000,F  ,N  ,000F", false },
    });
    CAudioOnlySrcAttrRec r;
    // No line gives type 2, so it is set directly to show that writing and reading back does not
    // keep it.
    r.m_nSrcType = 2;
    EXPECT_EQ(r.GetSrcTypeText(), "AES");
    EXPECT_TRUE(r.IsNonDefault());
    CTextWriter out;
    r.WriteRecord(out);
    EXPECT_EQ(out.Bytes().substr(0, 14), "        ,AES ,");
    CAudioOnlySrcAttrRec back;
    // The last byte written is the end of the line and is cut off, since ParseLine takes a single
    // line without it.
    ASSERT_EQ(back.ParseLine(out.Bytes().substr(0, out.Bytes().size() - 1), 0, 0), 1);
    EXPECT_EQ(back.m_nSrcType, 1) << "any type other than 0 is written as AES and reads back as 1";
}

TEST(AudioOnlySrcAttr, EachOfTheSixAttributesMakesARecordNonDefault)
{
    using R = CAudioOnlySrcAttrRec;
    R named;
    named.m_strName = "EXTA";
    EXPECT_FALSE(named.IsNonDefault()) << "the name is no attribute";
    // Each value has to differ from the default for its row to prove anything. Mode 0 does: it
    // stands for MONO, and a new record holds another mode.
    const std::pair<const char*, void (*)(R&)> changes[] = {
        { "source type", [](R& r) { r.m_nSrcType = 1; } },
        { "mode", [](R& r) { r.m_nAudioMode = 0; } },
        { "level", [](R& r) { r.m_nLevelDb = -3; } },
        { "key enables", [](R& r) { r.m_nKeyEnables = 7; } },
        { "phase reverse", [](R& r) { r.m_bPhaseReverse = 1; } },
        { "processing enables", [](R& r) { r.m_nLevelEnables = 3; } },
    };
    for (const auto& [what, change] : changes) {
        // A fresh copy for each row keeps the changes apart; if they added up, the first one would
        // hide an attribute that IsNonDefault does not look at.
        R r = named;
        change(r);
        EXPECT_TRUE(r.IsNonDefault()) << what;
    }
}

TEST(AudioLevelText, BlankIsNoLevelAndIndexesPastTheSixteenthAreIgnored)
{
    CAudioOnlySrcRec source;
    CAudioSrcModeRec mode;
    // Blanks around the number are ignored, while text of blanks alone stores -1, the value for no
    // level.
    source.SetLevelText(2, " 5 ");
    EXPECT_EQ(source.m_nLevels[2], 5);
    source.SetLevelText(2, "   ");
    EXPECT_EQ(source.m_nLevels[2], -1);
    // Valid indexes are 0 to 15. Setting index 16 must have no effect, and reading it gives the
    // same empty text as a level that is not set.
    source.SetLevelText(16, "3");
    EXPECT_EQ(source.GetLevelText(16), "");
    mode.SetLevelText(0, "17");
    EXPECT_EQ(mode.GetLevelText(0), "17");
    mode.SetLevelText(0, "");
    EXPECT_EQ(mode.m_nLevels[0], -1);
    EXPECT_EQ(mode.GetLevelText(0), "");
}

TEST(AudioOnlyButtonLine, Cases)
{
    using R = CAudioOnlyButtonRec;
    // The last column must be a known letter: A fails the line with or without a name, whereas a
    // small y is accepted but counts as N. The location has two characters, so 123 is refused, and
    // its leading blank is kept, so that the line is written back with the same columns.
    RunLineCases<R>({
        { "PGMA_ALL,PA  ,1 ,Y", true, nullptr, [](const R& r) { EXPECT_EQ(r.m_bFixed, 1); } },
        { "PGMA_ALL,PA  , 1,y\r", true, "PGMA_ALL,PA  , 1,N",
            [](const R& r) {
                EXPECT_EQ(r.m_bFixed, 0);
                EXPECT_EQ(r.m_strLocation, " 1") << "kept as scanned";
            } },
        { ",    ,2 ,N", true, "        ,    ,2 ,N" },
        { "PGMA_ALL,PA  ,1 ,A", false },
        { ",    ,2 ,A", false },
        { "PGMA_ALL,PA  ,123,Y", false },
    });
    EXPECT_EQ(CAudioOnlyButtonRec().GetSectionHeader(), "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]");
}
