/*
 * Exercises a table of ten serial ports through its public calls: reset, lookup by name, the
 * number, text and keyword forms of a setting, ownership, index checks and archiving. The tests
 * start from ResetTable(), so no state passes from one to the next. A setting usually goes in
 * through one form and is read back through others, which shows that the forms share one stored
 * value. TakePort() joins the parts: it finds a port by name, stores owner and settings, and
 * returns the index that the getters then use. The archive test checks the stored bytes first and
 * the loaded table after that.
 */
#include "config/SerialPortTable.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/core/ArchiveBytes.h"

namespace {

// Returns the table by value, so a test can change its own or hold it as const. ResetAll() is
// called explicitly, which makes the tests rest on the reset state and not on what the constructor
// leaves.
CSerialPortTable ResetTable()
{
    CSerialPortTable table;
    table.ResetAll();
    return table;
}

} // namespace

TEST(SerialPortTable, ResetGivesDefaultsAndLocalNames)
{
    const CSerialPortTable table = ResetTable();
    const char* names[] = { "PORT_01", "PORT_02", "PORT_03", "PORT_04" };
    for (int i = 0; i < table.GetPortCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.GetBaudText(i), "38400");
        EXPECT_EQ(table.GetCharLength(i), 8);
        EXPECT_EQ(table.GetStopBits(i), 1);
        EXPECT_EQ(table.GetParityKeyword(i), "NONE");
        EXPECT_EQ(table.GetRtsCtsKeyword(i), "DISABLE");
        EXPECT_EQ(table.GetXonXoffKeyword(i), "DISABLE");
        EXPECT_EQ(table.GetOwner(i), "");
        EXPECT_EQ(table.IsInUse(i), 0);
        // Only the first four ports have a local name. The test on i also keeps the index inside
        // the four-entry array while the loop runs over all ten ports.
        EXPECT_EQ(table.GetPortName(i), i < 4 ? names[i] : "");
    }
    // The loop above takes its limit from the table, so a table with too few ports would simply
    // check less. This fixed count catches that.
    EXPECT_EQ(table.GetPortCount(), 10);
}

TEST(SerialPortTable, ResetClearsWhatALineSet)
{
    CSerialPortTable table = ResetTable();
    // The fields are, in order, baud, character length, parity, stop bits, Xon/Xoff and RTS/CTS.
    CSerialSettings settings { 9600, 7, "EVEN", 2, 1, 1 };
    ASSERT_EQ(table.TakePort("PORT_01", "PANEL", settings), 0);
    // ResetPort() must undo the whole of TakePort(): the in-use flag, the owner and the settings.
    // The local name is put back to its default for that index.
    table.ResetPort(0);
    EXPECT_EQ(table.IsInUse(0), 0);
    EXPECT_EQ(table.GetOwner(0), "");
    EXPECT_EQ(table.GetBaudText(0), "38400");
    EXPECT_EQ(table.GetPortName(0), "PORT_01");
}

TEST(SerialPortTable, FindPortByEitherName)
{
    struct Case {
        const char* name;
        int port;
    };
    // A port answers to its port name and to its hardware name, so "PORT_02" and "RS232_2" both
    // give 1. The match is exact: other case, a trailing space or an empty name gives -1.
    const Case cases[] = {
        { "PORT_01", 0 },
        { "RS232_1", 0 },
        { "PORT_02", 1 },
        { "RS232_2", 1 },
        { "RS422_1", 2 },
        { "PORT_04", 3 },
        { "RS422_2", 3 },
        { "", -1 },
        { "PORT_05", -1 },
        { "port_02", -1 },
        { "PORT_02 ", -1 },
    };
    const CSerialPortTable table = ResetTable();
    for (const Case& c : cases)
        EXPECT_EQ(table.FindPort(c.name), c.port) << c.name;
}

