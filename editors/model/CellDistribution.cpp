/*
 * Works out which name goes into which grid cell when names are spread over cells, without
 * touching the grid itself. CopyNames and CollectTreeNames supply the names, and the shape found
 * by CopyNames steers the direction Distribute takes. Cells marked by MarkRange can serve both as
 * the source of a copy and as the targets of a distribution. The caller then performs the returned
 * writes in order and moves to the end cell.
 */
#include "editors/model/CellDistribution.h"

#include <algorithm>

bool CLevelGrid::AnyMapped() const
{
    return std::find(mapped.begin(), mapped.end(), true) != mapped.end();
}

namespace {

// The next position of a single-target run: down one row, or right to the next mapped level
// column, wrapping to the first mapped column of the next row.
CGridCell Advance(const CLevelGrid& grid, CGridCell cell, bool down)
{
    if (down) {
        ++cell.row;
        return cell;
    }
    // Needs at least one mapped column, or the loop would not end; Distribute checks AnyMapped
    // first. With level columns 1 to 3 and column 2 unmapped, column 1 leads to 3, and 3 leads to
    // column 1 of the next row.
    do {
        if (++cell.column > grid.LastLevelColumn()) {
            cell.column = grid.firstLevelColumn;
            ++cell.row;
        }
    } while (!grid.IsMapped(cell.column));
    return cell;
}

void Add(CDistribution& result, const CLevelGrid& grid, const CGridCell& cell, const std::string& name)
{
    if (grid.IsLevelCell(cell))
        result.writes.push_back({ cell, name });
}

void SetEnd(CDistribution& result, const CLevelGrid& grid, const CGridCell& reached)
{
    if (grid.IsLevelCell(reached)) {
        result.hasEnd = true;
        result.end = reached;
    } else if (!result.writes.empty()) {
        result.hasEnd = true;
        result.end = result.writes.back().cell;
    }
}

} // namespace

CDistribution Distribute(const CLevelGrid& grid, const std::vector<std::string>& names, int namesShape,
    const std::vector<CGridCell>& targets)
{
    CDistribution result;
    if (!grid.AnyMapped() || names.empty() || targets.empty())
        return result;
    // 0 is a single target, 1 a column, 2 a row, judged from the first two targets alone.
    const int targetShape = targets.size() < 2 ? 0 : (targets[0].row == targets[1].row ? 2 : 1);

    if (targetShape == 0) {
        CGridCell position = targets.front();
        for (const std::string& name : names) {
            // Stepping past the last row ends the run and drops the remaining names; SetEnd then
            // falls back to the last cell written.
            if (!grid.IsLevelCell(position))
                break;
            Add(result, grid, position, name);
            position = Advance(grid, position, namesShape == kNamesFromColumn);
        }
        SetEnd(result, grid, position);
        return result;
    }

    const bool down = namesShape == kNamesFromColumn && targetShape == 2;
    const bool right = namesShape == kNamesFromRow && targetShape == 1;
    if (down || right) {
        // Names A, B from a column onto (2,1) and (2,3) give A at (2,1), B at (3,1), A at (2,3), B
        // at (3,3).
        for (const CGridCell& target : targets)
            for (size_t k = 0; k < names.size(); ++k) {
                CGridCell cell = target;
                (down ? cell.row : cell.column) += int(k);
                Add(result, grid, cell, names[k]);
            }
    } else {
        // Three names over five targets give A, B, C, A, B; names is not empty here, so the modulo
        // is defined.
        for (size_t i = 0; i < targets.size(); ++i)
            Add(result, grid, targets[i], names[i % names.size()]);
    }
    if (!result.writes.empty())
        SetEnd(result, grid, result.writes.back().cell);
    return result;
}

bool CCellMarks::IsMarked(const CGridCell& cell) const
{
    return std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end();
}

bool CCellMarks::MarkRange(const CLevelGrid& grid, const CGridCell& current, const CGridCell& clicked)
{
    if (!grid.IsLevelColumn(current.column) || !grid.IsLevelColumn(clicked.column))
        return false;
    // A diagonal click is refused before the old marks are cleared, so they survive it.
    if (current.row != clicked.row && current.column != clicked.column)
        return false;
    m_cells.clear();
    if (current.row == clicked.row) {
        const auto [first, last] = std::minmax(current.column, clicked.column);
        for (int column = first; column <= last; ++column)
            m_cells.push_back({ current.row, column });
    } else {
        const auto [first, last] = std::minmax(current.row, clicked.row);
        for (int row = first; row <= last; ++row)
            m_cells.push_back({ row, current.column });
    }
    return true;
}

CCopiedNames CopyNames(const std::vector<CGridCell>& marked, const std::vector<std::string>& markedTexts,
    const std::string& currentText)
{
    CCopiedNames copied;
    if (marked.empty()) {
        copied.names = { currentText };
        copied.shape = kNamesSingle;
        return copied;
    }
    copied.names = markedTexts;
    // Compares just the two ends, which is enough for marks made by MarkRange, as they lie on one
    // line.
    copied.shape = marked.front().row != marked.back().row ? kNamesFromColumn : kNamesFromRow;
    if (copied.names.size() == 1)
        copied.shape = kNamesSingle;
    return copied;
}

std::vector<std::string> CollectTreeNames(const std::vector<CTreePick>& picks)
{
    std::vector<std::string> names;
    for (const CTreePick& pick : picks) {
        // With entry X, group {A, B} and entry Y picked in that order, the result is A, B.
        if (pick.kind == CTreePick::kGroup)
            return pick.names;
        if (pick.kind == CTreePick::kEntry)
            names.insert(names.end(), pick.names.begin(), pick.names.end());
    }
    return names;
}
