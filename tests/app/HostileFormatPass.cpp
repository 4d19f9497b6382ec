#include "app/HostileFormatPass.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/DottedAddress.h"
#include "config/SystemConfigFile.h"
#include "editors/MacroEditDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/MacroCellRules.h"
#include "editors/model/MacroStatements.h"
#include "platform/IPAddressCtrl.h"
#include "platform/TextBoundary.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/DiscoveryEndWatcher.h"
#include "support/ui/EventWait.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace hostilepass {

namespace {

    using F = CMainFrame;
    using D = CMacroEditDlg;

    // The dialogs that take their choices or values from the macro format file.
    const int kMacroUsers[]
        = { F::ID_EDIT_MACROS, F::ID_EDIT_SOURCE_MACROS, F::ID_EAS, F::ID_MISC_PARAMETERS };

    // At most this many areas, and functions of each, are tried as new statements.
    constexpr int kAreasTried = 4;
    constexpr int kFunctionsTried = 3;
    // Entries further down a drop-down than this are not chosen (each step is a key press).
    constexpr int kFarthestEntry = 60;

    std::vector<std::string> Rows(const CZVListCtrl* grid)
    {
        std::vector<std::string> rows;
        for (int r = 0; r < grid->GetItemCount(); ++r) {
            std::string row;
            for (int c = 0; c < grid->GetColumnCount(); ++c)
                row += grid->GetItemBytes(r, c) + "|";
            rows.push_back(row);
        }
        return rows;
    }

    struct MacroGrids {
        std::vector<std::string> list;
        std::vector<std::string> details;
        bool operator==(const MacroGrids&) const = default;
    };

    MacroGrids GridsOf(D& dialog)
    {
        return { Rows(dialog.MacroList()), Rows(dialog.Details()) };
    }

    std::string Joined(const std::vector<std::string>& rows)
    {
        std::string text;
        for (const std::string& row : rows)
            text += row + "\n";
        return text;
    }

