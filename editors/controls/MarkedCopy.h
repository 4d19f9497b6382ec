#pragma once

#include "editors/model/CellDistribution.h"

class CZVListCtrl;

// What Copy gathers from a grid of names: the texts of its marked cells, or with no marks the
// current cell's text (see CopyNames).
CCopiedNames CopyMarkedNames(const CZVListCtrl& grid, const CCellMarks& marks);
