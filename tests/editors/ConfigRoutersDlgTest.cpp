#include "editors/ConfigRoutersDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/RouterSerialConfigRec.h"
#include "config/SystemConfigFile.h"
#include "editors/PortTableFixture.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using C = CConfigRoutersDlg;

using CRoutersFixture = CPortTableFixture<CRouterSerialConfigRec, kSectionRouterSerialConfig>;

struct CRoutersEditor : CPortTableEditor<CRoutersFixture, CConfigRoutersDlg> {
    explicit CRoutersEditor(const std::vector<std::pair<std::string, int>>& records = {})
        : CPortTableEditor(records)
    {
    }

    QStringList Row() const
    {
        QStringList cells;
        for (int c = 1; c < C::kColumnCount; ++c)
            cells.append(Grid()->GetItemText(0, c));
        return cells;
    }
};

const QStringList kEmptyPortCells { QString(), QString(), QString(), QString(), QString(), QString(),
    QString() };

} // namespace

TEST(ConfigRoutersDlg, OpensWithTheFirstRecordAndItsPortSettings)
{
    CRoutersEditor e({ { "VLM_RQLS", 1 }, { "VLM_KPX4C", 3 } });
    e.Ports().SetBaud(1, 19200);
    e.dialog.hide();
    e.dialog.show(); // opens anew on the port's settings
    griddriver::Flush();
    EXPECT_EQ(e.Grid()->GetItemCount(), 1);
    EXPECT_EQ(e.Grid()->GetItemText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(e.Row(),
        (QStringList { QStringLiteral("VLM_RQLS"), QStringLiteral("2"), QStringLiteral("19200"),
            QStringLiteral("8"), QStringLiteral("None"), QStringLiteral("1"), QStringLiteral("No"),
            QStringLiteral("No") }));
    EXPECT_EQ(e.Grid()->GetItemData(0), 1);
    // Showing the port claims it for the record's type, as the reader did.
    EXPECT_EQ(e.Ports().GetOwner(1), "VLM_RQLS");
    EXPECT_EQ(e.Grid()->GetHeaderText(C::kColDeviceType), QStringLiteral("Device Type"));
    EXPECT_EQ(e.Grid()->GetHeaderText(C::kColPort), QStringLiteral("Port"));
    EXPECT_EQ(e.Grid()->GetHeaderText(C::kColRtsCts), QStringLiteral("RTS CTS"));
    EXPECT_EQ(e.dialog.windowTitle(), QStringLiteral("Configure Routers"));
    dialogdriver::Grab(e.dialog, "config_routers");
}

// Every column is its units wide, the narrow label column too (wider than the style's smallest
// heading would allow).
TEST(ConfigRoutersDlg, ColumnsAreTheirUnitsWide)
{
    CRoutersEditor e;
    // The columns take 91 units, one more than the ninety of the grid's width: they fit it whole.
    EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), { 3, 22, 7, 10, 11, 10, 9, 9, 10 }, 91));
}

TEST(ConfigRoutersDlg, ChoicesFollowTheFreePorts)
{
    CRoutersEditor e({ { "VLM_KPX4C", 0 } });
    e.Ports().SetInUse(2, true);
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColDeviceType),
        (QStringList { QStringLiteral("VLM_RQLS"), QStringLiteral("VLM_KPX4C") }));
    // The row's own port is taken, so the list holds the free ones and the empty entry, after
    // the cell's own text.
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColPort),
        (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QString() }));
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColBaudRate).size(), 9);
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColBaudRate + 2),
        (QStringList { QStringLiteral("Even"), QStringLiteral("None"), QStringLiteral("Odd") }));
}

TEST(ConfigRoutersDlg, WithEveryPortTakenARowWithoutPortOffersNothing)
{
    CRoutersEditor e({ { "VLM_RQLS", -1 } });
    for (int i = 0; i < 4; ++i) {
        e.Ports().SetInUse(i, true);
        e.Ports().SetOwner(i, "PANEL");
    }
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColDeviceType), (QStringList { QStringLiteral("VLM_RQLS") }));
    for (int c = C::kColPort; c < C::kColumnCount; ++c)
        EXPECT_FALSE(gridchoice::OpensEditor(e.Grid(), 0, c)) << c;
}

