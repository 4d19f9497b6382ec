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

struct Editor {
    const char* name;
    int command;
};

// Not a menu command: a click on the panel view's source select area, which opens the router
// sources tree editor while a router database is held.
constexpr int kSourcesTree = -1;

// Every editor of the main window. Relay Properties sets the relay hardware type as it opens, so
// it comes last; Target IP Address is only looked at (Open and Retrieve keep the addresses).
const Editor kEditors[] = {
    { "SourcesTree", kSourcesTree },
    { "SystemInfo", F::ID_SYSTEM_INFO },
    { "SourceTable", F::ID_SOURCE_TABLE },
    { "AudioSourceMode", F::ID_AUDIO_SOURCE_MODE },
    { "KeyMarry", F::ID_KEY_MARRY },
    { "RouterOutputs", F::ID_ROUTER_OUTPUT_CONFIG },
    { "DefaultSrcAttr", F::ID_DEFAULT_SRC_ATTR },
    { "SetLevels", F::ID_SET_LEVELS },
    { "ConfigurePanels", F::ID_CONFIGURE_PANELS },
    { "LogicalToPhysical", F::ID_LOGICAL_TO_PHYSICAL },
    { "ConfigureRouters", F::ID_CONFIGURE_ROUTERS },
    { "SerialPortSetup", F::ID_SERIAL_PORT_SETUP },
    { "LocalMachine", F::ID_LOCAL_MACHINE },
    { "KeypadSettings", F::ID_KEYPAD_SETTINGS },
    { "AudioOnly", F::ID_AUDIO_ONLY_SOURCES },
    { "AudioMonitor", F::ID_AUDIO_MONITOR_SOURCES },
    { "AudioModeTallies", F::ID_AUDIO_MODE_TALLIES },
    { "ButtonAssignments", F::ID_BUTTON_ASSIGNMENTS },
    { "Macros", F::ID_EDIT_MACROS },
    { "SourceMacros", F::ID_EDIT_SOURCE_MACROS },
    { "RelayTable", F::ID_VIEW_RELAY_TABLE },
    { "MiscRelays", F::ID_MISC_RELAYS },
    { "GPIOptos", F::ID_GPI_OPTOS },
    { "MiscParameters", F::ID_MISC_PARAMETERS },
    { "MonitorText", F::ID_MONITOR_TEXT },
    { "DebugControls", F::ID_DEBUG_CONTROLS },
    { "EAS", F::ID_EAS },
    { "VideoFormat", F::ID_VIDEO_FORMAT },
    { "TargetIP", F::ID_TARGET_IP_ADDRESS },
    { "HardwareType", F::ID_HARDWARE_TYPE },
};

std::string Hex(const std::string& bytes)
{
    std::ostringstream out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 32 == 0)
            out << (i ? "\n" : "") << i << ":";
        out << " " << std::hex << std::setw(2) << std::setfill('0') << int(uint8_t(bytes[i])) << std::dec;
    }
    return out.str();
}

