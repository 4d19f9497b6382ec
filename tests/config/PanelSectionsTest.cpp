#include <gtest/gtest.h>

#include "config/ControlPanelTypeRec.h"
#include "config/KeyInputButtonRec.h"
#include "config/KeyMarrySrcRec.h"
#include "config/KeypadData.h"
#include "config/PanelButtonRec.h"
#include "config/PanelKeypadButtonRec.h"
#include "config/SerialPortTable.h"
#include "config/SystemConfigFile.h"
#include "support/core/ConfigText.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

namespace {

// The key-marry pair of the key fill source fill and the key signal source marry.
CKeyMarrySrcRec MarryPair(const std::string& fill, const std::string& marry)
{
    CKeyMarrySrcRec pair;
    pair.m_strName = fill;
    pair.m_strMarrySource = marry;
    return pair;
}

} // namespace

TEST(ControlPanelTypeLine, Cases)
{
    CTestContext ctx;
    CSerialPortTable ports;
    ports.ResetAll();
    ctx.context.serialPorts = &ports;
    using R = CControlPanelTypeRec;
    RunLineCases<R>({
        { "AVAILABLE_PANEL,PORT_01 ,38400   ,8       ,EVEN    ,2       ,ENABLE  ,DISABLE ", true, nullptr,
            [&](const R& r) {
                EXPECT_EQ(r.m_strName, "QT7731_PANEL");
                EXPECT_EQ(r.GetPortIndex(), 0);
                EXPECT_EQ(ports.GetOwner(0), "QT7731_PANEL");
                EXPECT_EQ(ports.GetStopBitsText(0), "2");
            } },
        { "ZQTR_PANEL,PORT_09,9600,8,NONE,1,DISABLE,DISABLE\r", true,
            "ZQTR_PANEL     ,        ,        ,        ,        ,        ,        ,        ",
            [](const R& r) { EXPECT_EQ(r.GetPortIndex(), -1); } },
        // Unlike the router serial line's, these number columns read as atoi does: a column
        // that holds no number is 0, only an empty one is -1.
        { "ZQTR_PANEL,PORT_03,fast,x8,NONE,  ,DISABLE,DISABLE", true,
            "ZQTR_PANEL     ,PORT_03 ,0       ,0       ,NONE    ,        ,DISABLE ,DISABLE ",
            [&](const R& r) {
                EXPECT_EQ(ports.GetBaudText(2), "0");
                EXPECT_EQ(ports.GetCharLengthText(2), "0");
                EXPECT_EQ(ports.GetStopBitsText(2), "-1");
            } },
        // An empty number column is -1, which the text getters write as a number.
        { "ZQTR_PANEL,PORT_04,,8,NONE,1,DISABLE,DISABLE", false },
        { "ZQTR_PANEL,PORT_04,  ,8,NONE,1,DISABLE,DISABLE", true,
            "ZQTR_PANEL     ,PORT_04 ,-1      ,8       ,NONE    ,1       ,DISABLE ,DISABLE ",
            [&](const R&) { EXPECT_EQ(ports.GetBaudText(3), "-1"); } },
        { "ZQTR_PANEL,PORT_02,9600,8,NONE,3,DISABLE,DISABLE", false },
        { "ZQTR_PANEL,PORT_02,9600,8,NONE,1,YES,DISABLE", false },
        { "ZQTR_PANEL,PORT_02,9600,8,NONE,1,DISABLE", false },
        { "A_PANEL_TYPE_NAME_TOO_LONG,PORT_02,9600,8,NONE,1,DISABLE,DISABLE", false },
        // The RTS/CTS column has no width; it holds at most 251 characters.
        { "DLN_PANEL,PORT_04,9600,8,NONE,1,DISABLE," + std::string(251, 'E'), true,
            "DLN_PANEL      ,PORT_04 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE " },
        { "DLN_PANEL,PORT_04,9600,8,NONE,1,DISABLE," + std::string(252, 'E'), false },
    });
    CControlPanelTypeRec standard("QT7731_PANEL", -1);
    CTextWriter out;
    standard.WriteRecord(out);
    EXPECT_EQ(out.Bytes().substr(0, 16), "AVAILABLE_PANEL,");

    // Stop bits that the panel line's stop column does not admit (set in the serial port
    // setup) are written blank, so that the line still reads back.
    ports.SetStopBits(1, 3);
    CControlPanelTypeRec dln("DLN_PANEL", 1);
    CTextWriter dlnOut;
    dln.WriteRecord(dlnOut);
    EXPECT_EQ(
        dlnOut.Bytes(), "DLN_PANEL      ,PORT_02 ,38400   ,8       ,NONE    ,        ,DISABLE ,DISABLE \r\n");
    CControlPanelTypeRec back;
    EXPECT_EQ(back.ParseLine(dlnOut.Bytes(), 0, 0), 1);
    EXPECT_EQ(back.GetPortIndex(), 1);
}