TEST(SerialPortTable, PortNameWinsOverAnEarlierHardwareName)
{
    CSerialPortTable table = ResetTable();
    // Now "PORT_03" is the hardware name of port 0 and the port name of port 2. The result 2 means
    // that port names are searched through the whole table before hardware names; one pass testing
    // both names per port would stop at 0.
    table.SetHardwareName(0, "PORT_03");
    EXPECT_EQ(table.FindPort("PORT_03"), 2);
    table.SetPortName(2, "X");
    EXPECT_EQ(table.FindPort("PORT_03"), 0);
}

TEST(SerialPortTable, ParityForms)
{
    struct Case {
        const char* stored;
        const char* text;
        const char* keyword;
    };
    // Parity is stored exactly as given, and its text and keyword are derived on reading without
    // regard to case: "even" stays "even" in store but reads as "Even" and "EVEN".
    const Case cases[] = {
        { "NONE", "None", "NONE" },
        { "EVEN", "Even", "EVEN" },
        { "Odd", "Odd", "ODD" },
        { "even", "Even", "EVEN" },
        { "", "", "" },
    };
    CSerialPortTable table = ResetTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(table.SetParity(1, c.stored), 1);
        std::string stored;
        EXPECT_EQ(table.GetParity(1, stored), 1);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(table.GetParityText(1), c.text);
        EXPECT_EQ(table.GetParityKeyword(1), c.keyword);
    }
    table.SetParityText(1, "None");
    EXPECT_EQ(table.GetParityKeyword(1), "NONE");
}

TEST(SerialPortTable, FlowControlForms)
{
    struct Case {
        int set;
        int stored;
        const char* text;
        const char* keyword;
    };
    // 0 and 1 are stored as they are, while 2 and -1 both end up as -1. The text and keyword forms
    // treat a value other than 0 as on, so -1 still reads "Yes" and "ENABLE".
    const Case cases[] = {
        { 0, 0, "No", "DISABLE" },
        { 1, 1, "Yes", "ENABLE" },
        { 2, -1, "Yes", "ENABLE" },
        { -1, -1, "Yes", "ENABLE" },
    };
    CSerialPortTable table = ResetTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        table.SetRtsCts(3, c.set);
        table.SetXonXoff(3, c.set);
        EXPECT_EQ(table.GetPort(3)->GetRtsCts(), c.stored);
        EXPECT_EQ(table.GetPort(3)->GetXonXoff(), c.stored);
        EXPECT_EQ(table.GetRtsCtsText(3), c.text);
        EXPECT_EQ(table.GetXonXoffText(3), c.text);
        EXPECT_EQ(table.GetRtsCtsKeyword(3), c.keyword);
        EXPECT_EQ(table.GetXonXoffKeyword(3), c.keyword);
    }
    // Only the exact text "Yes" switches flow control on. Port 3 still holds -1 from the last case
    // above, so the first text, "yes", has to clear the flags and not merely leave them alone.
    for (const char* text : { "yes", "YES", "Yes ", "", "No" }) {
        table.SetRtsCtsText(3, text);
        table.SetXonXoffText(3, text);
        EXPECT_EQ(table.GetPort(3)->GetRtsCts(), 0) << text;
        EXPECT_EQ(table.GetPort(3)->GetXonXoff(), 0) << text;
    }
    table.SetRtsCtsText(3, "Yes");
    table.SetXonXoffText(3, "Yes");
    EXPECT_EQ(table.GetPort(3)->GetRtsCts(), 1);
    EXPECT_EQ(table.GetPort(3)->GetXonXoff(), 1);
}

TEST(SerialPortTable, NumbersFromText)
{
    CSerialPortTable table = ResetTable();
    // Leading blanks are skipped and reading stops at the first character that is no digit, so "
    // 9600x" gives 9600. Text without a number gives 0, and a negative number is stored without a
    // range check.
    table.SetBaudText(0, " 9600x");
    table.SetCharLengthText(0, "seven");
    table.SetStopBitsText(0, "-2");
    EXPECT_EQ(table.GetBaudText(0), "9600");
    EXPECT_EQ(table.GetCharLengthText(0), "0");
    EXPECT_EQ(table.GetStopBitsText(0), "-2");
}

