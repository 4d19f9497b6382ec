#pragma once

#include "config/ConfigRecord.h"

// The audio attributes of one router source, or of every source without a record of its own
// (the record named "DEFAULT"). Only sources that differ from the default need a record.
class CRouterSrcAttrRec : public CConfigRecord {
public:
    CRouterSrcAttrRec() = default;
    CRouterSrcAttrRec(const std::string& name, int srcType, const std::string& modeText, int levelDb,
        uint32_t keyEnables, int processingLevels);

    // Name and the five attributes; not the key.
    void Assign(const CRouterSrcAttrRec& src);
    bool IsEqualFields(const CRouterSrcAttrRec& other) const;

    std::string GetModeText() const;
    void SetModeText(std::string_view text);
    // "EMB" for 0, "AES" for 1, "" otherwise.
    std::string GetSrcTypeText() const;
    void SetSrcTypeText(std::string_view text);
    int GetProcessingLevelCount() const;
    void SetProcessingLevelCount(int n);
    bool IsNonDefault() const;

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // Follows its source's rename; goes when the source is removed.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    int32_t m_nSrcType = 0;
    int32_t m_nAudioMode = 1;
    int32_t m_nLevelDb = 0;
    uint32_t m_nKeyEnables = 15;
    uint32_t m_nLevelEnables = 255;
};