TEST(ConfigRoutersDlg, ChoosingAPortClaimsItAndTheEmptyEntryFreesIt)
{
    CRoutersEditor e({ { "VLM_KPX4C", -1 } });
    e.Ports().SetBaud(2, 4800);
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("3")));
    EXPECT_EQ(e.Ports().IsInUse(2), 1);
    EXPECT_EQ(e.Ports().GetOwner(2), "VLM_KPX4C");
    EXPECT_EQ(e.Grid()->GetItemText(0, C::kColBaudRate), QStringLiteral("4800"));
    EXPECT_EQ(e.Grid()->GetItemData(0), 2);

    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QString()));
    EXPECT_EQ(e.Ports().IsInUse(2), 0);
    EXPECT_EQ(e.Ports().GetOwner(2), "");
    EXPECT_EQ(e.Row().mid(1), kEmptyPortCells);
    EXPECT_EQ(e.Grid()->GetItemData(0), -1);
}

TEST(ConfigRoutersDlg, RqlsFreesThePortAtOnceAndOkStoresNoPort)
{
    CRoutersEditor e({ { "VLM_KPX4C", 1 } });
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColDeviceType, QStringLiteral("VLM_RQLS")));
    EXPECT_EQ(e.Ports().IsInUse(1), 0);
    EXPECT_EQ(e.Ports().GetOwner(1), "");
    EXPECT_EQ(e.Row().mid(1), kEmptyPortCells);
    EXPECT_EQ(e.Grid()->GetItemData(0), -1);
    e.Ok();
    ASSERT_EQ(e.Table().GetSize(), 1);
    EXPECT_EQ(e.Record(0)->GetName(), "VLM_RQLS");
    EXPECT_EQ(e.Record(0)->GetPortIndex(), -1);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

// The drop-downs take no typing: what a cell holds is always one of its choices.
TEST(ConfigRoutersDlg, DropDownsTakeNoTyping)
{
    CRoutersEditor e({ { "VLM_KPX4C", 0 } });
    for (const int column : { int(C::kColDeviceType), int(C::kColPort), int(C::kColBaudRate) }) {
        const QString before = e.Grid()->GetItemText(0, column);
        griddriver::ClickCell(e.Grid(), 0, column);
        ASSERT_TRUE(e.Grid()->InPlaceCombo() && e.Grid()->InPlaceCombo()->isVisible()) << column;
        griddriver::TypeText(QStringLiteral("12345X"));
        griddriver::PressKey(e.Grid(), Qt::Key_Return);
        EXPECT_EQ(e.Grid()->GetItemText(0, column), before) << column;
    }
    EXPECT_EQ(e.Ports().IsInUse(0), 1);
}

// A port chosen after VLM_RQLS gave its port up is claimed all the same, with VLM_RQLS as owner,
// and OK stores it.
TEST(ConfigRoutersDlg, APortChosenForRqlsIsClaimedForIt)
{
    CRoutersEditor e({ { "VLM_RQLS", -1 } });
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("3")));
    EXPECT_EQ(e.Ports().IsInUse(2), 1);
    EXPECT_EQ(e.Ports().GetOwner(2), "VLM_RQLS");
    e.Ok();
    EXPECT_EQ(e.Record(0)->GetName(), "VLM_RQLS");
    EXPECT_EQ(e.Record(0)->GetPortIndex(), 2);
}

TEST(ConfigRoutersDlg, KpxTakesOverTheRowsPort)
{
    CRoutersEditor e({ { "OTHER", 3 } });
    EXPECT_EQ(e.Ports().GetOwner(3), "OTHER");
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColDeviceType, QStringLiteral("VLM_KPX4C")));
    EXPECT_EQ(e.Ports().GetOwner(3), "VLM_KPX4C");
    EXPECT_EQ(e.Grid()->GetItemText(0, C::kColPort), QStringLiteral("4"));
}

