#include "config/DocumentData.h"

#include <gtest/gtest.h>

#include <map>

#include "config/Archive.h"
#include "config/QT730VideoFormatRec.h"
#include "config/SystemConfigFile.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/HeldDocument.h"
#include "support/core/ScriptedMessages.h"

namespace {

struct Held : CHeldDocument {
    // Everything that the archive holds, as bytes: equal bytes mean equal contents.
    std::vector<uint8_t> Bytes() { return data.StoreArchive(config); }

    CDocumentData& data = doc;
};

void FillNonDefault(Held& h)
{
    h.data.m_strPanelType = "ZQTR_PANEL";
    h.data.m_nActiveLevels = 7;
    h.data.m_nSourceInputs = 300;
    h.data.m_nArchivedWord = 9;
    h.data.m_strSubnetMask = "127.0.0.255";
    h.data.m_strTarget1 = "127.0.0.2";
    h.data.m_strTarget2 = "127.0.0.3";
    h.data.m_strArchived[5] = std::string(300, 'x'); // the 16-bit length form
    h.data.m_panels[2].SetValue(4, 44);
    h.data.m_panels[2].m_strText1 = "PANEL";
    h.data.m_keypad.SetKeyUnit(3, 2);
    h.data.m_relays.ClaimRelay(5);
    h.data.m_serialPorts.SetOwner(1, "ROUTER");
    h.data.m_serialPorts.SetBaud(1, 9600);
    h.config.GetTable(kSectionMisc).RemoveAndDelete(0);
}

TEST(DocumentDataTest, ResetKeepsPanelTypeTargetsAndSecondPort)
{
    Held h;
    FillNonDefault(h);
    h.data.m_nPort1 = 1;
    h.data.m_nPort2 = 2;
    h.data.ResetData("127.0.0.9");
    EXPECT_EQ(h.data.m_strPanelType, "ZQTR_PANEL");
    EXPECT_EQ(h.data.m_strTarget1, "127.0.0.2");
    EXPECT_EQ(h.data.m_strTarget2, "127.0.0.3");
    EXPECT_EQ(h.data.m_nPort1, 6749);
    EXPECT_EQ(h.data.m_nPort2, 2);
    EXPECT_EQ(h.data.m_strSubnetMask, "127.0.0.9");
    EXPECT_EQ(h.data.m_nArchivedWord, 3);
    EXPECT_EQ(h.data.m_nActiveLevels, 0);
    EXPECT_EQ(h.data.m_nSourceInputs, 0);
    EXPECT_EQ(h.data.m_panels[2].GetValue(4), -1);
    EXPECT_EQ(h.data.m_keypad.GetKeyUnit(3), -1);
    EXPECT_FALSE(h.data.m_relays.IsRelayUsed(4));
    EXPECT_EQ(h.data.m_relays.GetHardwareType(), CRelayTable::kTypeAllRelays);
    EXPECT_EQ(h.data.m_serialPorts.GetOwner(1), "");
}

TEST(DocumentDataTest, ArchiveStartsWithMagicVersionAndPanelType)
{
    Held h;
    const std::vector<uint8_t> bytes = h.Bytes();
    const std::vector<uint8_t> head = { 0xA6, 0xA6, 0xA6, 0xA6, 2, 0, 0, 0, 12 };
    ASSERT_GT(bytes.size(), head.size() + 12 + 64);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9), head);
    EXPECT_EQ(std::string(bytes.begin() + 9, bytes.begin() + 21), "QT7731_PANEL");
    // The sixteen reserved words close the archive.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 64, bytes.end()), std::vector<uint8_t>(64, 0));
}