TEST(SerialPortTable, OwnershipAndLocalPorts)
{
    CSerialPortTable table = ResetTable();
    EXPECT_EQ(table.SetOwner(2, "VLM_RQLS"), 1);
    table.SetInUse(2, true);
    EXPECT_EQ(table.IsInUse(2), 1);
    // Releasing a port also clears its owner, so a caller that wants to keep the owner's name must
    // read it first.
    table.SetInUse(2, false);
    EXPECT_EQ(table.IsInUse(2), 0);
    EXPECT_EQ(table.GetOwner(2), "");

    // Ports 4 to 9 are no local ports. They are all taken here and freed again at the end, and
    // neither step may change what HasFreeLocalPort() answers, which depends on ports 0 to 3.
    for (int i = 4; i < 10; ++i)
        table.SetInUse(i, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(table.HasFreeLocalPort()) << i;
        table.SetInUse(i, true);
    }
    EXPECT_FALSE(table.HasFreeLocalPort());
    for (int i = 4; i < 10; ++i)
        table.SetInUse(i, false);
    EXPECT_FALSE(table.HasFreeLocalPort());
}

TEST(SerialPortTable, IndexOutsideTheTableIsRefused)
{
    CSerialPortTable table = ResetTable();
    CSerialPortTable before = ResetTable();
    // The table has indexes 0 to 9, so -1 and 10 lie just outside it. The extreme values would
    // show up index arithmetic that overflows.
    for (int i : { -1, 10, 11, INT_MIN, INT_MAX }) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.SetBaud(i, 1200), -1);
        EXPECT_EQ(table.SetParity(i, "ODD"), -1);
        EXPECT_EQ(table.SetOwner(i, "X"), -1);
        // The results of these setters are not looked at here. That they changed nothing is shown
        // after the loop, by the name lookup and the byte comparison.
        table.SetBaudText(i, "1");
        table.SetCharLength(i, 5);
        table.SetStopBits(i, 2);
        table.SetCharLengthText(i, "5");
        table.SetStopBitsText(i, "2");
        table.SetParityText(i, "Odd");
        table.SetRtsCts(i, 1);
        table.SetXonXoff(i, 1);
        table.SetRtsCtsText(i, "Yes");
        table.SetXonXoffText(i, "Yes");
        table.SetInUse(i, true);
        table.SetPortName(i, "X");
        table.SetHardwareName(i, "X");
        table.ResetPort(i);
        EXPECT_EQ(table.GetCharLength(i), -1);
        EXPECT_EQ(table.GetStopBits(i), -1);
        EXPECT_EQ(table.IsInUse(i), -1);
        // The string starts with content, because GetParity() has to clear its output on a refused
        // index as well as return -1.
        std::string parity = "kept?";
        EXPECT_EQ(table.GetParity(i, parity), -1);
        EXPECT_EQ(parity, "");
        for (const std::string& text : { table.GetBaudText(i), table.GetCharLengthText(i),
                 table.GetStopBitsText(i), table.GetParityText(i), table.GetParityKeyword(i),
                 table.GetRtsCtsText(i), table.GetXonXoffText(i), table.GetRtsCtsKeyword(i),
                 table.GetXonXoffKeyword(i), table.GetOwner(i), table.GetPortName(i) })
            EXPECT_EQ(text, "");
        EXPECT_EQ(table.GetPort(i), nullptr);
    }
    // Names are not part of the archive bytes, so the comparison below cannot see a stray
    // SetPortName() or SetHardwareName(). This lookup covers those two.
    EXPECT_EQ(table.FindPort("X"), -1);
    EXPECT_EQ(StoreBytes(table), StoreBytes(before));
}

