// A router database export held while the main file is opened (the router-source pass) and
// while every editor that reads the database works:
// the router sources grid and tree, the router outputs, default source attributes, button
// assignments, the tree's Synchronize and Properties, Verify Router Configuration and the panel
// view. Whatever the export holds: Cancel changes nothing, the saved file opens again without a
// message and Save, Open, Save writes the same bytes, and every source the list holds is one line
// of its section.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/FileIo.h"
#include "editors/RouterOutputTreeDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"
#include "support/ui/TreeDriver.h"

namespace {

using F = CMainFrame;

// Not a menu command: the router sources tree, as the panel view's source select area opens it.
constexpr int kSourcesTree = -1;

const int kEditors[] = { F::ID_SOURCE_TABLE, kSourcesTree, F::ID_ROUTER_OUTPUT_CONFIG, F::ID_DEFAULT_SRC_ATTR,
    F::ID_BUTTON_ASSIGNMENTS };

// The lines of the saved file's router source section.
int SourceLines(const std::string& file)
{
    const std::string header = "[ROUTER_SOURCE_DEFINITIONS_START]";
    size_t at = file.find(header);
    if (at == std::string::npos)
        return -1;
    at = file.find('\n', at);
    int lines = 0;
    while (at != std::string::npos && at + 1 < file.size()) {
        const size_t end = file.find('\n', at + 1);
        const std::string line
            = file.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (!line.empty() && (line[0] == '[' || line[0] == '{'))
            break;
        if (line.find_first_not_of(" \r") != std::string::npos && line[0] != '#')
            ++lines;
        at = end;
    }
    return lines;
}

class CHeldExport {
public:
    CHeldExport(const std::string& exportBytes, const std::string& configBytes)
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        EXPECT_TRUE(t.Start());
        imported = t.app->LoadRouterConfig(t.WriteProgramFile("EXPORT.TXT", exportBytes), "");
        if (!imported)
            return;
        mainwindow::Open(t, "in.confqtp", configBytes);
        t.messages.Clear();
    }

    void Open(int command, const std::function<void(QDialog&)>& step, bool ok)
    {
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_TRUE(dialog);
            griddriver::Flush();
            step(*dialog);
            if (dialog->isVisible())
                ok ? dialogdriver::Ok(*dialog) : dialogdriver::Cancel(*dialog);
            if (dialog->isVisible())
                dialogdriver::Cancel(*dialog);
        });
        if (command == kSourcesTree)
            t.app->GetMainFrame()->OpenRouterSourcesTree();
        else
            mainwindow::Trigger(t, command);
        griddriver::Flush();
    }

    CTestApp t;
    bool imported = false;
};

// In a tree editor: every tree item double-clicked (first with the current cell on the given
// column of the first row), the last one dragged onto that cell.
void WorkTree(QDialog& dialog, CMultiTree* tree, CZVListCtrl* grid, int column)
{
    griddriver::ClickCell(grid, 0, column);
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items.push_back(*it);
    for (size_t i = 0; i < items.size() && i < 40; ++i) {
        tree->scrollToItem(items[i]);
        griddriver::DoubleClick(tree->viewport(), tree->visualItemRect(items[i]).center());
    }
    if (items.empty())
        return;
    // Names may repeat in the tree: the item is taken by its place, not its text.
    tree->scrollToItem(items.back());
    const QRect rect = tree->visualItemRect(items.back());
    const QPoint from(rect.left() + 3, rect.center().y());
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(tree->viewport(), from + QPoint(QApplication::startDragDistance() + 20, 0));
    griddriver::Flush();
    treedriver::DropAt(&dialog, treedriver::CellPoint(&dialog, grid, 0, column));
}

// In the sources tree editor: the tree worked on the first level column and on the name
// column, Synchronize, Properties opened on the first row and closed with OK. In the output
// tree editor: the tree worked on the first level column.
void WorkTheTrees(QDialog& dialog)
{
    if (auto* outputs = dynamic_cast<CRouterOutputTreeDlg*>(&dialog)) {
        WorkTree(dialog, outputs->Tree(), outputs->Grid(), 2);
        return;
    }
    auto* sources = dynamic_cast<CRouterSourcesTreeDlg*>(&dialog);
    if (!sources)
        return;
    WorkTree(dialog, sources->Tree(), sources->Grid(), CRouterSourcesTreeDlg::kColFirstLevel);
    WorkTree(dialog, sources->Tree(), sources->Grid(), CRouterSourcesTreeDlg::kColName);
    sources->OnSynchronize();
    griddriver::Flush();
    griddriver::ClickCell(sources->Grid(), 0, CRouterSourcesTreeDlg::kColNumber);
    dialogdriver::OnNextModal([&dialog](QWidget* sheet) {
        auto* d = qobject_cast<QDialog*>(sheet);
        if (d && d != &dialog)
            d->accept(); // the property sheet; none opens when the row has no source
    });
    sources->OnProperties();
    griddriver::Flush();
}

