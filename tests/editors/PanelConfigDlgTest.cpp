/*
 * Exercises the panel grid together with the serial port claims that its rows share. Choosing a
 * type or a port changes the claims at once, and with them what other rows offer, while the panel
 * records are written only by OK. Tests give the records as pairs of type name and port index,
 * edit cells through their drop-downs and then read the grid, the ports and the records. A port
 * index counts from 0, with -1 for none, but the Port column counts from 1, so index 2 is shown as
 * 3.
 */
#include "editors/PanelConfigDlg.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/ControlPanelTypeRec.h"
#include "config/SystemConfigFile.h"
#include "editors/PortTableFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using gridchoice::OpensEditor;
using C = CPanelConfigDlg;

using CPanelsFixture = CPortTableFixture<CControlPanelTypeRec, kSectionControlPanelType>;

// Joins the shared port table editor to the panel records and this dialog. The grid can be read
// straight after construction, with the given records in its first rows.
struct CPanelsEditor : CPortTableEditor<CPanelsFixture, CPanelConfigDlg> {
    explicit CPanelsEditor(const std::vector<std::pair<std::string, int>>& records = {})
        : CPortTableEditor(records)
    {
    }

    QString Cell(int row, int column) const { return Grid()->GetItemText(row, column); }
};

// In the order of the drop-down, because the lists are compared item by item. A row without a type
// offers an empty choice ahead of these.
const QStringList kAllTypes { QStringLiteral("ZQTR_PANEL"), QStringLiteral("DLN_PANEL"),
    QStringLiteral("DLN_AUTO_PANEL"), QStringLiteral("RWK_AUTO_PANEL"), QStringLiteral("RWK_AUTO_REV2"),
    QStringLiteral("RWK_AUTO_EXTEND"), QStringLiteral("QT7731_PANEL"), QStringLiteral("NO_PANEL") };

} // namespace

TEST(PanelConfigDlg, OpensWithEightRowsAndTheRecordsPorts)
{
    CPanelsEditor e({ { "QT7731_PANEL", -1 }, { "ZQTR_PANEL", 1 }, { "NO_PANEL", -1 } });
    EXPECT_EQ(e.dialog.windowTitle(), QStringLiteral("Panel Configuration"));
    ASSERT_EQ(e.Grid()->GetItemCount(), 8);
    EXPECT_EQ(e.Cell(7, 0), QStringLiteral("8"));
    EXPECT_EQ(e.Cell(0, C::kColDeviceType), QStringLiteral("QT7731_PANEL"));
    EXPECT_EQ(e.Cell(1, C::kColPort), QStringLiteral("2"));
    EXPECT_EQ(e.Cell(1, C::kColBaudRate), QStringLiteral("38400")) << "the port's default";
    // The item data keeps the port index, 1, where the Port cell shows 2.
    EXPECT_EQ(e.Grid()->GetItemData(1), 1);
    EXPECT_EQ(e.Cell(2, C::kColDeviceType), QStringLiteral("NO_PANEL"));
    // Only three records were given, so this row is blank, which is not the same as the NO_PANEL
    // that row 2 names.
    EXPECT_EQ(e.Cell(3, C::kColDeviceType), QString());
    EXPECT_EQ(Choices(e.Grid(), 3, C::kColDeviceType), QStringList { QString() } + kAllTypes);
    // A standard panel's port cells offer nothing.
    EXPECT_FALSE(OpensEditor(e.Grid(), 0, C::kColPort));
    dialogdriver::Grab(e.dialog, "panel_config");
}

TEST(PanelConfigDlg, WithEveryPortTakenANewRowOffersOnlyTheUnconnectedTypes)
{
    // Indices 0 to 3 are all the ports there are, so these four rows leave none free.
    CPanelsEditor e(
        { { "ZQTR_PANEL", 0 }, { "DLN_PANEL", 1 }, { "RWK_AUTO_PANEL", 2 }, { "DLN_AUTO_PANEL", 3 } });
    EXPECT_EQ(Choices(e.Grid(), 4, C::kColDeviceType),
        (QStringList { QString(), QStringLiteral("QT7731_PANEL"), QStringLiteral("NO_PANEL") }));
    // The columns from Port to the last one hold the port and its settings; none can be edited in
    // a row that has no port to take.
    for (int c = C::kColPort; c < C::kColumnCount; ++c)
        EXPECT_FALSE(OpensEditor(e.Grid(), 4, c)) << c;
    // A row that holds a port still offers every type.
    EXPECT_EQ(Choices(e.Grid(), 0, C::kColDeviceType), kAllTypes);
}

