/*
 * Checks the port setup dialog and the local machine dialog on a document prepared by a relay
 * fixture. The tests choose grid cells, close with OK or Cancel and compare three places: the
 * grid, the document's port table and the device table in the configuration. The local machine
 * dialog also has port claims of its own, read through Ports(), which change at once while the
 * document's claims wait for OK. The setup dialog stores line settings but leaves owners and the
 * modified flag alone. Ports show as 1 to 4 and are indexed 0 to 3.
 */
#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/SystemConfigFile.h"
#include "editors/LocalMachineDlg.h"
#include "editors/RelayFixture.h"
#include "editors/SerialPortSetupDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/MachineDevices.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

QStringList RowOf(const CZVListCtrl* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        cells << grid->GetItemText(row, c);
    return cells;
}

QStringList Headers(const CZVListCtrl* grid)
{
    QStringList headers;
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        headers << grid->GetHeaderText(c);
    return headers;
}

// Lists the section's devices as name@port in table order, with the port counted from 0 and -1 for
// none. A comparison therefore notices a changed order as well as a changed port.
std::vector<std::string> Devices(const CSystemConfigFile& config)
{
    return DeviceNames(config.GetTable(kSectionMachCtrlSerialPort));
}

using Names = std::vector<std::string>;

// The owner and in-use flag of each local port, "" for a free one.
QStringList Owners(const CSerialPortTable& ports)
{
    QStringList owners;
    // The + tells a claimed port with an empty owner from a free one. A free port gives an empty
    // string whatever owner text it still holds.
    for (int i = 0; i < CSerialPortTable::kLocalPortCount; ++i)
        owners << (ports.IsInUse(i) ? QString::fromStdString("+" + ports.GetOwner(i)) : QString());
    return owners;
}

// Opens the local machine dialog over the fixture's data. The base is constructed first, so
// Config() and Doc() can be passed to the dialog, and the dialog is destroyed before the data it
// was given.
struct CLocalMachineEditor : CRelayFixture {
    CLocalMachineEditor()
        : dialog(Config(), Doc())
    {
        Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }

    CLocalMachineDlg dialog;
};

// Claims as the fixture loads them, and the expected value wherever a dialog must leave the
// document's claims alone. PINDRO 1 at index 2 is the device on the port shown as 3.
const QStringList kFileOwners = { "+QT7731_PANEL", "+EAS_STD", "+PINDRO 1", "" };

} // namespace

TEST(SerialPortSetupDlg, ShowsTheLocalPortsWithTheirOwners)
{
    CRelayFixture f;
    CSerialPortSetupDlg dialog(f.Doc().m_serialPorts);
    CRelayFixture::Open(dialog);
    dialogdriver::Grab(dialog, "SerialPortSetupDlg");
    EXPECT_EQ(dialog.windowTitle(), "Serial Port Setup");
    CZVListCtrl* grid = dialog.Grid();
    EXPECT_EQ(Headers(grid),
        (QStringList {
            "", "Device Type", "Baud Rate", "Char Length", "Parity", "Stop Bits", "Xon Xoff", "RTS CTS" }));
    ASSERT_EQ(grid->GetItemCount(), 4);
    EXPECT_EQ(RowOf(grid, 0), (QStringList { "1", "QT7731_PANEL", "38400", "8", "None", "1", "No", "No" }));
    EXPECT_EQ(RowOf(grid, 1), (QStringList { "2", "EAS_STD", "9600", "7", "Even", "2", "Yes", "No" }));
    EXPECT_EQ(RowOf(grid, 2), (QStringList { "3", "PINDRO 1", "19200", "7", "Odd", "2", "No", "Yes" }));
    // A port without an owner still has line settings, and they are shown.
    EXPECT_EQ(RowOf(grid, 3), (QStringList { "4", "", "38400", "8", "None", "1", "No", "No" }));
    // The owner is shown, not chosen: its list holds only its own text.
    EXPECT_EQ(gridchoice::Choices(grid, 2, 1), QStringList { "PINDRO 1" });
    // The list keeps its order although Odd is the current value, unlike the Port list of the
    // local machine dialog, which starts with the row's own port.
    EXPECT_EQ(gridchoice::Choices(grid, 2, 4), (QStringList { "Even", "None", "Odd" }));
    EXPECT_EQ(gridchoice::Choices(grid, 3, 2),
        (QStringList { "1200", "4800", "9600", "14400", "19200", "38400", "57600", "115200", "128000" }));
}

TEST(SerialPortSetupDlg, ColumnsAreTheirUnitsWide)
{
    CRelayFixture f;
    CSerialPortSetupDlg dialog(f.Doc().m_serialPorts);
    CRelayFixture::Open(dialog);
    // The columns take 97 units, more than the ninety of the grid's width: they fit it whole.
    EXPECT_TRUE(columnwidths::HaveUnits(dialog.Grid(), { 4, 24, 13, 12, 13, 10, 10, 11 }, 97));
}