// One run of the program in a program folder that holds the two files, a file that is no
// configuration, the macro format that the first file's macros follow and, when asked, a router
// database export where the program looks for it.
struct CProgramRun {
    CProgramRun(bool routerDatabase, const char* panelType)
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        t.WriteProgramFile("first.confqtp", FixtureBytes("config/working/every-section.confqtp"));
        t.WriteProgramFile("second.confqtp", FixtureBytes("config/full/full.confqtp"));
        t.WriteProgramFile("refused.confqtp", "no configuration\r\n");
        if (routerDatabase)
            t.WriteProgramFile("YORBEXPORT.TXT", FixtureBytes("routerdata/sources_tree.txt"));
        EXPECT_TRUE(t.Start());
        // The panel type is no section of the file: it stays from one document to the next.
        if (panelType)
            t.Doc().m_strPanelType = panelType;
    }

    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    // A command as the menu gives it, whatever its menu state (a test reaches greyed items too).
    void Trigger(int command)
    {
        QAction* action = Frame().GetAction(command);
        const bool enabled = action->isEnabled();
        action->setEnabled(true);
        action->trigger();
        action->setEnabled(enabled);
        griddriver::Flush();
    }
    void Open(const char* name)
    {
        t.files.Answer(t.ProgramPath(name));
        Trigger(F::ID_FILE_OPEN_CONFIG);
    }
    // Opens the editor of a command and runs step in it; Cancel unless step closed it.
    void InEditor(int command, const std::function<void(QDialog&)>& step)
    {
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* w) {
            auto& dialog = *static_cast<QDialog*>(w);
            step(dialog);
            ran = true;
            if (dialog.isVisible())
                dialog.reject();
        });
        if (command == kSourcesTree)
            Frame().OpenRouterSourcesTree();
        else
            Trigger(command);
        griddriver::Flush();
        EXPECT_TRUE(ran) << command;
    }
    void EditEveryEditor()
    {
        for (const Editor& editor : kEditors) {
            if (editor.command == F::ID_VIEW_RELAY_TABLE || editor.command == F::ID_TARGET_IP_ADDRESS
                || (editor.command == kSourcesTree && !t.app->GetRouterData()))
                continue;
            InEditor(editor.command, [](QDialog& dialog) {
                dialogediting::EditEverything(dialog);
                dialogdriver::Ok(dialog);
            });
        }
    }

    // Everything the program shows and holds of the document, by part.
    std::map<std::string, std::string> Snapshot()
    {
        std::map<std::string, std::string> parts;
        CDorvanteDoc& doc = t.Doc();
        std::ostringstream held;
        int port1 = 0;
        int port2 = 0;
        held << "targets " << doc.GetTarget1(&port1) << ":" << port1 << " " << doc.GetTarget2(&port2) << ":"
             << port2 << "\nrelay type " << doc.m_relays.GetHardwareType() << "\npanel type "
             << doc.m_strPanelType << "\nlevels " << doc.m_nActiveLevels << " inputs " << doc.m_nSourceInputs
             << "\ntitle " << Frame().windowTitle().toStdString() << "\nrouter database "
             << (t.app->GetRouterData() != nullptr) << "\nkeypad groups";
        for (int i = 0; i < doc.m_keypad.m_pairs.GetCount(); ++i)
            held << " " << doc.m_keypad.m_pairs.GetLongAt(i) << "/" << doc.m_keypad.m_pairs.GetShortAt(i);
        held << "\nkeypad names";
        for (int i = 0; i < CKeypadData::kNameSlots && !doc.m_keypad.m_strShortNames[i].empty(); ++i)
            held << " " << doc.m_keypad.m_strLongNames[i] << "/" << doc.m_keypad.m_strShortNames[i];
        parts["document"] = held.str();
        const std::vector<uint8_t> archive = doc.StoreArchive(t.app->Config());
        parts["archive"] = Hex(std::string(archive.begin(), archive.end()));

        std::ostringstream menus;
        Frame().OnInitMenu();
        for (QMenu* menu : Frame().GetMenus())
            for (QAction* action : menu->actions())
                if (action != Frame().GetAction(F::ID_FILE_SAVE_CONFIG))
                    menus << action->text().toStdString() << (action->isEnabled() ? "" : " (greyed)")
                          << (action->isVisible() ? "" : " (hidden)") << "\n";
        parts["menus"] = menus.str();

        std::ostringstream view;
        for (const CDrawOp& op : Record(*Frame().GetView(), 1000, 700))
            view << op.kind << " " << op.rect.left << "," << op.rect.top << "," << op.rect.right << ","
                 << op.rect.bottom << " '" << op.text << "' " << op.textColor << "/" << op.bkColor << " "
                 << op.bitmapId << "\n";
        parts["view"] = view.str();

        for (const Editor& editor : kEditors) {
            if (editor.command == kSourcesTree && !t.app->GetRouterData())
                continue;
            InEditor(editor.command, [&](QDialog& dialog) {
                parts[std::string("editor ") + editor.name] = dialogediting::Describe(dialog);
            });
        }
        // Saved last: a save stamps the (fixed) date and fits the monitor texts to their columns.
        t.files.Answer(t.ProgramPath("saved.confqtp"));
        Trigger(F::ID_FILE_SAVE_AS_CONFIG);
        parts["saved"] = t.ReadProgramFile("saved.confqtp");
        for (const std::string& received : switcher.Received())
            parts["wire"] += Hex(received) + "\n";
        for (const std::string& text : t.messages.Texts())
            parts["messages"] += text + "\n";
        return parts;
    }

    CTestApp t;
    CFakeSwitcher switcher;
};

// Each part that differs, with its first differing lines.
void ExpectSameParts(
    const std::map<std::string, std::string>& after, const std::map<std::string, std::string>& fresh)
{
    auto keys = after;
    keys.insert(fresh.begin(), fresh.end());
    for (const auto& [part, unused] : keys) {
        const auto a = after.find(part);
        const auto f = fresh.find(part);
        const std::string inSequence = a == after.end() ? std::string() : a->second;
        const std::string inFreshRun = f == fresh.end() ? std::string() : f->second;
        if (inSequence == inFreshRun)
            continue;
        std::istringstream x(inSequence);
        std::istringstream y(inFreshRun);
        std::ostringstream lines;
        std::string lx;
        std::string ly;
        for (int n = 1, shown = 0; shown < 8; ++n) {
            const bool gx = bool(std::getline(x, lx));
            const bool gy = bool(std::getline(y, ly));
            if (!gx && !gy)
                break;
            if (!gx)
                lx = "<none>";
            if (!gy)
                ly = "<none>";
            if (lx != ly) {
                lines << "  line " << n << "\n    after: " << lx << "\n    fresh: " << ly << "\n";
                ++shown;
            }
        }
        ADD_FAILURE() << part << " differs from a fresh run:\n" << lines.str();
    }
}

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
