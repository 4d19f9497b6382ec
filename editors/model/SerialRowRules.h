#pragma once

#include <string>
#include <vector>

class CSerialPortTable;

// The six line settings that a serial grid row shows after its Port cell, in column order.
enum SerialSetting : int {
    kSettingBaud = 0,
    kSettingCharLength,
    kSettingParity,
    kSettingStopBits,
    kSettingXonXoff,
    kSettingRtsCts,
    kSettingCount,
};

// What a dialog's device types do to the serial port of their row. The dialogs that give a
// device a local port differ only in these lists.
struct CSerialDeviceRules {
    // Offered as Device Type while a local port is free or the row holds one.
    std::vector<std::string> serialTypes;
    // Offered after those in every case.
    std::vector<std::string> fixedTypes;
    // Choosing one of these frees the row's port and empties its port cells.
    std::vector<std::string> releasingTypes;
    // The types that become the owner of the row's port when chosen; empty: every type that
    // does not release the port.
    std::vector<std::string> owningTypes;
    // With one of these as Device Type the port cells are read only unless the row holds a port.
    std::vector<std::string> portlessTypes;
    // With one of these as Device Type the port cells offer no choices.
    std::vector<std::string> choicelessTypes;
};

// The claims of one grid row that holds a local serial port (0 to 3, -1 for none) in a serial
// port table, and the texts of its cells. The row's port is kept by the caller (the grid row's
// data); these operations take it and say what it becomes.
class CSerialRowRules {
public:
    CSerialRowRules(CSerialPortTable& ports, CSerialDeviceRules rules);

    // The choices of one setting column, as every serial grid offers them.
    static const std::vector<std::string>& SettingChoices(int setting);
    // A port's setting as its cell shows it, and a cell's text stored into the port.
    static std::string SettingText(const CSerialPortTable& ports, int port, int setting);
    static void StoreSettingText(CSerialPortTable& ports, int port, int setting, const std::string& text);
    // The port index a Port cell stands for: its number minus 1; -1 for an empty text or one
    // that is not a number.
    static int PortIndexOf(const std::string& portText);
    // The Port cell of a port index ("1" to "4"), empty for anything else.
    static std::string PortText(int port);
    static bool IsLocalPort(int port) { return port >= 0 && port < 4; }

    // Device Type choices for a row; rowHasPort: its Port cell is not empty.
    std::vector<std::string> DeviceChoices(bool rowHasPort) const;
    // Port choices: each local port not in use, "1" to "4", then an empty entry.
    std::vector<std::string> PortChoices() const;
    // Whether the row's port cells (Port and the settings) get a drop-down or stay read only.
    bool PortCellsEditable(const std::string& device, bool rowHasPort) const;
    // Whether the row's port cells offer their choices.
    bool PortCellsHaveChoices(const std::string& device) const;

    // The row's Device Type became device. Frees the row's port when the type releases it and
    // returns true (the caller empties the port cells; the row's port becomes -1); makes the
    // type the port's owner when it owns ports.
    bool DeviceChanged(const std::string& device, int& rowPort);
    // The row's Port cell became portText: frees rowPort, claims the new port for device and
    // returns the new port (-1 for none).
    int PortChanged(int rowPort, const std::string& portText, const std::string& device);

    CSerialPortTable& Ports() const { return m_ports; }
    const CSerialDeviceRules& Rules() const { return m_rules; }

private:
    static bool Contains(const std::vector<std::string>& list, const std::string& text);
    void Free(int port);

    CSerialPortTable& m_ports;
    CSerialDeviceRules m_rules;
};
