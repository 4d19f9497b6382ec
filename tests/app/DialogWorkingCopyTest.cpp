// Every editing dialog of the main window works on a copy of what it edits. Opened on a file that
// fills every section with unusual values, OK without a change by the user writes back only the
// sections that the dialog rebuilds by its own rules; Cancel, Escape or closing the window, after
// editing every field, leave the saved file, the relay, opto and port claims, the keypad and the
// modified mark as they were.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/RelayTable.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/KeyMarryDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SerialPortSetupDlg.h"
#include "editors/SrcMacroDlg.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/SerialSettingsRow.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/PropertySheet.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/EverySectionFile.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using dialogediting::EditEverything;
using F = CMainFrame;

// The sections of a written file by their "[...]" header, each with its lines up to the next
// header; the lines before the first header under "".
std::map<std::string, std::string> Sections(const std::string& file)
{
    std::map<std::string, std::string> sections;
    std::string header;
    size_t at = 0;
    while (at < file.size()) {
        size_t end = file.find('\n', at);
        end = end == std::string::npos ? file.size() : end + 1;
        const std::string line = file.substr(at, end - at);
        if (!line.empty() && line[0] == '[')
            header = line.substr(0, line.find_last_not_of("\r\n") + 1);
        sections[header] += line;
        at = end;
    }
    return sections;
}

struct DialogCase {
    const char* name;
    int command;
    // The sections that a plain OK writes in a form of the dialog's own: the button and panel
    // tables rebuilt from their fixed rows, tally records added for the audio modes, the local
    // device record removed and added again, values stored upper-cased or in a list's form.
    std::set<std::string> rebuilt;
    // Whether OK marks the document modified when nothing was changed.
    bool plainOkMarks;
    // Port claims made while editing reach the document at once, and Cancel keeps them.
    bool claimsBeforeOk = false;
    // An editor opened from inside commits on its own OK, before the dialog is cancelled.
    bool innerEditorCommits = false;
    // A router database is held, so the tree forms of the source and output editors open.
    bool routerDatabase = false;
};

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

// Not a menu command: a click on the panel view's source select area, which opens the router
// sources tree editor when a router database is held.
constexpr int kSourceSelectClick = -1;

const char* const kPanelButtons = "[PANEL_BUTTON_DEFINITIONS_START]";
const char* const kKeyButtons = "[KEY_INPUT_BUTTON_DEFINITIONS_START]";
const char* const kAudioButtons = "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]";
const char* const kMisc = "[MISC_START]";

const DialogCase kDialogs[] = {
    { "SystemInfo", F::ID_SYSTEM_INFO, { "[FLASH_VERSION_DATA_START]" }, true },
    { "SourceTable", F::ID_SOURCE_TABLE, {}, true },
    { "AudioSourceMode", F::ID_AUDIO_SOURCE_MODE, {}, false },
    { "KeyMarry", F::ID_KEY_MARRY, {}, true },
    { "RouterOutputs", F::ID_ROUTER_OUTPUT_CONFIG, {}, false },
    { "DefaultSrcAttr", F::ID_DEFAULT_SRC_ATTR, {}, true },
    { "SetLevels", F::ID_SET_LEVELS, {}, false },
    { "ConfigurePanels", F::ID_CONFIGURE_PANELS, { "[CONTROL_PANEL_TYPE_DEFINITIONS_START]" }, true, true },
    { "LogicalToPhysical", F::ID_LOGICAL_TO_PHYSICAL, {}, true },
    { "ConfigureRouters", F::ID_CONFIGURE_ROUTERS, {}, false, true },
    { "SerialPortSetup", F::ID_SERIAL_PORT_SETUP, {}, false },
    { "LocalMachine", F::ID_LOCAL_MACHINE, { "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]" }, true },
    { "KeypadSettings", F::ID_KEYPAD_SETTINGS, {}, true },
    { "AudioOnly", F::ID_AUDIO_ONLY_SOURCES, {}, true, false, true },
    { "AudioMonitor", F::ID_AUDIO_MONITOR_SOURCES, {}, true, false, true },
    { "AudioModeTallies", F::ID_AUDIO_MODE_TALLIES, { "[DEVICE_TALLY_DEFINITONS_START]" }, true },
    { "ButtonAssignments", F::ID_BUTTON_ASSIGNMENTS, { kPanelButtons, kKeyButtons, kAudioButtons }, true },
    { "Macros", F::ID_EDIT_MACROS, {}, true },
    { "SourceMacros", F::ID_EDIT_SOURCE_MACROS, {}, true },
    { "HardwareType", F::ID_HARDWARE_TYPE, {}, false },
    { "RelayTable", F::ID_VIEW_RELAY_TABLE, {}, false },
    { "MiscRelays", F::ID_MISC_RELAYS, {}, true },
    { "GPIOptos", F::ID_GPI_OPTOS, {}, true },
    { "MiscParameters", F::ID_MISC_PARAMETERS, { kMisc }, true },
    { "MonitorText", F::ID_MONITOR_TEXT, {}, true },
    { "DebugControls", F::ID_DEBUG_CONTROLS, {}, true },
    { "EAS", F::ID_EAS, { kMisc }, true },
    { "VideoFormat", F::ID_VIDEO_FORMAT, {}, true },
    { "SourcesTreeFromThePanel", kSourceSelectClick, {}, true, false, false, true },
    { "RouterOutputTree", F::ID_ROUTER_OUTPUT_CONFIG, {}, false, false, false, true },
    { "VideoFormatWithRouterDatabase", F::ID_VIDEO_FORMAT, {}, true, false, false, true },
};

