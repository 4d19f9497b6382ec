// One document after another in one run of the program. A file that fills every section is opened
// and everything in every editor is edited and taken with OK; then the next document comes: New,
// Open of another file, a document from the recent-file list, a Retrieve from the switcher, a
// refused Open and what follows it, Select and Clear Router Configuration, a Send and a Reset after
// New; on the standard panel and on one of the seven other panel types.
// Every editor, the panel view, the document's tables and keypad groups, the saved bytes and the
// bytes on the wire are then those of the same steps in a fresh run of the program.
//
// Left out of the comparison, because the program keeps them from one document to the next on
// purpose: the path Save writes to and the File Open that enables Save, the modified mark (which
// Open and Retrieve leave as it was), and the router-source pass's change list, which only the
// next pass reads. The panel type and the target addresses stay too (New empties the addresses):
// the fresh run is given the same panel type, and the addresses are not edited. The settings, the
// router database and the recent-file list are the fresh run's too, since it starts from what
// this run stored.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramRun.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "panelview/DorvanteView.h"
#include "panelview/PanelFixture.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

struct SequenceCase {
    const char* name;
    bool routerDatabase;
    const char* panelType;
    // Before the first file: this run only.
    std::function<void(CProgramRun&)> prepare;
    // After everything was edited: this run only.
    std::function<void(CProgramRun&)> change;
    // Then, and in the fresh run after its start-up.
    std::function<void(CProgramRun&)> common;
};

void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

void New(CProgramRun& r)
{
    r.Trigger(F::ID_FILE_NEW_CONFIG);
}

void OpenSecond(CProgramRun& r)
{
    r.Open("second.confqtp");
}

void OpenRefused(CProgramRun& r)
{
    r.Open("refused.confqtp");
}

// The second file saved as a document, which the recent-file list then holds.
void SaveSecondAsDocument(CProgramRun& r)
{
    r.Open("second.confqtp");
    r.t.Doc().SetModifiedFlag(true);
    r.t.messages.Answer(kAnswerYes);
    r.t.files.Answer(r.t.ProgramPath("second.document"));
    ASSERT_TRUE(r.t.Doc().SaveModified());
}

void OpenRecentDocument(CProgramRun& r)
{
    r.Frame().OnInitMenu();
    ASSERT_EQ(r.Frame().GetRecentFileActions().size(), 1u);
    // The edited document is not saved: the question to save it is the only message here.
    const bool modified = r.t.Doc().IsModified();
    if (modified)
        r.t.messages.Answer(kAnswerNo);
    r.Frame().GetRecentFileActions()[0]->trigger();
    griddriver::Flush();
    if (modified) {
        EXPECT_EQ(r.t.messages.Texts(), std::vector<std::string>({ "Save changes to second.document?" }));
        r.t.messages.Clear();
    }
}

void RetrieveSecond(CProgramRun& r)
{
    CSwitcherScript holding;
    holding.configuration = FixtureBytes("config/full/full.confqtp");
    r.switcher.Queue(holding);
    r.t.Doc().SetTarget1("127.0.0.1", r.switcher.Port());
    r.Trigger(F::ID_RETRIEVE_CONFIG);
}

void SelectExport(CProgramRun& r)
{
    const std::string path
        = r.t.WriteProgramFile("YORBEXPORT.TXT", FixtureBytes("routerdata/sources_tree.txt"));
    dialogdriver::OnNextModal([path](QWidget* w) {
        auto& dialog = *static_cast<QDialog*>(w);
        dialog.findChild<QLineEdit*>(QStringLiteral("pathEdit"))->setText(QString::fromStdString(path));
        dialogdriver::Ok(dialog);
    });
    r.Trigger(F::ID_SELECT_ROUTER_CONFIG);
    ASSERT_TRUE(r.t.app->GetRouterData());
}

// A target, a source typed into the source table, then Send and Reset.
void SendAndReset(CProgramRun& r)
{
    r.t.Doc().SetTarget1("127.0.0.1", r.switcher.Port());
    r.InEditor(F::ID_SOURCE_TABLE, [](QDialog& dialog) {
        dialogdriver::Button(dialog, "newButton")->click();
        griddriver::Flush();
        dialogdriver::Type(
            dialog.findChild<CZVListCtrl*>(), 0, CRouterSourcesDlg::kColName, QStringLiteral("CAM1"));
        dialogdriver::Ok(dialog);
    });
    ASSERT_EQ(r.t.app->Config().GetTable(kSectionRouterSrc).GetSize(), 1);
    r.Trigger(F::ID_SEND_CONFIG);
    r.Trigger(F::ID_RESET_TARGET);
}

void ClearRouterConfiguration(CProgramRun& r)
{
    r.Trigger(F::ID_CLEAR_ROUTER_CONFIG);
    ASSERT_FALSE(r.t.app->GetRouterData());
}

const char* const kZQTR = "ZQTR_PANEL";

const SequenceCase kSequences[] = {
    { "New", false, nullptr, {}, New, {} },
    { "NewOnTheZQTRPanel", false, kZQTR, {}, New, {} },
    { "OpenWithARouterDatabase", true, nullptr, {}, {}, OpenSecond },
    { "RecentDocument", false, nullptr, SaveSecondAsDocument, {}, OpenRecentDocument },
    { "RecentDocumentOnTheZQTRPanel", true, kZQTR, SaveSecondAsDocument, {}, OpenRecentDocument },
    { "Retrieve", false, nullptr, {}, {}, RetrieveSecond },
    { "RefusedOpenThenNew", false, nullptr, {},
        [](CProgramRun& r) {
            OpenRefused(r);
            New(r);
        },
        {} },
    { "RefusedOpenThenOpen", false, nullptr, {}, OpenRefused, OpenSecond },
    { "SelectRouterConfiguration", false, nullptr, {}, SelectExport, {} },
    { "ClearRouterConfigurationThenNew", true, nullptr, {},
        [](CProgramRun& r) {
            ClearRouterConfiguration(r);
            New(r);
        },
        {} },
    { "ClearRouterConfigurationThenOpen", true, kZQTR, {}, ClearRouterConfiguration, OpenSecond },
    { "SendAndResetAfterNew", false, nullptr, {}, New, SendAndReset },
};

class DocumentSequence : public ::testing::TestWithParam<SequenceCase> { };

TEST_P(DocumentSequence, LeavesWhatAFreshRunHolds)
{
    const SequenceCase& c = GetParam();
    std::map<std::string, std::string> after;
    std::map<std::string, std::string> fresh;
    {
        CProgramRun r(c.routerDatabase, c.panelType);
        if (c.prepare)
            c.prepare(r);
        r.Open("first.confqtp");
        r.EditEveryEditor();
        if (c.change)
            c.change(r);
        r.t.messages.Clear();
        r.switcher.ClearReceived();
        if (c.common)
            c.common(r);
        after = r.Snapshot();

        // The next run starts from what this one stored: the settings, the recent-file list.
        r.t.NextRun();
        ASSERT_TRUE(r.t.Start());
        if (c.panelType)
            r.t.Doc().m_strPanelType = c.panelType;
        r.switcher.ClearReceived();
        if (c.common)
            c.common(r);
        fresh = r.Snapshot();
    }
    ExpectSameParts(after, fresh);
}

INSTANTIATE_TEST_SUITE_P(Sequences, DocumentSequence, ::testing::ValuesIn(kSequences),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
