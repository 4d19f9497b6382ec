#pragma once

#include "config/ConfigRecord.h"
#include "config/LevelColumns.h"

// An audio mode of an audio output: for each of the 16 output levels the processing channel
// that feeds it (0 to 15 with mix processing, 16 to 31 without, -1 silence). The program
// output's modes and the monitor output's modes share this record and differ in their header.
class CAudioModeRec : public CConfigRecord {
public:
    CAudioModeRec() = default;
    // Output levels 1 to 8 from values, 9 to 16 off.
    CAudioModeRec(const std::string& name, const int32_t (&values)[8]);

    // Name and levels.
    void Assign(const CAudioModeRec& src);
    bool IsEqualFields(const CAudioModeRec& other) const
    {
        return m_strName == other.m_strName && m_nLevels == other.m_nLevels;
    }

    std::string GetLevelText(int i) const { return levels::Text(m_nLevels, i); }
    void SetLevelText(int i, std::string_view text) { levels::SetText(m_nLevels, i, text); }

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;

    CLevelArray m_nLevels = levels::Unset();
};