TEST(SerialPortSetupDlg, SettingsAreStoredOnOkWithoutMarkingTheDocument)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // A new fixture for each pass keeps the values stored by OK out of the Cancel pass.
        CRelayFixture f;
        CSerialPortSetupDlg dialog(f.Doc().m_serialPorts);
        CRelayFixture::Open(dialog);
        // Row 2 is port 3, so the choices below are checked at the same index in the port table.
        ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), 2, 2, "1200"));
        ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), 2, 4, "None"));
        ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), 3, 6, "Yes"));
        EXPECT_EQ(f.Doc().m_serialPorts.GetBaudText(2), "19200") << "nothing is stored before OK";
        ok ? CRelayFixture::Ok(dialog) : CRelayFixture::Cancel(dialog);
        const CSerialPortTable& ports = f.Doc().m_serialPorts;
        EXPECT_EQ(ports.GetBaudText(2), ok ? "1200" : "19200");
        EXPECT_EQ(ports.GetParityKeyword(2), ok ? "NONE" : "ODD");
        EXPECT_EQ(ports.GetXonXoffText(3), ok ? "Yes" : "No");
        // Port 2 was not touched and must keep its rate, and storing settings must change neither
        // the claims nor the modified flag, even after OK.
        EXPECT_EQ(ports.GetBaudText(1), "9600");
        EXPECT_EQ(Owners(ports), kFileOwners);
        EXPECT_FALSE(f.Doc().IsModified());
    }
}

TEST(LocalMachineDlg, ShowsTheLocalDeviceOnItsPort)
{
    CLocalMachineEditor e;
    dialogdriver::Grab(e.dialog, "LocalMachineDlg");
    EXPECT_EQ(e.dialog.windowTitle(), "Local Machine");
    EXPECT_EQ(Headers(e.Grid()),
        (QStringList { "", "Device Type", "Port", "Baud Rate", "Char Length", "Parity", "Stop Bits",
            "Xon Xoff", "RTS CTS" }));
    // The section also holds EAS_STD on port 2, but the dialog shows one row, for the local
    // device, and does not offer EAS_STD as a type.
    ASSERT_EQ(e.Grid()->GetItemCount(), 1);
    EXPECT_EQ(
        RowOf(e.Grid(), 0), (QStringList { "1", "PINDRO 1", "3", "19200", "7", "Odd", "2", "No", "Yes" }));
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 0, 1), (QStringList { "PINDRO 1", "FLAREQ 1" }));
    // The row's own port comes first, then the free port 4, then the empty entry that gives the
    // port up. Ports 1 and 2 belong to other owners and are left out.
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 0, 2), (QStringList { "3", "4", "" }));
    EXPECT_EQ(Owners(e.Doc().m_serialPorts), kFileOwners);
}

TEST(LocalMachineDlg, ColumnsAreTheirUnitsWide)
{
    CLocalMachineEditor e;
    // The columns take 94 units, more than the ninety of the grid's width: they fit it whole.
    EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), { 3, 22, 8, 10, 11, 11, 10, 9, 10 }, 94));
}

TEST(LocalMachineDlg, PortClaimsReachTheDocumentOnOkOnly)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CLocalMachineEditor e;
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 0, 2, "4"));
        // The new port's settings show; the old port is offered again.
        EXPECT_EQ(RowOf(e.Grid(), 0),
            (QStringList { "1", "PINDRO 1", "4", "38400", "8", "None", "1", "No", "No" }));
        EXPECT_EQ(gridchoice::Choices(e.Grid(), 0, 2), (QStringList { "4", "3", "" }));
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 0, 3, "9600"));
        // The dialog's own claims have already moved from index 2 to index 3, while the document's
        // are still those of the file.
        EXPECT_EQ(Owners(e.dialog.Ports()), (QStringList { "+QT7731_PANEL", "+EAS_STD", "", "+PINDRO 1" }));
        EXPECT_EQ(Owners(e.Doc().m_serialPorts), kFileOwners);
        ok ? CRelayFixture::Ok(e.dialog) : CRelayFixture::Cancel(e.dialog);
        EXPECT_EQ(Owners(e.Doc().m_serialPorts),
            ok ? (QStringList { "+QT7731_PANEL", "+EAS_STD", "", "+PINDRO 1" }) : kFileOwners);
        // OK also moves the device behind EAS_STD in the table, so the order differs from the one
        // Cancel leaves. Port 4 appears as @3.
        EXPECT_EQ(Devices(e.Config()),
            ok ? (Names { "EAS_STD@1", "PINDRO 1@3" }) : (Names { "PINDRO 1@2", "EAS_STD@1" }));
        // The rate chosen after the move goes to the new port, index 3. On Cancel that port keeps
        // its 38400.
        EXPECT_EQ(e.Doc().m_serialPorts.GetBaudText(3), ok ? "9600" : "38400");
        EXPECT_EQ(e.Doc().IsModified(), ok);
    }
}