TEST(DocumentDataTest, RoundTripRestoresEverythingButThePorts)
{
    Held source;
    FillNonDefault(source);
    const std::vector<uint8_t> bytes = source.Bytes();

    Held target;
    target.data.m_nPort1 = 1111;
    target.data.m_nPort2 = 2222;
    ASSERT_EQ(target.data.LoadArchive(bytes.data(), bytes.size(), target.config),
        CDocumentData::LoadResult::Loaded);
    EXPECT_EQ(target.Bytes(), bytes);
    EXPECT_EQ(target.data.m_nArchiveVersion, 2);
    EXPECT_EQ(target.data.m_strPanelType, "ZQTR_PANEL");
    EXPECT_EQ(target.data.m_strTarget2, "127.0.0.3");
    EXPECT_EQ(target.data.m_panels[2].m_strText1, "PANEL");
    EXPECT_TRUE(target.data.m_relays.IsRelayUsed(4));
    EXPECT_EQ(target.data.m_serialPorts.GetOwner(1), "ROUTER");
    EXPECT_EQ(target.config.GetTable(kSectionMisc).GetSize(), source.config.GetTable(kSectionMisc).GetSize());
    EXPECT_EQ(target.data.m_nPort1, 1111);
    EXPECT_EQ(target.data.m_nPort2, 2222);
}

// The archive spelled out item by item, each part in its own byte form: the header words,
// the counts and the address strings, the configuration, the keypad, the eight panels, the
// keypad again, the eight archived strings, the relay and serial port tables, sixteen zeros.
std::vector<uint8_t> ItemByItem(Held& h, CKeypadData& firstKeypad, CKeypadData& secondKeypad)
{
    std::vector<uint8_t> bytes;
    CArchive out(&bytes);
    CDocumentData& d = h.data;
    out << uint32_t(0xA6A6A6A6) << int32_t(2) << d.m_strPanelType << d.m_nArchivedWord << d.m_nSourceInputs
        << d.m_nActiveLevels << d.m_strSubnetMask << d.m_strTarget1 << d.m_strTarget2;
    h.config.Serialize(out);
    firstKeypad.Serialize(out);
    for (CPanelDef& panel : d.m_panels)
        panel.Serialize(out);
    secondKeypad.Serialize(out);
    for (const std::string& s : d.m_strArchived)
        out << s;
    d.m_relays.Serialize(out);
    d.m_serialPorts.Serialize(out);
    for (int i = 0; i < 16; ++i)
        out << int32_t(0);
    return bytes;
}

TEST(DocumentDataTest, ArchiveHoldsItsItemsInOrderAndTheSecondKeypadIsTheOneKept)
{
    Held h;
    FillNonDefault(h);
    EXPECT_EQ(h.Bytes(), ItemByItem(h, h.data.m_keypad, h.data.m_keypad));

    Held other;
    other.data.m_keypad.SetKeyUnit(3, 9);
    const std::vector<uint8_t> twoKeypads = ItemByItem(h, other.data.m_keypad, h.data.m_keypad);
    Held target;
    ASSERT_EQ(target.data.LoadArchive(twoKeypads.data(), twoKeypads.size(), target.config),
        CDocumentData::LoadResult::Loaded);
    EXPECT_EQ(target.data.m_keypad.GetKeyUnit(3), 2) << "the second copy replaces the first";
    EXPECT_EQ(target.Bytes(), h.Bytes());
}

TEST(DocumentDataTest, VersionOneArchiveEndsWithoutReservedWords)
{
    Held source;
    FillNonDefault(source);
    std::vector<uint8_t> bytes = source.Bytes();
    bytes[4] = 1;
    bytes.resize(bytes.size() - 64);
    Held target;
    ASSERT_EQ(target.data.LoadArchive(bytes.data(), bytes.size(), target.config),
        CDocumentData::LoadResult::Loaded);
    EXPECT_EQ(target.data.m_nArchiveVersion, 1);
    EXPECT_EQ(target.data.m_strPanelType, "ZQTR_PANEL");
}

// The archive of a configuration that fills every section, walked field by field in the widths
// the record kinds give: 's' a string, 'i' a 32-bit number. Each record starts with the base
// fields (name, key, deleted mark, the rectangle's four numbers, two auxiliary values).
std::string Numbers(int n)
{
    return std::string(size_t(n), 'i');
}

