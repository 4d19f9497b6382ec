/*
 * Treats the non-EAS records of the device table as one device, which is shown from the last of
 * them and stored by replacing them all. Commit changes the device table and the port table
 * together, but only frees ports; it does not mark the new record's port as in use.
 */
#include "editors/model/LocalMachineDevice.h"

#include "config/MachCtrlSerialPortRec.h"
#include "config/SerialPortTable.h"
#include "config/SystemConfigTable.h"
#include "editors/model/EASSettings.h"
#include "editors/model/PortClaims.h"

namespace localmachine {

namespace {

    bool IsEasDevice(const std::string& name)
    {
        return name == eas::kSerialDevice || name == eas::kNetworkDevice;
    }

} // namespace

const CMachCtrlSerialPortRec* ShownDevice(const CSystemConfigTable& devices)
{
    for (int i = devices.GetSize() - 1; i >= 0; --i) {
        const auto* device = devices.GetAtAs<CMachCtrlSerialPortRec>(i);
        if (device && !IsEasDevice(device->GetName()))
            return device;
    }
    return nullptr;
}

bool Commit(CSystemConfigTable& devices, CSerialPortTable& ports, const std::string& device, int port)
{
    // Going backwards keeps the indexes still to visit valid when a record is removed.
    for (int i = devices.GetSize() - 1; i >= 0; --i) {
        const auto* record = devices.GetAtAs<CMachCtrlSerialPortRec>(i);
        if (!record || IsEasDevice(record->GetName()))
            continue;
        // A record on port 2 keeps its claim when port is 2. The release comes before the removal,
        // which ends the record's life.
        if (record->GetPortIndex() != port)
            ReleaseOwnedPort(ports, record->GetPortIndex(), record->GetName());
        devices.RemoveAndDelete(i);
    }
    if (device.empty()) {
        // No record refers to the port any more.
        if (port != -1)
            ports.SetInUse(port, false);
        return false;
    }
    devices.Add(CMachCtrlSerialPortRec(device, port));
    return true;
}

} // namespace localmachine
