/*
 * Checks the records of the router sections as text and as objects: which lines they accept, what
 * they store, and how they are written back. The line tests are tables run by RunLineCases, whose
 * rows hold a line, whether it is accepted and, where needed, its written form and a check of the
 * parsed record. Further tests follow attribute records through name change lists and look at
 * which fields a typed copy takes. Serial lines also change the port table that the test places in
 * its context, so there the order of the lines matters.
 */
#include <gtest/gtest.h>

#include "config/ConfigContext.h"
#include "config/NameChanges.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSerialConfigRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcIndexDorvanteRec.h"
#include "config/RouterSrcMacroRec.h"
#include "config/RouterSrcRec.h"
#include "config/SerialPortTable.h"
#include "config/SystemConfigFile.h"
#include "support/core/ConfigText.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

// An overlong column is refused, except the last, which is cut to its width: 00FFFF is read as
// 00FF. A type of four blanks becomes EMB, while five blanks no longer fit. The sixth column must
// hold N; both Y and blank fail.
TEST(RouterSrcAttrLine, Cases)
{
    using R = CRouterSrcAttrRec;
    RunLineCases<R>({
        { "CAM1    ,AES ,STEREO  ,-15,F  ,N  ,00FF", true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_strName, "CAM1");
                EXPECT_EQ(r.m_nSrcType, 1);
                EXPECT_EQ(r.m_nAudioMode, 1);
                EXPECT_EQ(r.m_nLevelDb, -15);
                // The enable columns are hexadecimal: F gives 15, and 00FF gives 255.
                EXPECT_EQ(r.m_nKeyEnables, 15u);
                EXPECT_EQ(r.m_nLevelEnables, 255u);
                EXPECT_TRUE(r.IsNonDefault());
            } },
        { "CAM2    ,EMB ,STEREO  ,000,F  ,N  ,00FF", true, nullptr,
            [](const R& r) { EXPECT_FALSE(r.IsNonDefault()); } },
        { "CAM2    ,EMB ,STEREO  ,000,F  ,N  ,000F", true, nullptr,
            [](const R& r) { EXPECT_TRUE(r.IsNonDefault()) << "only the processing enables differ"; } },
        { "CAM1    ,    ,STEREO  ,000,F  ,N  ,00FF", true, "CAM1    ,EMB ,STEREO  ,000,F  ,N  ,00FF",
            [](const R& r) { EXPECT_EQ(r.m_nSrcType, 0); } },
        { "CAM1    ,     ,STEREO  ,000,F  ,N  ,00FF", false },
        { "CAM1    ,EMB ,DOLBY E ,5  ,3  , N ,000F\r", true, "CAM1    ,EMB ,DOLBY E ,005,3  ,N  ,000F",
            [](const R& r) {
                EXPECT_EQ(r.m_nAudioMode, 4);
                // 000F has its four lowest bits set, hence four levels.
                EXPECT_EQ(r.GetProcessingLevelCount(), 4);
                EXPECT_TRUE(r.IsNonDefault());
            } },
        { "DEFAULT , EMB, stereo ,012,0,N,1", true, "DEFAULT ,EMB ,MONO    ,012,0  ,N  ,0001",
            [](const R& r) { EXPECT_EQ(r.m_nAudioMode, 0) << "mode texts are exact"; } },
        { "CAM1    ,EMBEDDED,STEREO  ,000,F  ,N  ,00FF", false },
        { "CAM1    ,EMB ,STEREO  ,000,F  ,Y  ,00FF", false },
        { "CAM1    ,EMB ,STEREO  ,000,F  ,   ,00FF", false },
        { "CAM1    ,EMB ,STEREO  ,000,F  ,N  ", false },
        { "CAM1    ,EMB ,STEREO  ,000,F  ,N  ,00FFFF", true, "CAM1    ,EMB ,STEREO  ,000,F  ,N  ,00FF" },
        // Key enables are kept as the column gives them, all three digits.
        { "CAM1    ,EMB ,STEREO  ,000,1F ,N  ,00FF", true, nullptr,
            [](const R& r) { EXPECT_EQ(r.m_nKeyEnables, 0x1Fu); } },
        { ",EMB ,STEREO  ,000,F  ,N  ,00FF", false },
    });
}

