#pragma once

#include <string>

#include "config/SerialPortDef.h"

class CArchive;

// The seven port settings of an owning section's line, as its reader converted them.
struct CSerialSettings {
    int baud = -1;
    int charLength = -1;
    std::string parity;
    int stopBits = -1;
    int xonXoff = 0;
    int rtsCts = 0;
};

// The switcher's ten serial ports (index 0 to 9) with their settings and owners. The section
// records that own a port keep only its index; the settings travel through this table. Every
// operation checks the index: setters then do nothing, status results are -1 and texts empty.
// Ports 0 to 3 are the local ports and the only ones with names.
class CSerialPortTable {
public:
    enum { kPortCount = 10, kLocalPortCount = 4 };

    CSerialPortTable() = default;
    virtual ~CSerialPortTable() = default;

    int SetBaud(int i, int baud);
    void SetBaudText(int i, const std::string& text);
    std::string GetBaudText(int i) const;
    void SetCharLength(int i, int bits);
    void SetStopBits(int i, int bits);
    void SetCharLengthText(int i, const std::string& text);
    void SetStopBitsText(int i, const std::string& text);
    std::string GetCharLengthText(int i) const;
    std::string GetStopBitsText(int i) const;
    int GetCharLength(int i) const;
    int GetStopBits(int i) const;

    // Parity is stored as given; the grid shows "None", the file carries "NONE".
    int SetParity(int i, const std::string& parity);
    void SetParityText(int i, const std::string& text);
    std::string GetParityText(int i) const;
    std::string GetParityKeyword(int i) const;
    int GetParity(int i, std::string& parity) const;

    void SetRtsCts(int i, int flag);
    void SetXonXoff(int i, int flag);
    // 1 when text is exactly "Yes", else 0.
    void SetRtsCtsText(int i, const std::string& text);
    void SetXonXoffText(int i, const std::string& text);
    // "Yes" / "No" for the grids, "ENABLE" / "DISABLE" for the files; any non-zero flag is on.
    std::string GetRtsCtsText(int i) const;
    std::string GetXonXoffText(int i) const;
    std::string GetRtsCtsKeyword(int i) const;
    std::string GetXonXoffKeyword(int i) const;

    int SetOwner(int i, const std::string& owner);
    std::string GetOwner(int i) const;
    int IsInUse(int i) const;
    // Clearing the flag also empties the owner.
    void SetInUse(int i, bool inUse);
    std::string GetPortName(int i) const;
    void SetPortName(int i, const std::string& name);
    void SetHardwareName(int i, const std::string& name);

    // Default settings and the port's standard names.
    void ResetPort(int i);
    void ResetAll();
    bool HasFreeLocalPort() const;
    // The first port whose port name is name exactly, else the first whose hardware name is;
    // -1 for an empty name or no match.
    int FindPort(const std::string& name) const;
    int GetPortCount() const { return kPortCount; }
    // What every owning record does with its line's port columns: looks the port up by name
    // and, when found, marks it in use for owner (taking it over from any other owner) and
    // stores the settings. Returns the index the record keeps, -1 when no port bears the name.
    int TakePort(const std::string& name, const std::string& owner, const CSerialSettings& settings);

    // Direct access for callers that need a whole port; null outside 0 to 9.
    CSerialPortDef* GetPort(int i);
    const CSerialPortDef* GetPort(int i) const;

    virtual void Serialize(CArchive& ar);

private:
    static std::string FlagText(
        const CSerialPortDef* port, int (CSerialPortDef::*flag)() const, int onId, int offId);

    CSerialPortDef m_ports[kPortCount];
};
