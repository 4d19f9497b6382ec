// Opening the router sources editor on the largest source list (5,000 sources, each with its
// levels and an attributes record) against filling a plain QTableWidget with the same texts, in
// the same run. The editor's time runs from its construction until its grid is painted (working
// copies loaded, columns laid out, rows filled, dialog shown); the table's from its
// construction, through its columns, headings and rows, until it is shown and painted. The
// table's texts are made before it is timed. Destroying either is not timed; which of the two
// goes first alternates. Reports both times and their ratio.
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/ui/BenchGui.h"
#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/ZVListCtrl.h"

namespace {

using benchgui::GuiApplication;
using benchtiming::Seconds;

constexpr int kSources = 5000;

void FillSources(CSystemConfigFile& config)
{
    CSystemConfigTable& sources = config.GetTable(kSectionRouterSrc);
    CSystemConfigTable& attrs = config.GetTable(kSectionRouterSrcAttr);
    for (int i = 0; i < kSources; ++i) {
        CRouterSrcRec source;
        source.SetName("SRC" + std::to_string(10000 + i).substr(1));
        source.SetShortName("S" + std::to_string(i % 1000));
        for (int level = 0; level < 8; ++level)
            source.m_nLevels[size_t(level)] = (i + level) % 1000;
        sources.Add(source);
        attrs.Add(CRouterSrcAttrRec(source.GetName(), 1, "MONO", -3, 15, 8));
    }
}

// What the editor's grid shows: headings, column widths and every row's texts.
struct CShownTable {
    QStringList headings;
    std::vector<int> widths;
    std::vector<QStringList> rows;
    QSize size;
};

CShownTable ShownBy(const CZVListCtrl& grid)
{
    CShownTable shown;
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
        shown.headings << grid.GetHeaderText(c);
        shown.widths.push_back(grid.GetColumnWidth(c));
    }
    for (int r = 0; r < grid.GetItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            row << grid.GetItemText(r, c);
        shown.rows.push_back(row);
    }
    shown.size = grid.size();
    return shown;
}

// A plain table with the same texts, the same geometry and the same row height.
std::unique_ptr<QTableWidget> PlainTable(const CShownTable& shown)
{
    auto table = std::make_unique<QTableWidget>();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(CZVListCtrl::kDefaultRowHeight);
    table->setColumnCount(int(shown.headings.size()));
    for (int c = 0; c < shown.headings.size(); ++c) {
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(shown.headings[c]));
        table->setColumnWidth(c, shown.widths[size_t(c)]);
    }
    table->setRowCount(int(shown.rows.size()));
    for (int r = 0; r < int(shown.rows.size()); ++r) {
        const QStringList& row = shown.rows[size_t(r)];
        for (int c = 0; c < row.size(); ++c)
            if (!row[c].isEmpty())
                table->setItem(r, c, new QTableWidgetItem(row[c]));
    }
    table->resize(shown.size);
    table->show();
    table->viewport()->repaint();
    return table;
}

void BM_OpenRouterSourcesVsTableWidget(benchmark::State& state)
{
    if (!GuiApplication()) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    CSystemConfigFile config;
    FillSources(config);
    CDocumentData doc;
    CShownTable shown;
    {
        CRouterSourcesDlg dialog(config, doc);
        dialog.show();
        shown = ShownBy(*dialog.Grid());
    }
    if (shown.rows.size() != size_t(kSources)) {
        state.SkipWithError("the editor does not show every source");
        return;
    }
    double dialogTotal = 0;
    double tableTotal = 0;
    bool dialogFirst = true;
    for (auto _ : state) {
        std::unique_ptr<CRouterSourcesDlg> dialog;
        std::unique_ptr<QTableWidget> table;
        double dialogTime = 0;
        double tableTime = 0;
        const auto openDialog = [&] {
            dialogTime = Seconds([&] {
                dialog = std::make_unique<CRouterSourcesDlg>(config, doc);
                dialog->show();
                dialog->Grid()->viewport()->repaint();
            });
        };
        const auto fillTable = [&] { tableTime = Seconds([&] { table = PlainTable(shown); }); };
        // The two take turns at going first: the first after the last turn's tables were
        // destroyed pays for the allocator merging the blocks they freed.
        if (dialogFirst) {
            openDialog();
            fillTable();
        } else {
            fillTable();
            openDialog();
        }
        dialogFirst = !dialogFirst;
        QCoreApplication::processEvents();
        dialogTotal += dialogTime;
        tableTotal += tableTime;
        state.SetIterationTime(dialogTime);
    }
    benchtiming::ReportRatio(
        state, "dialog_ms", dialogTotal, "table_ms", tableTotal, benchtiming::kMilliseconds);
}

BENCHMARK(BM_OpenRouterSourcesVsTableWidget)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
