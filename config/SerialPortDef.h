#pragma once

#include <cstdint>
#include <string>

class CArchive;

// One serial port of the switcher: its line settings, the record that owns it and the two names
// by which a section line may refer to it.
class CSerialPortDef {
public:
    CSerialPortDef() = default;
    virtual ~CSerialPortDef() = default;

    // The default settings; the names stay.
    void SetDefaults();

    int GetBaud() const { return m_nBaud; }
    void SetBaud(int baud) { m_nBaud = baud; }
    int GetCharLength() const { return m_nCharLength; }
    void SetCharLength(int bits) { m_nCharLength = bits; }
    int GetStopBits() const { return m_nStopBits; }
    void SetStopBits(int bits) { m_nStopBits = bits; }
    const std::string& GetParity() const { return m_strParity; }
    void SetParity(const std::string& parity) { m_strParity = parity; }
    const std::string& GetOwner() const { return m_strOwner; }
    void SetOwner(const std::string& owner) { m_strOwner = owner; }
    const std::string& GetPortName() const { return m_strPortName; }
    void SetPortName(const std::string& name) { m_strPortName = name; }
    const std::string& GetHardwareName() const { return m_strHardwareName; }
    void SetHardwareName(const std::string& name) { m_strHardwareName = name; }
    // Flow control flags: 0 off, 1 on, -1 for any other value given.
    int GetRtsCts() const { return m_nRtsCts; }
    void SetRtsCts(int flag) { m_nRtsCts = Flag(flag); }
    int GetXonXoff() const { return m_nXonXoff; }
    void SetXonXoff(int flag) { m_nXonXoff = Flag(flag); }
    int IsInUse() const { return m_nInUse; }
    void SetInUse(int inUse) { m_nInUse = inUse != 0 ? 1 : 0; }

    // The settings, owner and in-use flag; the names are not archived.
    virtual void Serialize(CArchive& ar);

private:
    static int Flag(int value) { return value == 0 || value == 1 ? value : -1; }

    int32_t m_nRtsCts = 0;
    int32_t m_nXonXoff = 0;
    int32_t m_nStopBits = 1;
    std::string m_strParity = "NONE";
    int32_t m_nCharLength = 8;
    int32_t m_nBaud = 38400;
    std::string m_strOwner;
    std::string m_strPortName;
    std::string m_strHardwareName;
    int32_t m_nInUse = 0;
};
