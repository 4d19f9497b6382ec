// The archive form of the section records: the base fields, then each class's own fields in
// the order the document archive carries them (not always the order of the line).
#include <gtest/gtest.h>

#include "config/AudioOnlySrcAttrRec.h"
#include "config/DebugControlRec.h"
#include "config/DeviceTallyRec.h"
#include "config/EASDisplayConfigRec.h"
#include "config/GPIRec.h"
#include "config/LogfileTargetRec.h"
#include "config/MachCtrlRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/MacroRec.h"
#include "config/MiscRec.h"
#include "config/MiscRelayRec.h"
#include "config/MonitorTextRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "support/core/ArchiveBytes.h"

namespace {

// The bytes of a record with empty base fields followed by fields, archived in turn.
template <class... Fields> std::vector<uint8_t> AfterEmptyBase(const Fields&... fields)
{
    CConfigRecord base;
    std::vector<uint8_t> bytes = StoreBytes(base);
    CArchive out(&bytes);
    (out << ... << fields);
    return bytes;
}

// Stores record, checks the bytes, and checks that loading them gives a record that stores the
// same bytes again.
template <class R> void ExpectArchive(R& record, const std::vector<uint8_t>& expected)
{
    EXPECT_EQ(StoreBytes(record), expected);
    R back;
    EXPECT_EQ(LoadBytes(back, expected), 0u);
    EXPECT_EQ(StoreBytes(back), expected);
}

} // namespace

TEST(SectionArchive, RelayRecordsKeepTheirArchiveOrder)
{
    CDeviceTallyRec tally("", 1, "LATCH", 2, "PULSE");
    ExpectArchive(tally, AfterEmptyBase(int32_t(1), int32_t(2), int32_t(0), int32_t(1)));

    CGPIRec gpi(3, "TAKE", 7, "PULSE");
    ExpectArchive(gpi, AfterEmptyBase(int32_t(3), std::string("TAKE"), int32_t(7), std::string("PULSE")));

    CMiscRelayRec relay("", 4, "PULSE");
    ExpectArchive(relay, AfterEmptyBase(int32_t(4), int32_t(1)));

    CMachCtrlRec machine("", "V1");
    machine.m_nMachineType = CMachCtrlRec::kTakeRelay;
    machine.m_nPrerollSeconds = 5;
    machine.m_nPrerollFields = 10;
    machine.m_slots[0] = { 3, 6 };
    std::vector<uint8_t> expected = AfterEmptyBase(std::string("V1"), int32_t(1), int32_t(0), int32_t(-1),
        int32_t(-1), int32_t(5), int32_t(10), int32_t(3), int32_t(6), int32_t(1));
    CArchive slots(&expected);
    for (int32_t slot = 2; slot <= CMachCtrlRec::kSlotCount; ++slot)
        slots << int32_t(-1) << int32_t(-1) << slot;
    ExpectArchive(machine, expected);

    CMachCtrlSerialPortRec device("", 2);
    ExpectArchive(device, AfterEmptyBase(int32_t(2)));
}

TEST(SectionArchive, TextAndDisplayRecords)
{
    CMonitorTextRec text(2, 1, 3, 4, 5, 6, 7, 1);
    ExpectArchive(text,
        AfterEmptyBase(
            int32_t(2), int32_t(1), int32_t(3), int32_t(4), int32_t(5), int32_t(6), int32_t(7), int32_t(1)));

    CMacroRec macro;
    macro.m_nNumber = 12;
    macro.m_strAction = "ON";
    macro.m_strArea = "SRC_SEL";
    macro.m_strFcn = "SELECT";
    macro.m_strValue = "CAM1";
    macro.m_strState = "ON";
    macro.m_strText8 = "T";
    macro.m_strDescription = "D";
    ExpectArchive(macro,
        AfterEmptyBase(int32_t(12), std::string("ON"), std::string("SRC_SEL"), std::string("SELECT"),
            std::string("CAM1"), std::string("ON"), std::string("T"), std::string("D")));

    CLogfileTargetRec target;
    target.m_strIpAddress = "10.0.0.1";
    target.SetDirectory("/logs");
    ExpectArchive(target, AfterEmptyBase(std::string("10.0.0.1"), std::string("/logs"), std::string("No")));

    CMiscRec misc("", "00FF");
    ExpectArchive(misc, AfterEmptyBase(std::string("00FF")));

    CDebugControlRec debug;
    debug.SetOption(0, 1);
    std::vector<uint8_t> flags = AfterEmptyBase(int32_t(1));
    CArchive rest(&flags);
    for (int i = 1; i < CDebugControlRec::kOptionCount; ++i)
        rest << int32_t(0);
    ExpectArchive(debug, flags);
}

// The two attribute classes hold alike fields but archive them in orders of their own.
TEST(SectionArchive, AttributeRecordsKeepTheirOwnArchiveOrders)
{
    CRouterSrcAttrRec source;
    source.m_nSrcType = 1;
    source.m_nAudioMode = 2;
    source.m_nLevelDb = -12;
    source.m_nKeyEnables = 3;
    source.m_nLevelEnables = 4;
    ExpectArchive(source, AfterEmptyBase(int32_t(3), int32_t(-12), int32_t(4), int32_t(2), int32_t(1)));

    CAudioOnlySrcAttrRec audioOnly;
    audioOnly.m_nSrcType = 1;
    audioOnly.m_nAudioMode = 2;
    audioOnly.m_nLevelDb = -12;
    audioOnly.m_nKeyEnables = 3;
    audioOnly.m_bPhaseReverse = 1;
    audioOnly.m_nLevelEnables = 4;
    ExpectArchive(
        audioOnly, AfterEmptyBase(int32_t(1), int32_t(2), int32_t(-12), int32_t(3), int32_t(1), int32_t(4)));
}

// A source carries its short name and its sixteen levels; its UIDs stay out of the archive, so
// a loaded source keeps the UIDs it had.
TEST(SectionArchive, RouterSourceLeavesItsUidsOut)
{
    CRouterSrcRec source;
    source.m_nKey = CConfigRecord().m_nKey;
    source.m_strShortName = "C1";
    source.SetLevelText(0, "12");
    source.SetLevelText(15, "3");
    source.m_nUid8 = 7;
    source.m_nUid4 = 8;
    std::vector<uint8_t> expected = AfterEmptyBase(std::string("C1"), int32_t(12));
    CArchive levels(&expected);
    for (int i = 1; i < 15; ++i)
        levels << int32_t(-1);
    levels << int32_t(3);
    EXPECT_EQ(StoreBytes(source), expected);

    CRouterSrcRec back;
    back.m_nUid8 = CRouterSrcRec::kCustomName;
    back.m_nUid4 = 44;
    EXPECT_EQ(LoadBytes(back, expected), 0u);
    EXPECT_EQ(back.m_strShortName, "C1");
    EXPECT_EQ(back.GetLevelText(15), "3");
    EXPECT_EQ(back.m_nUid8, CRouterSrcRec::kCustomName);
    EXPECT_EQ(back.m_nUid4, 44);
}

TEST(SectionArchive, TruncatedRecordsThrow)
{
    CMachCtrlRec machine("VTR1", "V1");
    std::vector<uint8_t> bytes = StoreBytes(machine);
    bytes.resize(bytes.size() - 1);
    CMachCtrlRec back;
    EXPECT_THROW(LoadBytes(back, bytes), CArchiveException);
}
