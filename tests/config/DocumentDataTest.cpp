#include "config/DocumentData.h"

#include <gtest/gtest.h>

#include "config/Archive.h"
#include "config/QT730VideoFormatRec.h"
#include "config/SystemConfigFile.h"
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

TEST_P(BrokenArchiveTest, ChangesNothing)
{
    Held source;
    const std::vector<uint8_t> good = source.Bytes();
    ASSERT_EQ(good[kFirstTableType], 22) << "the first table archived is the logical-to-physical one";
    const std::vector<uint8_t> broken = GetParam().make(good);

    Held held;
    FillNonDefault(held);
    const std::vector<uint8_t> before = held.Bytes();
    EXPECT_EQ(held.data.LoadArchive(broken.data(), broken.size(), held.config), GetParam().expected);
    EXPECT_EQ(held.Bytes(), before);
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
         }) {
        Held source;
        auto* format = source.config.GetTable(kSectionVideoFormatSD625).GetAtAs<CQT730VideoFormatRec>(0);
        ASSERT_NE(format, nullptr);
        CSubsectionTable& table = format->*c.table;
        if (c.emptied)
            table.RemoveAll();
        table.SetElementType(c.kind);
        const std::vector<uint8_t> broken = source.Bytes();

        Held held;
        FillNonDefault(held);
        const std::vector<uint8_t> before = held.Bytes();
        EXPECT_EQ(held.data.LoadArchive(broken.data(), broken.size(), held.config),
            CDocumentData::LoadResult::Damaged)
            << c.name;
        EXPECT_EQ(held.Bytes(), before) << c.name;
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