    // Opens the command's dialog and runs step in it; Cancel unless step closed it. TRUE when step
    // closed it.
    bool InDialog(CTestApp& t, int command, const std::function<void(QDialog&)>& step)
    {
        bool closed = false;
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* w) {
            auto& dialog = *static_cast<QDialog*>(w);
            step(dialog);
            ran = true;
            closed = !dialog.isVisible();
            if (!closed)
                dialog.reject();
        });
        mainwindow::Trigger(t, command);
        griddriver::Flush();
        EXPECT_TRUE(ran) << command;
        return closed;
    }

    // Save As, Open of what was saved, Save As again: the same bytes, and no message on the way.
    std::string SaveOpenSave(CTestApp& t, const char* step)
    {
        SCOPED_TRACE(step);
        t.messages.Clear();
        const std::string first = mainwindow::SaveAs(t, "saved.confqtp");
        t.files.Answer(t.ProgramPath("saved.confqtp"));
        mainwindow::Trigger(t, F::ID_FILE_OPEN_CONFIG);
        EXPECT_TRUE(t.messages.Texts().empty()) << t.messages.Texts().front();
        t.messages.Clear();
        const std::string second = mainwindow::SaveAs(t, "again.confqtp");
        EXPECT_EQ(FirstDifference(first, second), "");
        return second;
    }

    // Every dialog that uses the macro format, edited and cancelled: nothing changes.
    void CancelChangesNothing(CTestApp& t)
    {
        for (const int command : kMacroUsers) {
            SCOPED_TRACE(command);
            const std::string before = mainwindow::SaveAs(t, "before.confqtp");
            InDialog(t, command, [](QDialog& dialog) {
                dialogediting::EditEverything(dialog);
                dialogdriver::Cancel(dialog);
            });
            EXPECT_EQ(FirstDifference(before, mainwindow::SaveAs(t, "after.confqtp")), "");
        }
    }

    // Every such dialog edited and taken with OK; the macro editor's grids as they were at OK come
    // back after a save and an open.
    void EditAndOk(CTestApp& t)
    {
        std::optional<MacroGrids> atOk;
        for (const int command : kMacroUsers) {
            SCOPED_TRACE(command);
            InDialog(t, command, [&](QDialog& dialog) {
                dialogediting::EditEverything(dialog);
                if (command == F::ID_EDIT_MACROS) {
                    auto& macros = static_cast<D&>(dialog);
                    macros.MacroList()->EndEdit();
                    macros.Details()->EndEdit();
                    atOk = GridsOf(macros);
                }
                dialogdriver::Ok(dialog);
                if (command == F::ID_EDIT_MACROS && dialog.isVisible())
                    atOk.reset(); // the statements did not pass the check: nothing was written
            });
        }
        SaveOpenSave(t, "after the edits");
        if (!atOk)
            return;
        InDialog(t, F::ID_EDIT_MACROS, [&](QDialog& dialog) {
            const MacroGrids shown = GridsOf(static_cast<D&>(dialog));
            EXPECT_EQ(Joined(shown.list), Joined(atOk->list));
            EXPECT_EQ(Joined(shown.details), Joined(atOk->details));
        });
    }

    // The entries worth choosing from a drop-down: its first and, when near enough, its last
    // non-empty one.
    std::vector<QString> Picks(const QStringList& entries, int limit)
    {
        std::vector<QString> picks;
        for (int i = 0; i < entries.size() && i < kFarthestEntry && int(picks.size()) < limit; ++i)
            if (!entries[i].isEmpty())
                picks.push_back(entries[i]);
        if (entries.size() <= kFarthestEntry && !entries.isEmpty() && !entries.last().isEmpty()
            && (picks.empty() || picks.back() != entries.last()))
            picks.push_back(entries.last());
        return picks;
    }

    // Fills a parameter cell with what it offers: a choice, or digits the cell takes.
    void FillParameter(D& dialog, const CMacroFormat& format, int row, int column)
    {
        CZVListCtrl* details = dialog.Details();
        if (!gridchoice::OpensEditor(details, row, column))
            return;
        const QStringList entries = gridchoice::Choices(details, row, column);
        const std::vector<QString> picks = Picks(entries, 1);
        if (!picks.empty()) {
            EXPECT_TRUE(gridchoice::Choose(details, row, column, picks.back()));
            return;
        }
        const CMacroFormat::CParamSpec* spec
            = CMacroCellRules::Spec(format, details->GetItemBytes(row, D::kDetailsFunction), column - 1);
        if (!spec || entries.size() > 1)
            return;
        const int64_t value
            = spec->m_nKind == CMacroFormat::kNumberRange ? std::max<int64_t>(spec->m_nMin, 0) : 1;
        dialogdriver::Type(details, row, column, QString::number(value));
    }

    // A statement row made of what the cells offer: the action (none: left), the area, the
    // function, and what the parameters offer.
    void FillStatement(D& dialog, const CMacroFormat& format, int row, const QString& action,
        const QString& area, const QString& fcn)
    {
        CZVListCtrl* details = dialog.Details();
        if (!action.isEmpty()) {
            EXPECT_TRUE(gridchoice::Choose(details, row, D::kDetailsAction, action)) << action.toStdString();
        }
        EXPECT_TRUE(gridchoice::Choose(details, row, D::kDetailsArea, area)) << area.toStdString();
        EXPECT_TRUE(gridchoice::Choose(details, row, D::kDetailsFunction, fcn)) << fcn.toStdString();
        for (int column = D::kDetailsValue; column <= D::kDetailsText; ++column)
            FillParameter(dialog, format, row, column);
    }

    // A new macro for each of the first areas and functions offered, its first statement made of
    // them and of what their parameters offer; OK, then a save and an open give the same grids.
    void OfferedStatementsReadBack(CTestApp& t)
    {
        std::optional<MacroGrids> atOk;
        InDialog(t, F::ID_EDIT_MACROS, [&](QDialog& dialog) {
            auto& macros = static_cast<D&>(dialog);
            CZVListCtrl* details = macros.Details();
            if (details->GetItemCount() > 0) {
                details->SelectRows(0, details->GetItemCount() - 1);
                macros.OnDeleteStatements();
            }
            while (macros.MacroList()->GetItemCount() > 0)
                macros.MacroList()->DeleteItem(0);
            macros.OnNewMacro();
            griddriver::Flush();
            const std::vector<QString> areas
                = Picks(gridchoice::Choices(details, 0, D::kDetailsArea), kAreasTried);
            bool first = true;
            std::optional<std::pair<QString, QString>> pair;
            for (const QString& area : areas) {
                CMacroStatement probe;
                probe.fields[CMacroStatement::kArea] = area.toStdString();
                QStringList offered;
                for (const std::string& fcn : CMacroCellRules::Choices(t.app->MacroFormat(),
                         t.app->Config().GetTable(kSectionRouterSrc), probe, CMacroStatement::kFcn))
                    offered << text::ToQt(fcn);
                for (const QString& fcn : Picks(offered, kFunctionsTried)) {
                    if (!first) {
                        macros.OnNewMacro();
                        griddriver::Flush();
                    }
                    first = false;
                    const int row = details->GetItemCount() - 2;
                    FillStatement(macros, t.app->MacroFormat(), row, {}, area, fcn);
                    if (!pair)
                        pair = { area, fcn };
                }
            }
            // Each other action offered, in a statement between a macro's first and last.
            bool off = false;
            for (const QString& action :
                Picks(gridchoice::Choices(details, 0, D::kDetailsAction), kAreasTried)) {
                if (!pair || action == QLatin1String("ON") || (action == QLatin1String("OFF") && off))
                    continue;
                off = off || action == QLatin1String("OFF");
                macros.OnNewMacro();
                griddriver::Flush();
                const int on = details->GetItemCount() - 2;
                FillStatement(macros, t.app->MacroFormat(), on, {}, pair->first, pair->second);
                details->SelectRows(on + 1, on + 1);
                macros.OnNewStatement();
                griddriver::Flush();
                FillStatement(macros, t.app->MacroFormat(), on + 1, action, pair->first, pair->second);
            }
            details->EndEdit();
            atOk = GridsOf(macros);
            dialogdriver::Ok(dialog);
            if (dialog.isVisible())
                atOk.reset(); // a parameter offered nothing to fill it with: nothing was written
        });
        SaveOpenSave(t, "offered statements");
        if (!atOk)
            return;
        InDialog(t, F::ID_EDIT_MACROS, [&](QDialog& dialog) {
            const MacroGrids shown = GridsOf(static_cast<D&>(dialog));
            EXPECT_EQ(Joined(shown.details), Joined(atOk->details));
            EXPECT_EQ(Joined(shown.list), Joined(atOk->list));
        });
    }

    // Select Target to Configure, once its discovery ended, with a new query address typed or
    // the one shown left: Cancel keeps the address held, OK takes the one typed and keeps the text
    // held for one left as shown.
    void SelectTarget(CTestApp& t, const std::string& typed, bool ok)
    {
        const std::string before = t.app->GetSubnetMask();
        InDialog(t, F::ID_SELECT_TARGET, [&](QDialog& dialog) {
            CDiscoveryEndWatcher watcher;
            dialog.installEventFilter(&watcher);
            EXPECT_TRUE(WaitUntil([&] { return watcher.ends > 0; }));
            dialog.removeEventFilter(&watcher);
            if (!typed.empty())
                dialog.findChild<CIPAddressCtrl*>(QStringLiteral("subnetMask"))
                    ->SetFields(dotted::Parse(typed));
            if (ok)
                dialogdriver::Ok(dialog);
        });
        EXPECT_EQ(t.app->GetSubnetMask(), ok && !typed.empty() ? typed : before);
    }

    // Target IP Address and Select Router Configuration, each taken as shown.
    void AddressDialogs(CTestApp& t)
    {
        InDialog(t, F::ID_TARGET_IP_ADDRESS, [](QDialog& dialog) { dialogdriver::Ok(dialog); });
        QString shown;
        t.messages.Clear();
        const bool closed = InDialog(t, F::ID_SELECT_ROUTER_CONFIG, [&](QDialog& dialog) {
            shown = dialog.findChild<QLineEdit*>(QStringLiteral("pathEdit"))->text();
            dialogdriver::Ok(dialog);
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(text::PathToQt(t.app->GetRouterConfigPath()), shown);
    }

} // namespace

void Run(const Files& files)
{
    CTestApp t;
    if (files.macroFormat)
        t.WriteProgramFile("MacroFmt.txt", *files.macroFormat);
    if (files.settings) {
        std::string settings = *files.settings;
        for (size_t at = settings.find(kProgramDir); at != std::string::npos; at = settings.find(kProgramDir))
            settings.replace(at, std::string(kProgramDir).size(), t.programDir);
        t.WriteProgramFile("Dorvante.ini", settings);
    }
    if (files.routerExport)
        t.WriteProgramFile("YORBEXPORT.TXT", *files.routerExport);
    ASSERT_TRUE(t.Start());
    t.messages.Clear(); // a settings line the program does not know is reported

    mainwindow::Open(t, "first.confqtp", FixtureBytes("config/working/every-section.confqtp"));
    EXPECT_TRUE(t.messages.Texts().empty());
    CancelChangesNothing(t);
    EditAndOk(t);
    OfferedStatementsReadBack(t);

    SelectTarget(t, "127.0.0.9", false);
    SelectTarget(t, "", true);
    AddressDialogs(t);

    // The settings written at exit are those the next start reads, and written again unchanged;
    // so is a query address chosen in that run.
    for (const char* typed : { "", "127.0.0.9" }) {
        SCOPED_TRACE(typed);
        if (*typed)
            SelectTarget(t, typed, true);
        const std::string mask = t.app->GetSubnetMask();
        const std::string path = t.app->GetRouterConfigPath();
        t.app->ExitInstance();
        const std::string written = t.ReadProgramFile("Dorvante.ini");
        t.NextRun();
        ASSERT_TRUE(t.Start());
        // A router database export that does not read is reported at every start.
        if (!files.routerExport) {
            EXPECT_TRUE(t.messages.Texts().empty()) << written;
        }
        EXPECT_EQ(t.app->GetSubnetMask(), mask) << written;
        EXPECT_EQ(t.app->GetRouterConfigPath(), path) << written;
        if (*typed)
            break;
        t.app->ExitInstance();
        EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), written);
        t.NextRun();
        ASSERT_TRUE(t.Start());
    }
}

} // namespace hostilepass
