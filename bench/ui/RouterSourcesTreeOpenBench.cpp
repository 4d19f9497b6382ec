// Opening the router sources tree editor on the largest source list (5,000 sources, each with
// its levels and an attributes record) with a 5,000-source router database, against filling a
// plain QTableWidget and QTreeWidget with the same texts in the same run. Reports both times
// and their ratio.
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTiming.h"
#include "bench/ui/BenchGui.h"
#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/GroupNamesRec.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"

namespace {

using benchgui::GuiApplication;
using benchtiming::Seconds;

constexpr int kSources = 5000;
constexpr int kGroups = 50;
constexpr int kColumns = 12;

// Adding 10000 and dropping the first digit pads to four places: 7 becomes 10007, then "0007".
// This holds for 0 to 9999; 10000 would give "0000" again.
std::string Numbered(const char* prefix, int i)
{
    return prefix + std::to_string(10000 + i).substr(1);
}

// Router sources 1 to 5,000 in 50 groups, each with an input on physical levels 0 to 7.
void FillRouterData(CRouterDataFile& routerData)
{
    routerData.SetRouterName("MCR1");
    for (int g = 1; g <= kGroups; ++g) {
        CGroupNamesRec group;
        group.SetName(Numbered("GROUP", g));
        group.SetKey(g);
        routerData.m_groupNames.Add(group);
    }
    CPhysTableRec::Levels levels;
    // Levels that the loop below does not set stay at -1. The array is shared by all sources,
    // which works because each one overwrites the same first eight entries.
    levels.fill(-1);
    for (int i = 1; i <= kSources; ++i) {
        for (int l = 0; l < 8; ++l)
            levels[size_t(l)] = i;
        CPhysSrcRec source(Numbered("RS", i), Numbered("R", i % 1000), i, levels);
        // Groups are dealt out in turn: source 1 goes to group 1, source 50 to group 50, source 51
        // to group 1 again, so each group gets 100 sources.
        source.m_nGroupId = 1 + (i - 1) % kGroups;
        routerData.m_physSrc.Add(source);
    }
    routerData.EnsureDefaultLevels();
}

// 5,000 sources, the first 4,000 named after their router source, whose levels use router
// sources spread over the database.
void FillSources(CSystemConfigFile& config)
{
    CSystemConfigTable& sources = config.GetTable(kSectionRouterSrc);
    CSystemConfigTable& attrs = config.GetTable(kSectionRouterSrcAttr);
    for (int i = 1; i <= kSources; ++i) {
        CRouterSrcRec source;
        // "RS0001" to "RS4000" match names in the router database, while "SRC4001" and up have no
        // namesake there, so both cases occur in the list.
        source.SetName(i <= 4000 ? Numbered("RS", i) : Numbered("SRC", i));
        source.SetShortName(Numbered("S", i % 1000));
        // The modulo keeps every value within 1 to 5,000, the keys that FillRouterData hands out:
        // source 4999 gets 5000 on level 0 and wraps to 1 on level 1.
        for (int level = 0; level < 8; ++level)
            source.m_nLevels[size_t(level)] = 1 + (i + level) % kSources;
        sources.Add(source);
        attrs.Add(CRouterSrcAttrRec(source.GetName(), 1, "MONO", -3, 15, 8));
    }
}

// Texts are read from the editor's grid while the clock runs, so the plain time includes fetching
// them. Only the first kColumns columns are copied.
void FillTable(QTableWidget& table, const CZVListCtrl* grid)
{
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

// Copies a whole subtree, depth first, by the text of column 0 alone. The children are gathered
// and handed over in one call, and the new parent then owns them.
void CopyItems(const QTreeWidgetItem* from, QTreeWidgetItem* to)
{
    QList<QTreeWidgetItem*> children;
    for (int i = 0; i < from->childCount(); ++i) {
        auto* child = new QTreeWidgetItem(QStringList { from->child(i)->text(0) });
        CopyItems(from->child(i), child);
        children.push_back(child);
    }
    to->addChildren(children);
}

void FillTree(QTreeWidget& tree, const QTreeWidget* source)
{
    tree.setHeaderHidden(true);
    for (int i = 0; i < source->topLevelItemCount(); ++i) {
        auto* root = new QTreeWidgetItem(QStringList { source->topLevelItem(i)->text(0) });
        CopyItems(source->topLevelItem(i), root);
        // The root joins the tree with its subtree complete. It has to be in the tree before it is
        // expanded, since the expanded state is kept by the view and not by a loose item.
        tree.addTopLevelItem(root);
        root->setExpanded(true);
    }
    tree.viewport()->repaint();
}

void BM_OpenRouterSourcesTreeVsPlainWidgets(benchmark::State& state)
{
    if (!GuiApplication()) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    CSystemConfigFile config;
    FillSources(config);
    CRouterDataFile routerData;
    FillRouterData(routerData);
    CDocumentData doc;
    double dialogTotal = 0;
    double plainTotal = 0;
    for (auto _ : state) {
        // The dialog is constructed before the clock starts, so its time covers showing it and
        // painting the grid and the tree.
        CRouterSourcesTreeDlg dialog(config, doc, routerData);
        const double dialogTime = Seconds([&] {
            dialog.show();
            dialog.Grid()->viewport()->repaint();
            dialog.Tree()->viewport()->repaint();
        });
        // The plain widgets take their sizes from the dialog once it has been shown, so both sides
        // paint areas of the same size. They are shown empty and the events handled before their
        // clock starts, leaving only filling and painting in the plain time.
        QTableWidget table;
        table.resize(dialog.Grid()->size());
        table.show();
        QTreeWidget tree;
        tree.resize(dialog.Tree()->size());
        tree.show();
        QCoreApplication::processEvents();
        const double plainTime = Seconds([&] {
            FillTable(table, dialog.Grid());
            FillTree(tree, dialog.Tree());
        });
        dialogTotal += dialogTime;
        plainTotal += plainTime;
        // Only the dialog's time counts as the benchmark's own time; the plain widgets enter
        // through the ratio.
        state.SetIterationTime(dialogTime);
    }
    benchtiming::ReportRatio(
        state, "dialog_ms", dialogTotal, "plain_ms", plainTotal, benchtiming::kMilliseconds);
}

// A fixed count keeps the run short, as each round also does much work that no clock sees.
BENCHMARK(BM_OpenRouterSourcesTreeVsPlainWidgets)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