// Opens the saved file, which must read without a message, and saves it again.
std::string ReopenAndSave(CTestApp& t, const std::string& name, const std::string& saved)
{
    t.messages.Clear();
    mainwindow::Open(t, name, saved);
    EXPECT_TRUE(t.messages.Texts().empty()) << "the saved file opens again without a message: "
                                            << (t.messages.Texts().empty() ? "" : t.messages.Texts()[0]);
    const std::string again = mainwindow::SaveAs(t, "again.confqtp");
    EXPECT_EQ(SourceLines(again), int(t.app->RouterSources().GetSize())) << "a line for every source";
    return again;
}

// Drives the program with the export held; false when the export was not imported.
bool Drive(const std::string& exportBytes, const std::string& configBytes)
{
    CHeldExport h(exportBytes, configBytes);
    if (!h.imported)
        return false;
    CTestApp& t = h.t;
    const std::string opened = mainwindow::SaveAs(t, "opened.confqtp");
    for (int command : kEditors) {
        SCOPED_TRACE(command);
        h.Open(command, WorkTheTrees, false);
        EXPECT_FALSE(t.Doc().IsModified()) << "Cancel changes nothing";
        EXPECT_EQ(FirstDifference(mainwindow::SaveAs(t, "cancelled.confqtp"), opened), "")
            << "Cancel changes nothing";
    }
    for (int command : kEditors) {
        SCOPED_TRACE(command);
        h.Open(command, WorkTheTrees, true);
    }
    mainwindow::Trigger(t, F::ID_VERIFY_ROUTER_CONFIG);
    // Verify reads the file again, which may have changed meanwhile: half of it, nothing.
    t.WriteProgramFile("EXPORT.TXT", exportBytes.substr(0, exportBytes.size() / 2));
    mainwindow::Trigger(t, F::ID_VERIFY_ROUTER_CONFIG);
    t.WriteProgramFile("EXPORT.TXT", "");
    mainwindow::Trigger(t, F::ID_VERIFY_ROUTER_CONFIG);
    mainwindow::ShowPanel(t, "QT7731_PANEL");
    mainwindow::ShowPanel(t, "ZQTR_PANEL");
    t.messages.Clear();
    const std::string saved = mainwindow::SaveAs(t, "saved.confqtp");
    EXPECT_EQ(SourceLines(saved), int(t.app->RouterSources().GetSize())) << "a line for every source";
    // The pass on the next open may still rename, drop levels or remove what the editors made
    // (their sources come in with the router database's names as they stand); from then on the
    // file stays as it is.
    const std::string reopened = ReopenAndSave(t, "saved.confqtp", saved);
    EXPECT_EQ(FirstDifference(ReopenAndSave(t, "reopened.confqtp", reopened), reopened), "")
        << "Save, Open, Save gives the same bytes";
    return true;
}

// The router database exports that the export reader's fuzzing starts from.
std::vector<std::filesystem::path> FuzzSeeds()
{
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::string(DORVANTE_TEST_DATA) + "/../../fuzz/corpus/fuzz_router_data"))
        seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

TEST(HostileRouterDatabaseScenario, FuzzSeedsHoldThroughThePassAndEveryEditor)
{
    const auto seeds = FuzzSeeds();
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) {
        std::string bytes;
        ASSERT_EQ(fileio::ReadWhole(seed.string(), bytes), fileio::ReadResult::Ok);
        for (const char* config :
            { "config/router-pass/config.conf", "config/working/every-section.confqtp" }) {
            SCOPED_TRACE(seed.filename().string() + " with " + config);
            EXPECT_TRUE(Drive(bytes, FixtureBytes(config))) << "the export imports";
        }
    }
}

} // namespace
