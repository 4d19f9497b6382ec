#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panelview/PanelActions.h"

class CDorvanteApp;
class CDocumentData;
class CDorvanteDoc;
class CDorvanteView;
class CStartupDiscovery;
class CRouterDataFile;
class CSystemConfigTable;
class QMenu;

// The program's one top-level window: the menu with every command, and the panel view. It
// opens, saves and creates configuration files, selects, verifies and clears the router
// database, starts the transfers with the targets and opens the editors. Which File items are
// enabled is decided each time a menu opens; every other item is always enabled.
class CMainFrame : public QMainWindow, public IPanelActions {
    Q_OBJECT
public:
    // Command numbers of the menu items and accelerators.
    enum Command : int {
        ID_SYSTEM_INFO = 32771,
        ID_TARGET_IP_ADDRESS = 32774,
        ID_SOURCE_INPUTS = 32776,
        ID_KEYPAD_SETTINGS = 32777,
        ID_SOURCE_TABLE = 32780,
        ID_ACTIVE_LEVELS = 32781,
        ID_RETRIEVE_CONFIG = 32783,
        ID_SEND_CONFIG = 32784,
        ID_CONFIGURE_PANELS = 32795,
        ID_HARDWARE_TYPE = 32796,
        ID_VIEW_RELAY_TABLE = 32797,
        ID_SET_LEVELS = 32798,
        ID_SERIAL_PORT_SETUP = 32800,
        ID_FILE_SAVE_CONFIG = 32803,
        ID_FILE_OPEN_CONFIG = 32804,
        ID_RESET_TARGET = 32805,
        ID_CONFIGURE_ROUTERS = 32808,
        ID_LOGICAL_TO_PHYSICAL = 32809,
        ID_MISC_PARAMETERS = 32810,
        ID_EDIT_MACROS = 32811,
        ID_AUDIO_ONLY_SOURCES = 32812,
        ID_AUDIO_MONITOR_SOURCES = 32813,
        ID_AUDIO_SOURCE_MODE = 32814,
        ID_BUTTON_ASSIGNMENTS = 32815,
        ID_KEY_MARRY = 32816,
        ID_ROUTER_OUTPUT_CONFIG = 32817,
        ID_MISC_RELAYS = 32818,
        ID_MONITOR_TEXT = 32819,
        ID_GPI_OPTOS = 32820,
        ID_SELECT_TARGET = 32821,
        ID_LOCAL_MACHINE = 32822,
        ID_AUDIO_MODE_TALLIES = 32823,
        ID_DEBUG_CONTROLS = 32824,
        ID_EAS = 32825,
        ID_VIDEO_FORMAT = 32826,
        ID_FILE_SAVE_AS_CONFIG = 32828,
        ID_FILE_NEW_CONFIG = 32829,
        ID_DEFAULT_SRC_ATTR = 32830,
        ID_SELECT_ROUTER_CONFIG = 32832,
        ID_VERIFY_ROUTER_CONFIG = 32833,
        ID_EDIT_SOURCE_MACROS = 32834,
        ID_CLEAR_ROUTER_CONFIG = 32835,
        ID_FILE_MRU_FILE1 = 57616,
        ID_EDIT_COPY = 57634,
        ID_EDIT_CUT = 57635,
        ID_EDIT_PASTE = 57637,
        ID_EDIT_UNDO = 57643,
        ID_APP_ABOUT = 57664,
        ID_APP_EXIT = 57665,
        ID_HELP_FINDER = 57667,
    };

    explicit CMainFrame(CDorvanteApp& app);
    ~CMainFrame() override;

    CDorvanteView* GetView() const { return m_pView; }
    // Shows the new document: the title, then the view's start-up work.
    void InitialUpdateFrame();

    // The menu item (or accelerator-only action) of a command; null for an unknown one.
    QAction* GetAction(int command) const;
    // The menus of the menu bar, in order.
    const std::vector<QMenu*>& GetMenus() const { return m_menus; }
    // The entries of the recent-file list shown in the File menu (empty when none).
    std::vector<QAction*> GetRecentFileActions() const { return m_recentActions; }

    // Enables and greys the File items for the current state; runs whenever a menu opens.
    void OnInitMenu();

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnSelectRouterConfig();
    void OnVerifyRouterConfig();
    void OnClearRouterConfig();
    void OnRetrieveConfig();
    void OnSendConfig();
    void OnResetTarget();
    // Select Target to Configure: the target selection dialog on the document.
    void OnSelectTarget();
    void OnOpenRecentFile(int index);
    // Help Topics, F1 and Shift+F1: the help file at its one context, whatever was asked for.
    void WinHelp();
    void OnSourceTable();
    void OnDefaultSrcAttr();
    // Router Output Configuration, Logical to Physical and Configure Routers.
    void OnRouterOutputConfig();
    void OnSetLevels();
    void OnLogicalToPhysical();
    void OnConfigureRouters();