TEST(PanelConfigDlg, WithPortsFreeOnlyRowsThatMayTakeAPortEditTheirPortCells)
{
    struct Case {
        const char* device;
        bool editable;
    };
    for (const Case& k : { Case { "NO_PANEL", false }, Case { "QT7731_PANEL", false }, Case { "", true },
             Case { "DLN_AUTO_PANEL", true } }) {
        SCOPED_TRACE(k.device);
        // No port is claimed here, so the type alone decides. An empty type counts as one that may
        // still take a port.
        CPanelsEditor e({ { k.device, -1 } });
        for (int c = C::kColPort; c < C::kColumnCount; ++c)
            EXPECT_EQ(OpensEditor(e.Grid(), 0, c), k.editable) << c;
    }
}

TEST(PanelConfigDlg, NoPanelFreesThePortAtOnce)
{
    // No panel, the standard panel and an emptied Port cell each give the row's port up.
    struct Case {
        int column;
        const char* chosen;
    };
    for (const Case& k : { Case { C::kColDeviceType, "NO_PANEL" }, Case { C::kColDeviceType, "QT7731_PANEL" },
             Case { C::kColPort, "" } }) {
        SCOPED_TRACE(k.chosen);
        CPanelsEditor e({ { "ZQTR_PANEL", 2 } });
        ASSERT_TRUE(Choose(e.Grid(), 0, k.column, QString::fromLatin1(k.chosen)));
        // Checked without OK: the choice itself ends the claim, clears the owner and empties the
        // row's port cells.
        EXPECT_EQ(e.Ports().IsInUse(2), 0);
        EXPECT_EQ(e.Ports().GetOwner(2), "");
        for (int c = C::kColPort; c < C::kColumnCount; ++c)
            EXPECT_EQ(e.Cell(0, c), QString()) << c;
        EXPECT_EQ(e.Grid()->GetItemData(0), -1);
        // The freed index 2 is on offer to the next row again, shown as 3.
        EXPECT_TRUE(Choices(e.Grid(), 1, C::kColPort).contains(QStringLiteral("3")));
    }
}

TEST(PanelConfigDlg, ChoosingAPortClaimsItForTheRowsType)
{
    CPanelsEditor e({ { "DLN_PANEL", -1 }, { "ZQTR_PANEL", -1 } });
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("2")));
    EXPECT_EQ(e.Ports().IsInUse(1), 1);
    EXPECT_EQ(e.Ports().GetOwner(1), "DLN_PANEL");
    // Port 2 is missing because row 0 has claimed it. Here the empty choice comes last, not first
    // as in the list of types.
    EXPECT_EQ(Choices(e.Grid(), 1, C::kColPort),
        (QStringList { QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QString() }));
    // A new serial type becomes the port's owner.
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColDeviceType, QStringLiteral("RWK_AUTO_REV2")));
    // The row keeps its port; only the owner's name follows the new type.
    EXPECT_EQ(e.Ports().GetOwner(1), "RWK_AUTO_REV2");
}

TEST(PanelConfigDlg, OkWritesEightRecordsAndThePortSettings)
{
    CPanelsEditor e({ { "QT7731_PANEL", -1 }, { "ZQTR_PANEL", 0 } });
    ASSERT_TRUE(Choose(e.Grid(), 1, C::kColBaudRate, QStringLiteral("9600")));
    // Two columns after the baud rate stands the parity, as the keyword read back below shows: the
    // choice Even is kept as EVEN.
    ASSERT_TRUE(Choose(e.Grid(), 1, C::kColBaudRate + 2, QStringLiteral("Even")));
    ASSERT_TRUE(Choose(e.Grid(), 1, C::kColRtsCts, QStringLiteral("Yes")));
    ASSERT_TRUE(Choose(e.Grid(), 2, C::kColDeviceType, QStringLiteral("DLN_PANEL")));
    // Port 3 is index 2, both in the record and in the port table checked below.
    ASSERT_TRUE(Choose(e.Grid(), 2, C::kColPort, QStringLiteral("3")));
    e.Ok();
    // Two records have become eight, one for each row; a blank row is written with an empty name
    // and port -1.
    ASSERT_EQ(e.Table().GetSize(), 8);
    EXPECT_EQ(e.Record(0)->GetName(), "QT7731_PANEL");
    EXPECT_EQ(e.Record(0)->GetPortIndex(), -1);
    EXPECT_EQ(e.Record(1)->GetName(), "ZQTR_PANEL");
    EXPECT_EQ(e.Record(1)->GetPortIndex(), 0);
    EXPECT_EQ(e.Record(2)->GetName(), "DLN_PANEL");
    EXPECT_EQ(e.Record(2)->GetPortIndex(), 2);
    EXPECT_EQ(e.Record(7)->GetName(), "");
    EXPECT_EQ(e.Record(7)->GetPortIndex(), -1);
    EXPECT_EQ(e.Ports().GetBaudText(0), "9600");
    EXPECT_EQ(e.Ports().GetParityKeyword(0), "EVEN");
    EXPECT_EQ(e.Ports().GetRtsCtsText(0), "Yes");
    EXPECT_EQ(e.Ports().GetOwner(2), "DLN_PANEL");
    EXPECT_TRUE(e.t.Doc().IsModified());
    EXPECT_TRUE(e.t.messages.m_shown.empty());
}