// The main window with the file opened through File Open, and the macro format that its macros
// follow in the program directory; with a router database of a few sources in groups when asked.
struct CMainWindowFile {
    explicit CMainWindowFile(bool routerDatabase = false)
    {
        OpenEverySectionFile(t, routerDatabase);
        EXPECT_TRUE(t.messages.Texts().empty()) << "every line of the file reads";
    }
    void Trigger(int command)
    {
        if (command == kSourceSelectClick)
            t.app->GetMainFrame()->OpenRouterSourcesTree();
        else
            t.app->GetMainFrame()->GetAction(command)->trigger();
    }
    std::string SaveAs(const std::string& name)
    {
        t.files.Answer(t.ProgramPath(name));
        Trigger(F::ID_FILE_SAVE_AS_CONFIG);
        return t.ReadProgramFile(name);
    }
    // Opens the dialog of a command and runs step in it, then presses OK (ok) or Cancel.
    void Run(int command, const std::function<void(QDialog&)>& step, bool ok)
    {
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* w) {
            auto& dialog = *static_cast<QDialog*>(w);
            step(dialog);
            ran = true;
            dialogdriver::End(dialog, ok);
        });
        Trigger(command);
        griddriver::Flush();
        EXPECT_TRUE(ran);
    }

    CTestApp t;
};

// The sections that differ between two written files.
std::set<std::string> Differing(const std::string& before, const std::string& after)
{
    const auto a = Sections(before);
    const auto b = Sections(after);
    std::set<std::string> differing;
    for (const auto& [header, body] : a) {
        const auto it = b.find(header);
        if (it == b.end() || it->second != body)
            differing.insert(header);
    }
    for (const auto& [header, body] : b)
        if (!a.count(header))
            differing.insert(header);
    return differing;
}

class DialogWorkingCopy : public ::testing::TestWithParam<DialogCase> {
protected:
    void Trigger(int command) { f.Trigger(command); }
    std::string SaveAs(const std::string& name) { return f.SaveAs(name); }

    // Runs the dialog's command; then File Save As must write what was saved before except in
    // the sections that the dialog rebuilds.
    void TriggerAndExpectOnlyRebuiltChanged(const std::string& before)
    {
        Trigger(GetParam().command);
        griddriver::Flush();
        const std::string after = SaveAs("after.confqtp");
        for (const std::string& header : Differing(before, after))
            EXPECT_TRUE(GetParam().rebuilt.count(header)) << header << " changed:\n"
                                                          << Sections(after)[header];
    }

    CMainWindowFile f { GetParam().routerDatabase };
    CTestApp& t = f.t;
};

TEST_P(DialogWorkingCopy, PlainOkWritesBackOnlyWhatTheDialogRebuilds)
{
    const DialogCase& c = GetParam();
    const std::string before = SaveAs("before.confqtp");
    ASSERT_FALSE(t.Doc().IsModified());
    bool closed = false;
    dialogdriver::OnNextModal([&closed](QWidget* w) {
        auto& dialog = *static_cast<QDialog*>(w);
        dialogdriver::Ok(dialog);
        closed = !dialog.isVisible();
        if (!closed)
            dialog.reject();
    });
    TriggerAndExpectOnlyRebuiltChanged(before);
    EXPECT_TRUE(closed) << "OK closes the dialog";
    EXPECT_EQ(t.Doc().IsModified(), c.plainOkMarks);
}

