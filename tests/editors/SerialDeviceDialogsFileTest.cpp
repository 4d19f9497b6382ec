/*
 * Checks two serial port grid dialogs against an application that each test starts for itself. A
 * test opens its dialog on the document, reads or chooses grid cells through gridchoice, presses
 * OK and compares the document's port table or the device table with the outcome. Two tests first
 * load a short configuration text. Port numbers in that text and on screen count from 1, while
 * grid rows and port table indexes count from 0, so PORT_03 is index 2.
 */
#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/SystemConfigFile.h"
#include "editors/LocalMachineDlg.h"
#include "editors/SerialPortSetupDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/MachineDevices.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using Names = std::vector<std::string>;

// Collects the shown text from column 0 on, so one comparison covers the row number as well as the
// cells that must be empty.
QStringList RowOf(const CZVListCtrl* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        cells << grid->GetItemText(row, c);
    return cells;
}

} // namespace

TEST(SerialPortSetupFile, SettingColumnsOfferTheirChoicesAndStoreThem)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CSerialPortSetupDlg dialog(t.Doc().m_serialPorts);
    dialogdriver::Open(dialog);
    CZVListCtrl* grid = dialog.Grid();
    struct Case {
        int column;
        QStringList choices;
        const char* chosen;
    };
    // Columns count in the setup grid, where 3 is the character length. The local machine grid has
    // a Port column in front of the settings, so the same setting is column 4 there.
    const Case cases[] = {
        { 3, { "6", "7", "8" }, "6" },
        { 5, { "0", "1", "2" }, "0" },
        { 6, { "Yes", "No" }, "Yes" },
        { 7, { "Yes", "No" }, "Yes" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gridchoice::Choices(grid, 0, c.column), c.choices) << c.column;
        ASSERT_TRUE(gridchoice::Choose(grid, 0, c.column, QString::fromLatin1(c.chosen))) << c.column;
    }
    dialogdriver::Ok(dialog);
    const CSerialPortTable& ports = t.Doc().m_serialPorts;
    EXPECT_EQ(ports.GetCharLengthText(0), "6");
    EXPECT_EQ(ports.GetStopBitsText(0), "0");
    EXPECT_EQ(ports.GetXonXoffText(0), "Yes");
    EXPECT_EQ(ports.GetRtsCtsText(0), "Yes");
    EXPECT_EQ(ports.GetBaudText(0), "38400");
    EXPECT_EQ(ports.IsInUse(0), 0) << "the settings alone claim no port";
}

// Every local port in use, one of them by the shown device: the row has a port, so the device
// types are offered and the port and setting cells stay editable; the Port list holds only the
// empty entry after the row's own port.
TEST(LocalMachineFile, ARowWithAPortStaysEditableWhenNoPortIsFree)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    mainwindow::Open(t, "devices.confqtp",
        ConfigText("[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\n"
                   "PINDRO 1,PORT_03 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \n"
                   "EAS_STD ,PORT_02 ,1200    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \n"
                   "\n"));
    ASSERT_TRUE(t.messages.m_shown.empty());
    // The loaded text claims indexes 1 (PORT_02) and 2 (PORT_03). Claiming 0 and 3 as well leaves
    // none of the four local ports free.
    for (const int port : { 0, 3 }) {
        t.Doc().m_serialPorts.SetInUse(port, true);
        t.Doc().m_serialPorts.SetOwner(port, "AUTOMATION");
    }
    CLocalMachineDlg dialog(t.app->Config(), t.Doc());
    dialogdriver::Open(dialog);
    EXPECT_EQ(gridchoice::Choices(dialog.Grid(), 0, 1), (QStringList { "PINDRO 1", "FLAREQ 1" }));
    EXPECT_EQ(gridchoice::Choices(dialog.Grid(), 0, 2), (QStringList { "3", "" }));
    // Columns 3 to 8 hold the line settings, from baud rate to RTS CTS.
    for (int column = 3; column < 9; ++column)
        EXPECT_TRUE(gridchoice::OpensEditor(dialog.Grid(), 0, column)) << column;
    ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), 0, 4, "7"));
    dialogdriver::Ok(dialog);
    EXPECT_EQ(t.Doc().m_serialPorts.GetCharLengthText(2), "7");
}

// A device whose line names no port of the table has none: the row shows no port and no
// settings, and OK keeps the device without a port.
TEST(LocalMachineFile, ADeviceWithoutAPortIsShownAndKeptWithoutOne)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    mainwindow::Open(t, "devices.confqtp",
        ConfigText("[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\n"
                   "FLAREQ 1,PORT_09 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \n"
                   "\n"));
    ASSERT_TRUE(t.messages.m_shown.empty());
    // Cleared after loading, so that the last check shows OK itself marking the document, although
    // no cell was changed.
    t.Doc().SetModifiedFlag(false);
    CLocalMachineDlg dialog(t.app->Config(), t.Doc());
    dialogdriver::Open(dialog);
    EXPECT_EQ(RowOf(dialog.Grid(), 0), (QStringList { "1", "FLAREQ 1", "", "", "", "", "", "", "" }));
    // No port is -1, both in the row's item data and after the @ in the device list.
    EXPECT_EQ(dialog.Grid()->GetItemData(0), -1);
    dialogdriver::Ok(dialog);
    EXPECT_EQ(DeviceNames(t.app->Config().GetTable(kSectionMachCtrlSerialPort)), (Names { "FLAREQ 1@-1" }));
    for (int port = 0; port < CSerialPortTable::kLocalPortCount; ++port)
        EXPECT_EQ(t.Doc().m_serialPorts.IsInUse(port), 0) << port;
    EXPECT_TRUE(t.Doc().IsModified());
}
