#pragma once

#include <array>
#include <string>
#include <vector>

class CConfigTable;
class CQT730VideoFormatRec;
class CRouterDataFile;
class CRouterSrcRec;

// The record logic of one video-format page: what its grids and lists show of a format's
// record (level names, the level map, the outputs, the button assignments, the reference
// signal) and how its OK rebuilds the record's subsections from what the page holds. The
// router database is optional; the source table gives the names a button or the reference
// signal may take.
class CVideoFormatPage {
public:
    static constexpr int kLevels = 16;
    static constexpr int kMappedColumns = 8;
    static constexpr int kOutputRows = 13;
    static constexpr int kButtonRows = 30;
    static constexpr int kTitleLength = 29; // most characters of the Outputs grid's title

    using CLevelMap = std::array<int, kLevels>;

    struct CButtonRow {
        std::string name;
        std::string assignment;
    };

    // record, the sources and the router database (null for none) must outlive the page.
    CVideoFormatPage(
        CQT730VideoFormatRec& record, const CConfigTable& sources, const CRouterDataFile* routerData);

    CQT730VideoFormatRec& Record() const { return m_record; }
    const CRouterDataFile* RouterData() const { return m_pRouterData; }

    // {MISC}: whether a record says; and enabled as its first record says.
    bool HasMisc() const;
    bool IsEnabled() const;

    // An empty entry, then the name of every source in table order.
    std::vector<std::string> SourceChoices() const;
    // The names of physical levels 1 to 16: with a router database the fixed names of levels 1
    // to 8 ("Video", "Audio", "Level 3" ...) and empty ones for 9 to 16, each replaced by the
    // name of the database's level record of that key; without one the level numbers.
    std::array<std::string, kLevels> LevelNames() const;
    // The level map of the first {LOG_TO_PHY} record (identity when there is none).
    CLevelMap StoredMapping() const;
    // The name shown for a physical level index (0 to 15; empty for -1 and out of range).
    std::string LevelName(int physical) const;
    // The physical level index whose name equals text, the first of the sixteen; -1 for an
    // empty text and for none.
    int LevelOfName(const std::string& text) const;

    // The Outputs grid: its row labels, the value of each row and its value column's title.
    static std::string OutputLabel(int row);
    // The row an {OUTPUTS} record name shows in, -1 for a name the grid has no row for.
    static int OutputRow(const std::string& recordName);
    std::array<std::string, kOutputRows> OutputValues() const;
    // The Outputs grid's title: the video level's name in the router database's level table,
    // else its number; "N/A" when logical level 1 is unmapped.
    std::string OutputsTitle() const;

    // The Button Assignments grid: row i shows record i of {BUTTON_ASSIGNMENTS}.
    std::array<CButtonRow, kButtonRows> ButtonRows() const;
    static std::vector<std::string> AssignmentChoices();
    // The reference signal's source name.
    std::string RefSignalName() const;

    // The page's OK: replaces {MISC}, {REF_SIGNAL} (refName empty: a default record),
    // {BUTTON_ASSIGNMENTS} (one record per row, "00" to "29") and {LOG_TO_PHY}.
    void Store(bool enabled, const std::string& refName, const std::array<CButtonRow, kButtonRows>& buttons,
        const CLevelMap& mapping) const;

private:
    // The physical level that stored element 0 of {LOG_TO_PHY} gives logical level 1; -1 when
    // the subsection is empty.
    int StoredVideoLevel() const;
    const CRouterSrcRec* Source(const std::string& name) const;

    CQT730VideoFormatRec& m_record;
    const CConfigTable& m_sources;
    const CRouterDataFile* m_pRouterData;
};
