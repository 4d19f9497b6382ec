#pragma once

#include "config/ConfigRecord.h"
#include "config/LevelColumns.h"

// An audio source taken from one of the switcher's connectors (XPNT), with the connector's
// audio level that feeds each of the 16 processing channels. The audio-only sources and the
// audio monitor sources share this layout and line.
class CAudioConnectorSrcRec : public CConfigRecord {
public:
    CAudioConnectorSrcRec() = default;
    CAudioConnectorSrcRec(const std::string& name, const std::string& xpnt, const CLevelArray& levelValues);

    // Name, connector and levels.
    void Assign(const CAudioConnectorSrcRec& src);
    bool IsEqualFields(const CAudioConnectorSrcRec& other) const;

    std::string GetXpnt() const { return m_strXpnt; }
    std::string GetLevelText(int i) const { return levels::Text(m_nLevels, i); }
    void SetLevelText(int i, std::string_view text) { levels::SetText(m_nLevels, i, text); }
    // TRUE when the source comes from that connector and one of its levels is level.
    bool UsesInputLevel(const std::string& connector, int level) const;

    void Serialize(CArchive& ar) override;
    void WriteRecord(CTextWriter& out) override;

    CLevelArray m_nLevels = levels::Unset();
    std::string m_strXpnt;

protected:
    // Reads the line; allowEmptyName accepts a line that starts with a comma.
    int ParseConnectorLine(std::string_view line, bool allowEmptyName);
};
