#pragma once

#include <gtest/gtest.h>

#include <vector>

class CZVListCtrl;
class QTreeWidget;

// The widths a dialog gives its grid's columns: each a whole number of units, a unit being the
// grid's client width divided by the dialog's count of units (integer division). The count is
// given as the dialog's layout states it, not taken from a column, so that a wrong unit shows
// as well as wrong proportions.
namespace columnwidths {

// Success when the grid has one column for each entry of units and each column is that many
// units wide; the failure names every column that is not.
::testing::AssertionResult HaveUnits(
    const CZVListCtrl* grid, const std::vector<int>& units, int unitsPerWidth);
// The same for a report list, whose client width is its viewport's.
::testing::AssertionResult HaveUnits(
    const QTreeWidget* list, const std::vector<int>& units, int unitsPerWidth);

} // namespace columnwidths