TEST(PanelConfigDlg, OkWithoutChangesKeepsTheRecordsAndClaims)
{
    CPanelsEditor e({ { "ZQTR_PANEL", 3 }, { "QT7731_PANEL", -1 }, { "RWK_AUTO_EXTEND", 1 } });
    e.Ports().SetBaud(2, 4800); // settings of a port no row shows are not touched
    // Read before OK, so the port is compared with what it had, whatever its default is.
    const std::string baud = e.Ports().GetBaudText(3);
    e.Ok();
    EXPECT_EQ(e.Record(0)->GetPortIndex(), 3);
    EXPECT_EQ(e.Record(2)->GetName(), "RWK_AUTO_EXTEND");
    EXPECT_EQ(e.Record(2)->GetPortIndex(), 1);
    EXPECT_EQ(e.Ports().GetOwner(3), "ZQTR_PANEL");
    EXPECT_EQ(e.Ports().GetOwner(1), "RWK_AUTO_EXTEND");
    EXPECT_EQ(e.Ports().GetBaudText(3), baud);
    EXPECT_EQ(e.Ports().GetBaudText(2), "4800");
}

TEST(PanelConfigDlg, OkFreesThePortsOfRecordsItNoLongerKeeps)
{
    // Nine records: the ninth is dropped; the standard panel read with a port shows none.
    std::vector<std::pair<std::string, int>> records(7, { "NO_PANEL", -1 });
    // With this one in front, seven NO_PANEL records and one more at the end there are nine for
    // eight rows. Ports 0 and 2 are thus claimed by records that will not hold them after OK.
    records.insert(records.begin(), { "QT7731_PANEL", 0 });
    records.push_back({ "ZQTR_PANEL", 2 });
    CPanelsEditor e(records);
    // Port 3 is claimed under a name that is not one of the panel types and belongs to no record
    // here, so OK has to leave it.
    e.Ports().SetInUse(3, true);
    e.Ports().SetOwner(3, "VLM_KPX4C");
    e.Ok();
    ASSERT_EQ(e.Table().GetSize(), 8);
    EXPECT_EQ(e.Ports().IsInUse(0), 0);
    EXPECT_EQ(e.Ports().IsInUse(2), 0);
    EXPECT_EQ(e.Ports().IsInUse(3), 1); // another device's port stays
}

TEST(PanelConfigDlg, CancelKeepsTheTableButNotThePortClaims)
{
    CPanelsEditor e({ { "ZQTR_PANEL", 0 } });
    // The claim moves from index 0 to index 3 with this choice, before Cancel is pressed; the
    // record keeps its 0.
    ASSERT_TRUE(Choose(e.Grid(), 0, C::kColPort, QStringLiteral("4")));
    e.Cancel();
    ASSERT_EQ(e.Table().GetSize(), 1);
    EXPECT_EQ(e.Record(0)->GetPortIndex(), 0);
    EXPECT_EQ(e.Ports().IsInUse(0), 0);
    EXPECT_EQ(e.Ports().IsInUse(3), 1);
    EXPECT_EQ(e.Ports().GetOwner(3), "ZQTR_PANEL");
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(PanelConfigDlg, TheMenuCommandOpensIt)
{
    // Starts without records, so the eight counted at the end come from accepting the dialog.
    CPanelsFixture f({});
    QString title;
    // Queued before the command is triggered, because trigger returns only when the dialog has
    // closed; the timer fires in the dialog's own event loop.
    QTimer::singleShot(0, [&title] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle();
        // Accepting does what OK does and also ends the modal loop, so that the checks after
        // trigger can run.
        static_cast<QDialog*>(dialog)->accept();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_CONFIGURE_PANELS)->trigger();
    EXPECT_EQ(title, QStringLiteral("Panel Configuration"));
    EXPECT_EQ(f.Table().GetSize(), 8);
}
