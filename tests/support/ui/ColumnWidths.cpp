/*
 * Both checks reduce their control to a client width, a column count and a way to read one
 * column's width, then share one comparison that gathers the wrong columns into a single failure
 * message.
 */
#include "support/ui/ColumnWidths.h"

#include <QTreeWidget>

#include <functional>

#include "editors/controls/ZVListCtrl.h"

namespace columnwidths {

namespace {

    ::testing::AssertionResult Compare(int clientWidth, int columnCount,
        const std::function<int(int)>& widthOf, const std::vector<int>& units, int unitsPerWidth)
    {
        // Division drops the remainder: a client width of 205 at 20 units gives a unit of 10, so a
        // column of 3 units must be 30 wide.
        const int unit = clientWidth / unitsPerWidth;
        if (unit <= 0)
            return ::testing::AssertionFailure() << "client width " << clientWidth << " holds no unit";
        // Must come before the loop, which indexes units by column number.
        if (columnCount != int(units.size()))
            return ::testing::AssertionFailure() << columnCount << " columns, not " << units.size();
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        for (int c = 0; c < columnCount; ++c) {
            const int expected = units[size_t(c)] * unit;
            if (widthOf(c) != expected) {
                // The result is still a success at the first mismatch, which swaps it for a
                // failure with the heading; later mismatches only append.
                if (result)
                    result = ::testing::AssertionFailure() << "unit " << unit << " (client width "
                                                           << clientWidth << " / " << unitsPerWidth << "):";
                result << " column " << c << " is " << widthOf(c) << " wide, not " << expected << ";";
            }
        }
        return result;
    }

} // namespace

::testing::AssertionResult HaveUnits(
    const CZVListCtrl* grid, const std::vector<int>& units, int unitsPerWidth)
{
    if (!grid)
        return ::testing::AssertionFailure() << "no grid";
    return Compare(
        grid->ClientWidth(), grid->GetColumnCount(), [grid](int c) { return grid->GetColumnWidth(c); }, units,
        unitsPerWidth);
}

::testing::AssertionResult HaveUnits(
    const QTreeWidget* list, const std::vector<int>& units, int unitsPerWidth)
{
    if (!list)
        return ::testing::AssertionFailure() << "no list";
    return Compare(
        list->viewport()->width(), list->columnCount(), [list](int c) { return list->columnWidth(c); }, units,
        unitsPerWidth);
}

} // namespace columnwidths