// Covers numbers that have no text and the conversion between the enable mask and a level count.
TEST(RouterSrcAttrLine, AttributeTexts)
{
    CRouterSrcAttrRec r;
    // Types 0 and 1 are EMB and AES, and modes run from 0 to 4; a number beyond them gives an
    // empty text.
    r.m_nSrcType = 2;
    EXPECT_EQ(r.GetSrcTypeText(), "");
    r.m_nAudioMode = 5;
    EXPECT_EQ(r.GetModeText(), "");
    // Mask 5 is binary 101 and counts as 1, not 2: the gap at bit 1 ends the count, so set bits
    // above a gap do not add to it.
    for (const auto& [mask, count] : { std::pair { 255u, 8 }, { 15u, 4 }, { 5u, 1 }, { 0u, 0 } }) {
        r.m_nLevelEnables = mask;
        EXPECT_EQ(r.GetProcessingLevelCount(), count) << mask;
    }
    // A negative count is treated as 0. A count of 3 sets the three lowest bits, 1 + 2 + 4 = 7,
    // replacing the earlier mask.
    r.SetProcessingLevelCount(-3);
    EXPECT_EQ(r.m_nLevelEnables, 0u);
    r.SetProcessingLevelCount(3);
    EXPECT_EQ(r.m_nLevelEnables, 7u);
}

TEST(PrimaryOutputLine, Cases)
{
    using R = CRouterPrimaryOutputRec;
    // The written forms given through c_str() point into temporary strings, which live until this
    // whole call has ended; moving the rows into a variable would leave those pointers dangling.
    // Five characters are cut to 1234 in level 15, the last column, but make the line fail in
    // level 3. An empty name or too few level columns fail as well.
    RunLineCases<R>({
        { "PROGRAM ,PGM ," + LevelColumns({ { 0, "12" }, { 15, "7" } }), true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_strName, "PROGRAM");
                EXPECT_EQ(r.m_strShortName, "PGM");
                EXPECT_EQ(r.m_nLevels[0], 12);
                // A blank level column is stored as -1, not 0, since 0 is a level value of its
                // own.
                EXPECT_EQ(r.m_nLevels[1], -1);
                EXPECT_EQ(r.GetFirstLevel(), 12);
            } },
        { "PROGRAM ,PGM ," + LevelColumns() + "\r", true },
        { "PROGRAM ,PGM ," + LevelColumns({ { 15, "12345" } }), true,
            ("PROGRAM ,PGM ," + LevelColumns({ { 15, "1234" } })).c_str() },
        { "PROGRAM ,PGM ," + LevelColumns({ { 3, "12345" } }), false },
        { "PROGRAMME,PGM ," + LevelColumns(), false },
        { ",PGM ," + LevelColumns(), false },
        { "PROGRAM ,PGM ,1   ,2   ", false },
    });
}

// A line needs sixteen columns; one trailing comma is tolerated, fifteen columns are not. A blank
// column reads as -1. Width counts and not value: 00001 fails in the first column although it
// means 1, while 150000 in the last is cut to 1500.
TEST(LogicalToPhysicalLine, Cases)
{
    using R = CRouterLogicalToPhysicalRec;
    RunLineCases<R>({
        { "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015", true, nullptr,
            [](const R& r) { EXPECT_EQ(r.GetPhysicalLevel(15), 15); } },
        { "-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001,\r", true,
            "-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001",
            [](const R& r) {
                EXPECT_EQ(r.GetPhysicalLevel(0), -1);
                EXPECT_EQ(r.GetPhysicalLevel(4), 0);
                // Index 16 is one past the last level and gives -1, the same answer as an unmapped
                // level.
                EXPECT_EQ(r.GetPhysicalLevel(16), -1);
                EXPECT_EQ(r.GetLevelText(0), "");
            } },
        { "    ,1,2,3,4,5,6,7,8,9,10,11,12,13,14,150000", true,
            "-001,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,1500" },
        { "00001,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", false },
        { "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", false },
    });
    // A new record maps every level asked for here to itself, so a file without this section has a
    // usable mapping to start from.
    CRouterLogicalToPhysicalRec identity;
    EXPECT_EQ(identity.GetPhysicalLevel(7), 7);
}

