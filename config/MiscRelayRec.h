#pragma once

#include <string>

#include "config/ConfigRecord.h"
#include "config/RelayUser.h"

// One line of "[MISC_RELAY_DEFINITONS_START]": a miscellaneous relay function of the switcher,
// numbered by its position in the table, with the relay it drives and its LATCH or PULSE
// action. The record name is a description the switcher does not use.
class CMiscRelayRec : public CConfigRecord, public IRelayUser {
public:
    CMiscRelayRec() = default;
    CMiscRelayRec(const std::string& name, int relay, const std::string& action);

    std::string GetRelayText() const;
    void SetRelayText(const std::string& text);
    std::string GetTypeText() const;
    void SetTypeText(const std::string& text);

    // IRelayUser
    int GetRelayUsage(int number) const override;
    void ReleaseRelay(int number, CRelayTable& table) override;
    // FALSE only when relay and action are both unset.
    bool IsAssigned() const override;
    void ReleaseRelays(CRelayTable& table);

    void Assign(const CMiscRelayRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nRelay = -1;
    int32_t m_nAction = -1;
};
