#pragma once

#include <string>

class CMachCtrlSerialPortRec;
class CSerialPortTable;
class CSystemConfigTable;

// The one local system device of the machine-control serial port section that the Local
// Machine dialog configures; the EAS devices of the section are left alone.
namespace localmachine {

// The device the dialog shows: the last record that is not an EAS device; null when none.
const CMachCtrlSerialPortRec* ShownDevice(const CSystemConfigTable& devices);

// On OK: every local device record is replaced by one for device on port (0 to 3, -1 none).
// Records that go give back the ports they still own, except port; an empty device stores no
// record and gives port back as well. TRUE when a device was stored.
bool Commit(CSystemConfigTable& devices, CSerialPortTable& ports, const std::string& device, int port);

} // namespace localmachine
