// Opening the router sources editor on the largest source list (5,000 sources, each with its
// levels and an attributes record), against filling a plain QTableWidget with the same texts
// in the same run. Reports both times and their ratio.
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <string>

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
constexpr int kColumns = 12;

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

void FillTable(QTableWidget& table, const CRouterSourcesDlg& dialog)
{
    const CZVListCtrl* grid = dialog.Grid();
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(CZVListCtrl::kDefaultRowHeight);
    table.setColumnCount(kColumns);
    for (int r = 0; r < grid->GetItemCount(); ++r) {
        table.insertRow(r);
        for (int c = 0; c < kColumns; ++c)
            table.setItem(r, c, new QTableWidgetItem(grid->GetItemText(r, c)));
    }
    table.viewport()->repaint();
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
    double dialogTotal = 0;
    double tableTotal = 0;
    for (auto _ : state) {
        CRouterSourcesDlg dialog(config, doc);
        const double dialogTime = Seconds([&] {
            dialog.show();
            dialog.Grid()->viewport()->repaint();
        });
        QTableWidget table;
        table.resize(dialog.Grid()->size());
        table.show();
        QCoreApplication::processEvents();
        const double tableTime = Seconds([&] { FillTable(table, dialog); });
        dialogTotal += dialogTime;
        tableTotal += tableTime;
        state.SetIterationTime(dialogTime);
    }
    benchtiming::ReportRatio(
        state, "dialog_ms", dialogTotal, "table_ms", tableTotal, benchtiming::kMilliseconds);
}

BENCHMARK(BM_OpenRouterSourcesVsTableWidget)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