std::string OwnFields(int id)
{
    switch (id) {
    case kSectionPrimaryOutput:
    case kSectionRouterSrc:
    case kSectionAudioOnlySrc:
    case kSectionAudioMonitorSrc:
        return "s" + Numbers(16); // short name or crosspoint name, sixteen levels
    case kSectionAudioOnlySrcAttr:
        return Numbers(6);
    case kSectionRouterSrcAttr:
        return Numbers(5);
    case kSectionMachCtrl:
        return "s" + Numbers(6) + Numbers(3 * 10); // short name, six numbers, ten slots
    case kSectionDeviceTally:
        return Numbers(4);
    case kSectionMacro:
        return "i" + std::string(7, 's');
    case kSectionAudioMonitorMode:
    case kSectionAudioSrcMode:
    case kSectionRouterLogicalToPhysical:
        return Numbers(16);
    case kSectionAudioOnlyButton:
    case kSectionPanelButton:
    case kSectionKeyInputButton:
        return "iss";
    case kSectionKeyMarrySrc:
    case kSectionFlashVersionData:
    case kSectionMisc:
        return "s";
    case kSectionMachCtrlSerialPort:
    case kSectionControlPanelType:
    case kSectionRouterSerialConfig:
        return "i";
    case kSectionMiscRelay:
        return "ii";
    case kSectionMonitorText:
        return Numbers(8);
    case kSectionPanelKeypadButton:
        return "si";
    case kSectionGPI:
        return "isis";
    case kSectionLogfileTarget:
        return "sss";
    case kSectionDebugControl:
        return Numbers(32);
    case kSectionEASDisplayConfig:
        return Numbers(7);
    case kSectionRouterSrcIndex:
        return "sii";
    case kSectionRouterSrcMacro:
        return "ssss";
    default:
        return ""; // the video formats: their five subsection tables follow
    }
}

// The fields of one record, numbers as decimal text.
using Fields = std::vector<std::string>;

Fields Take(CArchive& in, const std::string& layout)
{
    Fields fields;
    for (char kind : layout) {
        if (kind == 's') {
            std::string text;
            in >> text;
            fields.push_back(text);
        } else {
            int32_t n = 0;
            in >> n;
            fields.push_back(std::to_string(n));
        }
    }
    return fields;
}

Fields Record(std::initializer_list<std::string> own)
{
    return Fields(own);
}

