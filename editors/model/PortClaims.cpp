#include "editors/model/PortClaims.h"

#include <algorithm>

#include "config/SerialPortTable.h"

void ReleaseDroppedPortClaims(
    CSerialPortTable& ports, const std::vector<CPortClaim>& dropped, const std::vector<int>& keptPorts)
{
    for (const CPortClaim& claim : dropped) {
        if (claim.port == -1 || std::find(keptPorts.begin(), keptPorts.end(), claim.port) != keptPorts.end())
            continue;
        if (ports.IsInUse(claim.port) == 1 && ports.GetOwner(claim.port) == claim.owner)
            ports.SetInUse(claim.port, false);
    }
}
