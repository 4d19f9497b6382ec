#pragma once

#include <string>
#include <vector>

class CSerialPortTable;

// A serial port that a record of a device table claimed: its owner (the record's device type)
// and the port index.
struct CPortClaim {
    std::string owner;
    int port = -1;
};

// Frees port index when it is in use and owner still holds it; a port another device took over
// since, or one freed already, stays as it is.
void ReleaseOwnedPort(CSerialPortTable& ports, int index, const std::string& owner);

// Frees the ports of records that an editor's OK no longer keeps: each claim's port is freed
// unless one of keptPorts holds it, or the port is no longer in use by that claim's owner
// (another device took it over since, or it was freed already).
void ReleaseDroppedPortClaims(
    CSerialPortTable& ports, const std::vector<CPortClaim>& dropped, const std::vector<int>& keptPorts);