TEST(DocumentDataTest, ArchiveOfAFullConfigurationWalksInTheWidthsOfEveryRecordKind)
{
    Held h;
    ASSERT_TRUE(ParseConfig(h.config, FixtureBytes("config/full/full.confqtp")));
    h.data.m_nActiveLevels = 6;
    h.data.m_strTarget1 = "127.0.0.2";
    for (int n = 1; n <= 7; ++n)
        h.data.m_panels[1].SetValue(n, 10 + n);
    h.data.m_panels[1].m_strText1 = "T1";
    h.data.m_strArchived[7] = "LAST";
    const std::vector<uint8_t> bytes = h.Bytes();
    CArchive in(bytes);

    EXPECT_EQ(Take(in, "iisiiisss"),
        Record({ std::to_string(int32_t(0xA6A6A6A6)), "2", "QT7731_PANEL", "3", "0", "6", "127.0.0.1",
            "127.0.0.2", "" }));

    const std::string base = "siiiiiiii";
    const std::string subsectionFields[5] = { "s" + Numbers(16), "s" + Numbers(16), Numbers(16), "sss", "s" };
    std::map<int, std::vector<Fields>> records;
    for (int id : { 22, 3, 2, 0, 17, 16, 12, 20, 10, 11, 7, 1, 8, 9, 13, 14, 4, 15, 5, 18, 19, 6, 21, 23, 25,
             24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35 }) {
        const CSystemConfigTable& table = h.config.GetTable(id);
        ASSERT_EQ(Take(in, "ii"), Record({ std::to_string(table.GetSize()), std::to_string(id) }));
        for (int i = 0; i < table.GetSize(); ++i) {
            records[id].push_back(Take(in, base + OwnFields(id)));
            EXPECT_EQ(records[id].back()[0], table.GetAt(i)->GetName()) << id << " " << i;
            if (id < kSectionVideoFormatHD1080I)
                continue;
            const auto* format = table.GetAtAs<CQT730VideoFormatRec>(i);
            const CSubsectionTable* subsections[5] = { &format->m_outputs, &format->m_refSignal,
                &format->m_logToPhy, &format->m_buttonAssignments, &format->m_misc };
            for (int kind = 0; kind < 5; ++kind) {
                ASSERT_EQ(Take(in, "ii"),
                    Record({ std::to_string(subsections[kind]->GetSize()), std::to_string(kind) }));
                for (int r = 0; r < subsections[kind]->GetSize(); ++r)
                    Take(in, base + subsectionFields[kind]);
            }
        }
    }
    // The own fields of records whose kinds mix numbers and strings, from the lines of the file.
    auto own = [&](int id, int i) {
        return Fields(records[id].at(size_t(i)).begin() + 9, records[id].at(size_t(i)).end());
    };
    EXPECT_EQ(own(kSectionPanelButton, 0), Record({ "1", "C1  ", "1 " }));
    EXPECT_EQ(own(kSectionKeyInputButton, 0), Record({ "1", "K1  ", "1 " }));
    EXPECT_EQ(own(kSectionAudioOnlyButton, 1), Record({ "0", "A2  ", "2 " }));
    EXPECT_EQ(own(kSectionGPI, 0), Record({ "11", "TAKE", "0", "LATCH" }));
    EXPECT_EQ(own(kSectionRouterSrcIndex, 0), Record({ "C1  ", "3", "5000" }));
    EXPECT_EQ(own(kSectionRouterSrcMacro, 0), Record({ "PGM", "ON", "1", "BOTH" }));
    EXPECT_EQ(own(kSectionMacro, 2), Record({ "1", "ON", "SRC_SEL", "SELECT", "CAM1", "ON", "TEXT8", "" }));
    EXPECT_EQ(own(kSectionDeviceTally, 0), Record({ "1", "2", "0", "1" }));
    EXPECT_EQ(own(kSectionMachCtrlSerialPort, 0), Record({ "2" }));
    EXPECT_EQ(own(kSectionRouterSerialConfig, 0), Record({ "0" }));
    EXPECT_EQ(own(kSectionKeyMarrySrc, 0), Record({ "CAM2" }));
    const Fields machine = own(kSectionMachCtrl, 0);
    EXPECT_EQ(Fields(machine.begin(), machine.begin() + 10),
        Record({ "V1", "0", "0", "-1", "-1", "5", "10", "3", "5", "1" }));
    const Fields source = own(kSectionRouterSrc, 1);
    EXPECT_EQ(Fields(source.begin(), source.begin() + 4), Record({ "V1", "12", "12", "-1" }));

    // The keypad, the eight panels, the keypad again, the archived strings.
    std::vector<Fields> keys;
    for (int k = 0; k < 16; ++k)
        keys.push_back(Take(in, "ssssssii"));
    EXPECT_EQ(keys[0], Record({ "CAM    1", "CAM", "CAM     ", "C  1", "C", "C   ", "3", "0" }));
    EXPECT_EQ(keys[1], Record({ "", "", "", "", "", "", "-1", "0" }));
    for (int p = 0; p < 8; ++p) {
        const Fields panel = Take(in, "issiiiiii");
        EXPECT_EQ(panel,
            p == 1 ? Record({ "17", "T1", "", "15", "16", "14", "13", "12", "11" })
                   : Record({ "-1", "", "", "-1", "-1", "-1", "-1", "-1", "-1" }))
            << p;
    }
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(Take(in, "ssssssii"), keys[size_t(k)]) << k;
    EXPECT_EQ(Take(in, "ssssssss"), Record({ "", "", "", "", "", "", "", "LAST" }));

    // The relay table: 21 points (use, capabilities), then the hardware type. The file is for a
    // QT730, so only points 1 to 8 are left to either use; opto 11 stays taken by its GPI line.
    const Fields relays = Take(in, Numbers(43));
    EXPECT_EQ(Fields(relays.begin(), relays.begin() + 2), Record({ "1", "3" }));
    EXPECT_EQ(Fields(relays.begin() + 20, relays.begin() + 22), Record({ "2", "0" }));
    EXPECT_EQ(relays.back(), "0");
    // The ten serial ports: RTS/CTS, baud, bits, owner, parity, stop bits, Xon/Xoff, in use.
    EXPECT_EQ(Take(in, "iiissiii"), Record({ "0", "9600", "8", "VLM_RQLS", "EVEN", "1", "1", "1" }));
    for (int port = 1; port < 10; ++port)
        Take(in, "iiissiii");
    EXPECT_EQ(Take(in, Numbers(16)), Fields(16, "0"));
    EXPECT_EQ(in.Remaining(), 0u);
}