TEST(ConfigRoutersDlg, OkStoresTheRecordAndThePortSettings)
{
    CRoutersEditor e({ { "VLM_KPX4C", -1 } });
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("2")));
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColBaudRate, QStringLiteral("9600")));
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColBaudRate + 2, QStringLiteral("Odd")));
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColRtsCts, QStringLiteral("Yes")));
    e.Ok();
    ASSERT_EQ(e.Table().GetSize(), 1);
    EXPECT_EQ(e.Record(0)->GetName(), "VLM_KPX4C");
    EXPECT_EQ(e.Record(0)->GetPortIndex(), 1);
    EXPECT_EQ(e.Ports().GetBaudText(1), "9600");
    EXPECT_EQ(e.Ports().GetParityKeyword(1), "ODD");
    EXPECT_EQ(e.Ports().GetRtsCtsText(1), "Yes");
    EXPECT_EQ(e.Ports().GetOwner(1), "VLM_KPX4C");
    EXPECT_FALSE(e.t.Doc().IsModified());
    EXPECT_TRUE(e.t.messages.m_shown.empty());
}

TEST(ConfigRoutersDlg, CancelKeepsTheRecordButNotThePortClaims)
{
    CRoutersEditor e({ { "VLM_KPX4C", 0 } });
    e.Ports().SetBaud(3, 1200);
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("4")));
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColBaudRate, QStringLiteral("57600")));
    e.Cancel();
    EXPECT_EQ(e.Record(0)->GetPortIndex(), 0);
    // The claim of the new port and the freed old one stay; the settings were not stored.
    EXPECT_EQ(e.Ports().IsInUse(0), 0);
    EXPECT_EQ(e.Ports().IsInUse(3), 1);
    EXPECT_EQ(e.Ports().GetOwner(3), "VLM_KPX4C");
    EXPECT_EQ(e.Ports().GetBaudText(3), "1200");
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(ConfigRoutersDlg, OkReleasesThePortsOfTheRecordsItDrops)
{
    CRoutersEditor e({ { "VLM_KPX4C", 0 }, { "VLM_RQLS", 2 }, { "VLM_KPX4C", 0 } });
    e.Ports().SetOwner(3, "PANEL");
    e.Ports().SetInUse(3, true);
    e.Ok();
    ASSERT_EQ(e.Table().GetSize(), 1);
    EXPECT_EQ(e.Ports().IsInUse(0), 1); // kept by the one record left
    EXPECT_EQ(e.Ports().IsInUse(2), 0);
    EXPECT_EQ(e.Ports().IsInUse(3), 1);
}

TEST(ConfigRoutersDlg, AnEmptyTableGivesAnEmptyRecordOnOk)
{
    CRoutersEditor e;
    EXPECT_EQ(e.Row(), (QStringList { QString() } + kEmptyPortCells));
    e.Ok();
    ASSERT_EQ(e.Table().GetSize(), 1);
    EXPECT_EQ(e.Record(0)->GetName(), "");
    EXPECT_EQ(e.Record(0)->GetPortIndex(), -1);
}

// A row whose port was given up stores no port, and the settings shown before reach no port.
TEST(ConfigRoutersDlg, AnEmptyPortStoresNoPortAndNoSettings)
{
    CRoutersEditor e({ { "VLM_KPX4C", 1 } });
    const std::string before = e.Ports().GetBaudText(1);
    ASSERT_TRUE(Choose(
        e.Grid(), 0, C::kColBaudRate, before == "9600" ? QStringLiteral("4800") : QStringLiteral("9600")));
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QString()));
    e.Ok();
    EXPECT_EQ(e.Record(0)->GetPortIndex(), -1);
    EXPECT_EQ(e.Ports().GetBaudText(1), before);
    EXPECT_EQ(e.Ports().IsInUse(1), 0);
}

