/*
 * Gives up serial port claims, but only while the port is in use under the claiming owner's name.
 */
#include "editors/model/PortClaims.h"

#include <algorithm>

#include "config/SerialPortTable.h"

void ReleaseOwnedPort(CSerialPortTable& ports, int index, const std::string& owner)
{
    if (ports.IsInUse(index) == 1 && ports.GetOwner(index) == owner)
        ports.SetInUse(index, false);
}

void ReleaseDroppedPortClaims(
    CSerialPortTable& ports, const std::vector<CPortClaim>& dropped, const std::vector<int>& keptPorts)
{
    for (const CPortClaim& claim : dropped) {
        // A kept port may have the same owner, so the owner check alone would free it.
        if (claim.port == -1 || std::find(keptPorts.begin(), keptPorts.end(), claim.port) != keptPorts.end())
            continue;
        ReleaseOwnedPort(ports, claim.port, claim.owner);
    }
}
