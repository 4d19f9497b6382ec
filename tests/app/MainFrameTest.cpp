/*
 * Runs the application in-process and drives its main window as a user would, through menu
 * actions, key presses, the window's close and the recent-file entries. File dialogs and message
 * boxes are answered from lists a test fills beforehand, so an answer has to be queued before the
 * command that asks for it is triggered. Commands act on one shared state, the held document, the
 * held configuration and the window's file path, and the tests read that state back together with
 * the recorded dialogs and the bytes on disk. Menu states and recent-file entries are worked out
 * when a menu is about to show, so tests emit that signal before reading them. Later groups add
 * fake switchers for the transfer commands and a router database whose names and levels reshape an
 * opened configuration.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "config/AsciiText.h"
#include "config/FileIo.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "config/TextWriter.h"
#include "panelview/DorvanteView.h"
#include "platform/RecentFileList.h"
#include "support/core/ConfigText.h"
#include "support/core/FileWritesFail.h"
#include "support/core/Fixture.h"
#include "support/core/HeldDocument.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/TestApp.h"

namespace {

// Googletest builds a new fixture object for each test, so the application, document, queued
// answers and recorded dialogs in t do not carry over from one test to the next.
class MainFrameTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, which is why the bodies use the
    // window and the document without checking that start-up worked.
    void SetUp() override { ASSERT_TRUE(t.Start()); }

    // Dereferences the window pointer unchecked, so it may be called only after Start() has
    // succeeded.
    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    QAction* Action(int command) { return Frame().GetAction(command); }
    // Goes straight to the action and emits no aboutToShow, so enabled states are not worked out
    // afresh first. That lets a test run a command whose menu item would be greyed, such as Send
    // without sources. The id must belong to an existing action, because the pointer is not
    // checked.
    void Trigger(int command) { Action(command)->trigger(); }
    // A configuration file that differs from the defaults in its first audio source mode.
    std::string WriteConfigFile(const std::string& name, const std::string& firstMode)
    {
        CSystemConfigFile config;
        // The defaults have to come first: they fill the mode table, whose first entry is then
        // fetched and renamed without a check.
        config.SetDefaults();
        config.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName(firstMode);
        const std::string path = t.ProgramPath(name);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and so
        // compiles only in functions returning void.
        EXPECT_TRUE(config.Save(path));
        return path;
    }
    // Serves as the probe for which configuration is held: "MONO" means the defaults, "MONO2" a
    // file from WriteConfigFile that was read, and "EDITED" or similar a change made by the test
    // itself.
    std::string FirstMode() { return t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(); }

    CTestApp t;
};

// One expected menu: its title and its items in order, each as command id and full text. The part
// of a text after the tab is the key shown beside the item.
struct MenuText {
    const char* menu;
    std::vector<std::pair<int, const char*>> items;
};

// Rebuilds the id and text list of each menu from its live actions and compares whole lists, so a
// moved, renamed, added or dropped item fails the test. Separators are passed over and may move
// freely.
TEST_F(MainFrameTest, MenusHoldEveryCommandWithItsText)
{
    using F = CMainFrame;
    const std::vector<MenuText> expected = {
        { "File",
            { { F::ID_FILE_NEW_CONFIG, "&New\tCtrl+N" }, { F::ID_FILE_OPEN_CONFIG, "&Open \tCtrl+O" },
                { F::ID_FILE_SAVE_CONFIG, "&Save" }, { F::ID_FILE_SAVE_AS_CONFIG, "Save &As..." },
                { F::ID_SELECT_ROUTER_CONFIG, "Select Router Configuration" },
                { F::ID_VERIFY_ROUTER_CONFIG, "Verify Router Configuration" },
                { F::ID_CLEAR_ROUTER_CONFIG, "Clear Router Configuration" },
                { F::ID_RETRIEVE_CONFIG, "Retrieve Configuration From Target" },
                { F::ID_SEND_CONFIG, "Send Configuration to Target" }, { F::ID_RESET_TARGET, "Reset Target" },
                { F::ID_FILE_MRU_FILE1, "Recent File" }, { F::ID_APP_EXIT, "E&xit" } } },
        { "Edit",
            { { F::ID_EDIT_UNDO, "&Undo\tCtrl+Z" }, { F::ID_EDIT_CUT, "Cu&t\tCtrl+X" },
                { F::ID_EDIT_COPY, "&Copy\tCtrl+C" }, { F::ID_EDIT_PASTE, "&Paste\tCtrl+V" } } },
        { "System", { { F::ID_SYSTEM_INFO, "System Info" } } },
        { "Sources",
            { { F::ID_SOURCE_TABLE, "Source Table" }, { F::ID_AUDIO_SOURCE_MODE, "Audio Source Mode" },
                { F::ID_KEY_MARRY, "Key Marry Definitions" },
                { F::ID_ROUTER_OUTPUT_CONFIG, "Router Output Configuration" },
                { F::ID_DEFAULT_SRC_ATTR, "Default Source Attributes" } } },
        { "Levels", { { F::ID_SET_LEVELS, "Set Levels" } } },
        { "Panels", { { F::ID_CONFIGURE_PANELS, "Configure Master Control Panels" } } },
        { "Routers",
            { { F::ID_LOGICAL_TO_PHYSICAL, "Logical to Physical" },
                { F::ID_CONFIGURE_ROUTERS, "Configure Routers" } } },
        { "Communication",
            { { F::ID_SELECT_TARGET, "Select Target to Configure" },
                { F::ID_TARGET_IP_ADDRESS, "Target IP Address" },
                { F::ID_SERIAL_PORT_SETUP, "Serial Port Setup" },
                { F::ID_LOCAL_MACHINE, "Local Machine" } } },
        { "Keypad", { { F::ID_KEYPAD_SETTINGS, "Settings" } } },
        { "Audio",
            { { F::ID_AUDIO_ONLY_SOURCES, "Edit Audio Only Sources" },
                { F::ID_AUDIO_MONITOR_SOURCES, "Edit Audio Monitor Sources" },
                { F::ID_AUDIO_MODE_TALLIES, "Audio Mode Tallies" } } },
        { "Buttons", { { F::ID_BUTTON_ASSIGNMENTS, "Edit Button Assignments" } } },
        { "Macro",
            { { F::ID_EDIT_MACROS, "Edit Macros" }, { F::ID_EDIT_SOURCE_MACROS, "Edit Source Macros" } } },
        { "Relay/Opto",
            { { F::ID_HARDWARE_TYPE, "Hardware Type" }, { F::ID_VIEW_RELAY_TABLE, "View Relay Table" },
                { F::ID_MISC_RELAYS, "Miscellaneous Relays" }, { F::ID_GPI_OPTOS, "GPI Optos" } } },
        { "Misc",
            { { F::ID_MISC_PARAMETERS, "Miscellaneous Parameters" }, { F::ID_MONITOR_TEXT, "Monitor Text" },
                { F::ID_DEBUG_CONTROLS, "Debug Controls" } } },
        { "EAS", { { F::ID_EAS, "EAS" } } },
        { "Video Format", { { F::ID_VIDEO_FORMAT, "QT730" } } },
        { "&Help", { { F::ID_HELP_FINDER, "&Help Topics" }, { F::ID_APP_ABOUT, "&About Dorvante..." } } },
    };
    const auto& menus = Frame().GetMenus();
    // Fatal because the loop uses one index for both lists; with more menus than expected entries
    // it would read past the end of the expected ones.
    ASSERT_EQ(menus.size(), expected.size());
    for (size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(menus[m]->title().toStdString(), expected[m].menu);
        std::vector<std::pair<int, std::string>> items;
        for (QAction* a : menus[m]->actions()) {
            // The command id is read out of the object name, after a prefix of three characters. A
            // name without a number there gives 0, which matches none of the expected ids unless
            // one is 0.
            if (!a->isSeparator())
                items.emplace_back(a->objectName().mid(3).toInt(), a->text().toStdString());
        }
        // The expected texts are copied into std::string so that the comparison is by content;
        // pairs holding char pointers would compare addresses.
        std::vector<std::pair<int, std::string>> want;
        for (const auto& [id, text] : expected[m].items)
            want.emplace_back(id, text);
        EXPECT_EQ(items, want) << expected[m].menu;
    }
}

// Compares the key sequences that the actions carry. Where an action has two, the list comparison
// fixes their order too, and the first one is what shortcut() would return.
TEST_F(MainFrameTest, AcceleratorsReachTheirCommands)
{
    EXPECT_EQ(Action(CMainFrame::ID_FILE_NEW_CONFIG)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(Action(CMainFrame::ID_FILE_OPEN_CONFIG)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(Action(CMainFrame::ID_EDIT_UNDO)->shortcuts(),
        QList<QKeySequence>(
            { QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace")) }));
    EXPECT_EQ(Action(CMainFrame::ID_EDIT_PASTE)->shortcuts(),
        QList<QKeySequence>(
            { QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins")) }));
}

TEST_F(MainFrameTest, KeysPressedInTheWindowRunTheirCommands)
{
    // A row states which effects its key must have. A row with a null title and false flags
    // demands that the key opens nothing, says nothing and leaves the document's bytes alone.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* fileDialog; // the title of the file dialog the key opens, or null
        bool help;
        bool newConfiguration;
        bool print = false; // opens the print dialog of the panel view
    };
    const Key keys[] = {
        { Qt::Key_O, Qt::ControlModifier, "Import Configuration From File", false, false },
        { Qt::Key_N, Qt::ControlModifier, nullptr, false, true },
        { Qt::Key_F1, Qt::NoModifier, nullptr, true, false },
        { Qt::Key_F1, Qt::ShiftModifier, nullptr, true, false },
        { Qt::Key_P, Qt::ControlModifier, nullptr, false, false, true },
        // The Edit keys reach commands that do nothing.
        { Qt::Key_Z, Qt::ControlModifier, nullptr, false, false },
        { Qt::Key_Backspace, Qt::AltModifier, nullptr, false, false },
        { Qt::Key_X, Qt::ControlModifier, nullptr, false, false },
        { Qt::Key_Delete, Qt::ShiftModifier, nullptr, false, false },
        { Qt::Key_C, Qt::ControlModifier, nullptr, false, false },
        { Qt::Key_Insert, Qt::ControlModifier, nullptr, false, false },
        { Qt::Key_V, Qt::ControlModifier, nullptr, false, false },
        { Qt::Key_Insert, Qt::ShiftModifier, nullptr, false, false },
    };
    // Qt runs a window's shortcuts only while that window is active, so the frame is made active
    // and the view given focus before keys are sent.
    QApplication::setActiveWindow(&Frame());
    Frame().GetView()->setFocus();
    for (const Key& k : keys) {
        SCOPED_TRACE(QKeySequence(k.modifiers | k.key).toString().toStdString());
        // The target address marks the document: New empties it, so an address still there proves
        // that no new configuration was started. It is set again for each key because the Ctrl+N
        // row clears it.
        t.Doc().SetTarget1("127.0.0.1", 6749);
        // Taken after the target is set, so that the later comparison sees just what the key press
        // changed.
        const std::vector<uint8_t> before = t.Doc().StoreArchive(t.app->Config());
        // Both records are emptied per row, which lets the checks below expect exactly 0 or 1
        // entries for this key alone.
        t.files.m_requests.clear();
        t.messages.Clear();
        bool printDialog = false;
        // A modal dialog keeps keyClick from returning until it is closed. The timer is therefore
        // armed first and fires inside the dialog's own event loop, where it notes whether this is
        // the print dialog and closes it.
        QTimer::singleShot(0, [&printDialog] {
            QWidget* modal = QApplication::activeModalWidget();
            printDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
            if (modal)
                modal->close();
        });
        QTest::keyClick(Frame().GetView(), k.key, k.modifiers);
        // When no dialog opened, this is what lets the timer run. It has to fire within this pass
        // of the loop, since it writes to a variable that lives only for the pass.
        QApplication::processEvents();
        EXPECT_EQ(printDialog, k.print);
        // Fatal on a wrong count, because the first request is read next.
        ASSERT_EQ(t.files.m_requests.size(), k.fileDialog ? 1u : 0u);
        if (k.fileDialog) {
            EXPECT_EQ(t.files.m_requests[0].title, k.fileDialog);
        }
        ASSERT_EQ(t.messages.Texts().size(), k.help ? 1u : 0u);
        if (k.help) {
            EXPECT_NE(t.messages.Texts()[0].find("dorvante.chm"), std::string::npos);
        }
        EXPECT_EQ(t.Doc().GetTarget1(nullptr), k.newConfiguration ? "" : "127.0.0.1");
        // The New row is left out: it is meant to change the document, so its bytes need not
        // match.
        if (!k.newConfiguration) {
            EXPECT_EQ(t.Doc().StoreArchive(t.app->Config()), before);
        }
    }
}

// The File items that the state decides, and the state they are decided by.
struct MenuState {
    // Becomes the last part of the test's name through the generator below. Googletest accepts
    // only letters, digits and underscores there and needs the names to differ.
    const char* name;
    // Stands for a non-empty file path in the window; no file is actually opened for it.
    bool fileOpened;
    bool target1;
    bool target2;
    // True puts one router source into the configuration, which is enough for the rules that ask
    // for sources.
    bool sources;
    // Kept apart from routerDataHeld, because the two are set by separate calls and the rules
    // combine them: started with a router file greys Select, Verify and Clear even when data is
    // held.
    bool startedWithRouterFile;
    bool routerDataHeld;
    // Neither the modified mark nor the panel type greys anything.
    bool modified = false;
    const char* panelType = "QT7731_PANEL";
};

// Adds a MenuState parameter to the ordinary fixture, so each row below runs against an
// application of its own.
class MenuEnablingTest : public MainFrameTest, public ::testing::WithParamInterface<MenuState> { };

// Puts the application into the row's state, derives which commands may be enabled, then opens the
// menus one after another and checks the items of all menus after each opening. Commands without a
// rule must be enabled in every state, which catches an item greyed by mistake.
TEST_P(MenuEnablingTest, GreysOnlyWhatTheStateRules)
{
    const MenuState& s = GetParam();
    CDorvanteApp& app = *t.app;
    // Only the menu state is looked at and nothing is triggered, so the path just has to be
    // non-empty and need not exist.
    if (s.fileOpened)
        Frame().m_strFilePath = "/somewhere/x.conf";
    // An empty address means that the target is not set; the port is given in both cases and takes
    // no part in the rules.
    t.Doc().SetTarget1(s.target1 ? "127.0.0.1" : "", 6749);
    t.Doc().SetTarget2(s.target2 ? "127.0.0.2" : "", 6750);
    if (s.sources) {
        // The created record belongs to this pointer and is freed at the end of the block.
        std::unique_ptr<CConfigRecord> source(app.RouterSources().CreateElement());
        ASSERT_NE(source, nullptr);
        app.RouterSources().Add(*source);
    }
    app.SetStartedWithRouterFile(s.startedWithRouterFile);
    if (s.routerDataHeld) {
        // Fatal, since without held router data the Verify and Clear rules would be checked
        // against the wrong state.
        ASSERT_TRUE(
            app.LoadRouterConfig(t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(12)), ""));
    }
    t.Doc().SetModifiedFlag(s.modified);
    t.Doc().m_strPanelType = s.panelType;

    using F = CMainFrame;
    // Either target is enough. For "secondTargetOnly" this is true while sources is false, so
    // Retrieve and Reset must be enabled but Send and Default Source Attributes greyed;
    // "secondTargetOnlyWithSources" enables all four.
    const bool anyTarget = s.target1 || s.target2;
    // Holds just the commands that a state can grey. An id that is absent here is taken as enabled
    // below, so a newly ruled command needs an entry or its greyed rows fail.
    const std::map<int, bool> ruled = {
        { F::ID_FILE_SAVE_CONFIG, s.fileOpened },
        { F::ID_RETRIEVE_CONFIG, anyTarget },
        { F::ID_RESET_TARGET, anyTarget },
        { F::ID_SEND_CONFIG, anyTarget && s.sources },
        { F::ID_DEFAULT_SRC_ATTR, anyTarget && s.sources },
        { F::ID_SELECT_ROUTER_CONFIG, !s.startedWithRouterFile },
        { F::ID_VERIFY_ROUTER_CONFIG, !s.startedWithRouterFile && s.routerDataHeld },
        { F::ID_CLEAR_ROUTER_CONFIG, !s.startedWithRouterFile && s.routerDataHeld },
    };
    // Whichever menu opens, all states are worked out.
    for (QMenu* opened : Frame().GetMenus()) {
        // Emitting the signal stands for opening the menu, which is when the states are worked
        // out. Checking the other menus as well makes sure the result does not depend on which one
        // was opened.
        emit opened->aboutToShow();
        for (QMenu* menu : Frame().GetMenus()) {
            for (QAction* a : menu->actions()) {
                // Separators carry no command, and the recent-file place follows the list rather
                // than this table, so it is checked on its own after the loops.
                if (a->isSeparator() || a == Action(F::ID_FILE_MRU_FILE1))
                    continue;
                const int id = a->objectName().mid(3).toInt();
                const auto rule = ruled.find(id);
                // No rule means enabled; otherwise the rule's value decides.
                EXPECT_EQ(a->isEnabled(), rule == ruled.end() || rule->second)
                    << a->text().toStdString() << " after opening " << opened->title().toStdString();
            }
        }
    }
    // The recent-file list is empty: its place shows "Recent File", greyed.
    EXPECT_TRUE(Action(F::ID_FILE_MRU_FILE1)->isVisible());
    EXPECT_FALSE(Action(F::ID_FILE_MRU_FILE1)->isEnabled());
}

// The flags are positional: fileOpened, target1, target2, sources, startedWithRouterFile,
// routerDataHeld, then optionally modified and the panel type. So "sourcesWithoutTarget" sets only
// the fourth flag and must leave Send greyed, as no target is set. The last two rows vary the mark
// and the panel type, which the rules do not mention.
INSTANTIATE_TEST_SUITE_P(States, MenuEnablingTest,
    ::testing::Values(MenuState { "fresh", false, false, false, false, false, false },
        MenuState { "fileOpened", true, false, false, false, false, false },
        MenuState { "targetWithoutSources", false, true, false, false, false, false },
        MenuState { "sourcesWithoutTarget", false, false, false, true, false, false },
        MenuState { "secondTargetOnly", false, false, true, false, false, false },
        MenuState { "secondTargetOnlyWithSources", false, false, true, true, false, false },
        MenuState { "bothTargetsWithSourcesAndFile", true, true, true, true, false, false },
        MenuState { "routerDataHeld", false, false, false, false, false, true },
        MenuState { "startedWithRouterFile", false, true, false, true, true, false },
        MenuState { "startedWithRouterFileAndHeld", false, false, false, false, true, true },
        MenuState {
            "modifiedWithAnotherPanelType", true, true, false, true, false, true, true, "ZQTR_PANEL" },
        MenuState { "modifiedFresh", false, false, false, false, false, false, true, "917b" }),
    [](const auto& info) { return std::string(info.param.name); });

// Triggers each Edit command and compares the archived document and configuration with the bytes
// from before. The modified mark is checked separately, so a command that merely marked the
// document would fail too.
TEST_F(MainFrameTest, EditCommandsStayEnabledAndChangeNothing)
{
    const std::vector<uint8_t> before = t.Doc().StoreArchive(t.app->Config());
    for (int id : { CMainFrame::ID_EDIT_UNDO, CMainFrame::ID_EDIT_CUT, CMainFrame::ID_EDIT_COPY,
             CMainFrame::ID_EDIT_PASTE }) {
        EXPECT_TRUE(Action(id)->isEnabled());
        Trigger(id);
    }
    EXPECT_EQ(t.Doc().StoreArchive(t.app->Config()), before);
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_TRUE(t.messages.Texts().empty());
}

// Follows one successful open from the dialog request to the held state: the mode name shows that
// the file was read, the level count that the document was reset, and the Save item that the path
// was taken.
TEST_F(MainFrameTest, OpenReadsTheFileAndEnablesSave)
{
    const std::string path = WriteConfigFile("in.conf", "MONO2");
    // A value that differs from the 0 a reset document has, so the reset can be seen.
    t.Doc().m_nActiveLevels = 5;
    // Queued first, because the command asks for the file while it is being triggered.
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);

    ASSERT_EQ(t.files.m_requests.size(), 1u);
    const CFilePromptRequest& r = t.files.m_requests[0];
    EXPECT_EQ(r.title, "Import Configuration From File");
    EXPECT_EQ(r.filter, "Config file(*.confqtp)|*.confqtp;*.conf|All files(*.*)|*.*");
    EXPECT_EQ(r.defaultExtension, "conf");
    // The dialog is not asked to check for existence, so a name that is not on disk reaches the
    // read, and the failure is reported from there.
    EXPECT_FALSE(r.mustExist);
    EXPECT_FALSE(r.saveForm);
    EXPECT_EQ(FirstMode(), "MONO2");
    EXPECT_EQ(t.Doc().m_nActiveLevels, 0) << "the document is reset before the read";
    EXPECT_EQ(Frame().m_strFilePath, path);
    EXPECT_TRUE(t.messages.Texts().empty());
    // Save's state is worked out when a menu opens, so the signal has to come before the check.
    // Menu 0 is File.
    emit Frame().GetMenus()[0]->aboutToShow();
    EXPECT_TRUE(Action(CMainFrame::ID_FILE_SAVE_CONFIG)->isEnabled());
}

// The window's title shows the document's file name as it is, "[*]" included (which Qt would
// otherwise take for the place of a modified mark and hide).
TEST_F(MainFrameTest, TheTitleShowsTheFileNameAsItIs)
{
    // A top-level widget has a native window, and so a window handle, only once it has been
    // created; showing the frame makes sure of that.
    Frame().show();
    t.Doc().SetPathName(t.ProgramPath("Studio[*] 100% &1.dvd"));
    ASSERT_NE(Frame().windowHandle(), nullptr);
    // The native window's title is compared because Qt replaces "[*]" only on the way there;
    // windowTitle() would return the text as it was set and hide a wrong result.
    EXPECT_EQ(Frame().windowHandle()->title(), QStringLiteral("Studio[*] 100% &1.dvd - Dorvante"));
}

// With no answer queued the file dialog counts as cancelled. The 5 that survives shows that the
// document is reset only after a file has been chosen.
TEST_F(MainFrameTest, CancelledOpenChangesNothing)
{
    t.Doc().m_nActiveLevels = 5;
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    EXPECT_EQ(t.Doc().m_nActiveLevels, 5);
    EXPECT_EQ(Frame().m_strFilePath, "");
}

TEST_F(MainFrameTest, OpenOfAFileThatDoesNotReadSaysSoAndKeepsThePath)
{
    // Opens the File menu first, so the value returned is the current one and not that of an
    // earlier opening.
    const auto saveEnabled = [this] {
        emit Frame().GetMenus()[0]->aboutToShow();
        return Action(CMainFrame::ID_FILE_SAVE_CONFIG)->isEnabled();
    };
    // Checked before the open, otherwise an item that is enabled from the start would satisfy the
    // later check.
    ASSERT_FALSE(saveEnabled());
    const std::string path = t.WriteProgramFile("foreign.conf", "no configuration here\r\n");
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    EXPECT_EQ(t.messages.Texts(),
        std::vector<std::string>(
            { "Could not open or could not understand configuration input file " + path }));
    // The path is taken over although the read failed, and this path is what enables Save.
    EXPECT_EQ(Frame().m_strFilePath, path);
    EXPECT_TRUE(saveEnabled()) << "a File Open, even a failed one, enables Save";
    EXPECT_EQ(FirstMode(), "MONO") << "what was held before the read stays";
}

// A file that reads nothing (it does not open, is no configuration, or holds no section of one)
// leaves everything held as it was: the tables, and the document's relay claims, serial ports and
// keypad, so that Save As writes the same bytes as before; Save then goes to the chosen path.
TEST_F(MainFrameTest, OpenOfAFileThatReadsNothingKeepsAllThatIsHeld)
{
    // Spreads bytes without any randomness, so a failure repeats. 7919 leaves 239 modulo 256, an
    // odd step, so the sequence 0, 239, 222 and so on runs through all 256 values before it
    // repeats.
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary += char((i * 7919) % 256);
    using namespace std::string_literals;
    // Says how the path is prepared before the open: written as a file, created as a directory, or
    // left absent.
    enum Kind { kFile, kDirectory, kMissing };
    struct Case {
        const char* name;
        Kind kind;
        std::string bytes;
    };
    // The s suffix on the zero-byte row matters: it keeps the length of the literal, while a plain
    // char pointer would end at the leading zero and give an empty file. In the last row a known
    // section does occur, but after the end tag, so it must not be read.
    const Case cases[] = {
        { "binary", kFile, binary },
        { "empty", kFile, "" },
        { "directory", kDirectory, "" },
        { "missing", kMissing, "" },
        { "zero byte first", kFile, "\0[CONFIG_DEFINITION_DATA_START]\r\n[MISC_START]\r\n"s },
        { "other start tag", kFile, "[DATASTORE]\r\n[MISC_START]\r\nSYSTEM_NAME:@X\r\n" },
        { "start tag only", kFile, "[CONFIG_DEFINITION_DATA_START]\r\n" },
        { "unknown sections only", kFile,
            "[CONFIG_DEFINITION_DATA_START]\r\n[OTHER]\r\nx\r\n[END_CONFIG_FILE]\r\n[MISC_START]\r\n" },
    };
    // Starts from a file that fills the sections, so that whatever a failed read wrongly reset
    // would differ from what was held.
    t.files.Answer(DORVANTE_TEST_DATA "/config/full/full.confqtp");
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    ASSERT_TRUE(t.messages.Texts().empty());
    // Returns what Save As writes for the state held now. As Save As changes no path, calling it
    // between the cases does not disturb what they check.
    const auto saveAs = [this](const std::string& name) {
        t.files.Answer(t.ProgramPath(name));
        Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
        return t.ReadProgramFile(name);
    };
    const std::string before = saveAs("before.conf");
    // A copy, because comparing the document's table with a reference to itself would prove
    // nothing.
    const CRelayTable relays = t.Doc().m_relays;
    const std::string key = t.Doc().m_keypad.GetKeyLongName(0);
    // An empty name would also match a keypad that had been wiped, so the comparison below needs a
    // real one.
    ASSERT_NE(key, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = t.ProgramPath(std::string("read-nothing-") + c.name);
        // Nothing is created for the "missing" case; its path simply does not exist when the
        // dialog returns it.
        if (c.kind == kDirectory)
            ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        else if (c.kind == kFile)
            t.WriteProgramFile(std::string("read-nothing-") + c.name, c.bytes);
        t.messages.Clear();
        t.files.Answer(path);
        Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
        EXPECT_EQ(t.messages.Texts(),
            std::vector<std::string>(
                { "Could not open or could not understand configuration input file " + path }));
        // The failed open still moves both paths, the window's and the configuration's, while the
        // contents stay those of the full file.
        EXPECT_EQ(Frame().m_strFilePath, path);
        EXPECT_EQ(t.app->Config().GetPath(), path) << "Save goes to the chosen path";
        EXPECT_TRUE(t.Doc().m_relays.IsEqual(relays));
        EXPECT_EQ(t.Doc().m_keypad.GetKeyLongName(0), key);
        // One comparison of the whole written file covers the tables, relays, ports and keypad
        // together.
        EXPECT_EQ(saveAs("after.conf"), before);
    }
}

// A rejected line is reported, then the file's question is asked once: Yes keeps what was read
// and says nothing more; No keeps it too, and the open then says that the file did not read.
TEST_F(MainFrameTest, OpenWithARejectedLineAsksOnceAndNoSaysTheFileDidNotRead)
{
    const std::string written = WriteConfigFile("bad-line.conf", "MONO2");
    std::string text;
    ASSERT_EQ(fileio::ReadWhole(written, text), fileio::ReadResult::Ok);
    const std::string header = "[KEY_MARRY_SOURCE_DEFINITIONS_START]\r\n";
    // Finds the section's header so that the bad line can be placed directly behind it as the
    // first entry. The line holds one name where an entry of this section has two.
    const size_t at = text.find(header);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + header.size(), "FILL_ONLY\r\n");
    const std::string path = t.WriteProgramFile("bad-line.conf", text);
    // The text ends in a carriage return because the line is cut at the line feed and the rest is
    // shown as it stands.
    const std::string rejected = "Error parsing configuration file.\nSection: "
                                 "[KEY_MARRY_SOURCE_DEFINITIONS_START]\nLine: FILL_ONLY\r";
    const std::string question = "An error occurred while reading " + path + ".\nDo you want to continue?";
    const std::string failed = "Could not open or could not understand configuration input file " + path;

    struct Case {
        const char* what;
        int answer;
        std::vector<std::string> texts;
        std::vector<int> styles;
    };
    // Both answers show the same two boxes first. No adds a third one, the failure message with a
    // plain OK, which is why texts and styles have three entries in that row.
    const Case cases[] = {
        { "Yes", kAnswerYes, { rejected, question }, { kMsgOk, kMsgYesNo } },
        { "No", kAnswerNo, { rejected, question, failed }, { kMsgOk, kMsgYesNo, kMsgOk } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.messages.Clear();
        // Puts the first mode back to "MONO", so that "MONO2" after the second case comes from
        // that case's own read and not from the one before.
        t.app->Config().SetDefaults();
        t.files.Answer(path);
        // The boxes take their answers in the order queued: OK for the rejected line, then the
        // row's answer for the question.
        t.messages.Answer(kAnswerOk);
        t.messages.Answer(c.answer);
        Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
        EXPECT_EQ(t.messages.Texts(), c.texts);
        std::vector<int> styles;
        for (const auto& shown : t.messages.m_shown)
            styles.push_back(shown.style);
        EXPECT_EQ(styles, c.styles);
        // Holds for No as well: the answer decides what is reported, not whether the lines already
        // read are kept.
        EXPECT_EQ(FirstMode(), "MONO2") << "what was read stays";
        EXPECT_EQ(Frame().m_strFilePath, path);
    }
}

// Gives the held configuration a different mode name before each write, "MONO3" for Save and
// "MONO4" for Save As, then loads both files to see which name went where.
TEST_F(MainFrameTest, SaveWritesToTheFileLastReadAndSaveAsChangesNoPath)
{
    const std::string path = WriteConfigFile("in.conf", "MONO2");
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("MONO3");
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);

    const std::string other = t.ProgramPath("out.conf");
    t.files.Answer(other);
    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("MONO4");
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    // The open has already recorded a request, so the one belonging to Save As is the last in the
    // list.
    ASSERT_FALSE(t.files.m_requests.empty()) << "Save As asks for a file";
    EXPECT_EQ(t.files.m_requests.back().title, "Export Configuration to File");
    // Both paths still name the opened file, so a further Save would go there and not to the
    // exported one.
    EXPECT_EQ(t.app->Config().GetPath(), path);
    EXPECT_EQ(Frame().m_strFilePath, path);

    CSystemConfigFile saved;
    ASSERT_TRUE(saved.Load(path));
    // "MONO3" in the first file also shows that the later Save As did not write to it.
    EXPECT_EQ(saved.GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "MONO3");
    CSystemConfigFile savedAs;
    ASSERT_TRUE(savedAs.Load(other));
    EXPECT_EQ(savedAs.GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "MONO4");
    EXPECT_TRUE(t.messages.Texts().empty());
}

// Save As asks with the file dialog of Open under its own title: the same filter and default
// extension, no existence check and no question before replacing a file. Cancel writes nothing.
TEST_F(MainFrameTest, SaveAsAsksWithTheFileDialogOfOpen)
{
    t.files.Answer("");
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    t.files.Answer("");
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    // Fatal, because both requests are read by index next. A cancelled dialog is recorded like an
    // answered one.
    ASSERT_EQ(t.files.m_requests.size(), 2u);
    const CFilePromptRequest& open = t.files.m_requests[0];
    const CFilePromptRequest& saveAs = t.files.m_requests[1];
    EXPECT_EQ(open.title, "Import Configuration From File");
    EXPECT_EQ(saveAs.title, "Export Configuration to File");
    for (const CFilePromptRequest* r : { &open, &saveAs }) {
        SCOPED_TRACE(r->title);
        EXPECT_EQ(r->filter, "Config file(*.confqtp)|*.confqtp;*.conf|All files(*.*)|*.*");
        EXPECT_EQ(r->defaultExtension, "conf");
        EXPECT_FALSE(r->mustExist);
        EXPECT_FALSE(r->saveForm);
    }
    EXPECT_EQ(saveAs.initialPath, open.initialPath);
    EXPECT_TRUE(Frame().m_strFilePath.empty());
    EXPECT_TRUE(t.messages.Texts().empty());
}

// Changes the configuration, lets the write fail and compares the file with its bytes from before.
// A save that emptied the old file before the new contents were written would not pass.
TEST_F(MainFrameTest, FailedSaveSaysSoAndKeepsTheOldFile)
{
    const std::string path = WriteConfigFile("in.conf", "MONO2");
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    std::string before;
    ASSERT_EQ(fileio::ReadWhole(path, before), fileio::ReadResult::Ok);
    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("MONO3");
    {
        // The new file cannot be written.
        CFileWritesFail fail;
        // The failure lasts only for this block, so the read that follows works on a normal file
        // system again.
        Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    }
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>({ "Could not open output file " + path }));
    std::string after;
    ASSERT_EQ(fileio::ReadWhole(path, after), fileio::ReadResult::Ok);
    EXPECT_EQ(after, before);
}

// The failing part is the directory, which does not exist; the report has the same wording as a
// Save that fails.
TEST_F(MainFrameTest, SaveAsIntoAMissingDirectorySaysSo)
{
    const std::string path = t.ProgramPath("missing/out.conf");
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>({ "Could not open output file " + path }));
}

// Covers what New resets and what it leaves: the defaults, both targets, the first port and the
// modified mark go back, while the window keeps the path of the last opened file.
TEST_F(MainFrameTest, NewEmptiesTargetsAndRestoresDefaultsKeepingTheFilePath)
{
    const std::string path = WriteConfigFile("in.conf", "MONO2");
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    // The ports are values other than the default, so that 6749 afterwards shows a reset.
    t.Doc().SetTarget1("127.0.0.1", 1);
    t.Doc().SetTarget2("127.0.0.2", 2);
    // New does not ask about unsaved changes, although the document is marked modified here.
    t.Doc().SetModifiedFlag(true);
    Trigger(CMainFrame::ID_FILE_NEW_CONFIG);
    EXPECT_EQ(FirstMode(), "MONO");
    EXPECT_EQ(t.Doc().GetTarget1(nullptr), "");
    EXPECT_EQ(t.Doc().GetTarget2(nullptr), "");
    EXPECT_EQ(t.Doc().m_nPort1, 6749);
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(Frame().m_strFilePath, path);
    EXPECT_TRUE(t.messages.Texts().empty()) << "no question about unsaved changes";
}

// Open, Retrieve and New reset the document before the keypad's device groups are rebuilt, so
// the groups offered are those of the sources held afterwards, never those of a file before.
TEST_F(MainFrameTest, KeypadGroupsAreThoseOfTheConfigurationEachCommandLeaves)
{
    // Turns the keypad's pairs into "short/long" strings in table order, so one comparison covers
    // the names, their number and their order.
    auto groups = [&] {
        std::vector<std::string> shorts;
        const CNamePairTable& pairs = t.Doc().m_keypad.m_pairs;
        for (int i = 0; i < pairs.GetCount(); ++i)
            shorts.push_back(pairs.GetShortAt(i) + "/" + pairs.GetLongAt(i));
        return shorts;
    };
    // Writes a default configuration plus the given sources and returns its path. Each source gets
    // a value on its first level, so that it has one.
    auto fileWithSources
        = [&](const std::string& name, const std::vector<std::pair<std::string, std::string>>& names) {
              CSystemConfigFile config;
              config.SetDefaults();
              for (const auto& [longName, shortName] : names) {
                  CRouterSrcRec source;
                  source.SetName(longName);
                  source.SetShortName(shortName);
                  source.m_nLevels[0] = 1;
                  config.GetTable(kSectionRouterSrc).Add(source);
              }
              const std::string path = t.ProgramPath(name);
              EXPECT_TRUE(config.Save(path));
              return path;
          };
    using Groups = std::vector<std::string>;
    const std::string a
        = fileWithSources("a.conf", { { "VTR1", "VT1" }, { "VTR2", "VT2" }, { "CAM1", "CM1" } });
    t.files.Answer(a);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    // Names that differ only in their trailing digits form one group: VTR1/VT1 and VTR2/VT2 both
    // give VT/VTR, which is listed once, and CAM1/CM1 gives CM/CAM. Groups appear in the order of
    // the sources.
    EXPECT_EQ(groups(), (Groups { "VT/VTR", "CM/CAM" }));

    t.files.Answer(fileWithSources("b.conf", { { "AUX1", "AX1" } }));
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    // Just the group of the second file is left; VT/VTR still being listed would mean that the
    // groups were rebuilt too early.
    EXPECT_EQ(groups(), (Groups { "AX/AUX" }));

    CFakeSwitcher switcher;
    CSwitcherScript script;
    // The switcher hands out the first file's contents, so the retrieval must bring its two groups
    // back in place of AX/AUX.
    script.configuration = t.ReadProgramFile("a.conf");
    switcher.Queue(script);
    t.Doc().m_strReceiveFile = t.ProgramPath("receive.conf");
    t.Doc().m_strSendFile = t.ProgramPath("send.conf");
    // The link is given the same two paths that the document holds, both inside the test's own
    // folder.
    t.app->TargetLink().SetTransferFiles(t.Doc().m_strSendFile, t.Doc().m_strReceiveFile);
    t.Doc().SetTarget1(switcher.Address(), switcher.Port());
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_EQ(groups(), (Groups { "VT/VTR", "CM/CAM" }));

    t.Doc().SetTarget1("", 6749);
    t.Doc().SetTarget2("127.0.0.2", 6750); // no first target: reset and rebuilt, no transfer
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    // The retrieval without a first target keeps the held sources, so rebuilding yields the same
    // groups and not an empty list.
    EXPECT_EQ(groups(), (Groups { "VT/VTR", "CM/CAM" }));

    Trigger(CMainFrame::ID_FILE_NEW_CONFIG);
    EXPECT_EQ(groups(), Groups {});
    EXPECT_TRUE(t.messages.Texts().empty());
}

// After a file that fills every section (ports, relays, keypad keys claimed), New and Save As
// write the default file byte for byte; opening it and saving it again writes the same bytes.
TEST_F(MainFrameTest, NewAfterAFullFileSavesTheDefaultFileAndOpenAndSaveKeepIt)
{
    // Starts from a full file so that anything New fails to reset turns up as a difference from
    // the default bytes.
    t.files.Answer(t.WriteProgramFile("full.conf", FixtureBytes("config/full/full.confqtp")));
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    Trigger(CMainFrame::ID_FILE_NEW_CONFIG);
    const std::string path = t.ProgramPath("new.conf");
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    const std::string expected = FixtureBytes("config/default.confqtp");
    EXPECT_EQ(t.ReadProgramFile("new.conf"), expected);

    // The second half starts from the file just written. The same bytes after open and save show
    // that reading and writing the defaults loses nothing.
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    EXPECT_EQ(t.ReadProgramFile("new.conf"), expected);
    EXPECT_TRUE(t.messages.Texts().empty());
}

// The configuration file commands neither clear the modified mark nor name the document: only
// New clears it, and closing still asks to save the untitled document.
TEST_F(MainFrameTest, OpenSaveAndSaveAsLeaveTheModifiedMarkAndTheTitle)
{
    const std::string path = t.ProgramPath("edited.conf");
    t.Doc().SetModifiedFlag(true);
    // Save As comes first because it creates the file that the following open reads.
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    t.files.Answer(path);
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    EXPECT_TRUE(t.Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Dorvante"));
    // The configuration file is no document: the recent-file list does not take it.
    EXPECT_TRUE(t.app->GetRecentFiles()->Entries().isEmpty());
    ASSERT_TRUE(t.messages.Texts().empty());

    t.messages.Answer(kAnswerCancel);
    // close() returns false when the window refuses to close, here because the question about the
    // modified document was cancelled.
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>({ "Save changes to Untitled?" }));
    Trigger(CMainFrame::ID_FILE_NEW_CONFIG);
    EXPECT_FALSE(t.Doc().IsModified());
}

// The File menu would grey Send in this state, but no menu is opened here, so the command runs and
// its own check has to refuse.
TEST_F(MainFrameTest, SendRefusesAConfigurationWithoutSources)
{
    t.Doc().SetTarget1("127.0.0.1", 6749);
    Trigger(CMainFrame::ID_SEND_CONFIG);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>({ "Error: Illegal Configuration, cannot send" }));
}

// Without a first target Retrieve still resets the document, seen in the level count going from 4
// to 0, but it connects to nothing and reports nothing. The second target's address survives the
// reset.
TEST_F(MainFrameTest, RetrieveWithOnlyTheSecondTargetResetsWithoutTransfer)
{
    t.Doc().SetTarget2("127.0.0.2", 6750);
    t.Doc().m_nActiveLevels = 4;
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_EQ(t.Doc().m_nActiveLevels, 0);
    EXPECT_EQ(t.Doc().GetTarget2(nullptr), "127.0.0.2");
    EXPECT_TRUE(t.messages.Texts().empty());
}

TEST_F(MainFrameTest, ClearWithoutARouterDatabaseDoesNothing)
{
    // Marked modified so that a question about unsaved changes would appear if the command got as
    // far as asking.
    t.Doc().SetModifiedFlag(true);
    Trigger(CMainFrame::ID_CLEAR_ROUTER_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_TRUE(t.Doc().IsModified());
}

TEST_F(MainFrameTest, SelectRouterConfigurationOnAModifiedDocumentCancelledChangesNothing)
{
    t.Doc().SetModifiedFlag(true);
    // A recognisable path, so that the last check can tell it was left alone.
    t.app->SetRouterConfigPath("/elsewhere/x.txt");
    t.messages.Answer(kAnswerCancel);
    Trigger(CMainFrame::ID_SELECT_ROUTER_CONFIG);
    ASSERT_EQ(t.messages.m_shown.size(), 1u);
    // The style can hold more than the choice of buttons, so it is masked before the comparison.
    EXPECT_EQ(t.messages.m_shown[0].style & kMsgButtonMask, kMsgOkCancel);
    EXPECT_TRUE(t.Doc().IsModified());
    EXPECT_EQ(t.app->GetRouterConfigPath(), "/elsewhere/x.txt");
}

// No help file is written into the program folder here, so the command has to answer with a
// message naming it.
TEST_F(MainFrameTest, HelpWithoutAHelpFileSaysItIsNotInstalled)
{
    Trigger(CMainFrame::ID_HELP_FINDER);
    ASSERT_EQ(t.messages.Texts().size(), 1u);
    EXPECT_NE(t.messages.Texts()[0].find("dorvante.chm"), std::string::npos);
}

// Takes the files that the program hands to the desktop to open, instead of the desktop.
class CDesktopOpens : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its name through the meta-object, so Open has to stay Q_INVOKABLE
    // and the class needs Q_OBJECT, which is also why the moc output is included at the end.
    CDesktopOpens() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // The handler is registered for the whole process, so it is taken out again before later tests
    // run.
    ~CDesktopOpens() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Turns the file URL back into a plain path, the form in which the tests write their files.
    Q_INVOKABLE void Open(const QUrl& url) { m_opened.push_back(url.toLocalFile().toStdString()); }

    std::vector<std::string> m_opened;
};

TEST_F(MainFrameTest, HelpWithTheHelpFileOpensItForTheMenuAndTheHelpKeys)
{
    // Written before the first command, because the file is looked for when help is asked for.
    const std::string help = t.WriteProgramFile("dorvante.chm", "help");
    CDesktopOpens desktop;
    Trigger(CMainFrame::ID_HELP_FINDER);
    QApplication::setActiveWindow(&Frame());
    Frame().GetView()->setFocus();
    QTest::keyClick(Frame().GetView(), Qt::Key_F1);
    QTest::keyClick(Frame().GetView(), Qt::Key_F1, Qt::ShiftModifier);
    // Three equal entries: one from the menu, one from F1 and one from Shift+F1. A key that ran
    // the command twice would make a fourth.
    EXPECT_EQ(desktop.m_opened, std::vector<std::string>(3, help));
    EXPECT_TRUE(t.messages.Texts().empty());
}

// The help file is found beside the program whatever the letter case of its name there.
TEST_F(MainFrameTest, HelpFindsTheHelpFileWhateverItsLetterCase)
{
    const std::string help = t.WriteProgramFile("Dorvante.CHM", "help");
    CDesktopOpens desktop;
    Trigger(CMainFrame::ID_HELP_FINDER);
    // The path handed over has the spelling found on disk, "Dorvante.CHM", and not the lower-case
    // name.
    EXPECT_EQ(desktop.m_opened, std::vector<std::string>({ help }));
    EXPECT_TRUE(t.messages.Texts().empty());
}

// Cancels a first close and answers No to a second. The second close asks again because cancelling
// left the document modified.
TEST_F(MainFrameTest, ClosingAModifiedDocumentAsksAndCancelKeepsTheWindow)
{
    t.Doc().SetModifiedFlag(true);
    t.messages.Answer(kAnswerCancel);
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    ASSERT_EQ(t.messages.Texts(), std::vector<std::string>({ "Save changes to Untitled?" }));
    EXPECT_EQ(t.messages.m_shown[0].style & kMsgButtonMask, kMsgYesNoCancel);

    t.messages.Answer(kAnswerNo);
    EXPECT_TRUE(Frame().close());
}

// File Exit closes the window as the window's own close does: a modified document is asked
// about first, and the window stays, still modified, when the question is cancelled or when the
// file dialog for the untitled document is; nothing is written then.
TEST(MainFrameClosing, ExitAndCloseKeepTheWindowUntilTheDocumentIsSavedOrDropped)
{
    // A row pairs the way of closing and the answer with the outcome. Whether the file dialog is
    // given a name matters only where the answer is Yes.
    struct Case {
        const char* what;
        bool viaExit;
        bool modified;
        int answer;
        bool named; // the file dialog is given a name (else it is cancelled)
        bool closes;
    };
    const Case cases[] = {
        { "Exit, unmodified", true, false, kAnswerOk, false, true },
        { "Exit, Cancel", true, true, kAnswerCancel, false, false },
        { "Exit, No", true, true, kAnswerNo, false, true },
        { "Exit, Yes, named", true, true, kAnswerYes, true, true },
        { "Exit, Yes, file dialog cancelled", true, true, kAnswerYes, false, false },
        { "close, Yes, file dialog cancelled", false, true, kAnswerYes, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new application per case, because a case that closes its window leaves nothing for the
        // next one to close.
        CTestApp t;
        ASSERT_TRUE(t.Start());
        CMainFrame& frame = *t.app->GetMainFrame();
        t.Doc().SetModifiedFlag(c.modified);
        t.messages.Answer(c.answer);
        // Without this the file dialog has no answer and counts as cancelled, which the rows with
        // Yes but no name rely on.
        if (c.named)
            t.files.Answer(t.ProgramPath("session.dvd"));

        if (c.viaExit)
            frame.GetAction(CMainFrame::ID_APP_EXIT)->trigger();
        else
            frame.close();
        EXPECT_EQ(frame.isVisible(), !c.closes);
        EXPECT_EQ(t.messages.Texts(),
            c.modified ? std::vector<std::string> { "Save changes to Untitled?" }
                       : std::vector<std::string> {});
        // Only Yes leads to the file dialog. The unmodified row uses OK as its answer, so it
        // expects no request either.
        EXPECT_EQ(t.files.m_requests.size(), c.answer == kAnswerYes ? 1u : 0u);
        // Only a completed save clears the mark. With No the window closes while the document is
        // still modified: modified is true and named is false, so true is expected.
        EXPECT_EQ(t.Doc().IsModified(), c.modified && !c.named);
        EXPECT_EQ(QFile::exists(QString::fromStdString(t.ProgramPath("session.dvd"))), c.named);
    }
}

TEST_F(MainFrameTest, SavingAtExitWritesTheDocumentThatTheRecentListOpensAgain)
{
    // Two values that a new document does not have. They go into the saved file and have to come
    // back from it at the end.
    t.Doc().m_strPanelType = "ZQTR_PANEL";
    t.Doc().m_nSourceInputs = 12;
    dialogdriver::Grab(Frame(), "main_frame_ZQTR_PANEL");
    t.Doc().SetModifiedFlag(true);
    const std::string path = t.ProgramPath("session.dvd");
    t.messages.Answer(kAnswerYes);
    t.files.Answer(path);
    EXPECT_TRUE(Frame().close());
    // The document's own dialog is asked for in its save form, unlike that of the configuration's
    // Save As.
    ASSERT_TRUE(t.files.m_requests.back().saveForm);
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("session.dvd - Dorvante"));
    ASSERT_EQ(t.app->GetRecentFiles()->Entries().size(), 1);

    // Replaces the values in memory, so that finding the first ones again after the entry is
    // triggered proves they were read from the file.
    t.Doc().m_strPanelType = "QT7731_PANEL";
    t.Doc().m_nSourceInputs = 0;
    dialogdriver::Grab(Frame(), "main_frame_QT7731_PANEL");
    // The entries are made when the menu opens. Once there is a real one, the greyed "Recent File"
    // item is hidden.
    emit Frame().GetMenus()[0]->aboutToShow();
    ASSERT_EQ(Frame().GetRecentFileActions().size(), 1u);
    EXPECT_FALSE(Action(CMainFrame::ID_FILE_MRU_FILE1)->isVisible());
    EXPECT_EQ(
        Frame().GetRecentFileActions()[0]->text(), QStringLiteral("&1 ") + QString::fromStdString(path));
    Frame().GetRecentFileActions()[0]->trigger();
    EXPECT_EQ(t.Doc().m_strPanelType, "ZQTR_PANEL");
    EXPECT_EQ(t.Doc().m_nSourceInputs, 12);
}

// A recent document opened over a modified one asks first: Cancel keeps the modified document,
// No drops its changes, Yes saves it (an untitled one under a name asked for) and then opens.
TEST(MainFrameRecentFiles, AnEntryOpenedOverAModifiedDocumentAsksToSaveItFirst)
{
    // The panel type tells which document is held afterwards: "917b" is the recent one,
    // "ZQTR_PANEL" the modified one.
    struct Case {
        int answer;
        const char* panelAfter;
        bool savedFirst;
    };
    for (const Case& c : {
             Case { kAnswerCancel, "ZQTR_PANEL", false },
             Case { kAnswerNo, "917b", false },
             Case { kAnswerYes, "917b", true },
         }) {
        CTestApp app;
        ASSERT_TRUE(app.Start());
        CMainFrame& frame = *app.app->GetMainFrame();
        app.Doc().m_strPanelType = "917b";
        const std::string recent = app.ProgramPath("recent.dvd");
        // Writes the file without naming the held document after it, which is why the question
        // below still speaks of Untitled.
        ASSERT_TRUE(app.Doc().OnSaveDocument(recent));
        app.app->GetRecentFiles()->Add(QString::fromStdString(recent));
        app.Doc().m_strPanelType = "ZQTR_PANEL";
        app.Doc().SetModifiedFlag(true);
        app.messages.Answer(c.answer);
        // Queued for all three answers but used only after Yes, which the request count checks.
        app.files.Answer(app.ProgramPath("edited.dvd"));

        emit frame.GetMenus()[0]->aboutToShow();
        frame.GetRecentFileActions()[0]->trigger();
        ASSERT_EQ(app.messages.Texts(), std::vector<std::string>({ "Save changes to Untitled?" }))
            << c.answer;
        EXPECT_EQ(app.messages.m_shown[0].style & kMsgButtonMask, kMsgYesNoCancel);
        EXPECT_EQ(app.Doc().m_strPanelType, c.panelAfter) << c.answer;
        // Modified only after Cancel; in the other two cases the document just opened is held, and
        // it has no changes.
        EXPECT_EQ(app.Doc().IsModified(), c.answer == kAnswerCancel) << c.answer;
        EXPECT_EQ(frame.windowTitle(),
            c.answer == kAnswerCancel ? QStringLiteral("Untitled - Dorvante")
                                      : QStringLiteral("recent.dvd - Dorvante"));
        EXPECT_EQ(app.files.m_requests.size(), c.savedFirst ? 1u : 0u) << c.answer;
        if (c.savedFirst) {
            // The file is loaded into a second, independent document, because the application's
            // own one already holds recent.dvd by now.
            CHeldDocument saved;
            const std::string bytes = app.ReadProgramFile("edited.dvd");
            ASSERT_EQ(saved.doc.LoadArchive(
                          reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), saved.config),
                CDocumentData::LoadResult::Loaded);
            EXPECT_EQ(saved.doc.m_strPanelType, "ZQTR_PANEL");
        }
    }
}

// The program closed on a modified document and started again from the same folder: only a
// Yes to the question leaves a document, which the next run's recent-file list offers and
// brings back; the next run itself starts on a new document.
TEST(MainFrameRecentFiles, TheNextRunOffersWhatTheQuestionAtExitSaved)
{
    // Both answers get the same document and the same queued file name, so the answer alone makes
    // the difference between the two runs.
    for (const int answer : { int(kAnswerNo), int(kAnswerYes) }) {
        CTestApp t;
        ASSERT_TRUE(t.Start());
        t.Doc().m_strPanelType = "ZQTR_PANEL";
        t.Doc().m_nSourceInputs = 9;
        t.Doc().SetModifiedFlag(true);
        t.messages.Answer(answer);
        const std::string saved = t.ProgramPath("session.dvd");
        t.files.Answer(saved);
        ASSERT_TRUE(t.app->GetMainFrame()->close()) << answer;
        // The first run is ended properly before the next one is prepared, since the second
        // Start() must find what that run left behind.
        t.app->ExitInstance();

        t.NextRun();
        ASSERT_TRUE(t.Start());
        CMainFrame& frame = *t.app->GetMainFrame();
        // The new run begins with the default panel type, so the saved document is not brought
        // back until its entry is chosen.
        EXPECT_EQ(t.Doc().m_strPanelType, "QT7731_PANEL") << answer;
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("Untitled - Dorvante")) << answer;
        emit frame.GetMenus()[0]->aboutToShow();
        if (answer == kAnswerNo) {
            EXPECT_TRUE(frame.GetRecentFileActions().empty());
            // After No the document was never written, although a name for it was queued.
            EXPECT_TRUE(t.ReadProgramFile("session.dvd").empty());
            continue;
        }
        ASSERT_EQ(frame.GetRecentFileActions().size(), 1u);
        EXPECT_EQ(
            frame.GetRecentFileActions()[0]->text(), QStringLiteral("&1 ") + QString::fromStdString(saved));
        frame.GetRecentFileActions()[0]->trigger();
        EXPECT_EQ(t.Doc().m_strPanelType, "ZQTR_PANEL");
        EXPECT_EQ(t.Doc().m_nSourceInputs, 9);
        EXPECT_FALSE(t.Doc().IsModified());
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("session.dvd - Dorvante"));
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// Opening an older entry brings its document in, names the window after it and moves it to
// the top of the list.
TEST_F(MainFrameTest, OpeningARecentEntryMovesItFirstAndTitlesTheWindow)
{
    const std::string older = t.ProgramPath("older.dvd");
    const std::string newer = t.ProgramPath("newer.dvd");
    // The two files differ in this count, 5 in the older and 9 in the newer, so the value held
    // later tells which one was opened.
    t.Doc().m_nSourceInputs = 5;
    ASSERT_TRUE(t.Doc().OnSaveDocument(older));
    t.Doc().m_nSourceInputs = 9;
    ASSERT_TRUE(t.Doc().OnSaveDocument(newer));
    // The last one added stands first, so the older file ends up at index 1, which is the entry
    // triggered below.
    t.app->GetRecentFiles()->Add(QString::fromStdString(older));
    t.app->GetRecentFiles()->Add(QString::fromStdString(newer));
    emit Frame().GetMenus()[0]->aboutToShow();
    ASSERT_EQ(Frame().GetRecentFileActions().size(), 2u);
    Frame().GetRecentFileActions()[1]->trigger();
    EXPECT_EQ(t.Doc().m_nSourceInputs, 5);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("older.dvd - Dorvante"));
    // The menu has to be opened again, because the entries and their numbers are renewed only
    // then.
    emit Frame().GetMenus()[0]->aboutToShow();
    std::vector<std::string> shown;
    for (QAction* a : Frame().GetRecentFileActions())
        shown.push_back(a->text().toStdString());
    EXPECT_EQ(shown, std::vector<std::string>({ "&1 " + older, "&2 " + newer }));
    EXPECT_TRUE(t.messages.Texts().empty());
}

// A damaged file, and one that has gone since it was listed.
TEST_F(MainFrameTest, RecentEntryThatNoLongerOpensSaysSoAndLeavesTheList)
{
    const std::string damaged = t.WriteProgramFile("broken.dvd", std::string("\xA6\xA6\xA6\xA6\x02", 5));
    const std::string gone = t.ProgramPath("gone.dvd");
    const std::string kept = t.ProgramPath("kept.dvd");
    for (const std::string& path : { damaged, gone }) {
        SCOPED_TRACE(path);
        t.messages.Clear();
        // Both paths are added in each pass. In the second pass the kept one is already listed
        // from the first, yet the list still has two entries, so adding a listed path moves it and
        // makes no duplicate.
        t.app->GetRecentFiles()->Add(QString::fromStdString(kept));
        t.app->GetRecentFiles()->Add(QString::fromStdString(path));
        t.Doc().m_nSourceInputs = 7;
        emit Frame().GetMenus()[0]->aboutToShow();
        ASSERT_EQ(Frame().GetRecentFileActions().size(), 2u);
        Frame().GetRecentFileActions()[0]->trigger();
        ASSERT_EQ(t.messages.Texts().size(), 1u);
        EXPECT_NE(t.messages.Texts()[0].find(path), std::string::npos);
        // The document held before survives the failed open, and with it the untitled window
        // title.
        EXPECT_EQ(t.Doc().m_nSourceInputs, 7);
        // Only the entry that failed is dropped. The kept path is not on disk either, but nobody
        // tried to open it.
        EXPECT_EQ(t.app->GetRecentFiles()->Entries(), QStringList { QString::fromStdString(kept) });
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Dorvante"));
        emit Frame().GetMenus()[0]->aboutToShow();
        ASSERT_EQ(Frame().GetRecentFileActions().size(), 1u);
        EXPECT_EQ(
            Frame().GetRecentFileActions()[0]->text(), QStringLiteral("&1 ") + QString::fromStdString(kept));
    }
}

TEST_F(MainFrameTest, RecentEntriesAreNumberedNewestFirstAndShowTheirPathAsItIs)
{
    // The fifth file pushes the oldest out; an '&' in a path is no mnemonic.
    for (const char* name :
        { "/data/one.dvd", "/data/two.dvd", "/data/R&D.dvd", "/data/a&&b.dvd", "/data/five.dvd" })
        t.app->GetRecentFiles()->Add(QString::fromLatin1(name));
    // The list keeps four entries. Five were added, so "one.dvd", the first of them, is gone.
    emit Frame().GetMenus()[0]->aboutToShow();
    std::vector<std::string> shown;
    for (QAction* a : Frame().GetRecentFileActions())
        shown.push_back(a->text().toStdString());
    // In an action's text a single '&' marks the key for the next character, so those in the path
    // are doubled: "a&&b" becomes "a&&&&b" and "R&D" becomes "R&&D". The one before the number
    // stays single, as it is meant to be a mnemonic.
    const std::vector<std::string> expected
        = { "&1 /data/five.dvd", "&2 /data/a&&&&b.dvd", "&3 /data/R&&D.dvd", "&4 /data/two.dvd" };
    EXPECT_EQ(shown, expected);
}

} // namespace

namespace {

// The transfer commands against a fake switcher on the loopback address.
class TargetCommandTest : public MainFrameTest {
protected:
    // The base set-up has to run first, since it starts the application whose document and link
    // are used here. Document and link receive the same paths, so both transfer files stay in the
    // test's folder.
    void SetUp() override
    {
        MainFrameTest::SetUp();
        t.Doc().m_strReceiveFile = t.ProgramPath("receive.conf");
        t.Doc().m_strSendFile = t.ProgramPath("send.conf");
        t.app->TargetLink().SetTransferFiles(t.Doc().m_strSendFile, t.Doc().m_strReceiveFile);
    }

    CFakeSwitcher first;
    // Has an address of its own, so the two targets remain distinct.
    CFakeSwitcher second { "127.0.0.2" };
};

// Retrieves a configuration, edits it and saves it. The retrieval makes the receive file the
// configuration's path, and Save follows that path although no file was ever opened in the window.
TEST_F(TargetCommandTest, RetrieveReplacesTheConfigurationAndSaveThenWritesTheReceiveFile)
{
    CSwitcherScript script;
    // Differs from the defaults held after start-up in its first mode, so the read can be seen.
    script.configuration = DefaultsWithFirstModeNamed("MONO2");
    first.Queue(script);
    t.Doc().SetTarget1(first.Address(), first.Port());
    t.Doc().m_nActiveLevels = 3;

    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(FirstMode(), "MONO2");
    EXPECT_EQ(t.Doc().m_nActiveLevels, 0);
    EXPECT_EQ(t.Doc().GetTarget1(nullptr), first.Address()) << "a retrieval keeps the targets";
    EXPECT_EQ(t.app->Config().GetPath(), t.Doc().m_strReceiveFile);

    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("MONO5");
    // Triggered without opening the menu, where the item would be greyed because no file was
    // opened.
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    CSystemConfigFile saved;
    ASSERT_TRUE(saved.Load(t.Doc().m_strReceiveFile));
    EXPECT_EQ(saved.GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "MONO5");
}

// The counterpart of a successful retrieval: the level count of 3 and the edited mode both
// survive, so the document may be reset only once the transfer has succeeded.
TEST_F(TargetCommandTest, FailedRetrieveSaysSoAndChangesNothing)
{
    first.SetRefusing(true);
    t.Doc().SetTarget1(first.Address(), first.Port());
    t.Doc().m_nActiveLevels = 3;
    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("EDITED");
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    ASSERT_FALSE(t.messages.Texts().empty());
    // Only the last message is compared, which leaves room for others before it.
    EXPECT_EQ(t.messages.Texts().back(), "Error retrieving configuration file from target");
    EXPECT_EQ(t.Doc().m_nActiveLevels, 3);
    EXPECT_EQ(FirstMode(), "EDITED");
}

// The first target refuses, yet the second must still get its reset: one failure is reported and
// does not end the command.
TEST_F(TargetCommandTest, ResetGoesToTheFirstThenTheSecondTarget)
{
    first.SetRefusing(true);
    t.Doc().SetTarget1(first.Address(), first.Port());
    t.Doc().SetTarget2(second.Address(), second.Port());
    Trigger(CMainFrame::ID_RESET_TARGET);
    ASSERT_FALSE(t.messages.Texts().empty());
    EXPECT_EQ(t.messages.Texts().back(), "Error Resetting target") << "only the first target failed";
    EXPECT_EQ(second.Received().size(), 1u);
}

// The switcher hands back what it was sent; the receive file is written as text, so each line
// end comes back with its carriage return doubled, and read again it is the same configuration.
TEST_F(TargetCommandTest, ASentConfigurationRetrievedAgainReadsBackTheSame)
{
    t.files.Answer(DORVANTE_TEST_DATA "/config/full/full.confqtp");
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    ASSERT_TRUE(t.messages.Texts().empty());
    t.Doc().SetTarget1(first.Address(), first.Port());
    Trigger(CMainFrame::ID_SEND_CONFIG);
    ASSERT_EQ(first.Received().size(), 1u);
    // The configuration begins at byte 80 of what the switcher received; the comparison with the
    // send file below confirms that nothing of it is cut off.
    const std::string sent = first.Received()[0].substr(80);
    std::string sendFile;
    fileio::ReadWhole(t.Doc().m_strSendFile, sendFile);
    ASSERT_EQ(sent, sendFile);

    CSwitcherScript holding;
    holding.configuration = sent;
    first.Queue(holding);
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    std::string doubled;
    // Builds the expected receive file by putting one more carriage return before each line feed:
    // "A\r\n" as sent becomes "A\r\r\n".
    for (char c : sent) {
        if (c == '\n')
            doubled.push_back('\r');
        doubled.push_back(c);
    }
    std::string received;
    fileio::ReadWhole(t.Doc().m_strReceiveFile, received);
    EXPECT_EQ(received, doubled);

    t.files.Answer(t.ProgramPath("again.conf"));
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    std::string again;
    fileio::ReadWhole(t.ProgramPath("again.conf"), again);
    // Saved again, the lines end in a single pair once more, so the doubled carriage returns did
    // not get into any value.
    EXPECT_EQ(again, sent);
}

// Save follows File Open alone: neither Save As nor a Retrieve, though both leave a file
// behind, enables it.
TEST_F(TargetCommandTest, SaveStaysGreyedUntilAFileIsOpened)
{
    // Works the states out afresh at each call, so the three answers below belong to three
    // moments.
    const auto saveEnabled = [this] {
        emit Frame().GetMenus()[0]->aboutToShow();
        return Action(CMainFrame::ID_FILE_SAVE_CONFIG)->isEnabled();
    };
    t.Doc().SetTarget1(first.Address(), first.Port());
    EXPECT_FALSE(saveEnabled());
    t.files.Answer(t.ProgramPath("exported.conf"));
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    EXPECT_FALSE(saveEnabled()) << "after Save As";

    CSwitcherScript script;
    CSystemConfigFile held;
    held.SetDefaults();
    CTextWriter out;
    // Writes a default configuration into memory, giving the switcher valid contents without a
    // file on disk.
    held.WriteFile(out, CSystemConfigFile::kTitle, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    script.configuration = out.Bytes();
    first.Queue(script);
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    // Without this check a retrieval that failed would leave Save greyed as well, and the next
    // line would pass for the wrong reason.
    ASSERT_EQ(t.app->Config().GetPath(), t.Doc().m_strReceiveFile) << "the retrieval was read";
    EXPECT_FALSE(saveEnabled()) << "after Retrieve";
    EXPECT_TRUE(t.messages.Texts().empty());

    // Opens the file that the Save As above has written, so the open succeeds.
    t.files.Answer(t.ProgramPath("exported.conf"));
    Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    EXPECT_TRUE(saveEnabled()) << "after File Open";
}

} // namespace

namespace {

TEST_F(MainFrameTest, AboutShowsTheVersionAndClosesWithOk)
{
    // Filled in while the box is open and checked after it has closed, when its widgets can no
    // longer be asked.
    QString caption;
    QString version;
    int icons = 0;
    int buttons = 0;
    // The box is modal: it is read and closed from the event loop it runs.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        caption = about->windowTitle();
        version = about->findChild<QLabel*>(QStringLiteral("version"))->text();
        // Counts the labels that show a picture; text labels have a null pixmap and add nothing.
        for (const QLabel* label : about->findChildren<QLabel*>())
            icons += label->pixmap().isNull() ? 0 : 1;
        buttons = int(about->findChildren<QPushButton*>().size());
        // The click ends the box's event loop; without it the trigger below would not return.
        dialogdriver::Child<QDialogButtonBox>(*about)->button(QDialogButtonBox::Ok)->click();
    });
    Trigger(CMainFrame::ID_APP_ABOUT);
    EXPECT_EQ(caption, QStringLiteral("About Dorvante"));
    EXPECT_EQ(version, QStringLiteral("3.2 build 9"));
    EXPECT_EQ(icons, 1) << "the program's icon";
    EXPECT_EQ(buttons, 1) << "an OK button only";
}

} // namespace

namespace {

// Sets a target and an edited mode first, then imports the export whose path was selected. Both
// being back at their defaults shows that the import starts a new configuration instead of adding
// to the held one.
TEST_F(MainFrameTest, ImportingTheSelectedExportStartsANewConfigurationOnIt)
{
    const std::string path = t.WriteProgramFile("chosen.txt", CTestApp::RouterDatabase(4, "MCR-B"));
    t.Doc().SetTarget1("127.0.0.1", 6749);
    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("EDITED");
    // The import takes its file from this path, so it has to be set before the call.
    t.app->SetRouterConfigPath(path);
    Frame().ImportSelectedRouterConfig();
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR-B");
    EXPECT_EQ(FirstMode(), "MONO");
    EXPECT_EQ(t.Doc().GetTarget1(nullptr), "");
}

// From the keyboard alone: a path typed over the proposed one, Tab to Browse and Enter runs
// Browse (its file dialog cancelled, the dialog stays open with the typed path); Shift+Tab back
// to the path and Enter presses OK, which takes the typed path.
TEST_F(MainFrameTest, SelectRouterConfigurationFromTheKeyboardTakesTheTypedPath)
{
    const std::string typed = t.ProgramPath("typed.txt");
    t.files.Answer("");
    bool browsedAndStayedOpen = false;
    // Registered before the command is triggered, because the dialog is modal and the keys must be
    // sent while it is open.
    dialogdriver::OnNextModal([&](QWidget* dialog) {
        QApplication::setActiveWindow(dialog);
        // Keys go to the focused control while the dialog is open.
        auto press = [dialog](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            // The focused control is looked up anew for each key, since Tab moves the focus. Once
            // the dialog has closed no more keys are sent.
            if (QWidget* focused = QApplication::focusWidget(); focused && dialog->isVisible())
                QTest::keyClick(focused, key, modifiers);
        };
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        // Noted at this point because the dialog is closed by the time the command returns.
        browsedAndStayedOpen = t.files.m_requests.size() == 1 && dialog->isVisible();
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Return);
    });
    Trigger(CMainFrame::ID_SELECT_ROUTER_CONFIG);
    EXPECT_TRUE(browsedAndStayedOpen);
    ASSERT_EQ(t.files.m_requests.size(), 1u);
    EXPECT_EQ(t.files.m_requests[0].title, "Open Yorb Export File");
    // The cancelled Browse did not replace the typed path, and OK took it over.
    EXPECT_EQ(t.app->GetRouterConfigPath(), typed);
}

// Builds one source line in the column layout of the configuration file: name, short name, 16
// level columns, then two numbers. Only levels 1, 2 and 9 can be given; the rest stay blank. The
// widths pad with spaces and cut nothing, so "CAM1" and "C1" become "CAM1    ,C1  ," and a longer
// text would shift the columns.
std::string SourceLine(const char* name, const char* shortName, const char* l1, const char* l2,
    const char* l9, const char* uid8, const char* uid4)
{
    return ascii::Format(
        "%-8s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,"
        "%-4s,%-4s,%-4s\n",
        name, shortName, l1, l2, "", "", "", "", "", "", l9, "", "", "", "", "", "", "", uid8, uid4);
}

// The router database that start-up imports from the program directory links the sources of
// the file that File Open reads: they take the router's names (normalised, fitted to their
// columns), lose the levels the router lacks or go; the sections that follow sources follow
// the renames and removals, the others keep the names they had; Save writes the result.
TEST(MainFrameRouterDatabase, OpenLinksTheSourcesAndSaveWritesWhatFollowedThem)
{
    CTestApp t;
    // Written before Start(), because the database is imported during start-up; this is also why
    // the test does not use the fixture, which starts the application first.
    t.WriteProgramFile("YORBEXPORT.TXT",
        "[DATASTORE]\r\n"
        "[GROUP_NAMES_TABLE]\r\nVersion_0\r\n1,\"CAMERAS\",1\r\n"
        "[LEVEL_TABLE]\r\n1,VIDEO,0,SDI,0,0\r\n2,AUD1,0,AES,0,0\r\n"
        "[PHYS_DST_TABLE]\r\n1,PGM_OUT,PGMO,0,0,T,T, , , , , , , , , , , , , , \r\n"
        "[PHYS_SRC_TABLE]\r\nVersion_0\r\n"
        "1,Camera 1,cam1,1,1,T,T, , , , , , , , , , , , , , \r\n"
        "2,VTR_A12,VA12,1,0,T, , , , , , , , , , , , , , , \r\n"
        "3,Studio Desk,SD,1,0,T,T, , , , , , , , , , , , , , \r\n"
        "4,SAT,SAT,1,0, , ,T, , , , , , , , , , , , , \r\n"
        "[RZ_7]\r\n  MCR-A,127.0.0.1,5580\r\n[REVISION]\r\n7\r\n[END_INI]\r\n");
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);

    std::string config = "[CONFIG_DEFINITION_DATA_START]\n"
                         "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n"
                         "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\n"
                         "[ROUTER_SOURCE_DEFINITIONS_START]\n";
    // Linked through the numbers at the end of the line and not through the name: number 1 is
    // "Camera 1" with short name "cam1" in the router, so the source is saved as "CAMERA 1" and
    // "CAM1".
    config += SourceLine("CAM1", "C1", "1", "1", "", "1", "1");
    // The router calls number 2 "VTR_A12", which comes back as "VTR_A 12": the digits are set
    // apart by a space, filling the eight columns.
    config += SourceLine("VTRA12", "VA", "2", "", "", "2", "2");
    // "Studio Desk" is longer than the name column, so the saved name is cut to "STUDIO D".
    config += SourceLine("DESK", "DK", "3", "3", "", "3", "3");
    config += SourceLine("SAT", "ST", "4", "4", "", "4", "4"); // no input on the mapped levels
    config += SourceLine("GONE", "GN", "9", "", "", "9", "9"); // not in the router
    config += SourceLine("MINE", "MN", "1", "", "", "-1", "-1"); // never linked: custom from now on
    config += SourceLine("L9", "L9", "", "", "1", "-1", "-1"); // no level 1 to 8
    // These sections refer to the sources by their old names. They mix sources that are renamed
    // (CAM1, DESK), removed (GONE, SAT) and kept (MINE), so each rule for following a source shows
    // in the result.
    config
        += "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n"
           "PROGRAM ,PGM ,1   ,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n"
           "[ROUTER_SOURCE_ATTRIBUTES_START]\n"
           "CAM1    ,AES ,STEREO  ,000,F  ,N  ,00FF\n"
           "GONE    ,AES ,STEREO  ,000,F  ,N  ,00FF\n"
           "SAT     ,AES ,STEREO  ,000,F  ,N  ,00FF\n"
           "DESK    ,EMB ,MONO    ,000,F  ,N  ,00FF\n"
           "DEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF\n"
           "[PANEL_BUTTON_DEFINITIONS_START]\n"
           "CAM1    ,C1  ,0 ,Y\nGONE    ,GN  ,1 ,N\nMINE    ,MN  ,2 ,A\nSAT     ,ST  ,3 ,N\n"
           "[KEY_INPUT_BUTTON_DEFINITIONS_START]\nCAM1    ,C1  ,0 ,Y\n"
           "[KEY_MARRY_SOURCE_DEFINITIONS_START]\nCAM1    ,DESK    \nMINE    ,GONE    \nVTRA12  ,SAT     \n"
           "[ROUTER_SOURCE_MACRO_START]\nCAM1    ,PGM ,ON  ,1   ,ON  \n"
           "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]\n"
           "CAM1    ,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n"
           "[MACHINE_CONTROL_DEFINITIONS_START]\n"
           "DESK    ,DK  ,VTR     ,RELAY   ,        ,        ,05:10   ,3       ,        ,        ,        ,"
           "        ,        ,        ,        ,        ,        \n"
           "[DEVICE_TALLY_DEFINITONS_START]\n"
           "CAM1    ,        ,        ,8       ,LATCH   ,        \n"
           "GONE    ,1       ,LATCH   ,2       ,PULSE   ,        \n"
           "[END_CONFIG_FILE]\n";
    // The text above is written with plain line feeds for easy reading; each one becomes a
    // carriage return and line feed for the file.
    std::string crlf;
    for (const char c : config)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string path = t.WriteProgramFile("linked.conf", crlf);
    t.files.Answer(path);
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
    EXPECT_TRUE(t.messages.Texts().empty());
    // Save goes back to the file just opened, so linked.conf now holds the result and is read
    // again below.
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_SAVE_CONFIG)->trigger();
    const std::string saved = t.ReadProgramFile("linked.conf");

    // Attributes and device tallies lose the rows of removed sources. A panel button keeps its row
    // with blank names instead, so buttons 1 and 3 stay in place. A key marry pair goes when
    // either half is gone: MINE with GONE and VTRA12 with SAT vanish, CAM1 with DESK is renamed.
    // Key input buttons, source macros and audio-only sources still say CAM1. MINE gets 5000 as
    // its first number and keeps -1 as its second.
    const std::pair<const char*, std::string> expected[] = {
        { "[ROUTER_SOURCE_DEFINITIONS_START]",
            SourceLine("CAMERA 1", "CAM1", "1", "1", "", "1", "1")
                + SourceLine("VTR_A 12", "VA12", "2", "", "", "2", "2")
                + SourceLine("STUDIO D", "SD", "3", "3", "", "3", "3")
                + SourceLine("MINE", "MN", "1", "", "", "5000", "-1") },
        { "[ROUTER_SOURCE_ATTRIBUTES_START]",
            "CAMERA 1,AES ,STEREO  ,000,F  ,N  ,00FF\n"
            "STUDIO D,EMB ,MONO    ,000,F  ,N  ,00FF\n"
            "DEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF\n" },
        { "[PANEL_BUTTON_DEFINITIONS_START]",
            "CAMERA 1,CAM1,0 ,Y\n        ,    ,1 ,N\nMINE    ,MN  ,2 ,A\n        ,    ,3 ,N\n" },
        { "[KEY_INPUT_BUTTON_DEFINITIONS_START]", "CAM1    ,C1  ,0 ,Y\n" },
        { "[KEY_MARRY_SOURCE_DEFINITIONS_START]", "CAMERA 1,STUDIO D\n" },
        { "[ROUTER_SOURCE_MACRO_START]", "CAM1    ,PGM ,ON  ,1   ,ON  \n" },
        { "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]",
            "CAM1    ,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
            "\n" },
        { "[MACHINE_CONTROL_DEFINITIONS_START]",
            "STUDIO D,SD  ,VTR     ,RELAY   ,        ,        ,05:10   ,3       ,        ,        ,        ,"
            "        ,        ,        ,        ,        ,        \n" },
        { "[DEVICE_TALLY_DEFINITONS_START]", "CAMERA 1,        ,        ,8       ,LATCH   ,        \n" },
    };
    // Compares the body of each section as a whole, so a row that should have gone, or one in the
    // wrong place, fails as well.
    for (const auto& [header, body] : expected)
        EXPECT_EQ(WrittenSection(saved, header), body) << header;
    // Level 3's destination has no crosspoint on physical level 2; the 12 other outputs follow.
    const std::string program
        = "PROGRAM ,PGM ,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n";
    // Only the first line of this section is compared, cut to the length of the expected one,
    // because further outputs follow it.
    EXPECT_EQ(
        WrittenSection(saved, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]").substr(0, program.size()), program);
}

} // namespace

#include "MainFrameTest.moc"
