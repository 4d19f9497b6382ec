#pragma once

#include <string>

#include "config/ConfigRecord.h"
#include "config/RelayUser.h"

// One line of "[MACHINE_CONTROL_DEFINITIONS_START]": how the switcher drives a machine source
// (by its long and short name): over a relay and/or opto per function slot, or by serial or
// network command keywords.
class CMachCtrlRec : public CConfigRecord, public IRelayUser {
public:
    enum { kSlotCount = 10, kCommandCount = 11 };
    enum MachineType : int { kVtr = 0, kTakeRelay = 1, kAudioOnly = 2 };
    enum Interface : int { kRelay = 0, kEmc = 1, kMp3 = 2 };

    CMachCtrlRec();
    CMachCtrlRec(const std::string& longName, const std::string& shortName);

    std::string GetMachineTypeText() const;
    void SetMachineTypeText(const std::string& text);
    std::string GetInterfaceName() const;
    void SetInterfaceText(const std::string& text);
    // Display name and file keyword of slot i's command; empty for no command.
    std::string GetCommandName(int i) const;
    std::string GetCommandText(int i) const;
    // Takes a command's display name or keyword (exact case); anything else gives no command.
    void SetCommandText(int i, const std::string& text);
    std::string GetRelayText(int i) const;
    std::string GetOptoText(int i) const;
    void SetRelayText(int i, const std::string& text);
    void SetOptoText(int i, const std::string& text);
    // Slot i's relay/opto column as the file carries it for the relay interface.
    std::string GetRelayOptoText(int i) const;
    void SetShortName(const std::string& shortName) { m_strShortName = shortName; }

    // IRelayUser
    int GetRelayUsage(int number) const override;
    int GetOptoUsage(int number) const override;
    void ReleaseRelay(int number, CRelayTable& table) override;
    void ReleaseOpto(int number, CRelayTable& table) override;
    bool IsAssigned() const override { return IsNonDefault(); }
    void ReleaseRelays(CRelayTable& table);
    // TRUE when the record carries anything beyond its defaults.
    bool IsNonDefault() const;

    void Assign(const CMachCtrlRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    // Relays and optos of a relay-driven machine are claimed as they are read; a point that
    // cannot be claimed is dropped and the line stays.
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // Follows renames of the source; a removed source frees its points and removes the record.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    struct Slot {
        int32_t relay = -1;
        int32_t opto = -1;
    };

    std::string m_strShortName;
    int32_t m_nMachineType = kVtr;
    int32_t m_nInterface = kRelay;
    int32_t m_nControlPort = -1; // not carried by the file
    int32_t m_nProtocol = -1; // not carried by the file
    int32_t m_nPrerollSeconds = 0;
    int32_t m_nPrerollFields = 0;
    Slot m_slots[kSlotCount];
    int32_t m_nCommands[kSlotCount];

private:
    bool UsesCommands() const { return m_nInterface == kEmc || m_nInterface == kMp3; }
    std::string InterfaceKeyword() const;
    std::string SlotColumn(int i) const;
    void ReadSlotColumn(int i, const std::string& column);
};
