/*
 * Collects the marked cells' texts in the order of the marks, so text i belongs to cell i, and
 * hands CopyNames the current cell's text as well.
 */
#include "editors/controls/MarkedCopy.h"

#include "editors/controls/ZVListCtrl.h"

CCopiedNames CopyMarkedNames(const CZVListCtrl& grid, const CCellMarks& marks)
{
    std::vector<std::string> texts;
    for (const CGridCell& cell : marks.Cells())
        texts.push_back(grid.GetItemBytes(cell.row, cell.column));
    return CopyNames(marks.Cells(), texts, grid.GetItemBytes(grid.CurrentRow(), grid.CurrentColumn()));
}
