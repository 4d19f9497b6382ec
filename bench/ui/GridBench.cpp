// Filling and repainting a 1,000-row grid, against a plain QTableWidget with the same texts in
// the same run. Reports the grid's time, the table's time and their ratio.
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchTiming.h"
#include "bench/ui/BenchGui.h"
#include "editors/controls/ZVListCtrl.h"

namespace {

using benchgui::GuiApplication;
using benchtiming::Seconds;

// Both fills and the scroll loop run on these two constants, so the grid and the table hold the
// same 12,000 cells, and changing one changes the work on both sides alike.
constexpr int kRows = 1000;
constexpr int kColumns = 12;

// The texts are made once, before any timing, so neither side pays for building them. Row 150, for
// example, gets "151", "CAM   50" (the number padded to four places), "C50", and in column 5 the
// value (150 * 7 + 5) % 1000 = 55.
std::vector<QStringList> MakeRows()
{
    std::vector<QStringList> rows;
    for (int r = 0; r < kRows; ++r) {
        QStringList row { QString::number(r + 1), QStringLiteral("CAM %1").arg(r % 100, 4),
            QStringLiteral("C%1").arg(r % 100) };
        for (int c = 3; c < kColumns; ++c)
            row << QString::number((r * 7 + c) % 1000);
        rows.push_back(row);
    }
    return rows;
}

void FillGrid(CZVListCtrl& grid, const std::vector<QStringList>& rows)
{
    for (int c = 0; c < kColumns; ++c) {
        grid.InsertColumn(c, QStringLiteral("L%1").arg(c), 60);
        grid.SetColumnType(c, c == 0 ? CZVCellInfo::kReadOnly : CZVCellInfo::kEdit, 0, 8);
    }
    for (int r = 0; r < kRows; ++r) {
        // InsertItem already takes the text of column 0, so the cell loop below starts at 1. The
        // row it returns is the one used from here on.
        const int row = grid.InsertItem(r, rows[size_t(r)][0]);
        grid.SetItemData(row, r);
        for (int c = 1; c < kColumns; ++c)
            grid.SetCellText(row, c, rows[size_t(r)][c], true);
    }
}

void FillTable(QTableWidget& table, const std::vector<QStringList>& rows)
{
    // The same geometry as the grid, so that both paint the same number of cells.
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(CZVListCtrl::kDefaultRowHeight);
    table.setColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        // The table takes ownership of each item handed to it, so nothing here is deleted by hand.
        table.setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("L%1").arg(c)));
        table.setColumnWidth(c, 60);
    }
    for (int r = 0; r < kRows; ++r) {
        table.insertRow(r);
        for (int c = 0; c < kColumns; ++c)
            table.setItem(r, c, new QTableWidgetItem(rows[size_t(r)][c]));
    }
}

// Paints the view, then scrolls through every row a page at a time, painting each page.
void PaintAndScroll(QTableWidget& view)
{
    // repaint() paints at once, whereas update() would let several requests merge into one paint
    // and leave the work outside the timed block.
    view.viewport()->repaint();
    // Steps of 20 give 50 stops, from row 0 to row 980.
    for (int r = 0; r < kRows; r += 20) {
        view.scrollTo(view.model()->index(r, 0), QAbstractItemView::PositionAtTop);
        view.viewport()->repaint();
    }
    QCoreApplication::processEvents();
}

void BM_Grid1000RowsVsTableWidget(benchmark::State& state)
{
    if (!GuiApplication()) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    const std::vector<QStringList> rows = MakeRows();
    double gridTotal = 0;
    double tableTotal = 0;
    // Fresh widgets each time round, so every fill starts from an empty one. They are built and
    // shown, and their pending events handled, before either clock starts.
    for (auto _ : state) {
        CZVListCtrl grid;
        grid.resize(800, 600);
        grid.show();
        QTableWidget table;
        table.resize(800, 600);
        table.show();
        QCoreApplication::processEvents();
        const double gridTime = Seconds([&] {
            FillGrid(grid, rows);
            PaintAndScroll(grid);
        });
        const double tableTime = Seconds([&] {
            FillTable(table, rows);
            PaintAndScroll(table);
        });
        gridTotal += gridTime;
        tableTotal += tableTime;
        // Only the grid's time counts as the benchmark's own time; the table's reaches the report
        // through the ratio.
        state.SetIterationTime(gridTime);
    }
    benchtiming::ReportRatio(state, "grid_ms", gridTotal, "table_ms", tableTotal, benchtiming::kMilliseconds);
}

BENCHMARK(BM_Grid1000RowsVsTableWidget)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