TEST(RouterSerialLine, ClaimsThePortWithTheLinesSettings)
{
    CTestContext ctx;
    CSerialPortTable ports;
    // The table has to be reset and placed in the context before the first line is parsed, because
    // parsing a line claims its port there.
    ports.ResetAll();
    ctx.context.serialPorts = &ports;
    using R = CRouterSerialConfigRec;
    // The rows share one port table, so their order matters: the second row's check relies on the
    // claim made by the first and on no other port being taken yet.
    RunLineCases<R>({
        { "VLM_RQLS       ,PORT_02 ,9600    ,8       ,none    ,1       ,DISABLE ,ENABLE  \r", true,
            "VLM_RQLS       ,PORT_02 ,9600    ,8       ,NONE    ,1       ,DISABLE ,ENABLE  ",
            [&](const R& r) {
                // Port names count from 1 and indexes from 0, so PORT_02 is index 1.
                EXPECT_EQ(r.GetPortIndex(), 1);
                EXPECT_EQ(ports.GetOwner(1), "VLM_RQLS");
                EXPECT_EQ(ports.IsInUse(1), 1);
                EXPECT_EQ(ports.GetRtsCtsKeyword(1), "ENABLE");
                EXPECT_EQ(ports.GetXonXoffKeyword(1), "DISABLE");
            } },
        { "OTHER,        ,x,8,NONE,1,DISABLE,DISABLE", true,
            "OTHER          ,        ,        ,        ,        ,        ,        ,        ",
            [&](const R& r) {
                // A blank port column is accepted but claims nothing, and the settings on that
                // line are then written as blanks.
                EXPECT_EQ(r.GetPortIndex(), -1);
                for (int i = 0; i < CSerialPortTable::kPortCount; ++i)
                    EXPECT_EQ(ports.IsInUse(i), i == 1 ? 1 : 0) << "only the first line's port is claimed";
            } },
        { "VLM_RQLS,PORT_03,x,8,NONE,1,ENABLE", false },
        // The columns have no width; each holds at most 251 characters.
        { "VLM_RQLS,PORT_04,9600,8,NONE,1,DISABLE," + std::string(251, 'E'), true,
            "VLM_RQLS       ,PORT_04 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE " },
        { std::string(252, 'R') + ",PORT_04,9600,8,NONE,1,DISABLE,ENABLE", false },
        { "VLM_RQLS,PORT_04,9600,8," + std::string(252, 'N') + ",1,DISABLE,ENABLE", false },
        { "VLM_RQLS,PORT_04,9600,8,NONE,1,DISABLE," + std::string(252, 'E'), false },
    });
    CRouterSerialConfigRec r;
    // ParseLine returns 1 for an accepted line; a baud column that is not a number does not make
    // it fail. PORT_03 is index 2.
    ASSERT_EQ(r.ParseLine("R,PORT_03,fast,8,ODD,two,yes,no", 0, 0), 1);
    EXPECT_EQ(ports.GetBaudText(2), "-1") << "a number column that does not convert stores -1";
}

TEST(RouterSrcMacroLine, Cases)
{
    using R = CRouterSrcMacroRec;
    // Quotes around a column are dropped, so a quoted 7 is stored as 7. An empty second column
    // makes the line fail, as does a missing last one.
    RunLineCases<R>({
        { "CAM1    ,PGM ,on  ,12  ,BOTH", true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_strAction, "on");
                // The action is stored as it was read, but its text is looked up with exact case,
                // so a lower-case on is kept and yet has no text. The macro state behaves alike:
                // BOTH gives Both, while both gives nothing.
                EXPECT_EQ(r.GetActionText(), "");
                EXPECT_EQ(r.GetMacroStateText(), "Both");
                EXPECT_EQ(r.m_strMacroNumber, "12");
            } },
        { "CAM1,PVW,OFF,3,OFF\r", true, "CAM1    ,PVW ,OFF ,3   ,OFF " },
        // The last column runs to the end of the line, commas included.
        { "CAM1,PGM,ON,3,OFF,more", true, "CAM1    ,PGM ,ON  ,3   ,OFF,more",
            [](const R& r) { EXPECT_EQ(r.m_strMacroState, "OFF,more"); } },
        { "CAM1,pgm,off,\"7\",both", true, "CAM1    ,pgm ,off ,7   ,both",
            [](const R& r) {
                EXPECT_EQ(r.m_strMacroNumber, "7");
                EXPECT_EQ(r.GetMacroStateText(), "");
            } },
        { "CAM1,,ON,3,OFF", false },
        { "CAM1    ,PGM ,ON  ,12  ", false },
        // The four columns after the source have no width; each holds at most 251 characters.
        { "CAM1,PGM,ON,12," + std::string(251, 'S'), true,
            ("CAM1    ,PGM ,ON  ,12  ," + std::string(251, 'S')).c_str() },
        { "CAM1," + std::string(252, 'B') + ",ON,12,OFF", false },
        { "CAM1,PGM," + std::string(252, 'A') + ",12,OFF", false },
        { "CAM1,PGM,ON," + std::string(252, '1') + ",OFF", false },
        { "CAM1,PGM,ON,12," + std::string(252, 'S'), false },
    });
    CRouterSrcMacroRec r;
    // Unlike parsing, which keeps the case of the line, the setter turns the action into capitals.
    r.SetAction("both");
    EXPECT_EQ(r.m_strAction, "BOTH");
}

