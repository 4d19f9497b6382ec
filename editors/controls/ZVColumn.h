#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "editors/controls/ZVCellInfo.h"

// One column of a grid as a dialog declares it: CZVListCtrl::LayoutColumns lays a whole table
// of these out at once. Widths are in units of the grid's client width divided by the
// dialog's unit count, so a grid keeps its proportions at any size.
struct CZVColumn {
    QString title;
    int widthUnits = 0;
    int type = CZVCellInfo::kReadOnly; // CZVCellInfo::Type
    uint32_t style = 0; // 0: the type's default style
    int limit = -1; // most characters that can be typed; -1 no limit
    QString allowed; // letters and digits that may be typed; empty: any
    QString refused; // characters never taken (CZVListCtrl::kCommaFieldRefused)
    int nameMode = 0; // 1: the text is normalised as a source name
    std::optional<int> min;
    std::optional<int> max;
    QString refusedFirst; // characters that may not begin the text (CZVListCtrl::kLineStartRefused)
    QString refusedText; // a text the cell may never come to hold (CZVListCtrl::kVersionMarkRefused)
};

// The sum of the table's column widths: the units to divide a grid's width into so that the
// columns fill it exactly.
inline int TotalUnits(const std::vector<CZVColumn>& columns)
{
    int total = 0;
    for (const CZVColumn& column : columns)
        total += column.widthUnits;
    return total;
}

// The units to divide a grid's width into so that every column of the table fits: the dialog's
// own count, or the sum of the column widths when that is larger (the columns then keep their
// proportions and no column is cut off at the right).
inline int FitUnits(const std::vector<CZVColumn>& columns, int unitsPerWidth)
{
    const int total = TotalUnits(columns);
    return total > unitsPerWidth ? total : unitsPerWidth;
}
