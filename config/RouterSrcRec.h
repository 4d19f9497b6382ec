#pragma once

#include "config/ConfigRecord.h"
#include "config/LevelColumns.h"

class CPhysSrcRec;

// One source of the system's source list: its long name (the record name, the source's
// identity in every other section), its short name, the router input that carries it on each
// logical level, and the router database sources whose names it carries (UID8, UID4).
class CRouterSrcRec : public CConfigRecord {
public:
    // UID8 value of a source with a custom name, whose names are never synchronised.
    enum { kCustomName = 5000 };

    CRouterSrcRec();
    // A source made from a router database source: its names as they stand (fitted to their
    // columns, FitName), and its index as key, UIDs and every level.
    explicit CRouterSrcRec(const CPhysSrcRec& routerSource);

    // A name as a column of width characters holds it and a read gives it back: unchanged when
    // it fits; else its stem is shortened so that the trailing digits survive (Camera_10
    // becomes Camera10), or without trailing digits it is cut, without blanks at its end. A
    // longer name would be written past its column, and the next read would reject the line.
    static std::string FitName(std::string name, int width);
    // A name that begins its file line as a read gives it back: without the "#" (a comment
    // line), "[" or "{" (the section's end) and blanks it would begin with, unless it holds
    // nothing else.
    static std::string_view LineStartName(std::string_view name);
    // A router database name as the router-source pass writes it into a column of width
    // characters: normalised (NormalizeName), then fitted (FitName); the long name (width 8)
    // first loses what may not begin its line (LineStartName).
    static std::string ColumnName(std::string_view routerName, int width);
    // The long and short name of a router database source as this list holds them.
    static std::string LongNameOf(const CPhysSrcRec& routerSource);
    static std::string ShortNameOf(const CPhysSrcRec& routerSource);

    // Long name, key, short name, UIDs and levels.
    void Assign(const CRouterSrcRec& src);

    std::string GetShortName() const { return m_strShortName; }
    void SetShortName(const std::string& shortName) { m_strShortName = shortName; }
    std::string GetLevelText(int i) const { return levels::Text(m_nLevels, i); }
    void SetLevelText(int i, std::string_view text) { levels::SetText(m_nLevels, i, text); }
    int GetFirstLevel() const { return levels::First(m_nLevels); }

    // The UIDs are not archived: a loaded record keeps the values it had.
    void Serialize(CArchive& ar) override;
    // Twenty fields, or the older eighteen or nineteen without UIDs.
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
    // Synchronises the source with the router database: takes the router source's names,
    // drops levels the router does not have, and records every rename, removal and dropped
    // level in changes. FALSE: the source is gone.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;

    std::string m_strShortName;
    CLevelArray m_nLevels = levels::Unset();
    int32_t m_nUid8 = -1;
    int32_t m_nUid4 = -1;

private:
    void Record(CSrcNameChangeList* changes, int kind, const std::string& newLong = {},
        const std::string& newShort = {}) const;
    // FALSE when the source must be removed. When it looks the router source up, *routerIndex
    // and *found receive the index and what was found under it (null when nothing was).
    bool SynchroniseNames(CRouterDataFile& routerData, CSrcNameChangeList* changes, int* routerIndex,
        const CPhysSrcRec** found);
    bool HasCheckedLevel() const { return GetFirstLevel() != -1; }
};