// The file that fills every section, with records that name what the file does not hold: a
// tally and a machine control with relays for no source, a source macro for no source and one
// for a macro number no macro has, a key marry and buttons of each kind naming no source, an
// opto that runs a macro no macro has.
std::string ReferencesToNothing()
{
    std::string bytes = FixtureBytes("config/working/every-section.confqtp");
    const std::pair<const char*, const char*> lines[] = {
        { "[DEVICE_TALLY_DEFINITONS_START]", "LOST    ,16      ,LATCH   ,        ,PULSE   ,        " },
        { "[MACHINE_CONTROL_DEFINITIONS_START]",
            "GONE    ,GN  ,VTR     ,RELAY   ,        ,        ,02:03   ,17:18   ,        ,        ,        "
            ",        ,        ,        ,        ,        ,        " },
        { "[ROUTER_SOURCE_MACRO_START]", "NOSRC   ,PGM ,ON  ,1   ,ON  \r\nCAM1    ,PVW ,ON  ,44  ,OFF " },
        { "[KEY_MARRY_SOURCE_DEFINITIONS_START]", "NOBODY  ,NONE    " },
        { "[PANEL_BUTTON_DEFINITIONS_START]", "PHANTOM ,PH  ,5 ,Y" },
        { "[KEY_INPUT_BUTTON_DEFINITIONS_START]", "NOKEY   ,NK  ,2 ,N" },
        { "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]", "NOAUD   ,NA  ,3 ,Y" },
        { "[GPI_DEFINITIONS_START]", "13  ,PANEL_MISC  ,MACRO       ,44          ,PULSE   " },
    };
    for (const auto& [header, line] : lines)
        bytes.insert(bytes.find(header) + std::string(header).size() + 2, std::string(line) + "\r\n");
    return bytes;
}

// References to nothing, read from a file, are kept by a plain OK: the dialog writes back only
// what it rebuilds by its own rules, as on the file without them. Source Macros' own rule
// stores no number for a macro that does not exist.
TEST_P(DialogWorkingCopy, PlainOkKeepsWhatRefersToNothing)
{
    t.files.Answer(t.WriteProgramFile("nothing.confqtp", ReferencesToNothing()));
    Trigger(F::ID_FILE_OPEN_CONFIG);
    ASSERT_TRUE(t.messages.Texts().empty()) << "every line of the file reads";
    std::string before = SaveAs("before.confqtp");
    const std::string danglingMacro = "CAM1    ,PVW ,ON  ,44  ,OFF ";
    const size_t dangling = before.find(danglingMacro);
    ASSERT_NE(dangling, std::string::npos);
    if (GetParam().command == F::ID_EDIT_SOURCE_MACROS)
        before.replace(dangling, danglingMacro.size(), "CAM1    ,PVW ,ON  ,    ,OFF ");
    dialogdriver::OnNextModal([](QWidget* w) {
        auto& dialog = *static_cast<QDialog*>(w);
        dialogdriver::End(dialog, true);
    });
    TriggerAndExpectOnlyRebuiltChanged(before);
}

enum class Closing { CancelButton, Escape, WindowClose };

TEST_P(DialogWorkingCopy, CancelEscapeAndCloseAfterEditingKeepEverything)
{
    const DialogCase& c = GetParam();
    const std::string before = SaveAs("before.confqtp");
    for (Closing how : { Closing::CancelButton, Closing::Escape, Closing::WindowClose }) {
        SCOPED_TRACE(int(how));
        const bool modified = t.Doc().IsModified();
        const std::vector<uint8_t> archive = t.Doc().StoreArchive(t.app->Config());
        const CRelayTable relays = t.Doc().m_relays;
        bool closed = false;
        dialogdriver::OnNextModal([how, &closed](QWidget* w) {
            auto& dialog = *static_cast<QDialog*>(w);
            EditEverything(dialog);
            QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
            if (how == Closing::Escape) {
                QWidget* ok = buttons->button(QDialogButtonBox::Ok);
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Escape);
            } else if (how == Closing::CancelButton && buttons->button(QDialogButtonBox::Cancel)) {
                dialogdriver::Cancel(dialog);
            } else {
                // Relay Information has no Cancel button: closing the window is its only way out.
                dialog.close();
            }
            griddriver::Flush();
            closed = !dialog.isVisible();
            if (!closed)
                dialog.reject();
        });
        Trigger(c.command);
        griddriver::Flush();
        EXPECT_TRUE(closed);
        EXPECT_EQ(SaveAs("after.confqtp"), before);
        EXPECT_TRUE(t.Doc().m_relays.IsEqual(relays)) << "relay and opto claims";
        if (!c.claimsBeforeOk) {
            // Port claims, the keypad and the panel records too.
            EXPECT_TRUE(t.Doc().StoreArchive(t.app->Config()) == archive);
        }
        if (!c.innerEditorCommits) {
            EXPECT_EQ(t.Doc().IsModified(), modified);
        }
    }
}

