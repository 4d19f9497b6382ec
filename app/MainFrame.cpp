/*
 * Builds the main window, turns tables of menu items into actions keyed by command number, and
 * answers them by opening modal editors, reading and writing configuration files and starting
 * transfers. The handlers ask the application object for the document, configuration and router
 * database at each call. Handlers from the menu tables pass through RunCommand, which runs them
 * or, while RunTransfer is busy, stores them in m_heldBack. That list also takes a window close
 * and an application quit, and is posted back to the event loop when the transfer ends. The view
 * asks for editors through the IPanelActions methods.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include <utility>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/SelectTargetDlg.h"
#include "app/StartupDiscovery.h"
#include "config/ConfigContext.h"
#include "config/RouterDataFile.h"
#include "editors/730PropSheet.h"
#include "editors/AudioModeTalliesDlg.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/AudioSrcModeDlg.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/ConfigRoutersDlg.h"
#include "editors/DebugControlsDlg.h"
#include "editors/DefaultSrcAttrDlg.h"
#include "editors/EASConfigDlg.h"
#include "editors/GPIOptosDlg.h"
#include "editors/KeyMarryDlg.h"
#include "editors/LocalMachineDlg.h"
#include "editors/LogToPhysDlg.h"
#include "editors/MacroEditDlg.h"
#include "editors/MiscParamDlg.h"
#include "editors/MiscRelayDlg.h"
#include "editors/MonitorTextDlg.h"
#include "editors/PanelConfigDlg.h"
#include "editors/PanelKeypadDlg.h"
#include "editors/RelayInfoDlg.h"
#include "editors/RelayPropDlg.h"
#include "editors/RouterOutputDlg.h"
#include "editors/RouterOutputTreeDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/SelectYorbExportDlg.h"
#include "editors/SerialPortSetupDlg.h"
#include "editors/SrcMacroDlg.h"
#include "editors/SysConfigDataDlg.h"
#include "editors/model/LevelMapCopy.h"
#include "editors/model/SystemInfoValues.h"
#include "editors/model/VideoFormatPage.h"
#include "panelview/DorvanteView.h"
#include "platform/DialogKit.h"
#include "platform/FilePrompt.h"
#include "platform/HelpViewer.h"
#include "platform/RecentFileList.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

// One menu item: its command, its text as shown (an accelerator after a tab) and its handler.
// A command 0 is a separator. An item without a handler is shown, enabled, and does nothing.
struct CMainFrame::Item {
    // The other constructor suppresses the implicit default one, and the menu tables need it: an
    // empty pair of braces makes an item with command 0, which AddMenu turns into a separator.
    Item() = default;
    // The handler may be left out, as for Undo or the recent-file placeholder. An empty
    // std::function tests false, and AddMenu then makes no connection.
    Item(int c, const char* t, std::function<void()> h = {})
        : command(c)
        , text(t)
        , handler(std::move(h))
    {
    }

    // Also the key in m_actions and the number in the object name, so two items must not share
    // one: the later would replace the earlier in the map.
    int command = 0;
    const char* text = nullptr;
    std::function<void()> handler;
};

namespace {

// Names and patterns alternate between the bars, and a semicolon separates the patterns of one
// entry. The first entry accepts both extensions although its label names one.
const char* const kConfigFilter = "Config file(*.confqtp)|*.confqtp;*.conf|All files(*.*)|*.*";
const char* const kConfigExtension = "conf";

// A click on a row label of the source select area posts the router output configuration
// command of the menu.
static_assert(int(CSourceSel::kRouterOutputCommand) == int(CMainFrame::ID_ROUTER_OUTPUT_CONFIG));

} // namespace

CMainFrame::CMainFrame(CDorvanteApp& app)
    : m_app(app)
{
    setObjectName(QStringLiteral("mainFrame"));
    // Made before the view, because the view receives this window as its IPanelActions, and
    // StartStartupDiscovery uses the pointer directly.
    m_pStartupDiscovery = std::make_unique<CStartupDiscovery>(app);
    // The router database is handed over as a function instead of a pointer, so the view gets the
    // one held at the time it asks, or null, even after another was selected or the current one
    // cleared.
    m_pView = new CDorvanteView(CPanelContext { *app.GetDocument(), app.Config(),
                                    [&app]() -> const CRouterDataFile* { return app.GetRouterData(); }, *this,
                                    app.StartedWithRouterFile() },
        this);
    setCentralWidget(m_pView);
    resize(1000, 700);
    // The order matters: BuildMenus fills m_actions, and AddAccelerators sets shortcuts on the
    // actions found there and connects the print actions to m_pView, which therefore has to exist
    // as well.
    BuildMenus();
    AddAccelerators();
    // The title is also set once by hand below, since a title given to the document before this
    // connection sent its signal to nobody here.
    connect(m_app.GetDocument(), &CDorvanteDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(m_app.GetDocument(), &CDorvanteDoc::ContentsReplaced, this, &CMainFrame::OnContentsReplaced);
    UpdateTitle();
}

// Defined here and not in the header because destroying the unique_ptr needs the complete
// CStartupDiscovery, which the header only declares.
CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildMenus()
{
    // A reference to the application itself, so the handlers that capture it stay valid after this
    // method returns: they refer to the application object, not to a local of this call.
    CDorvanteApp& app = m_app;
    m_pFileMenu = AddMenu("File",
        {
            { ID_FILE_NEW_CONFIG, "&New\tCtrl+N", [this] { OnFileNew(); } },
            { ID_FILE_OPEN_CONFIG, "&Open \tCtrl+O", [this] { OnFileOpen(); } },
            { ID_FILE_SAVE_CONFIG, "&Save", [this] { OnFileSave(); } },
            { ID_FILE_SAVE_AS_CONFIG, "Save &As...", [this] { OnFileSaveAs(); } },
            {},
            { ID_SELECT_ROUTER_CONFIG, "Select Router Configuration", [this] { OnSelectRouterConfig(); } },
            { ID_VERIFY_ROUTER_CONFIG, "Verify Router Configuration", [this] { OnVerifyRouterConfig(); } },
            { ID_CLEAR_ROUTER_CONFIG, "Clear Router Configuration", [this] { OnClearRouterConfig(); } },
            {},
            { ID_RETRIEVE_CONFIG, "Retrieve Configuration From Target", [this] { OnRetrieveConfig(); } },
            { ID_SEND_CONFIG, "Send Configuration to Target", [this] { OnSendConfig(); } },
            { ID_RESET_TARGET, "Reset Target", [this] { OnResetTarget(); } },
            {},
            { ID_FILE_MRU_FILE1, "Recent File" },
            {},
            { ID_APP_EXIT, "E&xit", [this] { close(); } },
        });
    // Kept for RebuildRecentFiles, which inserts the real entries in front of this item and shows
    // it only when there are none.
    m_pRecentPlaceholder = GetAction(ID_FILE_MRU_FILE1);
    // Undo, Cut, Copy and Paste have no handler: they stay enabled and do nothing.
    AddMenu("Edit",
        {
            { ID_EDIT_UNDO, "&Undo\tCtrl+Z" },
            {},
            { ID_EDIT_CUT, "Cu&t\tCtrl+X" },
            { ID_EDIT_COPY, "&Copy\tCtrl+C" },
            { ID_EDIT_PASTE, "&Paste\tCtrl+V" },
        });
    AddMenu("System", { { ID_SYSTEM_INFO, "System Info", [this] { OnSystemInfo(); } } });
    AddMenu("Sources",
        {
            { ID_SOURCE_TABLE, "Source Table", [this] { OnSourceTable(); } },
            { ID_AUDIO_SOURCE_MODE, "Audio Source Mode", [this] { OnAudioSourceMode(); } },
            { ID_KEY_MARRY, "Key Marry Definitions", [this] { OnKeyMarry(); } },
            { ID_ROUTER_OUTPUT_CONFIG, "Router Output Configuration", [this] { OnRouterOutputConfig(); } },
            { ID_DEFAULT_SRC_ATTR, "Default Source Attributes", [this] { OnDefaultSrcAttr(); } },
        });
    AddMenu("Levels", { { ID_SET_LEVELS, "Set Levels", [this] { OnSetLevels(); } } });
    AddMenu("Panels",
        { { ID_CONFIGURE_PANELS, "Configure Master Control Panels", [this] { OnConfigurePanels(); } } });
    AddMenu("Routers",
        {
            { ID_LOGICAL_TO_PHYSICAL, "Logical to Physical", [this] { OnLogicalToPhysical(); } },
            { ID_CONFIGURE_ROUTERS, "Configure Routers", [this] { OnConfigureRouters(); } },
        });
    AddMenu("Communication",
        {
            { ID_SELECT_TARGET, "Select Target to Configure", [this] { OnSelectTarget(); } },
            { ID_TARGET_IP_ADDRESS, "Target IP Address", [&app] { app.OnTargetIPAddress(); } },
            { ID_SERIAL_PORT_SETUP, "Serial Port Setup", [this] { OnSerialPortSetup(); } },
            { ID_LOCAL_MACHINE, "Local Machine", [this] { OnLocalMachine(); } },
        });
    AddMenu("Keypad", { { ID_KEYPAD_SETTINGS, "Settings", [this] { OnKeypadSettings(); } } });
    AddMenu("Audio",
        {
            { ID_AUDIO_ONLY_SOURCES, "Edit Audio Only Sources", [this] { OnAudioOnlySources(); } },
            { ID_AUDIO_MONITOR_SOURCES, "Edit Audio Monitor Sources", [this] { OnAudioMonitorSources(); } },
            { ID_AUDIO_MODE_TALLIES, "Audio Mode Tallies", [this] { OnAudioModeTallies(); } },
        });
    AddMenu("Buttons",
        { { ID_BUTTON_ASSIGNMENTS, "Edit Button Assignments", [this] { OnEditButtonAssignments(); } } });
    AddMenu("Macro",
        {
            { ID_EDIT_MACROS, "Edit Macros", [this] { OnEditMacros(); } },
            { ID_EDIT_SOURCE_MACROS, "Edit Source Macros", [this] { OnEditSourceMacros(); } },
        });
    AddMenu("Relay/Opto",
        {
            { ID_HARDWARE_TYPE, "Hardware Type", [this] { OnHardwareType(); } },
            { ID_VIEW_RELAY_TABLE, "View Relay Table", [this] { OnViewRelayTable(); } },
            { ID_MISC_RELAYS, "Miscellaneous Relays", [this] { OnMiscRelays(); } },
            { ID_GPI_OPTOS, "GPI Optos", [this] { OnGPIOptos(); } },
        });
    AddMenu("Misc",
        {
            { ID_MISC_PARAMETERS, "Miscellaneous Parameters", [this] { OnMiscParameters(); } },
            { ID_MONITOR_TEXT, "Monitor Text", [this] { OnMonitorText(); } },
            { ID_DEBUG_CONTROLS, "Debug Controls", [this] { OnDebugControls(); } },
        });
    AddMenu("EAS", { { ID_EAS, "EAS", [this] { OnEAS(); } } });
    AddMenu("Video Format", { { ID_VIDEO_FORMAT, "QT730", [this] { OnVideoFormat(); } } });
    AddMenu("&Help",
        {
            { ID_HELP_FINDER, "&Help Topics", [this] { WinHelp(); } },
            {},
            { ID_APP_ABOUT, "&About Dorvante...", [&app] { app.OnAppAbout(); } },
        });
}

QMenu* CMainFrame::AddMenu(const char* title, const std::vector<Item>& items)
{
    QMenu* menu = menuBar()->addMenu(text::ToQt(title));
    for (const Item& item : items) {
        if (!item.command) {
            menu->addSeparator();
            continue;
        }
        // The key after the tab is only text. The working shortcut is set separately in
        // AddAccelerators, so a changed key has to be changed in both places.
        QAction* action = menu->addAction(text::ToQt(item.text));
        // The name follows from the command number: New, command 32829, becomes cmd32829. The
        // action can be found by that name as well as through GetAction.
        action->setObjectName(QStringLiteral("cmd%1").arg(item.command));
        // The handler is copied into the connection because the item list is a temporary that is
        // gone once the menu is built. Going through RunCommand is what lets a transfer hold the
        // command back.
        if (item.handler)
            connect(
                action, &QAction::triggered, this, [this, handler = item.handler] { RunCommand(handler); });
        m_actions[item.command] = action;
    }
    // The states are worked out whenever any menu opens.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::OnInitMenu);
    m_menus.push_back(menu);
    return menu;
}

void CMainFrame::AddAccelerators()
{
    // GetAction returns null for a command that has no item, and its result is used at once here,
    // so each command named in this method must have an entry in m_actions first.
    GetAction(ID_FILE_NEW_CONFIG)->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    GetAction(ID_FILE_OPEN_CONFIG)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    GetAction(ID_EDIT_UNDO)
        ->setShortcuts(
            { QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace")) });
    GetAction(ID_EDIT_CUT)
        ->setShortcuts({ QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del")) });
    GetAction(ID_EDIT_COPY)
        ->setShortcuts({ QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins")) });
    GetAction(ID_EDIT_PASTE)
        ->setShortcuts({ QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins")) });
    // F1 and Shift+F1 ask for help without showing a key in the Help menu.
    auto* help = new QAction(this);
    help->setObjectName(QStringLiteral("helpKeys"));
    help->setShortcuts({ QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1) });
    connect(help, &QAction::triggered, this, &CMainFrame::WinHelp);
    addAction(help);
    // Ctrl+P prints the panel view; the view's print commands have no menu item.
    const std::pair<int, void (CDorvanteView::*)()> printing[] = {
        { CDorvanteView::ID_FILE_PRINT, &CDorvanteView::OnFilePrint },
        { CDorvanteView::ID_FILE_PRINT_DIRECT, &CDorvanteView::OnFilePrintDirect },
        { CDorvanteView::ID_FILE_PRINT_PREVIEW, &CDorvanteView::OnFilePrintPreview },
    };
    // The actions are added to the window itself, because a shortcut works only when its action
    // belongs to a widget. Storing them in m_actions makes them reachable by number through
    // GetAction and PostCommand; only the first gets a key below.
    for (const auto& [command, handler] : printing) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("cmd%1").arg(command));
        connect(action, &QAction::triggered, m_pView, handler);
        addAction(action);
        m_actions[command] = action;
    }
    GetAction(CDorvanteView::ID_FILE_PRINT)->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
}

QAction* CMainFrame::GetAction(int command) const
{
    // Looked up with find, as the index operator would insert a null action for an unknown command
    // and cannot be used in a const method.
    const auto it = m_actions.find(command);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::Enable(int command, bool enabled)
{
    // The command must have an action: an unknown number would dereference null. Every caller
    // passes a File or Sources command that BuildMenus created.
    GetAction(command)->setEnabled(enabled);
}

void CMainFrame::OnInitMenu()
{
    Enable(ID_FILE_SAVE_CONFIG, !m_strFilePath.empty());

    const CDorvanteDoc* doc = m_app.GetDocument();
    // One target is enough. With only the second target set and an empty source table, Retrieve
    // and Reset are enabled while Send and Default Source Attributes are greyed.
    const bool anyTarget = !doc->GetTarget1(nullptr).empty() || !doc->GetTarget2(nullptr).empty();
    const bool haveSources = m_app.RouterSources().GetSize() > 0;
    Enable(ID_SEND_CONFIG, anyTarget && haveSources);
    Enable(ID_DEFAULT_SRC_ATTR, anyTarget && haveSources);
    Enable(ID_RETRIEVE_CONFIG, anyTarget);
    Enable(ID_RESET_TARGET, anyTarget);

    // A run started on a router database of the command line keeps it.
    const bool routerCommands = !m_app.StartedWithRouterFile();
    Enable(ID_SELECT_ROUTER_CONFIG, routerCommands);
    Enable(ID_VERIFY_ROUTER_CONFIG, routerCommands && m_app.GetRouterData());
    Enable(ID_CLEAR_ROUTER_CONFIG, routerCommands && m_app.GetRouterData());

    RebuildRecentFiles();
}

void CMainFrame::RebuildRecentFiles()
{
    // Deleting a QAction also takes it out of the menu that shows it, so no separate removal is
    // needed. The vector is cleared straight after, so that no dangling pointer stays behind.
    for (QAction* a : m_recentActions)
        delete a;
    m_recentActions.clear();
    // The application may have no recent-file list; that counts as an empty one, and the
    // placeholder is shown.
    const QStringList entries = m_app.GetRecentFiles() ? m_app.GetRecentFiles()->Entries() : QStringList();
    // The placeholder stands greyed where the list would be while it is empty.
    m_pRecentPlaceholder->setVisible(entries.isEmpty());
    m_pRecentPlaceholder->setEnabled(false);
    for (int i = 0; i < entries.size(); ++i) {
        // An '&' of the path is shown as itself, not taken as the entry's mnemonic.
        QString shown = entries[i];
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in before the path, so a percent sign with a digit inside the path
        // is not taken for a place marker. Index 0 with the path /a&b gives "&1 /a&&b", shown as
        // "1 /a&b" with 1 as its mnemonic.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), m_pFileMenu);
        // Numbers count up from the first recent-file command: index 0 is cmd57616, index 2 is
        // cmd57618. These actions are not entered in m_actions, where 57616 remains the
        // placeholder.
        action->setObjectName(QStringLiteral("cmd%1").arg(ID_FILE_MRU_FILE1 + i));
        connect(action, &QAction::triggered, this, [this, i] { OnOpenRecentFile(i); });
        // Each entry goes directly before the placeholder, hence after the entries inserted
        // earlier, which keeps the order of the list.
        m_pFileMenu->insertAction(m_pRecentPlaceholder, action);
        m_recentActions.push_back(action);
    }
}

void CMainFrame::InitialUpdateFrame()
{
    UpdateTitle();
    m_pView->OnInitialUpdate();
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(
        kit::TitleText(text::PathToQt(m_app.GetDocument()->GetTitle())) + QStringLiteral(" - Dorvante"));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A close that comes while the program waits for a switcher (the window system's close is no
    // user input) is acted on once the transfer is over: the exit question is then asked about
    // the document as the transfer left it.
    if (m_bTransferring) {
        // Ignoring the event keeps the window open for now; the close is repeated later by the
        // held command.
        event->ignore();
        if (!m_bCloseHeld) {
            // Further closes during the same wait add nothing, so the exit question is not asked
            // once for each of them. The flag is dropped just before close() runs, which lets a
            // later transfer hold back a new close.
            m_bCloseHeld = true;
            m_heldBack.push_back([this] {
                m_bCloseHeld = false;
                close();
            });
        }
        return;
    }
    // SaveModified returning false means the document may not be left yet, so the window stays
    // open.
    if (m_app.GetDocument()->SaveModified())
        event->accept();
    else
        event->ignore();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The application asked to quit (the desktop's log-out, say) quits once the transfer is
    // over, asking first as any quit does.
    if (m_bTransferring && watched == qApp && event->type() == QEvent::Quit) {
        // A filter on the application object sees the events of other objects too, hence the test
        // of the watched object. Returning true stops the event here, and the held command asks
        // for the quit afresh.
        m_heldBack.push_back([] { QCoreApplication::quit(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::OnContentsReplaced()
{
    update();
    m_pView->InvalidateButtonAreas();
}

void CMainFrame::ConfigurationReplaced()
{
    // The name tables come first, so that the redraw which follows already finds the names of the
    // new configuration.
    m_app.GetDocument()->RebuildKeypadNameTables();
    OnContentsReplaced();
}

std::string CMainFrame::AskConfigFile(const char* title)
{
    CFilePromptRequest request;
    request.title = title;
    request.filter = kConfigFilter;
    request.defaultExtension = kConfigExtension;
    return m_app.GetFilePrompt().Ask(request);
}

void CMainFrame::OnFileNew()
{
    // Resets the document, the working configuration and the separate set of defaults, in that
    // order, and only then redraws. ImportSelectedRouterConfig relies on this to start from a
    // default configuration.
    m_app.GetDocument()->OnNewDocument();
    m_app.Config().SetDefaults();
    m_app.ConfigDefaults().SetDefaults();
    ConfigurationReplaced();
}

void CMainFrame::OnFileOpen()
{
    const std::string path = AskConfigFile("Import Configuration From File");
    if (path.empty())
        return;
    // A file that does not open or holds no section of a configuration reads nothing: the
    // document and the configuration keep all they hold, their relay and port claims and keypad
    // included. Save then writes to the chosen path, as after any failed read.
    const bool loaded = m_app.Config().LoadReplacing(path, CSystemConfigFile::kStartTag,
        CSystemConfigFile::kEndTag, [this] { m_app.GetDocument()->ResetContents(); });
    // Save becomes possible even after a failed read: what was read stays.
    m_strFilePath = path;
    // Done before any message, so the window behind the message box already belongs to the new
    // state.
    ConfigurationReplaced();
    if (!loaded)
        CConfigContext::ShowMessageWithPath(
            "Could not open or could not understand configuration input file %s", path, kMsgOk);
}

void CMainFrame::WriteConfigOrSay(const std::string& path)
{
    if (!m_app.TargetLink().WriteConfigFile(path))
        CConfigContext::ShowMessageWithPath("Could not open output file %s", path, kMsgOk);
}

void CMainFrame::OnFileSave()
{
    // The file the working configuration last read, which after a retrieval is the receive file.
    WriteConfigOrSay(m_app.Config().GetPath());
}

void CMainFrame::OnFileSaveAs()
{
    // An empty path means the dialog was cancelled, and nothing is written. The chosen path is not
    // stored in m_strFilePath.
    const std::string path = AskConfigFile("Export Configuration to File");
    if (!path.empty())
        WriteConfigOrSay(path);
}

void CMainFrame::OnSelectRouterConfig()
{
    // The question is asked only for a modified document, because the import replaces the current
    // configuration. An answer other than OK leaves everything as it is.
    if (m_app.GetDocument()->IsModified()
        && CConfigContext::ShowMessage(strings::Get(IDS_SELECT_ROUTER_CONFIG), kMsgOkCancel) != kAnswerOk)
        return;
    CSelectYorbExportDlg dialog(
        m_app.GetRouterConfigPath(), m_app.ProgramDir(), *m_app.GetDocument(), m_app.GetFilePrompt(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_app.SetRouterConfigPath(dialog.Path());
    ImportSelectedRouterConfig();
}

void CMainFrame::ImportSelectedRouterConfig()
{
    // OnFileNew has to come before the load: it sets the configuration back to its defaults and
    // would wipe out anything the load had put there.
    m_app.SaveSettings();
    OnFileNew();
    m_app.LoadRouterConfig(m_app.GetRouterConfigPath(), "");
}

void CMainFrame::OnVerifyRouterConfig()
{
    const CRouterDataFile* held = m_app.GetRouterData();
    if (!held)
        return;
    // Only the revision numbers are compared. With 12 held and 13 in the file, the message says
    // the configuration is out of date; the file is read into a local object, so the database in
    // use is not replaced.
    const int revision = held->GetRevision();
    CRouterDataFile again;
    again.SetOptionWord1(CRouterDataFile::kAllSections);
    if (!again.Load(m_app.GetRouterConfigPath(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag))
        return;
    CConfigContext::ShowMessage(strings::Get(again.GetRevision() == revision ? IDS_ROUTER_CONFIG_CURRENT
                                                                             : IDS_ROUTER_CONFIG_OUT_OF_DATE),
        kMsgOk);
}

void CMainFrame::OnClearRouterConfig()
{
    if (m_app.GetRouterData())
        m_app.ClearRouterConfig();
}

void CMainFrame::OnRetrieveConfig()
{
    RunTransfer([this] { m_app.GetDocument()->RetrieveFromTarget(); });
}

void CMainFrame::OnSendConfig()
{
    // Checked here as well as in OnInitMenu, because the menu state is only as fresh as the last
    // opening of a menu and this method can be called directly.
    if (m_app.RouterSources().GetSize() == 0) {
        CConfigContext::ShowMessage("Error: Illegal Configuration, cannot send", kMsgOk);
        return;
    }
    RunTransfer([this] { m_app.TargetLink().SendToTargets(m_app.GetTargets()); });
}

void CMainFrame::OnResetTarget()
{
    RunTransfer([this] { m_app.TargetLink().ResetTargets(m_app.GetTargets()); });
}

void CMainFrame::OnOpenRecentFile(int index)
{
    CRecentFileList* recent = m_app.GetRecentFiles();
    // The index was fixed when the menu was built, so it is checked against the list as it stands
    // now.
    if (!recent || index < 0 || index >= recent->Entries().size())
        return;
    // The path is copied out before anything else happens, since opening the file and changing the
    // list may move the entries around.
    const std::string path = text::PathFromQt(recent->Entries()[index]);
    CDorvanteDoc* doc = m_app.GetDocument();
    if (!doc->SaveModified())
        return;
    // An entry that no longer opens leaves the list.
    if (!doc->OnOpenDocument(path)) {
        recent->Remove(index);
        return;
    }
    // Reached only after a successful open; a cancelled save question returns earlier and leaves
    // the list untouched.
    recent->Add(text::PathToQt(path));
    m_pView->update();
}

void CMainFrame::OnSelectTarget()
{
    // Like the other editors, this dialog is a local object: exec() waits in its own event loop
    // until the user closes it, and the dialog is destroyed on return.
    CSelectTargetDlg dialog(m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnSourceTable()
{
    CRouterSourcesDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnDefaultSrcAttr()
{
    // Receives just the one section table it edits instead of the whole configuration, as the
    // debug controls do.
    CDefaultSrcAttrDlg dialog(m_app.Config().GetTable(kSectionRouterSrcAttr), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::WinHelp()
{
    CHelpViewer(m_app.ProgramDir()).Show(CHelpViewer::kHelpContext);
}

bool CMainFrame::EditRouterOutputs(QWidget* parent, CSystemConfigTable& outputs,
    const CRouterDataFile* routerData, const CLevelMap& levelMap, CDocumentData* doc)
{
    // The tree editor takes the database by reference and so needs one; without it the grid editor
    // is used. In both cases doc may be null, as OnVideoFormat passes it, and the result tells
    // whether the user pressed OK.
    if (routerData) {
        CRouterOutputTreeDlg dialog(outputs, levelMap, *routerData, doc, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    CRouterOutputDlg dialog(outputs, doc, parent);
    return dialog.exec() == QDialog::Accepted;
}

void CMainFrame::OnRouterOutputConfig()
{
    // The result is not needed here: the editor works on the configuration's own table and marks
    // the document itself.
    EditRouterOutputs(this, m_app.Config().GetTable(kSectionPrimaryOutput), m_app.GetRouterData(),
        CLevelMapCopy::Read(m_app.Config()), m_app.GetDocument());
}

void CMainFrame::OnSetLevels()
{
    m_app.GetDocument()->EditActiveLevels(this);
}

void CMainFrame::OnLogicalToPhysical()
{
    // The router database may be null here, so it is passed as a pointer.
    CLogToPhysDlg dialog(m_app.Config(), *m_app.GetDocument(), m_app.GetRouterData(), this);
    dialog.exec();
}

void CMainFrame::OnConfigureRouters()
{
    CConfigRoutersDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnAudioOnlySources()
{
    CAudioOnlySrcDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnAudioMonitorSources()
{
    CAudioMonitorSrcDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnAudioModeTallies()
{
    CAudioModeTalliesDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnAudioSourceMode()
{
    CAudioSrcModeDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnMiscRelays()
{
    CMiscRelayDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnGPIOptos()
{
    CGPIOptosDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnViewRelayTable()
{
    // Works on the document's relay table directly, without the configuration; the serial port
    // editor does the same with the document's ports.
    CRelayInfoDlg dialog(m_app.GetDocument()->m_relays, this);
    dialog.exec();
}

void CMainFrame::OnHardwareType()
{
    CRelayPropDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnEAS()
{
    CEASConfigDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnSerialPortSetup()
{
    CSerialPortSetupDlg dialog(m_app.GetDocument()->m_serialPorts, this);
    dialog.exec();
}

void CMainFrame::OnLocalMachine()
{
    CLocalMachineDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnEditMacros()
{
    CMacroEditDlg dialog(m_app.Config(), *m_app.GetDocument(), m_app.MacroFormat(), this);
    dialog.exec();
}

void CMainFrame::OnEditSourceMacros()
{
    CSrcMacroDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnMiscParameters()
{
    CMiscParamDlg dialog(m_app.Config(), *m_app.GetDocument(), m_app.ProgramDir(), this);
    dialog.exec();
}

void CMainFrame::OnMonitorText()
{
    CMonitorTextDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OpenRouterSources()
{
    OnSourceTable();
}

void CMainFrame::OpenButtonAssignments(const std::optional<std::string>& panelPreset)
{
    // No preset becomes an empty string, which opens the editor with no row selected.
    OnEditButtonAssignments(panelPreset.value_or(std::string()));
}

void CMainFrame::OpenKeypadSettings()
{
    OnKeypadSettings();
}

void CMainFrame::PostCommand(int commandId)
{
    // Queued, so the click handler that asked for the command returns before an editor opens. The
    // action is looked up when the call runs: an unknown number does nothing, and neither does a
    // greyed action, since trigger() ignores disabled ones. A row label click posting 32817 thus
    // ends in OnRouterOutputConfig, by way of RunCommand.
    QMetaObject::invokeMethod(
        this,
        [this, commandId] {
            if (QAction* action = GetAction(commandId))
                action->trigger();
        },
        Qt::QueuedConnection);
}

void CMainFrame::StartStartupDiscovery()
{
    m_pStartupDiscovery->Start();
}

void CMainFrame::OnStartupComplete()
{
    m_pStartupDiscovery->OnStartupComplete();
}

void CMainFrame::RunCommand(const std::function<void()>& command)
{
    // The command is copied into the list, so the caller's function object may go away before it
    // runs.
    if (m_bTransferring)
        m_heldBack.push_back(command);
    else
        command();
}

void CMainFrame::RunTransfer(const std::function<void()>& transfer)
{
    // A transfer asked for during another one waits its turn. It is stored as a new call of
    // RunTransfer, so it gets the same protection when it finally runs.
    if (m_bTransferring) {
        m_heldBack.push_back([this, transfer] { RunTransfer(transfer); });
        return;
    }
    // The flag must be set before the transfer starts, because the transfer waits in the event
    // loop, and closes and commands can arrive there at once.
    m_bTransferring = true;
    // Installed only for the length of the transfer; at other times a quit request takes its
    // normal way.
    qApp->installEventFilter(this);
    transfer();
    qApp->removeEventFilter(this);
    // Cleared before the held commands are posted. The list is swapped for an empty one first, so
    // new entries do not disturb the loop. Suppose Send and then Save were held: Send starts a
    // transfer, the posted Save arrives during its wait, and RunCommand stores it again until that
    // transfer ends.
    m_bTransferring = false;
    // Each runs as a posted command would have, had the transfer not waited in the event loop; one
    // that starts another transfer holds back those after it again.
    for (std::function<void()>& held : std::exchange(m_heldBack, {}))
        QMetaObject::invokeMethod(
            this, [this, held = std::move(held)] { RunCommand(held); }, Qt::QueuedConnection);
}

void CMainFrame::OnEditButtonAssignments(const std::string& panelPreset)
{
    CButtonAssignDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    // Set before exec(), as the dialog opens with this row selected. The button areas are redrawn
    // only after OK.
    dialog.SetPanelPreset(panelPreset);
    if (dialog.exec() == QDialog::Accepted)
        m_pView->InvalidateButtonAreas();
}

void CMainFrame::OnKeyMarry()
{
    CKeyMarryDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnKeypadSettings()
{
    CPanelKeypadDlg dialog(*m_app.GetDocument(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_pView->InvalidateKeypad();
}

void CMainFrame::OnConfigurePanels()
{
    CPanelConfigDlg dialog(m_app.Config(), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnDebugControls()
{
    CDebugControlsDlg dialog(m_app.Config().GetTable(kSectionDebugControl), *m_app.GetDocument(), this);
    dialog.exec();
}

void CMainFrame::OnSystemInfo()
{
    CSystemInfoValues values;
    // The dialog edits this separate set of values, so a cancel leaves the configuration as it
    // was.
    values.Load(m_app.Config());
    CSysConfigDataDlg dialog(values, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog is given neither the configuration nor the document, so storing the values and
    // marking the document are done here. Every OK marks it, even if no value was changed.
    dialog.Values().Store(m_app.Config());
    m_app.GetDocument()->SetModifiedFlag(true);
    update();
}

void CMainFrame::OpenRouterSourcesTree()
{
    const CRouterDataFile* routerData = m_app.GetRouterData();
    // The tree editor takes the database by reference, so there is nothing to open without one.
    if (!routerData)
        return;
    CRouterSourcesTreeDlg dialog(m_app.Config(), *m_app.GetDocument(), *routerData, this);
    dialog.exec();
}

void CMainFrame::OnVideoFormat()
{
    // The outputs editor has to be set before exec(). Its function captures this window, which
    // outlives the local sheet.
    C730PropSheet sheet(m_app.Config(), *m_app.GetDocument(), m_app.GetRouterData(), this);
    // Edit Outputs opens the same output editors as Router Output Configuration, on the page's
    // working copy of its outputs. That copy reaches the configuration only with the sheet's OK,
    // which marks the document, so the editors mark none: a cancelled sheet leaves an unchanged
    // configuration unmarked.
    sheet.SetOutputsEditor(
        [this](QWidget* parent, CSystemConfigTable& outputs, const CRouterDataFile* routerData,
            const CVideoFormatPage::CLevelMap& levelMap) {
            return EditRouterOutputs(parent, outputs, routerData, levelMap, nullptr);
        });
    sheet.exec();
}
