/*
 * Gives back the relay points and serial ports held by a configuration's records, first across all
 * section tables, then for the three tables whose records hold a port; the records themselves
 * stay, so this has to run while they are still in the tables.
 */
#include "editors/model/ConfigurationClaims.h"

#include "config/ControlPanelTypeRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/RelayClaim.h"
#include "config/RouterSerialConfigRec.h"
#include "config/SystemConfigFile.h"
#include "editors/model/PortClaims.h"

namespace {

// The records of one of the tables whose records take a serial port, named by their device.
template <typename Record> void ReleasePortsOf(const CSystemConfigTable& table, CSerialPortTable& ports)
{
    for (int i = 0; i < table.GetSize(); ++i) {
        // Passing the record's name as the owner keeps a port that has since gone to another
        // device taken.
        if (const auto* record = table.GetAtAs<Record>(i))
            ReleaseOwnedPort(ports, record->GetPortIndex(), record->GetName());
    }
}

} // namespace

void ReleaseConfigurationClaims(CSystemConfigFile& config, CSerialPortTable& ports)
{
    for (int id = 0; id < kSectionCount; ++id)
        relayclaim::FreeAll(config.GetTable(id));
    ReleasePortsOf<CRouterSerialConfigRec>(config.GetTable(kSectionRouterSerialConfig), ports);
    ReleasePortsOf<CMachCtrlSerialPortRec>(config.GetTable(kSectionMachCtrlSerialPort), ports);
    ReleasePortsOf<CControlPanelTypeRec>(config.GetTable(kSectionControlPanelType), ports);
}