// Clicks every cell of every grid in view and closes each editor that opens with Return, without
// typing; then presses OK. A visited cell is no change: the file is as after a plain OK.
TEST_P(DialogWorkingCopy, CellsVisitedWithoutTypingLeaveAPlainOk)
{
    const std::string before = SaveAs("before.confqtp");
    dialogdriver::OnNextModal([](QWidget* w) {
        auto& dialog = *static_cast<QDialog*>(w);
        auto* sheet = qobject_cast<CPropertySheet*>(&dialog);
        for (int page = 0; page < (sheet ? sheet->GetPageCount() : 1); ++page) {
            if (sheet)
                sheet->SetActivePage(page);
            griddriver::Flush();
            for (CZVListCtrl* grid : dialog.findChildren<CZVListCtrl*>()) {
                if (!grid->isVisible())
                    continue;
                // The rows that hold the file's records and a few empty ones after them.
                for (int row = 0; row < std::min(grid->GetItemCount(), 12); ++row) {
                    for (int column = 0; column < grid->GetColumnCount(); ++column) {
                        griddriver::ClickCell(grid, row, column);
                        if ((grid->InPlaceCombo() && grid->InPlaceCombo()->isVisible())
                            || (grid->InPlaceEdit() && grid->InPlaceEdit()->isVisible()))
                            griddriver::PressKey(grid, Qt::Key_Return);
                        grid->EndEdit();
                    }
                }
            }
        }
        griddriver::Flush();
        dialogdriver::End(dialog, true);
    });
    TriggerAndExpectOnlyRebuiltChanged(before);
}

// Opens every dialog that the dialog opens from its buttons (on the first row, on every page of a
// sheet), edits everything in it and cancels it; then presses OK. The file is then as after a
// plain OK: what the inner dialogs did went with their Cancel.
TEST_P(DialogWorkingCopy, InnerDialogsEditedAndCancelledLeaveAPlainOk)
{
    const DialogCase& c = GetParam();
    const std::string before = SaveAs("before.confqtp");
    dialogdriver::OnNextModal([](QWidget* w) {
        auto& dialog = *static_cast<QDialog*>(w);
        if (CZVListCtrl* grid = dialog.findChild<CZVListCtrl*>(); grid && grid->GetItemCount() > 0)
            griddriver::ClickCell(grid, 0, 0);
        auto* sheet = qobject_cast<CPropertySheet*>(&dialog);
        for (int page = 0; page < (sheet ? sheet->GetPageCount() : 1); ++page) {
            if (sheet)
                sheet->SetActivePage(page);
            griddriver::Flush();
            for (const char* name : { "propertiesButton", "replicateButton", "editOutputsButton",
                     "audioOnlyButton", "audioMonitorButton", "audioMonitorModeButton" }) {
                for (QPushButton* button : dialog.findChildren<QPushButton*>(QString::fromLatin1(name))) {
                    if (!button->isVisible() || !button->isEnabled())
                        continue;
                    QTimer::singleShot(0, [&dialog] {
                        auto* inner = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                        if (!inner || inner == &dialog)
                            return;
                        EditEverything(*inner);
                        inner->reject();
                    });
                    button->click();
                    griddriver::Flush();
                }
            }
        }
        dialogdriver::End(dialog, true);
    });
    TriggerAndExpectOnlyRebuiltChanged(before);
    EXPECT_EQ(t.Doc().IsModified(), c.plainOkMarks);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogWorkingCopy, ::testing::ValuesIn(kDialogs),
    [](const auto& info) { return std::string(info.param.name); });

// Gives a cell a text as a user does: a drop-down cell by choosing the entry, another by typing.
void SetCell(CZVListCtrl* grid, int row, int column, const QString& text)
{
    if (!gridchoice::Choose(grid, row, column, text))
        dialogdriver::Type(grid, row, column, text);
    grid->EndEdit();
    griddriver::Flush();
}

