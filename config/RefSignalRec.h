#pragma once

#include <string>

#include "config/ConfigRecord.h"

// A video format's {REF_SIGNAL} line: the reference signal source (long name as the record
// name, and short name) and the levels it is active on (-1 none).
class CRefSignalRec : public CConfigRecord {
public:
    enum { kLevelCount = 16 };

    CRefSignalRec();

    const std::string& GetShortName() const { return m_strShortName; }
    void SetShortName(const std::string& shortName) { m_strShortName = shortName; }
    // Level i as decimal text, empty for -1 or i outside 0 to 15; empty text sets -1.
    std::string GetLevelText(int i) const;
    void SetLevelText(int i, const std::string& text);

    void Assign(const CRefSignalRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(const std::string& line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // A removed source empties both names; a renamed one gives them its new names.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    std::string m_strShortName;
    int32_t m_nLevel[kLevelCount];
};