TEST(PanelButtonLine, Cases)
{
    using R = CPanelButtonRec;
    RunLineCases<R>({
        { "CAM1    ,C1  ,0 ,A", true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_nAssignMode, 2);
                EXPECT_EQ(r.GetAssignmentText(), "Auto");
            } },
        { "CAM1,C1,15,Y\r", true, "CAM1    ,C1  ,15,Y", [](const R& r) { EXPECT_EQ(r.m_nAssignMode, 1); } },
        { ",    ,3 ,N", true, "        ,    ,3 ,N" },
        { ",    ,3 ,A", true, "        ,    ,3 ,A", [](const R& r) { EXPECT_EQ(r.m_nAssignMode, 2); } },
        { "CAM1    ,C1  ,0 ,a", false },
        { "CAM1    ,C1  ,0 ,NY", true, "CAM1    ,C1  ,0 ,N" },
        { "CAM10000X,C1  ,0 ,N", false },
    });
    CPanelButtonRec r;
    r.SetAssignmentText("Fixed");
    r.SetAssignmentText("fixed");
    EXPECT_EQ(r.m_nAssignMode, 1) << "an unknown text leaves the mode";

    // A mode outside soft, fixed and auto has no text and no letter.
    CPanelButtonRec odd;
    odd.m_strName = "CAM1";
    odd.m_nAssignMode = 5;
    EXPECT_EQ(odd.GetAssignmentText(), "");
    CTextWriter out;
    odd.WriteRecord(out);
    EXPECT_EQ(out.Bytes(), "CAM1    ,    ,  , \r\n");
}

TEST(KeyInputButtonLine, Cases)
{
    using R = CKeyInputButtonRec;
    RunLineCases<R>({
        { "KEY1    ,K1  ,0 ,Y", true, nullptr, [](const R& r) { EXPECT_EQ(r.GetFixedText(), "Fixed"); } },
        { "KEY1    ,K1  ,0 ,y", true, "KEY1    ,K1  ,0 ,N" },
        { "KEY1    ,K1  ,0 ,A", false },
        // The name is trimmed; the short name and the location are kept as scanned.
        { " KEY1 , K1 ,0,n", true, "KEY1    , K1 ,0 ,N" },
        { "KEY1,K1,0,NO", true, "KEY1    ,K1  ,0 ,N" },
        { "KEY1,KEY12,0,Y", false },
        { "KEY1,K1,0", false },
    });
}

TEST(KeyMarryLine, Cases)
{
    using R = CKeyMarrySrcRec;
    RunLineCases<R>({
        { "FILL1   ,KEY1    ", true, nullptr, [](const R& r) { EXPECT_EQ(r.m_strMarrySource, "KEY1"); } },
        { "FILL1,KEY1_LONGER\r", true, "FILL1   ,KEY1_LON" },
        { "FILL1   ", false },
        { "FILL12345,KEY1", false },
        // The marry source runs to the line end, a comma included.
        { "FILL1,KEY1,X", true, "FILL1   ,KEY1,X  " },
    });
    CKeyMarrySrcRec half;
    half.m_strName = "FILL1";
    CTextWriter out;
    half.WriteRecord(out);
    EXPECT_EQ(out.Bytes(), "") << "a pair with an empty name is not written";
}