// Here an empty name is accepted, unlike in the attribute and output lines. Of the two indexes,
// the last is cut to four characters while a fifth character in the one before it fails the line.
TEST(RouterSrcIndexLine, Cases)
{
    using R = CRouterSrcIndexDorvanteRec;
    RunLineCases<R>({
        { "CAM1    ,C 1 ,12  ,5000", true, nullptr,
            [](const R& r) {
                // The short name keeps its blanks, both the inner and the trailing one; it is not
                // trimmed.
                EXPECT_EQ(r.m_strShortName, "C 1 ");
                EXPECT_EQ(r.m_nIndex8, 12);
                EXPECT_EQ(r.m_nIndex4, 5000);
            } },
        { ",C1  ,3   ,4", true, "        ,C1  ,3   ,4   ", [](const R& r) { EXPECT_EQ(r.m_strName, ""); } },
        { "CAM1    ,C1  ,    ,    ", true, "CAM1    ,C1  ,0   ,0   ",
            [](const R& r) {
                EXPECT_EQ(r.m_nIndex8, 0) << "a blank index reads as 0";
                EXPECT_EQ(r.m_nIndex4, 0);
            } },
        { "CAM1    ,C1  ,12  ", false },
        { ",C1  ,3   ", false },
        { "\"CAM1\"  , C1 ,12  ,12345", true, "CAM1    , C1 ,12  ,1234",
            [](const R& r) { EXPECT_EQ(r.m_nIndex4, 1234) << "of the last index only four characters"; } },
        { "CAM1    ,C1  ,12345,1", false },
    });
}

TEST(NameChanges, AttributeRecordsFollowRenamesInListOrder)
{
    // SRC1 becomes SRC2 by the first entry. The second names SRC2 but is a dropped level and
    // leaves the record alone, so the third can still turn SRC2 into SRC3.
    CSrcNameChangeList changes {
        { 1, "SRC2", "SRC1", "S2", "S1", CSrcNameChange::kRenamed },
        { 2, "", "SRC2", "", "S2", CSrcNameChange::kLevelDropped },
        { 3, "SRC3", "SRC2", "S3", "S2", CSrcNameChange::kRenamed },
    };
    CRouterSrcAttrRec r;
    r.m_strName = "SRC1";
    EXPECT_TRUE(r.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(r.m_strName, "SRC3") << "renames chain";

    // The removal is appended last, so it reaches the record under the name that the renames gave
    // it. The name is set back to SRC1 because the call above has changed it.
    changes.push_back({ 4, "", "SRC3", "", "S3", CSrcNameChange::kRemoved });
    r.m_strName = "SRC1";
    EXPECT_FALSE(r.UpdateReferences(nullptr, &changes));
    r.m_strName = "DEFAULT";
    EXPECT_TRUE(r.UpdateReferences(nullptr, &changes));
    // Without a change list the record is simply kept.
    EXPECT_TRUE(r.UpdateReferences(nullptr, nullptr));
}

// Entries are matched against the record's current name, exactly, in list order: a rename of
// the new name listed before the one that gives it does not apply.
TEST(NameChanges, AttributeRecordsMatchTheirCurrentNameExactly)
{
    struct Case {
        const char* name;
        CSrcNameChangeList changes;
        bool kept;
        // The name expected afterwards, compared just for records that are kept.
        const char* after;
    };
    // In the second case the first entry looks for SRC2 while the record is still SRC1. The second
    // entry then makes it SRC2, and the list is not gone through again, so it never becomes SRC3.
    // The name DEFAULT has no special protection: an entry that names it removes or renames it.
    const Case cases[] = {
        { "SRC1", {}, true, "SRC1" },
        { "SRC1",
            { { 1, "SRC3", "SRC2", "", "", CSrcNameChange::kRenamed },
                { 2, "SRC2", "SRC1", "", "", CSrcNameChange::kRenamed } },
            true, "SRC2" },
        { "SRC1", { { 1, "", "src1", "", "", CSrcNameChange::kRemoved } }, true, "SRC1" },
        { "SRC1", { { 1, "", "SRC1", "", "", CSrcNameChange::kLevelDropped } }, true, "SRC1" },
        { "DEFAULT", { { 1, "", "DEFAULT", "", "", CSrcNameChange::kRemoved } }, false, "" },
        { "DEFAULT", { { 1, "MAIN", "DEFAULT", "", "", CSrcNameChange::kRenamed } }, true, "MAIN" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.changes.size()) + " entries");
        CRouterSrcAttrRec r;
        r.m_strName = c.name;
        CSrcNameChangeList changes = c.changes;
        EXPECT_EQ(r.UpdateReferences(nullptr, &changes), c.kept);
        if (c.kept) {
            EXPECT_EQ(r.m_strName, c.after);
        }
    }
}