CZVListCtrl* Grid(QDialog& dialog, const char* name = nullptr)
{
    return name ? dialog.findChild<CZVListCtrl*>(QString::fromLatin1(name))
                : dialog.findChild<CZVListCtrl*>();
}

// A change made in one dialog and closed with OK, and what another dialog that shows the same
// data shows afterwards.
struct FollowCase {
    const char* name;
    int first;
    std::function<void(QDialog&)> change;
    int second;
    std::function<QString(QDialog&)> shown;
    const char* expected;
};

const auto kRenameFirstSource
    = [](QDialog& d) { SetCell(Grid(d), 0, CRouterSourcesDlg::kColName, QStringLiteral("CAMX")); };
const auto kThirdPortAt9600
    = [](QDialog& d) { SetCell(Grid(d), 2, CSerialPortSetupDlg::kColFirstSetting, QStringLiteral("9600")); };
const auto kFirstPortAt4800
    = [](QDialog& d) { SetCell(Grid(d), 0, CSerialPortSetupDlg::kColFirstSetting, QStringLiteral("4800")); };

const FollowCase kFollows[] = {
    { "RenamedSourceInButtons", F::ID_SOURCE_TABLE, kRenameFirstSource, F::ID_BUTTON_ASSIGNMENTS,
        [](QDialog& d) { return Grid(d, "panelGrid")->GetItemText(0, CButtonAssignDlg::kColName); }, "CAMX" },
    { "RenamedSourceInKeyMarry", F::ID_SOURCE_TABLE, kRenameFirstSource, F::ID_KEY_MARRY,
        [](QDialog& d) { return Grid(d)->GetItemText(0, CKeyMarryDlg::kColKeyVideo); }, "CAMX" },
    { "RenamedAudioOnlySourceInButtons", F::ID_AUDIO_ONLY_SOURCES,
        [](QDialog& d) { SetCell(Grid(d), 1, CAudioOnlySrcDlg::kColName, QStringLiteral("AUDX")); },
        F::ID_BUTTON_ASSIGNMENTS,
        [](QDialog& d) { return Grid(d, "audioOnlyGrid")->GetItemText(0, CButtonAssignDlg::kColName); },
        "AUDX" },
    { "MacroDescriptionInSourceMacros", F::ID_EDIT_MACROS,
        [](QDialog& d) { SetCell(Grid(d, "macroList"), 0, 1, QStringLiteral("Opening")); },
        F::ID_EDIT_SOURCE_MACROS, [](QDialog& d) { return Grid(d)->GetItemText(0, CSrcMacroDlg::kColMacro); },
        "1 - Opening" },
    { "PortSettingsInLocalMachine", F::ID_SERIAL_PORT_SETUP, kThirdPortAt9600, F::ID_LOCAL_MACHINE,
        [](QDialog& d) { return Grid(d)->GetItemText(0, CSerialDeviceGrid::kColBaudRate); }, "9600" },
    { "PortSettingsInConfigureRouters", F::ID_SERIAL_PORT_SETUP, kFirstPortAt4800, F::ID_CONFIGURE_ROUTERS,
        [](QDialog& d) { return Grid(d)->GetItemText(0, CSerialDeviceGrid::kColBaudRate); }, "4800" },
    { "DefaultAttributesInSourceProperties", F::ID_DEFAULT_SRC_ATTR,
        [](QDialog& d) {
            CComboSelect::SelectText(d.findChild<QComboBox*>(QStringLiteral("audioMode")), "SAP");
        },
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            // SAT 9 has no attributes record of its own: its properties show the defaults.
            griddriver::ClickCell(Grid(d), 2, CRouterSourcesDlg::kColNumber);
            QString mode;
            dialogdriver::OnNextModal([&mode](QWidget* sheet) {
                mode = sheet->findChild<QComboBox*>(QStringLiteral("audioMode"))->currentText();
                static_cast<QDialog*>(sheet)->reject();
            });
            dialogdriver::Button(d, "propertiesButton")->click();
            griddriver::Flush();
            return mode;
        },
        "SAP" },
};

// Each pair on a file of its own: A's OK, then B opened and cancelled.
TEST(DialogsShowEachOthersChanges, AfterOk)
{
    for (const FollowCase& c : kFollows) {
        SCOPED_TRACE(c.name);
        CMainWindowFile f;
        f.Run(c.first, c.change, true);
        QString shown;
        f.Run(
            c.second, [&](QDialog& d) { shown = c.shown(d); }, false);
        EXPECT_EQ(shown.toStdString(), c.expected);
    }
}

} // namespace
