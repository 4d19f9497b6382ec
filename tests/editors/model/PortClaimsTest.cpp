// Freeing the serial ports of records an editor's OK drops.
#include "editors/model/PortClaims.h"

#include <gtest/gtest.h>

#include "config/SerialPortTable.h"

TEST(PortClaims, FreesOnlyPortsNobodyKeepsOrTookOver)
{
    CSerialPortTable ports;
    const auto claim = [&ports](int port, const std::string& owner) {
        ports.SetInUse(port, true);
        ports.SetOwner(port, owner);
    };
    claim(0, "ZQTR_PANEL"); // dropped, nobody else: freed
    claim(1, "DLN_PANEL"); // dropped but kept by a new record
    claim(2, "VLM_KPX4C"); // dropped, taken over by another device since
    ReleaseDroppedPortClaims(ports,
        { { "ZQTR_PANEL", 0 }, { "DLN_PANEL", 1 }, { "DLN_PANEL", 2 }, { "NO_PANEL", -1 }, { "RWK", 3 } },
        { 1, -1 });
    EXPECT_EQ(ports.IsInUse(0), 0);
    EXPECT_EQ(ports.IsInUse(1), 1);
    EXPECT_EQ(ports.IsInUse(2), 1);
    EXPECT_EQ(ports.GetOwner(2), "VLM_KPX4C");
    EXPECT_EQ(ports.IsInUse(3), 0);
}

TEST(PortClaims, ReleaseOwnedPortFreesOnlyTheOwnersPort)
{
    CSerialPortTable ports;
    ports.SetInUse(0, true);
    ports.SetOwner(0, "EAS_STD");
    ports.SetInUse(1, true);
    ports.SetOwner(1, "VLM_KPX4C");
    ReleaseOwnedPort(ports, 0, "EAS_STD");
    ReleaseOwnedPort(ports, 1, "EAS_STD"); // another device's port stays taken
    ReleaseOwnedPort(ports, -1, "EAS_STD"); // no port
    ReleaseOwnedPort(ports, 99, "EAS_STD");
    EXPECT_EQ(ports.IsInUse(0), 0);
    EXPECT_EQ(ports.GetOwner(0), "");
    EXPECT_EQ(ports.IsInUse(1), 1);
    EXPECT_EQ(ports.GetOwner(1), "VLM_KPX4C");
}
