/*
 * Checks the 146-byte datagrams used to find devices, and the helpers for dotted addresses.
 * Queries are compared byte by byte with expected buffers. Replies go the other way: CTestReply
 * lays out the bytes, and Read wraps them in a datagram and asks CTargetInfo for a target, which
 * comes back empty when the reply has the wrong size or device type. The address helpers turn text
 * into four fields and those into a 32-bit number and back.
 */
#include "config/DiscoveryDatagram.h"

#include <gtest/gtest.h>

#include "config/DottedAddress.h"
#include "config/TargetInfo.h"
#include "support/core/TestReply.h"

namespace {

std::unique_ptr<CTargetInfo> Read(const std::vector<uint8_t>& bytes)
{
    // The datagram is a temporary that lives until FromReply returns, and the caller owns the
    // target it gets, or an empty pointer.
    return CTargetInfo::FromReply(CDiscoveryDatagram(bytes.data(), bytes.size()));
}

} // namespace

TEST(DiscoveryDatagram, GeneralQueryHoldsKindAndRequesterOnly)
{
    const auto q = CDiscoveryDatagram::BuildQuery(CDiscoveryDatagram::kGeneralQuery);
    // Starting from zeros means that a stray byte anywhere in the query fails the comparison. The
    // kind is in byte 1, with byte 0 left zero, and the requester starts at byte 54.
    std::vector<uint8_t> expected(146, 0);
    expected[1] = 1;
    const std::string requester = "PANEL-01";
    std::copy(requester.begin(), requester.end(), expected.begin() + 54);
    EXPECT_EQ(q, expected);
}

TEST(DiscoveryDatagram, QueryByNamePadsToNineteenAndKeepsTheNul)
{
    auto q = CDiscoveryDatagram::BuildQuery(CDiscoveryDatagram::kQueryByName, "CHS1");
    EXPECT_EQ(q[1], 2);
    // The name field covers bytes 126 to 145. "CHS1" gets 15 blanks to make 19 characters, and the
    // last byte stays NUL.
    EXPECT_EQ(std::string(q.begin() + 126, q.begin() + 146), std::string("CHS1               ") + '\0');
    // Beside the kind and the name, only the requester is set.
    std::vector<uint8_t> expected(146, 0);
    expected[1] = 2;
    const std::string requester = "PANEL-01";
    const std::string name = "CHS1               ";
    std::copy(requester.begin(), requester.end(), expected.begin() + 54);
    std::copy(name.begin(), name.end(), expected.begin() + 126);
    EXPECT_EQ(q, expected);
    // Of 26 letters the first 19 are kept, up to "S", so a long name cannot push out the closing
    // NUL.
    q = CDiscoveryDatagram::BuildQuery(CDiscoveryDatagram::kQueryByName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(std::string(q.begin() + 126, q.begin() + 146), std::string("ABCDEFGHIJKLMNOPQRS") + '\0');
}

TEST(DiscoveryDatagram, ReplyFieldsBecomeTargetTexts)
{
    CTestReply r;
    r.name = "CHS1   ";
    r.address = "10.1.2.3";
    r.model = "QT730_CHASS v2";
    // 0x00011A2D is 65536 + 6701 = 72237, more than 16 bits can hold, so the test fails if the
    // upper half of the port is lost.
    r.port = 0x00011A2D;
    r.family = 3;
    const auto info = Read(r.Bytes());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->m_strName, "CHS1");
    EXPECT_EQ(info->m_strAddress, "10.1.2.3");
    EXPECT_EQ(info->m_strPort, "72237");
    EXPECT_EQ(info->m_strModel, "QT730_CHASS v2");
    EXPECT_EQ(info->m_strType, "Signal Processor");
    EXPECT_EQ(info->m_strFamily, "Machine Control");
}

// Only the name loses its trailing blanks; the model and the address are taken as they stand,
// and a blank is the only character the name loses.
TEST(DiscoveryDatagram, OnlyTheNameLosesItsTrailingBlanks)
{
    const struct {
        const char* name;
        const char* model;
        const char* address;
        const char* nameRead;
    } cases[] = {
        { "CHS1  ", "QT730_CHASS  ", "127.0.0.2 ", "CHS1" },
        { "  CHS1 ", " QT730_CARD", " 127.0.0.3", "  CHS1" },
        { "CHS1\t", "M", "1.2.3.4", "CHS1\t" },
        { "C H S ", "M", "1.2.3.4", "C H S" },
    };
    // Leading blanks, blanks inside the name and a trailing tab must survive; "C H S " loses just
    // its last character.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestReply r;
        r.name = c.name;
        r.model = c.model;
        r.address = c.address;
        const auto info = Read(r.Bytes());
        ASSERT_TRUE(info);
        EXPECT_EQ(info->m_strName, c.nameRead);
        EXPECT_EQ(info->m_strModel, c.model);
        EXPECT_EQ(info->m_strAddress, c.address);
    }
}