// Each line-setting column offers its values in this order, after the cell's own text when that
// is none of them.
TEST(ConfigRoutersDlg, LineSettingColumnsOfferTheirValues)
{
    CRoutersEditor e({ { "VLM_KPX4C", -1 } });
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("1")));
    const QStringList cells = e.Row();
    struct Case {
        int column;
        QStringList values;
    };
    const Case cases[] = {
        { C::kColBaudRate,
            { "1200", "4800", "9600", "14400", "19200", "38400", "57600", "115200", "128000" } },
        { C::kColBaudRate + 1, { "6", "7", "8" } },
        { C::kColBaudRate + 2, { "Even", "None", "Odd" } },
        { C::kColBaudRate + 3, { "0", "1", "2" } },
        { C::kColBaudRate + 4, { "Yes", "No" } },
        { C::kColRtsCts, { "Yes", "No" } },
    };
    for (const Case& c : cases) {
        const QString cell = cells.value(c.column - 1);
        const QStringList expected = c.values.contains(cell) ? c.values : QStringList { cell } + c.values;
        EXPECT_EQ(Choices(e.Grid(), 0, c.column), expected) << c.column;
    }
}

// A record on a port the row cannot show (index 4 and above) opens with empty port cells, and OK
// stores the row as shown: no port.
TEST(ConfigRoutersDlg, APortBeyondTheFourLocalOnesIsNotShownAndIsGivenBackOnOk)
{
    CRoutersEditor e({ { "VLM_KPX4C", 5 } });
    EXPECT_EQ(e.Row().mid(1), kEmptyPortCells);
    e.Ok();
    ASSERT_EQ(e.Table().GetSize(), 1);
    EXPECT_EQ(e.Record(0)->GetName(), "VLM_KPX4C");
    EXPECT_EQ(e.Record(0)->GetPortIndex(), -1);
    // The port no record holds any more is given back, as a port of a dropped record is.
    EXPECT_EQ(e.Ports().IsInUse(5), 0);
    EXPECT_EQ(e.Ports().GetOwner(5), "");
}

// Opening shows the port's settings in the grid's words: parity with a capital first letter
// whatever case it is stored in, each flow control as "Yes" or "No".
TEST(ConfigRoutersDlg, OpeningShowsThePortsSettingsInTheGridsWords)
{
    struct Case {
        int baud;
        int charLength;
        const char* parity;
        int stopBits;
        int xonXoff;
        int rtsCts;
        QStringList cells; // Baud Rate to RTS CTS
    };
    const Case cases[] = {
        { 115200, 7, "EVEN", 2, 1, 0, { "115200", "7", "Even", "2", "Yes", "No" } },
        { 1200, 6, "odd", 0, 0, 1, { "1200", "6", "Odd", "0", "No", "Yes" } },
    };
    for (const Case& c : cases) {
        CRoutersFixture f({ { "VLM_KPX4C", 2 } });
        f.Ports().SetBaud(2, c.baud);
        f.Ports().SetCharLength(2, c.charLength);
        f.Ports().SetParity(2, c.parity);
        f.Ports().SetStopBits(2, c.stopBits);
        f.Ports().SetXonXoff(2, c.xonXoff);
        f.Ports().SetRtsCts(2, c.rtsCts);
        CConfigRoutersDlg dialog(f.t.app->Config(), f.t.Doc());
        dialogdriver::Open(dialog);
        QStringList cells;
        for (int column = C::kColBaudRate; column <= C::kColRtsCts; ++column)
            cells << dialog.Grid()->GetItemText(0, column);
        EXPECT_EQ(dialog.Grid()->GetHeaderText(C::kColNumber), QString()) << "the row label's column";
        EXPECT_EQ(dialog.Grid()->GetItemText(0, C::kColPort), QStringLiteral("3"));
        EXPECT_EQ(cells, c.cells) << c.parity;
        dialogdriver::Cancel(dialog);
    }
}