TEST(SerialPortTable, LineSettingsTakeThePort)
{
    CSerialPortTable table = ResetTable();
    ASSERT_EQ(table.TakePort("PORT_03", "ROUTER", { 9600, 7, "even", 2, 1, 0 }), 2);
    EXPECT_EQ(table.IsInUse(2), 1);
    EXPECT_EQ(table.GetOwner(2), "ROUTER");
    std::string parity;
    table.GetParity(2, parity);
    EXPECT_EQ(parity, "even");
    // What the owner's line is written from.
    EXPECT_EQ(table.GetPortName(2), "PORT_03");
    EXPECT_EQ(table.GetBaudText(2), "9600");
    EXPECT_EQ(table.GetCharLengthText(2), "7");
    EXPECT_EQ(table.GetParityKeyword(2), "EVEN");
    EXPECT_EQ(table.GetStopBitsText(2), "2");
    EXPECT_EQ(table.GetXonXoffKeyword(2), "ENABLE");
    EXPECT_EQ(table.GetRtsCtsKeyword(2), "DISABLE");

    // A later line takes the port over; a name no port bears touches nothing.
    EXPECT_EQ(table.TakePort("RS422_1", "PANEL", {}), 2);
    EXPECT_EQ(table.GetOwner(2), "PANEL");
    // TakePort() replaces all the settings and does not merge them: the default-made settings
    // overwrite 9600 with their own baud of -1.
    EXPECT_EQ(table.GetBaudText(2), "-1");
    EXPECT_EQ(table.TakePort("PORT_09", "PANEL", CSerialSettings { 1200, 8, "", 1, 0, 0 }), -1);
    EXPECT_EQ(table.TakePort("", "PANEL", CSerialSettings { 1200, 8, "", 1, 0, 0 }), -1);
}

TEST(SerialPortTable, ArchiveOrderAndRoundTrip)
{
    CSerialPortTable table = ResetTable();
    table.TakePort("PORT_01", "AB", { 9600, 7, "ODD", 2, 1, 0 });
    // Numbers take four bytes, low byte first: 9600 is 0x2580 and is stored as 80 25 00 00.
    // Strings are a length byte and their characters. Port 0 thus takes 31 bytes, six numbers (24)
    // plus "AB" (3) and "ODD" (4).
    auto bytes = StoreBytes(table);

    // One port: RTS/CTS, baud, char length, owner, parity, stop bits, Xon/Xoff, in use.
    const std::vector<uint8_t> port0 = {
        0,
        0,
        0,
        0,
        0x80,
        0x25,
        0,
        0,
        7,
        0,
        0,
        0,
        2,
        'A',
        'B',
        3,
        'O',
        'D',
        'D',
        2,
        0,
        0,
        0,
        1,
        0,
        0,
        0,
        1,
        0,
        0,
        0,
    };
    // A reset port takes 30 bytes: 24 for the numbers, one for the empty owner and five for
    // "NONE". Its baud 38400 is 0x9600, stored as 00 96 00 00.
    const std::vector<uint8_t> freePort = {
        0,
        0,
        0,
        0,
        0x00,
        0x96,
        0,
        0,
        8,
        0,
        0,
        0,
        0,
        4,
        'N',
        'O',
        'N',
        'E',
        1,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
    };
    // The size, 31 + 9 * 30 = 301, must be asserted first, since std::equal does not know where
    // bytes ends and would read past a shorter vector.
    ASSERT_EQ(bytes.size(), port0.size() + 9 * freePort.size());
    EXPECT_TRUE(std::equal(port0.begin(), port0.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(freePort.begin(), freePort.end(), bytes.begin() + long(port0.size())));

    // Loading keeps the names the loading table has.
    CSerialPortTable back = ResetTable();
    back.SetPortName(1, "MINE");
    EXPECT_EQ(LoadBytes(back, bytes), 0u);
    EXPECT_EQ(back.GetOwner(0), "AB");
    EXPECT_EQ(back.GetParityKeyword(0), "ODD");
    EXPECT_EQ(back.GetXonXoffKeyword(0), "ENABLE");
    EXPECT_EQ(back.IsInUse(0), 1);
    EXPECT_EQ(back.GetPortName(0), "PORT_01");
    EXPECT_EQ(back.GetPortName(1), "MINE");
    // The bytes agree although port 1 has another name in this table, because names are not
    // stored.
    EXPECT_EQ(StoreBytes(back), bytes);

    // Without its last byte the final port's in-use number is incomplete, and loading must throw
    // instead of accepting a short value.
    bytes.pop_back();
    EXPECT_THROW(LoadBytes(back, bytes), CArchiveException);
}
