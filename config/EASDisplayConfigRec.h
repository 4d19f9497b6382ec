#pragma once

#include <string>
#include <vector>

#include "config/DisplayTextRec.h"

// One line of "[EAS_DISPLAY_CONFIG_DEFINITIONS_START]": how the emergency-alert crawl
// ("EAS_CRAWL") or notice ("EAS_NOTIFY") appears on the monitor output. The record name is the
// item keyword.
class CEASDisplayConfigRec : public CDisplayTextRec {
public:
    CEASDisplayConfigRec() = default;
    CEASDisplayConfigRec(const std::string& item, int active, int line, int speed,
        const std::string& foreground, const std::string& background, int blink);

    // The two records of a default configuration, in order.
    static const std::vector<CEASDisplayConfigRec>& Defaults();

    int GetActive() const { return m_nActive; }
    void SetActive(int active) { m_nActive = active; }
    int GetBlink() const { return m_nBlink; }
    void SetBlink(int blink) { m_nBlink = blink; }
    int GetLine() const { return m_nLine; }
    // The top line (1) for a value below 5, else the bottom line (8).
    void SetLine(int line);
    int GetSpeed() const { return m_nSpeed; }
    // Cut to 1 to 3.
    void SetSpeed(int speed);

    // The record name becomes the keyword only for "EAS_CRAWL" and "EAS_NOTIFY".
    void SetItemText(const std::string& keyword);
    std::string GetItemName() const;
    void SetItemName(const std::string& name);

    void Assign(const CEASDisplayConfigRec& src);
    void SetDefaults();
    // Archived in the order active, line, speed, length, colours, blink.
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nActive = 0;
    int32_t m_nSpeed = 2;
    int32_t m_nLine = 1;
    int32_t m_nLength = 1;
    int32_t m_nBlink = 0;

protected:
    int ColorCount() const override;
};