// OK writes each line setting of the row into the row's port: numbers as decimal, parity from
// its text, a flow control set exactly when the cell says "Yes".
TEST(ConfigRoutersDlg, OkWritesEachLineSettingIntoThePort)
{
    using Read = std::string (*)(const CSerialPortTable&);
    struct Case {
        int column;
        const char* choice;
        Read read;
        std::string stored;
    };
    const Case cases[] = {
        { C::kColBaudRate, "128000", [](const CSerialPortTable& p) { return p.GetBaudText(0); }, "128000" },
        { C::kColBaudRate + 1, "6",
            [](const CSerialPortTable& p) { return std::to_string(p.GetCharLength(0)); }, "6" },
        { C::kColBaudRate + 1, "7",
            [](const CSerialPortTable& p) { return std::to_string(p.GetCharLength(0)); }, "7" },
        { C::kColBaudRate + 2, "Even", [](const CSerialPortTable& p) { return p.GetParityKeyword(0); },
            "EVEN" },
        { C::kColBaudRate + 2, "None", [](const CSerialPortTable& p) { return p.GetParityKeyword(0); },
            "NONE" },
        { C::kColBaudRate + 3, "0",
            [](const CSerialPortTable& p) { return std::to_string(p.GetStopBits(0)); }, "0" },
        { C::kColBaudRate + 3, "2",
            [](const CSerialPortTable& p) { return std::to_string(p.GetStopBits(0)); }, "2" },
        { C::kColBaudRate + 4, "Yes", [](const CSerialPortTable& p) { return p.GetXonXoffKeyword(0); },
            "ENABLE" },
        { C::kColRtsCts, "No", [](const CSerialPortTable& p) { return p.GetRtsCtsKeyword(0); }, "DISABLE" },
    };
    for (const Case& c : cases) {
        CRoutersFixture f({ { "VLM_KPX4C", 0 } });
        f.Ports().SetParity(0, "ODD");
        f.Ports().SetRtsCts(0, 1);
        CConfigRoutersDlg dialog(f.t.app->Config(), f.t.Doc());
        dialogdriver::Open(dialog);
        ASSERT_TRUE(Choose(dialog.Grid(), 0, c.column, QString::fromLatin1(c.choice))) << c.choice;
        dialogdriver::Ok(dialog);
        EXPECT_EQ(c.read(f.Ports()), c.stored) << "column " << c.column << " " << c.choice;
        ASSERT_EQ(f.Table().GetSize(), 1);
        EXPECT_EQ(f.Record(0)->GetPortIndex(), 0);
    }
}

// With every local port taken, a row that holds one of them still offers its device types and
// its port's cells: the Port cell is not empty.
TEST(ConfigRoutersDlg, ARowHoldingAPortKeepsItsChoicesWhenEveryPortIsTaken)
{
    CRoutersEditor e({ { "VLM_KPX4C", 0 } });
    for (int i = 1; i < 4; ++i) {
        e.Ports().SetInUse(i, true);
        e.Ports().SetOwner(i, "PANEL");
    }
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColDeviceType),
        (QStringList { QStringLiteral("VLM_RQLS"), QStringLiteral("VLM_KPX4C") }));
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColPort), (QStringList { QStringLiteral("1"), QString() }));
    for (int c = C::kColBaudRate; c < C::kColumnCount; ++c)
        EXPECT_TRUE(gridchoice::OpensEditor(e.Grid(), 0, c)) << c;
    EXPECT_FALSE(gridchoice::OpensEditor(e.Grid(), 0, C::kColNumber)) << "the row label is read-only";
}

// Nothing is checked: a port chosen on a row without a device type is claimed with an empty
// owner, and OK stores a record with an empty router type on that port with the row's settings.
TEST(ConfigRoutersDlg, APortChosenWithoutADeviceTypeIsStoredAsItStands)
{
    CRoutersEditor e;
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("2")));
    EXPECT_EQ(e.Ports().IsInUse(1), 1);
    EXPECT_EQ(e.Ports().GetOwner(1), "");
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColBaudRate, QStringLiteral("4800")));
    e.Ok();
    ASSERT_EQ(e.Table().GetSize(), 1);
    EXPECT_EQ(e.Record(0)->GetName(), "");
    EXPECT_EQ(e.Record(0)->GetPortIndex(), 1);
    EXPECT_EQ(e.Ports().GetBaudText(1), "4800");
}