TEST(PanelButtonAndKeyMarry, FollowRenamesAndRemovals)
{
    CSrcNameChangeList changes {
        { 7, "VTR    2", "VTR1", "VT 2", "VT1", CSrcNameChange::kRenamed },
        { 8, "", "CAM1", "", "C1", CSrcNameChange::kRemoved },
    };
    CPanelButtonRec renamed;
    renamed.m_strName = "VTR1";
    renamed.m_strShortName = "VT1 ";
    renamed.m_strLocation = "4 ";
    EXPECT_TRUE(renamed.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(renamed.m_strName, "VTR    2");
    EXPECT_EQ(renamed.m_strShortName, "VT 2");

    CPanelButtonRec removed;
    removed.m_strName = "CAM1";
    removed.m_strShortName = "C1";
    removed.m_strLocation = "5 ";
    removed.m_nAssignMode = 1;
    EXPECT_TRUE(removed.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(removed.m_strName, "");
    EXPECT_EQ(removed.m_strShortName, "");
    EXPECT_EQ(removed.m_strLocation, "5 ");
    EXPECT_EQ(removed.m_nAssignMode, 1);

    CKeyMarrySrcRec pair = MarryPair("VTR1", "VTR1");
    EXPECT_TRUE(pair.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(pair.m_strName, "VTR    2");
    EXPECT_EQ(pair.m_strMarrySource, "VTR    2");
    pair.m_strMarrySource = "CAM1";
    EXPECT_FALSE(pair.UpdateReferences(nullptr, &changes));
    CKeyMarrySrcRec fillGone = MarryPair("CAM1", "VTR    2");
    EXPECT_FALSE(fillGone.UpdateReferences(nullptr, &changes)) << "either source removed drops the pair";

    // A rename reaches whichever of the two names it matches, and only that one.
    CKeyMarrySrcRec marryRenamed = MarryPair("SAT1", "VTR1");
    EXPECT_TRUE(marryRenamed.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(marryRenamed.m_strName, "SAT1");
    EXPECT_EQ(marryRenamed.m_strMarrySource, "VTR    2");

    // A dropped level changes neither a button nor a pair.
    CSrcNameChangeList dropped { { 9, "SAT1", "SAT1", "S1", "S1", CSrcNameChange::kLevelDropped } };
    CPanelButtonRec satButton;
    satButton.m_strName = "SAT1";
    satButton.m_strShortName = "S1  ";
    EXPECT_TRUE(satButton.UpdateReferences(nullptr, &dropped));
    EXPECT_EQ(satButton.m_strName, "SAT1");
    EXPECT_EQ(satButton.m_strShortName, "S1  ");
    CKeyMarrySrcRec satPair = MarryPair("SAT1", "SAT1");
    EXPECT_TRUE(satPair.UpdateReferences(nullptr, &dropped));
    EXPECT_EQ(satPair.m_strName, "SAT1");
    EXPECT_EQ(satPair.m_strMarrySource, "SAT1");
}

TEST(PanelKeypadLine, ReadsIntoTheKeypadAndWritesFromIt)
{
    CTestContext ctx;
    CKeypadData keypad;
    ctx.context.keypad = &keypad;
    using R = CPanelKeypadButtonRec;
    RunLineCases<R>({
        { "vtr1    ,vt1 ,0A", true, "VTR     ,VT  ,A",
            [&](const R& r) {
                EXPECT_EQ(r.m_strName, "VTR    1");
                EXPECT_EQ(r.m_nUnit, 10);
                EXPECT_EQ(keypad.GetKeyUnit(0), 10);
            } },
        { ",CAM@,FFFFFFFF\r", true, "        ,CAM ,FFFFFFFF",
            [](const R& r) {
                EXPECT_EQ(r.m_nUnit, -1);
                EXPECT_EQ(r.m_strShortName, "CAM") << "at-signs are removed";
            } },
        { "CAM     ,CM  ,   ", true, "CAM     ,CM  ,0", [](const R& r) { EXPECT_EQ(r.m_nUnit, 0); } },
        { "VTR     ,VT  ", false },
        // The unit column has no width; it holds at most 251 characters.
        { "CAM     ,CM  ," + std::string(250, '0') + "7\r", true, "CAM     ,CM  ,7" },
        { "CAM     ,CM  ," + std::string(251, '0') + "7", false },
    });
    CPanelKeypadButtonRec third;
    EXPECT_EQ(third.ParseLine("CAM     ,CM  ,3", 2, 0), 1);
    EXPECT_EQ(keypad.GetKeyUnit(2), 3);
    CPanelKeypadButtonRec beyond;
    EXPECT_EQ(beyond.ParseLine("CAM     ,CM  ,3", 16, 0), 0) << "the keypad has 16 keys";

    // A line is written from its key as the key is now, and the record keeps what it wrote.
    keypad.GetKey(2)->SetLongName("MIC 1");
    keypad.GetKey(2)->SetShortName("MC1");
    keypad.SetKeyUnit(2, 12);
    CTextWriter out;
    third.WriteRecord(out);
    EXPECT_EQ(out.Bytes(), "MIC     ,MC  ,C\r\n");
    EXPECT_EQ(third.m_strName, "MIC     ");
    EXPECT_EQ(third.m_strShortName, "MC  ");
    EXPECT_EQ(third.m_nUnit, 12);
}

// The configuration's defaults create no keypad line, whatever the keypad holds, and leave the
// serial ports that records took as they are.
TEST(ConfigurationDefaults, LeaveTheKeypadAndTheSerialPorts)
{
    CTestContext ctx;
    CKeypadData keypad;
    CSerialPortTable ports;
    ports.ResetAll();
    ctx.context.keypad = &keypad;
    ctx.context.serialPorts = &ports;
    keypad.GetKey(0)->SetLongName("CAM1");
    keypad.SetKeyUnit(0, 1);
    ASSERT_EQ(ports.TakePort("PORT_02", "ZQTR_PANEL", CSerialSettings { 9600, 7, "ODD", 2, 1, 0 }), 1);

    CSystemConfigFile config;
    config.SetDefaults();
    EXPECT_EQ(WrittenSection(WrittenConfig(config), "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"), "");
    EXPECT_EQ(keypad.GetKeyUnit(0), 1);
    EXPECT_EQ(ports.IsInUse(1), 1);
    EXPECT_EQ(ports.GetOwner(1), "ZQTR_PANEL");
    EXPECT_EQ(ports.GetBaudText(1), "9600");
    EXPECT_EQ(ports.GetParityKeyword(1), "ODD");
}

// The section's lines fill the keys in the order read; the written lines carry the keys' group
// names, padded, whatever the lines held.
TEST(PanelKeypadLine, ASectionFillsTheKeysInOrder)
{
    CTestContext ctx;
    CKeypadData keypad;
    ctx.context.keypad = &keypad;
    CSystemConfigFile config;
    ASSERT_TRUE(ParseConfig(config,
        ConfigText("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\ncam1,c1,1\nvtr2,vt2,0A\n\"SAT 3\",S3,F\n")));
    EXPECT_TRUE(ctx.messages.Texts().empty());

    struct Key {
        const char* longName;
        const char* shortName;
        const char* longNorm;
        const char* shortNorm;
        int unit;
    };
    const Key keys[] = {
        { "CAM    1", "C  1", "CAM", "C", 1 },
        { "VTR    2", "VT 2", "VTR", "VT", 10 },
        { "SAT    3", "S  3", "SAT", "S", 15 },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(keypad.GetKeyLongName(i), keys[i].longName);
        EXPECT_EQ(keypad.GetKeyShortName(i), keys[i].shortName);
        EXPECT_EQ(keypad.GetKeyLongNorm(i), keys[i].longNorm);
        EXPECT_EQ(keypad.GetKeyShortNorm(i), keys[i].shortNorm);
        EXPECT_EQ(keypad.GetKeyUnit(i), keys[i].unit);
    }
    EXPECT_EQ(keypad.GetKeyUnit(3), -1) << "a key no line reached";
    EXPECT_EQ(WrittenLines(config.GetTable(kSectionPanelKeypadButton)),
        "CAM     ,C   ,1\nVTR     ,VT  ,A\nSAT     ,S   ,F\n");
}