TEST(LocalMachineDlg, TheEmptyPortFreesThePortAndEmptiesTheSettings)
{
    CLocalMachineEditor e;
    ASSERT_TRUE(gridchoice::Choose(e.Grid(), 0, 2, ""));
    EXPECT_EQ(RowOf(e.Grid(), 0), (QStringList { "1", "PINDRO 1", "", "", "", "", "", "", "" }));
    CRelayFixture::Ok(e.dialog);
    // The device stays in the table with -1 as its port, and index 2 becomes free in the document.
    EXPECT_EQ(Devices(e.Config()), (Names { "EAS_STD@1", "PINDRO 1@-1" }));
    EXPECT_EQ(Owners(e.Doc().m_serialPorts), (QStringList { "+QT7731_PANEL", "+EAS_STD", "", "" }));
    EXPECT_TRUE(e.Doc().IsModified());
}

// A port chosen with no Device Type keeps its line settings: only a stored device writes them.
TEST(LocalMachineDlg, WithoutADeviceOkStoresNoPortSettings)
{
    CRelayFixture f;
    f.Config().GetTable(kSectionMachCtrlSerialPort).RemoveByName("PINDRO 1", true);
    // Removing the record does not release its port, because the claim is kept in the port table.
    // Freeing index 2 here leaves ports 3 and 4 open, so the row can still be given a port.
    f.Doc().m_serialPorts.SetInUse(2, false);
    CLocalMachineDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), 0, 2, "4"));
    ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), 0, 3, "1200"));
    ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), 0, 5, "Odd"));
    CRelayFixture::Ok(dialog);
    EXPECT_EQ(f.Doc().m_serialPorts.GetBaudText(3), "38400");
    EXPECT_EQ(f.Doc().m_serialPorts.GetParityText(3), "None");
    EXPECT_EQ(Owners(f.Doc().m_serialPorts), (QStringList { "+QT7731_PANEL", "+EAS_STD", "", "" }));
    EXPECT_EQ(Devices(f.Config()), (Names { "EAS_STD@1" }));
    EXPECT_FALSE(f.Doc().IsModified());
}

// The refresh of the port columns by index, as opening does with the device's port.
TEST(LocalMachineDlg, ShowPortRefreshesThePortColumnsByIndex)
{
    CLocalMachineEditor e;
    e.dialog.ShowPort(3);
    EXPECT_EQ(
        RowOf(e.Grid(), 0), (QStringList { "1", "PINDRO 1", "4", "38400", "8", "None", "1", "No", "No" }));
    // ShowPort takes an index, so 3 shows as port 4, and the item data holds the index rather than
    // the shown number.
    EXPECT_EQ(e.Grid()->GetItemData(0), 3);
    EXPECT_EQ(e.dialog.Ports().GetOwner(3), "PINDRO 1");
    // Indexes end at 3, so 4 names no local port and the row shows the device with empty port and
    // setting cells.
    e.dialog.ShowPort(4);
    EXPECT_EQ(RowOf(e.Grid(), 0), (QStringList { "1", "PINDRO 1", "", "", "", "", "", "", "" }));
    CRelayFixture::Cancel(e.dialog);
    EXPECT_EQ(Owners(e.Doc().m_serialPorts), kFileOwners);
}

TEST(LocalMachineDlg, AnotherDeviceTypeTakesOverThePort)
{
    CLocalMachineEditor e;
    ASSERT_TRUE(gridchoice::Choose(e.Grid(), 0, 1, "FLAREQ 1"));
    EXPECT_EQ(e.dialog.Ports().GetOwner(2), "FLAREQ 1");
    CRelayFixture::Ok(e.dialog);
    EXPECT_EQ(Devices(e.Config()), (Names { "EAS_STD@1", "FLAREQ 1@2" }));
    EXPECT_EQ(e.Doc().m_serialPorts.GetOwner(2), "FLAREQ 1");
    // The port keeps its line settings when the device on it changes: FLAREQ 1 takes over index 2
    // with the 19200 it had under PINDRO 1.
    EXPECT_EQ(e.Doc().m_serialPorts.GetBaudText(2), "19200");
}

// Without a local device and with every local port taken there is nothing to choose.
TEST(LocalMachineDlg, WithEveryPortTakenTheRowStaysEmpty)
{
    CRelayFixture f;
    // Only the record goes; index 2 stays claimed. With index 3 claimed below, all four ports are
    // taken although no local device is left.
    f.Config().GetTable(kSectionMachCtrlSerialPort).RemoveByName("PINDRO 1", true);
    f.Doc().m_serialPorts.SetOwner(3, "AUTOMATION");
    f.Doc().m_serialPorts.SetInUse(3, true);
    CLocalMachineDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    EXPECT_EQ(RowOf(dialog.Grid(), 0), (QStringList { "1", "", "", "", "", "", "", "", "" }));
    // No device is offered; the drop-down shows only the cell's own, empty text.
    EXPECT_EQ(gridchoice::Choices(dialog.Grid(), 0, 1), QStringList { "" });
    for (int column = 2; column < 9; ++column)
        EXPECT_FALSE(gridchoice::OpensEditor(dialog.Grid(), 0, column)) << column;
    // OK with no device stores none and leaves the document unmarked.
    CRelayFixture::Ok(dialog);
    EXPECT_EQ(Devices(f.Config()), (Names { "EAS_STD@1" }));
    EXPECT_FALSE(f.Doc().IsModified());
}
