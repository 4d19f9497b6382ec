// The three lines that own a serial port (control panel type, router serial configuration,
// machine-control serial device) read the port's settings with readers of their own. Whatever
// one of them read, its writer must give a line that the same reader takes back to the same
// settings: a stop-bits column read blank is written blank.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/ControlPanelTypeRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/RouterSerialConfigRec.h"
#include "config/SerialPortTable.h"
#include "config/TextWriter.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

enum class Line { ControlPanel, RouterSerial, MachCtrlDevice };

std::unique_ptr<CConfigRecord> NewRecord(Line kind)
{
    switch (kind) {
    case Line::ControlPanel:
        return std::make_unique<CControlPanelTypeRec>();
    case Line::RouterSerial:
        return std::make_unique<CRouterSerialConfigRec>();
    case Line::MachCtrlDevice:
        break;
    }
    return std::make_unique<CMachCtrlSerialPortRec>();
}

// What a line leaves in the document's port table.
struct PortState {
    int owner = -1; // the port the line claimed
    int baud = 0;
    int charLength = 0;
    int stopBits = 0;
    std::string parity;

    bool operator==(const PortState&) const = default;
};

// Reads line with a new record and port table; the line the record writes back, or nothing
// when the line is rejected.
std::optional<std::string> ReadAndWrite(Line kind, const std::string& line, PortState& state)
{
    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    auto record = NewRecord(kind);
    if (record->ParseLine(line, 0, 0) != 1)
        return std::nullopt;
    for (int i = 0; i < CSerialPortTable::kPortCount; ++i) {
        if (tables.ports.IsInUse(i) == 1) {
            state.owner = i;
            state.baud = tables.ports.GetPort(i)->GetBaud();
            state.charLength = tables.ports.GetCharLength(i);
            state.stopBits = tables.ports.GetStopBits(i);
            tables.ports.GetParity(i, state.parity);
        }
    }
    CTextWriter out;
    record->WriteRecord(out);
    return out.Bytes();
}

