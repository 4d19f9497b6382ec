/*
 * Checks which local machine control device the editor shows and what its OK leaves behind. The
 * device table and the port table are tied together: ShownDevice reads the first and Commit
 * changes both, so each case compares the stored devices and the use of every local port. The EAS
 * devices share the device table but keep their records and ports through a Commit.
 */
#include "editors/model/LocalMachineDevice.h"

#include <gtest/gtest.h>

#include "config/MachCtrlSerialPortRec.h"
#include "editors/model/EditorConfig.h"
#include "support/core/MachineDevices.h"

namespace {

// Two local devices and both EAS devices, each on a port of its own.
const char* const kDevices = "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\n"
                             "FLAREQ 1,PORT_01 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \n"
                             "PINDRO 1,PORT_03 ,19200   ,7       ,ODD     ,2       ,DISABLE ,ENABLE  \n"
                             "EAS_STD ,PORT_02 ,9600    ,7       ,EVEN    ,2       ,ENABLE  ,DISABLE \n"
                             "EAS_NET \n";

using Names = std::vector<std::string>;

} // namespace

TEST(LocalMachineDevice, TheLastLocalDeviceIsShown)
{
    // Two EAS records follow PINDRO 1, so the last local device isn't the last record. PORT_03 is
    // port index 2.
    CEditorConfig c(kDevices);
    const CMachCtrlSerialPortRec* shown = localmachine::ShownDevice(c.Table(kSectionMachCtrlSerialPort));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetName(), "PINDRO 1");
    EXPECT_EQ(shown->GetPortIndex(), 2);
    CEditorConfig eas("[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\nEAS_NET\n");
    EXPECT_EQ(localmachine::ShownDevice(eas.Table(kSectionMachCtrlSerialPort)), nullptr);
}

TEST(LocalMachineDevice, OkReplacesTheLocalDevicesAndGivesBackTheirPorts)
{
    struct Case {
        const char* what;
        const char* device;
        int port;
        bool stored;
        // Each entry is the device's name and its port index, with -1 for no port.
        Names devices;
        std::vector<int> inUse; // local ports in use afterwards
    };
    // All local devices go, FLAREQ 1 included, and the chosen one is added after the EAS devices.
    // An empty device name stores none and gives port 2 back even though it was passed in.
    const Case cases[] = {
        { "the shown device kept", "PINDRO 1", 2, true, { "EAS_STD@1", "EAS_NET@-1", "PINDRO 1@2" },
            { 1, 2 } },
        // The port stays claimed for the row; the shown device's old port goes.
        { "another port", "PINDRO 1", 0, true, { "EAS_STD@1", "EAS_NET@-1", "PINDRO 1@0" }, { 0, 1 } },
        { "no port", "FLAREQ 1", -1, true, { "EAS_STD@1", "EAS_NET@-1", "FLAREQ 1@-1" }, { 1 } },
        { "no device", "", 2, false, { "EAS_STD@1", "EAS_NET@-1" }, { 1 } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CEditorConfig c(kDevices);
        CSerialPortTable& ports = c.doc.m_serialPorts;
        EXPECT_EQ(
            localmachine::Commit(c.Table(kSectionMachCtrlSerialPort), ports, k.device, k.port), k.stored);
        EXPECT_EQ(DeviceNames(c.Table(kSectionMachCtrlSerialPort)), k.devices);
        for (int i = 0; i < CSerialPortTable::kLocalPortCount; ++i) {
            const bool used = std::find(k.inUse.begin(), k.inUse.end(), i) != k.inUse.end();
            EXPECT_EQ(ports.IsInUse(i), used ? 1 : 0) << i;
        }
    }
}