// A keypad line is written from the key it was read into. A reopened archive keeps that link
// (each keypad record stands for the key at its place in the table), so a key edited after the
// reopening reaches the file written and the configuration sent.
TEST(DocumentDataTest, KeypadLinesOfAReopenedArchiveFollowTheKeypad)
{
    Held h;
    ASSERT_TRUE(ParseConfig(h.config, FixtureBytes("config/full/full.confqtp")));
    const std::vector<uint8_t> bytes = h.Bytes();
    const std::string lines = WrittenLines(h.config.GetTable(kSectionPanelKeypadButton));
    ASSERT_EQ(lines, "CAM     ,C   ,3\n");

    Held reopened;
    ASSERT_EQ(reopened.data.LoadArchive(bytes.data(), bytes.size(), reopened.config),
        CDocumentData::LoadResult::Loaded);
    EXPECT_EQ(WrittenLines(reopened.config.GetTable(kSectionPanelKeypadButton)), lines);
    reopened.data.m_keypad.SetKeyUnit(0, 7);
    EXPECT_EQ(WrittenLines(reopened.config.GetTable(kSectionPanelKeypadButton)), "CAM     ,C   ,7\n");
}

// The keypad's device groups come from the sources of the configuration the archive holds, not
// from the document held before: a key keeps its names as assigned for a group of those sources
// only, and the groups offered afterwards are theirs alone.
TEST(DocumentDataTest, AReopenedArchiveTakesTheDeviceGroupsOfItsOwnSources)
{
    Held h;
    ASSERT_TRUE(ParseConfig(h.config, FixtureBytes("config/full/full.confqtp"))); // CAM1 and VTR1
    h.data.m_keypad.SetKeyLongName(0, "CAM");
    h.data.m_keypad.SetKeyShortName(0, "C");
    h.data.m_keypad.SetKeyLongName(1, "SAT");
    h.data.m_keypad.SetKeyShortName(1, "S");
    const std::vector<uint8_t> bytes = h.Bytes();

    for (bool groupsHeldBefore : { false, true }) {
        SCOPED_TRACE(groupsHeldBefore);
        Held reopened;
        if (groupsHeldBefore) {
            // The document held before had other sources: SAT 9 and CAM 2.
            reopened.data.m_keypad.m_pairs.Add("SAT", "S");
            reopened.data.m_keypad.m_pairs.Add("CAM", "C");
            reopened.data.m_keypad.AddSourceNames("SAT 9", "S9");
        }
        ASSERT_EQ(reopened.data.LoadArchive(bytes.data(), bytes.size(), reopened.config),
            CDocumentData::LoadResult::Loaded);
        const CKeypadData& keypad = reopened.data.m_keypad;
        ASSERT_EQ(keypad.m_pairs.GetCount(), 2);
        EXPECT_EQ(keypad.m_pairs.GetLongAt(0), "CAM");
        EXPECT_EQ(keypad.m_pairs.GetLongAt(1), "VTR");
        EXPECT_EQ(keypad.m_strShortNames[1], "V");
        EXPECT_EQ(keypad.m_strShortNames[2], "");
        EXPECT_EQ(keypad.GetKeyLongName(0), "CAM");
        EXPECT_EQ(keypad.GetKeyShortName(0), "C");
        EXPECT_EQ(keypad.GetKeyLongName(1), "") << "SAT is no group of the archive's sources";
        EXPECT_EQ(keypad.GetKeyShortName(1), "");
        EXPECT_EQ(keypad.GetKeyShortNorm(1), "S");
    }
}