TEST(SerialLineRoundTrip, EveryWrittenLineReadsBackToTheSameSettings)
{
    struct Case {
        Line kind;
        std::string line;
        int stopBits; // as read from the line
        std::string written;
    };
    const std::string blank = "        ";
    const Case cases[] = {
        { Line::ControlPanel, "ZQTR_PANEL,PORT_02,9600,8,NONE,        ,DISABLE,DISABLE\r", -1,
            "ZQTR_PANEL     ,PORT_02 ,9600    ,8       ,NONE    ," + blank + ",DISABLE ,DISABLE " },
        { Line::ControlPanel, "ZQTR_PANEL,PORT_02,9600,8,NONE, ,DISABLE,DISABLE", -1,
            "ZQTR_PANEL     ,PORT_02 ,9600    ,8       ,NONE    ," + blank + ",DISABLE ,DISABLE " },
        { Line::ControlPanel, "ZQTR_PANEL,PORT_04,19200,7,ODD,2,ENABLE,ENABLE", 2,
            "ZQTR_PANEL     ,PORT_04 ,19200   ,7       ,ODD     ,2       ,ENABLE  ,ENABLE  " },
        { Line::ControlPanel, "ZQTR_PANEL,PORT_01,9600,8,NONE,0,DISABLE,DISABLE", 0,
            "ZQTR_PANEL     ,PORT_01 ,9600    ,8       ,NONE    ,0       ,DISABLE ,DISABLE " },
        { Line::RouterSerial, "VLM_RQLS,PORT_02,9600,8,NONE, ,DISABLE,ENABLE\r", -1,
            "VLM_RQLS       ,PORT_02 ,9600    ,8       ,NONE    ," + blank + ",DISABLE ,ENABLE  " },
        // A column that holds no number reads as -1 too, and is written blank.
        { Line::RouterSerial, "VLM_RQLS,PORT_03,9600,8,NONE,two,DISABLE,ENABLE", -1,
            "VLM_RQLS       ,PORT_03 ,9600    ,8       ,NONE    ," + blank + ",DISABLE ,ENABLE  " },
        { Line::RouterSerial, "VLM_RQLS,PORT_01,38400,8,EVEN,1,ENABLE,DISABLE", 1,
            "VLM_RQLS       ,PORT_01 ,38400   ,8       ,EVEN    ,1       ,ENABLE  ,DISABLE " },
        { Line::MachCtrlDevice, "PINDRO 1,PORT_03,9600,7,EVEN, ,ENABLE,DISABLE\r", -1,
            "PINDRO 1,PORT_03 ,9600    ,7       ,EVEN    ," + blank + ",ENABLE  ,DISABLE " },
        { Line::MachCtrlDevice, "FLAREQ 1,RS232_1,9600,8,NONE,        ,DISABLE,ENABLE", -1,
            "FLAREQ 1,PORT_01 ,9600    ,8       ,NONE    ," + blank + ",DISABLE ,ENABLE  " },
        { Line::MachCtrlDevice, "EAS_STD,PORT_02,4800,8,ODD,2,DISABLE,DISABLE", 2,
            "EAS_STD ,PORT_02 ,4800    ,8       ,ODD     ,2       ,DISABLE ,DISABLE " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line: [" + c.line + "]");
        PortState read;
        const auto written = ReadAndWrite(c.kind, c.line, read);
        ASSERT_TRUE(written.has_value()) << "the line itself is read";
        EXPECT_NE(read.owner, -1);
        EXPECT_EQ(read.stopBits, c.stopBits);
        EXPECT_EQ(*written, c.written + "\r\n");

        // The written line, as the next read of the file meets it.
        PortState reread;
        const auto rewritten = ReadAndWrite(c.kind, written->substr(0, written->size() - 1), reread);
        ASSERT_TRUE(rewritten.has_value()) << "the reader rejects what its writer wrote";
        EXPECT_EQ(reread, read);
        EXPECT_EQ(*rewritten, *written);
    }
}

// A port that a panel line holds can be taken over by a router or device line read after it,
// whose columns have no width. The panel line must still be written in a form its own reader
// takes, or the saved file loses the panel: settings it cannot carry go as blank columns, and
// the ones it can carry stay.
TEST(SerialLineRoundTrip, PanelLineOfAPortTakenOverWithWiderSettingsReadsBack)
{
    const std::string panelLine
        = "ZQTR_PANEL     ,PORT_01 ,2400    ,8       ,ODD     ,1       ,DISABLE ,DISABLE ";
    struct Case {
        Line taker;
        std::string line;
        std::string written; // the panel line then
    };
    const std::string blank = "        ";
    const Case cases[] = {
        { Line::RouterSerial, "ROUTER,PORT_01,123456789,-12345678,NONE,2,DISABLE,ENABLE",
            "ZQTR_PANEL     ,PORT_01 ," + blank + "," + blank + ",NONE    ,2       ,DISABLE ,ENABLE  " },
        { Line::RouterSerial, "ROUTER,PORT_01,19200,7,EVENPARITY,0,ENABLE,ENABLE",
            "ZQTR_PANEL     ,PORT_01 ,19200   ,7       ," + blank + ",0       ,ENABLE  ,ENABLE  " },
        { Line::MachCtrlDevice, "PINDRO 1,PORT_01,110,6,SPACE,3,DISABLE,ENABLE",
            "ZQTR_PANEL     ,PORT_01 ,110     ,6       ,SPACE   ," + blank + ",DISABLE ,ENABLE  " },
        // Settings that fit are written as the port holds them, eight characters included.
        { Line::RouterSerial, "ROUTER,PORT_01,12345678,8,NONE,1,DISABLE,DISABLE",
            "ZQTR_PANEL     ,PORT_01 ,12345678,8       ,NONE    ,1       ,DISABLE ,DISABLE " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("taken over by: [" + c.line + "]");
        CTestContext ctx;
        CDocumentTables tables(ctx.context);
        CControlPanelTypeRec panel;
        ASSERT_EQ(panel.ParseLine(panelLine, 0, 0), 1);
        ASSERT_EQ(NewRecord(c.taker)->ParseLine(c.line, 0, 0), 1);

        CTextWriter out;
        panel.WriteRecord(out);
        EXPECT_EQ(out.Bytes(), c.written + "\r\n");
        CControlPanelTypeRec reread;
        EXPECT_EQ(reread.ParseLine(out.Bytes(), 0, 0), 1) << "the panel's reader rejects its own line";
        EXPECT_EQ(reread.m_nPortIndex, 0);
    }
}

} // namespace
