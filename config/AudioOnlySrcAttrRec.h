#pragma once

#include "config/ConfigRecord.h"

// The audio attributes of one audio-only source, or of every audio-only source without a
// record of its own (the record named "DEFAULT"). Unlike the router source attributes it
// carries a phase reverse flag, and its processing mask defaults to four levels.
class CAudioOnlySrcAttrRec : public CConfigRecord {
public:
    CAudioOnlySrcAttrRec() = default;
    CAudioOnlySrcAttrRec(
        const std::string& name, const std::string& modeText, int levelDb, int processingLevels);

    // Name and the six attributes.
    void Assign(const CAudioOnlySrcAttrRec& src);
    bool IsEqualFields(const CAudioOnlySrcAttrRec& other) const;

    std::string GetModeText() const;
    void SetModeText(std::string_view text);
    // "EMB" for 0, "AES" for any other type.
    std::string GetSrcTypeText() const;
    void SetSrcTypeText(std::string_view text);
    int GetProcessingLevelCount() const;
    void SetProcessingLevelCount(int n);
    bool IsNonDefault() const;

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nSrcType = 0;
    int32_t m_nAudioMode = 1;
    int32_t m_nLevelDb = 0;
    uint32_t m_nKeyEnables = 15;
    int32_t m_bPhaseReverse = 0;
    uint32_t m_nLevelEnables = 15;
};