// Broken archives: each leaves the document and the configuration exactly as they were.
struct BrokenCase {
    const char* name;
    std::vector<uint8_t> (*make)(const std::vector<uint8_t>& good);
    CDocumentData::LoadResult expected;
};

class BrokenArchiveTest : public ::testing::TestWithParam<BrokenCase> { };

// Offset of the first table's record count: magic, version, panel type, three numbers and
// three strings of the default document ("QT7731_PANEL", mask "127.0.0.1", no targets).
constexpr size_t kFirstTableCount = 4 + 4 + 13 + 12 + 10 + 1 + 1;
constexpr size_t kFirstTableType = kFirstTableCount + 4;

// The good archive with the 32-bit word at offset At replaced by V.
template <size_t At, uint32_t V> std::vector<uint8_t> Patched(const std::vector<uint8_t>& good)
{
    auto b = good;
    for (size_t i = 0; i < 4; ++i)
        b[At + i] = uint8_t(V >> (8 * i));
    return b;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenArchiveTest,
    ::testing::Values(
        BrokenCase { "empty", [](const std::vector<uint8_t>&) { return std::vector<uint8_t>(); },
            CDocumentData::LoadResult::Damaged },
        BrokenCase { "shortMagic", [](const std::vector<uint8_t>&) { return std::vector<uint8_t>(3, 0xA6); },
            CDocumentData::LoadResult::Damaged },
        BrokenCase { "wrongMagic", &Patched<0, 0xA7A6A6A6>, CDocumentData::LoadResult::NotAnArchive },
        BrokenCase { "magicOnly",
            [](const std::vector<uint8_t>& g) { return std::vector<uint8_t>(g.begin(), g.begin() + 4); },
            CDocumentData::LoadResult::Damaged },
        BrokenCase { "cutInTheTables",
            [](const std::vector<uint8_t>& g) {
                return std::vector<uint8_t>(g.begin(), g.begin() + long(g.size() / 2));
            },
            CDocumentData::LoadResult::Damaged },
        BrokenCase { "reservedWordsCut",
            [](const std::vector<uint8_t>& g) { return std::vector<uint8_t>(g.begin(), g.end() - 1); },
            CDocumentData::LoadResult::Damaged },
        BrokenCase {
            "hugeRecordCount", &Patched<kFirstTableCount, 0x7FFFFFFF>, CDocumentData::LoadResult::Damaged },
        BrokenCase { "negativeRecordCount", &Patched<kFirstTableCount, 0xFFFFFFFF>,
            CDocumentData::LoadResult::Damaged },
        // A table that claims another section's record type.
        BrokenCase { "foreignElementType", &Patched<kFirstTableType, 3>, CDocumentData::LoadResult::Damaged },
        BrokenCase {
            "unknownElementType", &Patched<kFirstTableType, 99>, CDocumentData::LoadResult::Damaged },
        BrokenCase { "hugeStringLength",
            [](const std::vector<uint8_t>& g) {
                auto b = std::vector<uint8_t>(g.begin(), g.begin() + 8);
                for (uint8_t x : { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F })
                    b.push_back(x);
                return b;
            },
            CDocumentData::LoadResult::Damaged }),
    [](const auto& info) { return std::string(info.param.name); });

// Loads broken into a document that holds a non-default configuration: the load gives
// expected, and the document's tables are as they were.
void ExpectLoadLeavesHeldUnchanged(
    const std::vector<uint8_t>& broken, CDocumentData::LoadResult expected, const std::string& name = {})
{
    Held held;
    FillNonDefault(held);
    const std::vector<uint8_t> before = held.Bytes();
    EXPECT_EQ(held.data.LoadArchive(broken.data(), broken.size(), held.config), expected) << name;
    EXPECT_EQ(held.Bytes(), before) << name;
}

