#pragma once

#include <string>
#include <vector>

#include "config/MachCtrlSerialPortRec.h"
#include "config/SystemConfigTable.h"

// Each record of a machine control serial port table as "name@port index", in table order.
inline std::vector<std::string> DeviceNames(const CSystemConfigTable& devices)
{
    std::vector<std::string> names;
    for (int i = 0; i < devices.GetSize(); ++i) {
        const auto* d = devices.GetAtAs<CMachCtrlSerialPortRec>(i);
        names.push_back(d->GetName() + "@" + std::to_string(d->GetPortIndex()));
    }
    return names;
}