TEST(RouterSrcAttrLine, WrittenFormsOfTheAttributes)
{
    CRouterSrcAttrRec defaults;
    EXPECT_FALSE(defaults.IsNonDefault());
    // The default enables, F and 00FF, are all ones, not zero, and the written line ends with a
    // carriage return and a line feed.
    EXPECT_EQ(WrittenRecord(defaults), "        ,EMB ,STEREO  ,000,F  ,N  ,00FF\r\n");

    // The position in this array is the mode's number, so the order must not change.
    const char* modes[] = { "MONO", "STEREO", "SAP", "DOLBY", "DOLBY E" };
    for (int m = 0; m < 5; ++m) {
        CRouterSrcAttrRec r;
        r.SetModeText(modes[m]);
        EXPECT_EQ(r.m_nAudioMode, m) << modes[m];
        EXPECT_EQ(r.GetModeText(), modes[m]);
    }
    CRouterSrcAttrRec type;
    type.SetSrcTypeText("AES");
    EXPECT_EQ(type.m_nSrcType, 1);
    // The type was AES before, so the 0 shows that a text which does not match exactly resets it
    // to EMB and does not leave the old value in place.
    type.SetSrcTypeText("aes");
    EXPECT_EQ(type.m_nSrcType, 0);

    struct Case {
        int levelDb;
        unsigned keys, enables;
        const char* line;
    };
    // The level takes three characters with its sign included, so 12 is written 012 and -48 fills
    // the column. Both enable columns are hexadecimal: 10 becomes A padded to three characters,
    // and 15 becomes 000F with leading zeros.
    const Case cases[] = {
        { -48, 10, 0xABCD, "S       ,EMB ,STEREO  ,-48,A  ,N  ,ABCD\r\n" },
        { 12, 0, 0, "S       ,EMB ,STEREO  ,012,0  ,N  ,0000\r\n" },
        { 5, 1, 15, "S       ,EMB ,STEREO  ,005,1  ,N  ,000F\r\n" },
    };
    for (const Case& c : cases) {
        CRouterSrcAttrRec r;
        r.m_strName = "S";
        r.m_nLevelDb = c.levelDb;
        r.m_nKeyEnables = c.keys;
        r.m_nLevelEnables = c.enables;
        EXPECT_EQ(WrittenRecord(r), c.line);
    }
    // The constructor's last argument is a level count and not a mask: 2 sets the two lowest bits
    // and is written 0003.
    CRouterSrcAttrRec made("CAM1", 1, "SAP", -3, 5, 2);
    EXPECT_EQ(WrittenRecord(made), "CAM1    ,AES ,SAP     ,-03,5  ,N  ,0003\r\n");
}

