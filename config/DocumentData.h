#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/KeypadData.h"
#include "config/PanelDef.h"
#include "config/RelayTable.h"
#include "config/SerialPortTable.h"

class CArchive;
class CSystemConfigFile;

// The settings of a system that are not sections of the main configuration file: panel type,
// level and input counts, the relay, serial port and keypad tables, the panel records and the
// targets. The document builds on it; the byte form of the document archive (this data and the
// working configuration) lives here, so that it is read and tested without a user interface.
class CDocumentData {
public:
    static constexpr uint32_t kArchiveMagic = 0xA6A6A6A6u;
    static constexpr int32_t kArchiveVersion = 2;
    static constexpr int kPanelCount = 8;
    static constexpr int kArchivedStringCount = 8;
    static constexpr int kDefaultPort1 = 6749;

    enum class LoadResult {
        Loaded,
        NotAnArchive, // the magic word did not match: nothing was read or changed
        Damaged, // truncated or inconsistent: nothing was changed
    };

    CDocumentData();
    virtual ~CDocumentData();
    CDocumentData(const CDocumentData&) = delete;
    CDocumentData& operator=(const CDocumentData&) = delete;

    // Back to the state of a new or reopened configuration. The panel type, the target
    // addresses, the second port and the archived-only strings keep their values.
    void ResetData(const std::string& subnetMask);

    // Writes or reads the whole archive: this data with config, the working configuration.
    // Loading throws CArchiveException on a truncated archive and may leave both half read;
    // LoadArchive is the safe way to read outside bytes.
    void SerializeData(CArchive& ar, CSystemConfigFile& config);

    std::vector<uint8_t> StoreArchive(CSystemConfigFile& config);
    // Reads an archive into this data and config only when all of it reads back: the bytes are
    // first read into scratch copies, and nothing held is touched unless that succeeded.
    LoadResult LoadArchive(const uint8_t* data, size_t size, CSystemConfigFile& config);

    // The modified mark of the document: editors set it on OK.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    // Offers the keypad the device groups of the working configuration's sources.
    void RebuildKeypadNameTables() { m_keypad.RebuildNameTables(); }

    int32_t m_nArchiveVersion = 0;
    std::string m_strSpare1;
    std::string m_strSpare2;
    std::string m_strSpare3;
    std::string m_strReceiveFile;
    std::string m_strSendFile;
    CSerialPortTable m_serialPorts;
    CRelayTable m_relays;
    int32_t m_nFrameLineY = 0;
    std::string m_strArchived[kArchivedStringCount];
    std::string m_strPanelType = "QT7731_PANEL";
    int32_t m_nActiveLevels = 0;
    CPanelDef m_panels[kPanelCount];
    CKeypadData m_keypad;
    int32_t m_nSourceInputs = 0;
    int32_t m_nArchivedWord = 0;
    std::string m_strSubnetMask;
    std::string m_strTarget1;
    std::string m_strTarget2;
    int32_t m_nPort1 = 0;
    int32_t m_nPort2 = 0;

private:
    bool m_bModified = false;

    void SerializeBody(CArchive& ar, CSystemConfigFile& config);
    static bool TablesHaveTheirTypes(const CSystemConfigFile& config);
};
