/*
 * Checks the rules behind one row of the serial dialogs: which port and setting texts exist, which
 * device types and ports the row may still choose, and when its port cells can be edited. Each
 * CSerialRowRules works on the CSerialPortTable handed to it, so two rule objects on one table see
 * the same claims, and the tests change the table directly and ask again. Port and device changes
 * then go through the rules, and the outcome is read back from the table's in-use flags and
 * owners. The row's own port index stays with the caller.
 */
#include "editors/model/SerialRowRules.h"

#include <gtest/gtest.h>

#include "config/SerialPortTable.h"

namespace {

using Texts = std::vector<std::string>;

// The three shapes of device rules the serial dialogs use: a router row, panel rows and a
// local machine row.
CSerialDeviceRules RouterRules()
{
    // VLM_RQLS gives the row's port up and VLM_KPX4C takes it over. Other texts, the empty one
    // included, stand in neither list and leave the owner as it was.
    return { { "VLM_RQLS", "VLM_KPX4C" }, {}, { "VLM_RQLS" }, { "VLM_KPX4C" }, {}, {} };
}
CSerialDeviceRules PanelRules()
{
    // The fourth list is empty, so a type that does not release the port takes it, as DLN_PANEL
    // does. The two repeated types need no port: they stay on offer when the ports are all taken,
    // and choosing one gives the row's port up. Only QT7731_PANEL stands in the last list, and its
    // port cells have no choices.
    return { { "ZQTR_PANEL", "DLN_PANEL" }, { "QT7731_PANEL", "NO_PANEL" }, { "QT7731_PANEL", "NO_PANEL" },
        {}, { "QT7731_PANEL", "NO_PANEL" }, { "QT7731_PANEL" } };
}
CSerialDeviceRules MachineRules()
{
    // With only the first list filled nothing releases a port, and even an empty text becomes the
    // owner.
    return { { "PINDRO 1", "FLAREQ 1" }, {}, {}, {}, {}, {} };
}

void ClaimAll(CSerialPortTable& ports)
{
    // Takes the four ports that PortChoices can offer, under an owner that no rule names.
    for (int i = 0; i < 4; ++i) {
        ports.SetInUse(i, true);
        ports.SetOwner(i, "OTHER");
    }
}

} // namespace

