#pragma once

#include <string>

#include "config/ConfigRecord.h"
#include "config/RelayUser.h"

// One line of "[DEVICE_TALLY_DEFINITONS_START]": the relays that signal a source (by its long
// name) on program and on preset, each with a LATCH or PULSE action.
class CDeviceTallyRec : public CConfigRecord, public IRelayUser {
public:
    CDeviceTallyRec() = default;
    CDeviceTallyRec(const std::string& name, int pgmRelay, const std::string& pgmAction, int pstRelay,
        const std::string& pstAction);

    std::string GetPgmRelayText() const;
    std::string GetPstRelayText() const;
    void SetPgmRelayText(const std::string& text);
    void SetPstRelayText(const std::string& text);
    std::string GetPgmTypeText() const;
    std::string GetPstTypeText() const;
    void SetPgmTypeText(const std::string& text);
    void SetPstTypeText(const std::string& text);

    // IRelayUser
    int GetRelayUsage(int number) const override;
    void ReleaseRelay(int number, CRelayTable& table) override;
    // FALSE only when both relays and both actions are unset.
    bool IsAssigned() const override;
    void ReleaseRelays(CRelayTable& table);

    void Assign(const CDeviceTallyRec& src);
    void SetDefaults();
    // Archived in the order program relay, preset relay, program action, preset action.
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // Follows renames of the source; a removed source frees the relays and removes the record.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    int32_t m_nPgmRelay = -1;
    int32_t m_nPgmAction = -1;
    int32_t m_nPstRelay = -1;
    int32_t m_nPstAction = -1;
};