    // The audio editors.
    void OnAudioOnlySources();
    void OnAudioMonitorSources();
    void OnAudioModeTallies();
    void OnAudioSourceMode();
    // The relay, GPI, serial port and EAS editors.
    void OnMiscRelays();
    void OnGPIOptos();
    void OnViewRelayTable();
    void OnHardwareType();
    void OnEAS();
    void OnSerialPortSetup();
    void OnLocalMachine();

    // The macro, source macro, miscellaneous parameter and monitor text editors.
    void OnEditMacros();
    void OnEditSourceMacros();
    void OnMiscParameters();
    void OnMonitorText();

    // The video-format sheet.
    void OnVideoFormat();
    // The router output editor for outputs: beside the router database tree when one is held,
    // the three grids otherwise. Its OK marks doc (if given) modified when the outputs changed.
    // TRUE after OK.
    bool EditRouterOutputs(QWidget* parent, CSystemConfigTable& outputs, const CRouterDataFile* routerData,
        const std::array<int, 16>& levelMap, CDocumentData* doc);

    // Steps 3 to 5 of Select Router Configuration, after the user chose the export file.
    void ImportSelectedRouterConfig();

    // The editors of the panel's buttons, the key marry pairs, the keypad and the panels, and
    // the small settings dialogs. The button assignments open with the row of the panel button
    // named panelPreset selected (none when empty) and redraw the view's button areas after OK;
    // the keypad settings redraw its keypad after OK.
    void OnEditButtonAssignments(const std::string& panelPreset = {});
    void OnKeyMarry();
    void OnKeypadSettings();
    void OnConfigurePanels();
    void OnDebugControls();
    void OnSystemInfo();

    // What a click on the panel view asks for (IPanelActions). OpenRouterSourcesTree opens the
    // router sources tree editor on the router database held (nothing without one).
    void OpenRouterSources() override;
    void OpenRouterSourcesTree() override;
    void OpenButtonAssignments(const std::optional<std::string>& panelPreset) override;
    void OpenKeypadSettings() override;
    void PostCommand(int commandId) override;
    void StartStartupDiscovery() override;
    // Start-up has given the configuration its defaults: the start-up discovery's end may be
    // handled from now on.
    void OnStartupComplete();
    CStartupDiscovery* GetStartupDiscovery() const { return m_pStartupDiscovery.get(); }
    // Runs a transfer with the switchers. While the program waits for them, the window's close
    // and every command that reaches the window are held back: one operation at a time. Once
    // the transfer is over they are acted on, from the event loop, in the order they came.
    void RunTransfer(const std::function<void()>& transfer);

    std::string m_strFilePath;

protected:
    // Asks to save a modified document before the window closes.
    void closeEvent(QCloseEvent* event) override;
    // Holds back the application's quit while a transfer runs.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item;
    void BuildMenus();
    QMenu* AddMenu(const char* title, const std::vector<Item>& items);
    void AddAccelerators();
    void Enable(int command, bool enabled);
    void RebuildRecentFiles();
    void UpdateTitle();
    // The file dialog of Open and Save As; "" when cancelled.
    std::string AskConfigFile(const char* title);
    // Writes the working configuration to path, or says it could not.
    void WriteConfigOrSay(const std::string& path);
    // Redraws what a new configuration changes: the keypad groups, the view's buttons, the
    // window.
    void ConfigurationReplaced();
    // Redraws the window and the view's buttons after the document replaced its contents.
    void OnContentsReplaced();
    // Runs a command now, or holds it back while a transfer runs.
    void RunCommand(const std::function<void()>& command);

    CDorvanteApp& m_app;
    CDorvanteView* m_pView = nullptr;
    std::map<int, QAction*> m_actions;
    std::vector<QMenu*> m_menus;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentPlaceholder = nullptr;
    QAction* m_pExitSeparator = nullptr;
    std::vector<QAction*> m_recentActions;
    std::unique_ptr<CStartupDiscovery> m_pStartupDiscovery;
    bool m_bTransferring = false;
    bool m_bCloseHeld = false;
    std::vector<std::function<void()>> m_heldBack;
};