TEST(SerialRowRules, PortTextsAndIndexes)
{
    // Texts count from 1 and indexes from 0, so "4" gives 3. The whole text must be a number: a
    // trailing blank is enough for -1.
    const struct {
        const char* text;
        int index;
    } cases[] = { { "1", 0 }, { "4", 3 }, { "", -1 }, { "x", -1 }, { "0", -1 }, { "12", 11 }, { "99999", -1 },
        { "1 ", -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(CSerialRowRules::PortIndexOf(c.text), c.index) << c.text;
    EXPECT_EQ(CSerialRowRules::PortText(0), "1");
    EXPECT_EQ(CSerialRowRules::PortText(3), "4");
    // The way back is narrower: only indexes 0 to 3 have a text, although "12" is read as index
    // 11.
    EXPECT_EQ(CSerialRowRules::PortText(4), "");
    EXPECT_EQ(CSerialRowRules::PortText(-1), "");
}

TEST(SerialRowRules, SettingChoicesAndTexts)
{
    EXPECT_EQ(CSerialRowRules::SettingChoices(kSettingBaud),
        (Texts { "1200", "4800", "9600", "14400", "19200", "38400", "57600", "115200", "128000" }));
    EXPECT_EQ(CSerialRowRules::SettingChoices(kSettingCharLength), (Texts { "6", "7", "8" }));
    EXPECT_EQ(CSerialRowRules::SettingChoices(kSettingParity), (Texts { "Even", "None", "Odd" }));
    EXPECT_EQ(CSerialRowRules::SettingChoices(kSettingStopBits), (Texts { "0", "1", "2" }));
    EXPECT_EQ(CSerialRowRules::SettingChoices(kSettingXonXoff), (Texts { "Yes", "No" }));
    EXPECT_EQ(CSerialRowRules::SettingChoices(kSettingRtsCts), (Texts { "Yes", "No" }));
    EXPECT_TRUE(CSerialRowRules::SettingChoices(kSettingCount).empty());

    CSerialPortTable ports;
    // One text for each setting, in index order; the loops need as many texts as kSettingCount.
    // The last two differ, so mixing up these settings would show.
    const Texts stored { "19200", "7", "Odd", "2", "Yes", "No" };
    for (int s = 0; s < kSettingCount; ++s)
        CSerialRowRules::StoreSettingText(ports, 2, s, stored[size_t(s)]);
    for (int s = 0; s < kSettingCount; ++s)
        EXPECT_EQ(CSerialRowRules::SettingText(ports, 2, s), stored[size_t(s)]) << s;
    // Parity has two spellings, Odd in the row and ODD as the table's keyword, so the round trip
    // alone would not reveal a wrong keyword.
    EXPECT_EQ(ports.GetParityKeyword(2), "ODD");
    // Outside the table nothing is stored and the texts are empty.
    CSerialRowRules::StoreSettingText(ports, 12, kSettingBaud, "9600");
    EXPECT_EQ(CSerialRowRules::SettingText(ports, 12, kSettingBaud), "");
}

TEST(SerialRowRules, DeviceChoicesFollowFreePorts)
{
    CSerialPortTable ports;
    CSerialRowRules router(ports, RouterRules());
    CSerialRowRules panel(ports, PanelRules());
    EXPECT_EQ(router.DeviceChoices(false), (Texts { "VLM_RQLS", "VLM_KPX4C" }));
    EXPECT_EQ(panel.DeviceChoices(false), (Texts { "ZQTR_PANEL", "DLN_PANEL", "QT7731_PANEL", "NO_PANEL" }));
    // The empty text at the end means no port. It stays on offer when all ports are taken, so a
    // row can still give its port up.
    EXPECT_EQ(router.PortChoices(), (Texts { "1", "2", "3", "4", "" }));

    ports.SetInUse(1, true);
    EXPECT_EQ(router.PortChoices(), (Texts { "1", "3", "4", "" }));

    ClaimAll(ports);
    EXPECT_TRUE(router.DeviceChoices(false).empty());
    // Passing true lifts the need for a free port, and the full list comes back.
    EXPECT_EQ(router.DeviceChoices(true), (Texts { "VLM_RQLS", "VLM_KPX4C" }));
    EXPECT_EQ(panel.DeviceChoices(false), (Texts { "QT7731_PANEL", "NO_PANEL" }));
    EXPECT_EQ(router.PortChoices(), (Texts { "" }));
}

TEST(SerialRowRules, WhenPortCellsCanBeEdited)
{
    CSerialPortTable ports;
    CSerialRowRules router(ports, RouterRules());
    CSerialRowRules panel(ports, PanelRules());
    EXPECT_TRUE(router.PortCellsEditable("VLM_RQLS", false));
    EXPECT_TRUE(router.PortCellsEditable("", false));
    EXPECT_TRUE(panel.PortCellsEditable("DLN_PANEL", false));
    EXPECT_FALSE(panel.PortCellsEditable("NO_PANEL", false));
    EXPECT_FALSE(panel.PortCellsEditable("QT7731_PANEL", false));
    // True overrides the lock that comes from the device type, and further down the one that comes
    // from having no free port.
    EXPECT_TRUE(panel.PortCellsEditable("QT7731_PANEL", true));
    EXPECT_FALSE(panel.PortCellsHaveChoices("QT7731_PANEL"));
    EXPECT_TRUE(panel.PortCellsHaveChoices("NO_PANEL"));
    ClaimAll(ports);
    EXPECT_FALSE(router.PortCellsEditable("VLM_KPX4C", false));
    EXPECT_TRUE(router.PortCellsEditable("VLM_KPX4C", true));
}

TEST(SerialRowRules, PortChangesClaimAndFree)
{
    CSerialPortTable ports;
    CSerialRowRules rules(ports, RouterRules());
    // The old index -1 means the row had no port, so there is nothing to free. The text "3" claims
    // index 2 for the device.
    int port = rules.PortChanged(-1, "3", "VLM_KPX4C");
    EXPECT_EQ(port, 2);
    EXPECT_EQ(ports.IsInUse(2), 1);
    EXPECT_EQ(ports.GetOwner(2), "VLM_KPX4C");

    // The result of the last call goes in as the old index; that is how index 2 gets freed, owner
    // included, when the row moves to index 0.
    port = rules.PortChanged(port, "1", "VLM_KPX4C");
    EXPECT_EQ(port, 0);
    EXPECT_EQ(ports.IsInUse(2), 0);
    EXPECT_EQ(ports.GetOwner(2), "");
    EXPECT_EQ(ports.IsInUse(0), 1);

    port = rules.PortChanged(port, "", "VLM_KPX4C");
    EXPECT_EQ(port, -1);
    EXPECT_FALSE(ports.IsInUse(0));
}

TEST(SerialRowRules, DeviceChangesReleaseOrTakeOwnership)
{
    struct Case {
        const char* name;
        CSerialDeviceRules rules;
        const char* device;
        bool released;
        const char* owner; // of the row's port afterwards
    };
    // Every row starts on a port owned by OLD, so the owner tells the outcomes apart: the device's
    // name when taken, OLD when ignored. An empty owner needs the released flag beside it, because
    // the machine row may own a port under an empty text.
    const Case cases[] = {
        { "router releases", RouterRules(), "VLM_RQLS", true, "" },
        { "router owns", RouterRules(), "VLM_KPX4C", false, "VLM_KPX4C" },
        { "router ignores others", RouterRules(), "OTHER", false, "OLD" },
        { "router ignores empty", RouterRules(), "", false, "OLD" },
        { "panel owns", PanelRules(), "DLN_PANEL", false, "DLN_PANEL" },
        { "panel releases QT7731", PanelRules(), "QT7731_PANEL", true, "" },
        { "panel releases none", PanelRules(), "NO_PANEL", true, "" },
        { "machine owns any text", MachineRules(), "", false, "" },
        { "machine owns", MachineRules(), "FLAREQ 1", false, "FLAREQ 1" },
    };
    // The row's port is the first local port, or the last.
    for (const int held : { 0, 3 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", port " << held + 1);
            CSerialPortTable ports;
            ports.SetInUse(held, true);
            ports.SetOwner(held, "OLD");
            CSerialRowRules rules(ports, c.rules);
            int port = held;
            // The port is passed by reference: a release sets it to -1 as well as clearing the
            // table's entry.
            EXPECT_EQ(rules.DeviceChanged(c.device, port), c.released);
            EXPECT_EQ(port, c.released ? -1 : held);
            EXPECT_EQ(ports.IsInUse(held), c.released ? 0 : 1);
            EXPECT_EQ(ports.GetOwner(held), c.owner);
            // A row without a port claims nothing, whatever the type.
            int none = -1;
            rules.DeviceChanged(c.device, none);
            EXPECT_EQ(none, -1);
            EXPECT_EQ(ports.IsInUse(1), 0);
        }
    }
}