TEST_P(BrokenArchiveTest, ChangesNothing)
{
    Held source;
    const std::vector<uint8_t> good = source.Bytes();
    ASSERT_EQ(good[kFirstTableType], 22) << "the first table archived is the logical-to-physical one";
    ExpectLoadLeavesHeldUnchanged(GetParam().make(good), GetParam().expected);
}

// A section table that an archive gives another section's record kind is refused even when its
// records read as that kind, or when it has none to read: the section's editors and its reader
// would meet records of another class, and its section would be written under another header.
TEST(DocumentDataTest, ATableOfAnotherKindIsRefusedWithoutChange)
{
    struct Case {
        const char* name;
        int table;
        int kind;
        bool withRecord; // holds a record of that kind, which reads back as one
    };
    for (const Case& c : {
             Case { "empty source index table of the source macros' kind", kSectionRouterSrcIndex,
                 kSectionRouterSrcMacro, false },
             Case { "keypad table holding a monitor text record", kSectionPanelKeypadButton,
                 kSectionMonitorText, true },
         }) {
        Held source;
        CSystemConfigTable& table = source.config.GetTable(c.table);
        table.RemoveAll();
        table.SetElementType(c.kind);
        if (c.withRecord) {
            ASSERT_NE(source.config.GetTable(c.kind).GetAt(0), nullptr) << c.name;
            ASSERT_EQ(table.Add(*source.config.GetTable(c.kind).GetAt(0)), 0) << c.name;
        }
        ExpectLoadLeavesHeldUnchanged(source.Bytes(), CDocumentData::LoadResult::Damaged, c.name);
    }
}

// A video format's subsection that an archive gives another subsection's record kind, or a
// kind no subsection has, is refused like a section table of the wrong kind: its records would
// be written under another header and read by the editors as records they are not.
TEST(DocumentDataTest, ASubsectionOfAnotherKindIsRefusedWithoutChange)
{
    struct Case {
        const char* name;
        CSubsectionTable CQT730VideoFormatRec::*table;
        int kind;
        bool emptied; // its records would not read as the other kind
    };
    for (const Case& c : {
             Case { "reference holding outputs", &CQT730VideoFormatRec::m_refSignal,
                 CSubsectionTable::kOutputs, false },
             Case { "outputs holding reference records", &CQT730VideoFormatRec::m_outputs,
                 CSubsectionTable::kRefSignal, false },
             Case { "empty misc of the level map's kind", &CQT730VideoFormatRec::m_misc,
                 CSubsectionTable::kLogToPhy, true },
             Case {
                 "empty button assignments of no kind", &CQT730VideoFormatRec::m_buttonAssignments, 9, true },
             Case { "outputs of no kind", &CQT730VideoFormatRec::m_outputs, 9, false },
         }) {
        Held source;
        auto* format = source.config.GetTable(kSectionVideoFormatSD625).GetAtAs<CQT730VideoFormatRec>(0);
        ASSERT_NE(format, nullptr);
        CSubsectionTable& table = format->*c.table;
        if (c.emptied)
            table.RemoveAll();
        table.SetElementType(c.kind);
        ExpectLoadLeavesHeldUnchanged(source.Bytes(), CDocumentData::LoadResult::Damaged, c.name);
    }
}

TEST(DocumentDataTest, EveryTruncationIsRefusedWithoutChange)
{
    Held source;
    FillNonDefault(source);
    const std::vector<uint8_t> good = source.Bytes();
    Held held;
    const std::vector<uint8_t> before = held.Bytes();
    for (size_t n = 0; n < good.size(); n += 1 + n / 64) {
        ASSERT_EQ(held.data.LoadArchive(good.data(), n, held.config), CDocumentData::LoadResult::Damaged)
            << n;
        ASSERT_EQ(held.Bytes(), before) << n;
    }
}

} // namespace
