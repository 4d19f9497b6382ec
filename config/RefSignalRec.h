#pragma once

#include <string>

#include "config/ConfigRecord.h"
#include "config/LevelColumns.h"

// A video format's {REF_SIGNAL} line: the reference signal source (long name as the record
// name, and short name) and the levels it is active on (-1 none).
class CRefSignalRec : public CConfigRecord {
public:
    const std::string& GetShortName() const { return m_strShortName; }
    void SetShortName(const std::string& shortName) { m_strShortName = shortName; }
    // Level i as decimal text, empty for -1 or i outside 0 to 15; empty text sets -1.
    std::string GetLevelText(int i) const { return levels::Text(m_nLevel, i); }
    void SetLevelText(int i, std::string_view text) { levels::SetText(m_nLevel, i, text); }

    void Assign(const CRefSignalRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // A removed source empties both names; a renamed one gives them its new names.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    std::string m_strShortName;
    CLevelArray m_nLevel = levels::Unset();
};