TEST(DiscoveryDatagram, TextsStopAtTheirNulOrTheirFieldEnd)
{
    CTestReply r;
    r.name = "ABCDEFGHIJKLMNOPQRST"; // fills the last field: no NUL before the datagram ends
    r.model = "MODELMODELMODELMODEL"; // fills its field; the address follows directly
    r.address = "1.2.3.4";
    auto bytes = r.Bytes();
    // Byte 129 is the fourth of the name, so "ABC" is left although more letters follow it.
    bytes[126 + 3] = '\0'; // not read past: the name is cut here
    auto info = Read(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->m_strName, "ABC");
    EXPECT_EQ(info->m_strModel, "MODELMODELMODELMODEL");
    EXPECT_EQ(info->m_strAddress, "1.2.3.4");

    // Bytes() lays the reply out anew, without the NUL put in above. The name now takes all 20
    // bytes and has to stop at the end of the datagram.
    info = Read(r.Bytes());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->m_strName, "ABCDEFGHIJKLMNOPQRST");
}

TEST(DiscoveryDatagram, OnlyCompleteSignalProcessorRepliesMakeTargets)
{
    CTestReply r;
    auto bytes = r.Bytes();
    EXPECT_TRUE(Read(bytes));
    bytes[80] = 0x7F; // only the low-order byte of the device type counts
    EXPECT_TRUE(Read(bytes));
    // 0x0300 has its 3 in the high byte and 0 in the low one, so it is refused, whereas the reply
    // above passed with 7F in the high byte.
    for (uint16_t type : { 0, 1, 2, 4, 0x0300 }) {
        r.type = type;
        EXPECT_FALSE(Read(r.Bytes())) << type;
    }
    r.type = 3;
    bytes = r.Bytes();
    // 145 and 147 are the neighbours of the one accepted size. Shorter buffers are cut from a good
    // reply and longer ones padded, so the size alone is the reason for refusing them.
    for (size_t size : { size_t(0), size_t(100), size_t(145), size_t(147), size_t(200) }) {
        std::vector<uint8_t> resized(bytes);
        resized.resize(size, 'x');
        EXPECT_FALSE(Read(resized)) << size;
    }
    // The length is right here, so the null pointer itself has to be noticed.
    EXPECT_FALSE(CTargetInfo::FromReply(CDiscoveryDatagram(nullptr, 146)));
}

TEST(DiscoveryDatagram, FamilyAndTypeTexts)
{
    const std::pair<int, const char*> families[] = { { 0, "Device Family Unknown" }, { 1, "Router" },
        { 2, "Master Control" }, { 3, "Machine Control" }, { 4, "Miscellaneous" },
        { 5, "Device Family Unknown" }, { 0xFFFF, "Device Family Unknown" },
        // The family is a 16-bit number: a high byte makes any family unknown.
        { 0x0101, "Device Family Unknown" }, { 0x0204, "Device Family Unknown" } };
    for (const auto& [n, text] : families) {
        CTestReply r;
        r.family = uint16_t(n);
        // The result is used without a check, which relies on a new CTestReply having a device
        // type that makes a target.
        EXPECT_EQ(Read(r.Bytes())->m_strFamily, text) << n;
    }
    EXPECT_EQ(CDiscoveryDatagram::DeviceTypeText(1), "Controller");
    EXPECT_EQ(CDiscoveryDatagram::DeviceTypeText(2), "Panel");
    // An unknown type keeps its number in the text, unlike an unknown family.
    EXPECT_EQ(CDiscoveryDatagram::DeviceTypeText(9), "Unknown device type 9");
}

TEST(DottedAddress, ParseKeepsLowBitsAndCountsMissingAsZero)
{
    // Each field keeps its low eight bits: 300 - 256 = 44, and -1 becomes 255. Text that is no
    // number counts as zero, and a fifth field is ignored.
    const std::pair<const char*, dotted::Fields> cases[] = {
        { "192.168.1.255", { 192, 168, 1, 255 } },
        { "300.1.2.3", { 44, 1, 2, 3 } },
        { "-1.0.0.0", { 255, 0, 0, 0 } },
        { "10.20", { 10, 20, 0, 0 } },
        { "", { 0, 0, 0, 0 } },
        { "abc", { 0, 0, 0, 0 } },
        { "1.2.3.4.5", { 1, 2, 3, 4 } },
    };
    for (const auto& [text, fields] : cases)
        EXPECT_EQ(dotted::Parse(text), fields) << text;
    EXPECT_EQ(dotted::Format({ 127, 0, 0, 1 }), "127.0.0.1");
    // The first field is the highest byte: 192, 168, 1 and 2 are C0, A8, 01 and 02.
    EXPECT_EQ(dotted::ToNumber({ 192, 168, 1, 2 }), 0xC0A80102u);
    EXPECT_EQ(dotted::FromNumber(0xC0A80102u), (dotted::Fields { 192, 168, 1, 2 }));
}