// The typed copies take the fields their records name: the source its key too, the attribute
// and the output not; none the deleted mark or the carried values.
TEST(RouterRecords, TypedCopiesTakeTheirOwnFields)
{
    CRouterSrcRec source;
    source.m_strName = "CAM1";
    source.m_nKey = 44;
    source.m_strShortName = "C1";
    source.m_nUid8 = 12;
    source.m_nUid4 = 13;
    source.m_nLevels[5] = 9;
    // This and the deleted mark are set to values that differ from a new record's, so that a copy
    // taking them along would show.
    source.m_nAux1 = 7;
    source.SetDeleted(true);
    CRouterSrcRec sourceCopy;
    sourceCopy.Assign(source);
    EXPECT_EQ(sourceCopy.m_strName, "CAM1");
    EXPECT_EQ(sourceCopy.m_nKey, 44);
    EXPECT_EQ(sourceCopy.m_strShortName, "C1");
    EXPECT_EQ(sourceCopy.m_nUid8, 12);
    EXPECT_EQ(sourceCopy.m_nUid4, 13);
    EXPECT_EQ(sourceCopy.m_nLevels, source.m_nLevels);
    EXPECT_EQ(sourceCopy.m_nAux1, 0);
    EXPECT_FALSE(sourceCopy.IsDeleted());

    CRouterSrcAttrRec attr("CAM1", 1, "SAP", -3, 5, 2);
    attr.m_nKey = 9;
    CRouterSrcAttrRec attrCopy;
    // The two keys differ beforehand, 9 against 1, so the check below can tell a key left alone
    // from one copied. IsEqualFields still reports equality, so it does not compare keys.
    attrCopy.m_nKey = 1;
    attrCopy.Assign(attr);
    EXPECT_TRUE(attrCopy.IsEqualFields(attr));
    EXPECT_EQ(attrCopy.m_nKey, 1);
    attrCopy.m_nLevelEnables = 1;
    EXPECT_FALSE(attrCopy.IsEqualFields(attr));

    CRouterPrimaryOutputRec output("PROGRAM", "PGM");
    output.m_nKey = 9;
    // Uses the last level, so a copy that stops short of the sixteenth would be noticed.
    output.m_nLevels[15] = 77;
    CRouterPrimaryOutputRec outputCopy;
    outputCopy.m_nKey = 1;
    outputCopy.Assign(output);
    EXPECT_EQ(outputCopy.m_strName, "PROGRAM");
    EXPECT_EQ(outputCopy.m_strShortName, "PGM");
    EXPECT_EQ(outputCopy.m_nLevels[15], 77);
    EXPECT_EQ(outputCopy.m_nKey, 1);

    CRouterLogicalToPhysicalRec mapping;
    mapping.m_strName = "not copied";
    // A new record maps level 0 to 0, so -1 in the copy can only have come from the assignment.
    mapping.SetPhysicalLevel(0, -1);
    CRouterLogicalToPhysicalRec mappingCopy;
    mappingCopy.Assign(mapping);
    EXPECT_EQ(mappingCopy.m_strName, "");
    EXPECT_EQ(mappingCopy.GetPhysicalLevel(0), -1);

    CRouterSerialConfigRec serial("OTHER", 3);
    CRouterSerialConfigRec serialCopy;
    serialCopy.Assign(serial);
    EXPECT_EQ(serialCopy.m_strName, "OTHER");
    EXPECT_EQ(serialCopy.GetPortIndex(), 3);
}

// A router serial line takes its port over from another owner without a word; only exactly
// ENABLE turns a flow control on.
TEST(RouterSerialLine, ALaterLineTakesThePortOver)
{
    CTestContext ctx;
    CSerialPortTable ports;
    ports.ResetAll();
    ctx.context.serialPorts = &ports;
    // Both records stay alive to the end of the test, so the first can be written after its port
    // has gone to the second.
    auto first = ParsedRecord<CRouterSerialConfigRec>("VLM_RQLS,PORT_02,9600,8,NONE,1,DISABLE,ENABLE");
    ASSERT_NE(first, nullptr);
    auto other
        = ParsedRecord<CRouterSerialConfigRec>(" OTHER , PORT_02 , 19200 , 7 , odd , 2 , enable , ENABLE ");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->m_strName, "OTHER");
    EXPECT_EQ(other->GetPortIndex(), 1);
    EXPECT_EQ(ports.GetOwner(1), "OTHER");
    EXPECT_EQ(ports.GetXonXoffKeyword(1), "DISABLE");
    EXPECT_EQ(WrittenRecord(*other),
        "OTHER          ,PORT_02 ,19200   ,7       ,ODD     ,2       ,DISABLE ,ENABLE  \r\n");
    // The first record now shows the second line's settings, such as 19200: a record holds its
    // name and port, and the settings are taken from the shared table when it is written. The
    // replacement swaps the eight characters of OTHER and its padding for the eight of VLM_RQLS,
    // which leaves the columns aligned.
    EXPECT_EQ(WrittenRecord(*first), WrittenRecord(*other).replace(0, 8, "VLM_RQLS"));
    auto unnamed = ParsedRecord<CRouterSerialConfigRec>("VLM_RQLS,port_03,9600,8,NONE,1,DISABLE,ENABLE");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GetPortIndex(), -1) << "port names are compared exactly";
    // Index 2 is the port that the capitalised name would have claimed.
    EXPECT_EQ(ports.IsInUse(2), 0);
}
