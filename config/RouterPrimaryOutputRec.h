#pragma once

#include "config/ConfigRecord.h"
#include "config/LevelColumns.h"

class CConfigTable;

// One of the switcher's router outputs (program, preset, preview, auxiliaries, key fills and
// key signals) with the router destination it uses on each level. The video formats' output
// subsection shares this record's line.
class CRouterPrimaryOutputRec : public CConfigRecord {
public:
    CRouterPrimaryOutputRec();
    CRouterPrimaryOutputRec(const std::string& name, const std::string& shortName);

    // Appends to table each of the thirteen standard outputs (program, preset, preview, key
    // fills 1 to 4, key signals 1 to 4, auxiliaries 1 and 2) that no record names, with its
    // short name and no crosspoints. The main file's outputs and a video format's use it.
    static void AddMissingDefaults(CConfigTable& table);

    // Name, short name and levels; not the key.
    void Assign(const CRouterPrimaryOutputRec& src);

    std::string GetShortName() const { return m_strShortName; }
    void SetShortName(const std::string& shortName) { m_strShortName = shortName; }
    std::string GetLevelText(int i) const { return levels::Text(m_nLevels, i); }
    void SetLevelText(int i, std::string_view text) { levels::SetText(m_nLevels, i, text); }
    int GetFirstLevel() const { return levels::First(m_nLevels); }

    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // Unsets every crosspoint of levels 1 to 8 that the router database does not confirm;
    // the record is always kept.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    CLevelArray m_nLevels = levels::Unset();
    std::string m_strShortName;
};
