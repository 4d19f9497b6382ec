#pragma once

#include <string>
#include <vector>

// The distribution and marking of names over the level cells of a grid, shared by the editors
// whose level cells hold router database names (router outputs, router sources). The grid's
// shape is a parameter: its rows, where its level columns start and which of them are mapped
// to a physical level. Everything here works on cell positions and texts only; the editor
// writes each name into its cell in its own way and moves the grid to the end position.

struct CGridCell {
    int row = 0;
    int column = 0;
    bool operator==(const CGridCell& other) const = default;
};

// The level columns of a grid: levelCount columns from firstLevelColumn on, mapped[i] telling
// whether the logical level of column firstLevelColumn + i has a physical level.
struct CLevelGrid {
    int rowCount = 0;
    int firstLevelColumn = 1;
    std::vector<bool> mapped;

    int LevelCount() const { return int(mapped.size()); }
    int LastLevelColumn() const { return firstLevelColumn + LevelCount() - 1; }
    bool IsLevelColumn(int column) const { return column >= firstLevelColumn && column <= LastLevelColumn(); }
    bool IsMapped(int column) const
    {
        return IsLevelColumn(column) && mapped[size_t(column - firstLevelColumn)];
    }
    bool AnyMapped() const;
    // A level cell of an existing row.
    bool IsLevelCell(const CGridCell& cell) const
    {
        return cell.row >= 0 && cell.row < rowCount && IsLevelColumn(cell.column);
    }
};

// How the names were gathered, which decides how they spread from a single target.
enum NamesShape : int {
    kNamesFromColumn = 1, // cells of one column in several rows
    kNamesFromRow = 2, // cells of one row
    kNamesSingle = 3, // one name, or names taken from the tree
};

struct CNameWrite {
    CGridCell cell;
    std::string name;
};

struct CDistribution {
    // In the order they are to be written; every cell is a level cell of the grid.
    std::vector<CNameWrite> writes;
    // Where the grid goes afterwards (valid only with hasEnd): after a single target the
    // position after the last cell written, else the last cell written. A position outside
    // the grid's level cells is replaced by the last cell written.
    bool hasEnd = false;
    CGridCell end;
};

// Spreads names over targets (marked cells in marking order, or one cell):
//   - fewer than two targets: from the first target each name in turn, moving down one row for
//     names from a column and one level column to the right otherwise, wrapping after the last
//     level column to the first of the next row and skipping unmapped columns; the run ends at
//     the last row;
//   - names from a column onto targets in one row: from every target name k goes k rows down;
//   - names from a row onto targets in one column: from every target name k goes k columns right;
//   - otherwise the targets take the names in order, starting again when the names run out.
// Nothing is written when no level is mapped. Writes that would fall outside the grid's level
// cells are left out, so a run never reaches another column or a row that is not there.
CDistribution Distribute(const CLevelGrid& grid, const std::vector<std::string>& names, int namesShape,
    const std::vector<CGridCell>& targets);

// The marked cells of a grid, in marking order.
class CCellMarks {
public:
    const std::vector<CGridCell>& Cells() const { return m_cells; }
    bool Empty() const { return m_cells.empty(); }
    bool IsMarked(const CGridCell& cell) const;
    void Clear() { m_cells.clear(); }

    // A Shift+click on clicked with current the grid's current cell, both in level columns:
    // in one row the cells between the two columns become the marks, in one column the cells
    // between the two rows, inclusive and in ascending order. Returns true when the marks were
    // replaced (the caller deselects the rows and recolours the cells); false leaves them.
    bool MarkRange(const CLevelGrid& grid, const CGridCell& current, const CGridCell& clicked);

private:
    std::vector<CGridCell> m_cells;
};

// What Copy gathers: the texts of the marked cells in marking order, from a column (their first
// and last cells lie in different rows) or from a row, or a single name; with no marks the
// current cell's text alone.
struct CCopiedNames {
    std::vector<std::string> names;
    int shape = kNamesSingle;
};
CCopiedNames CopyNames(const std::vector<CGridCell>& marked, const std::vector<std::string>& markedTexts,
    const std::string& currentText);

// One selected item of a names tree, in display order: the root stands for no name, a group
// for all names of its group, an entry for its own name.
struct CTreePick {
    enum Kind { kRoot, kGroup, kEntry } kind = kRoot;
    std::vector<std::string> names; // a group's names, or the entry's one name
};
// The names a drop brings: entries add their names; a group replaces what was gathered so far
// by its names and ends the gathering; the root adds nothing.
std::vector<std::string> CollectTreeNames(const std::vector<CTreePick>& picks);
