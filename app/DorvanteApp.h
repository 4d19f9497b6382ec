#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include "app/DorvanteCommandLineInfo.h"
#include "app/SubnetMaskSetting.h"
#include "app/TargetLink.h"
#include "app/TargetSocket.h"
#include "config/ConfigContext.h"
#include "config/IniFile.h"
#include "config/MacroFormat.h"
#include "config/RouterDataFile.h"
#include "config/SystemConfigFile.h"

class CDorvanteDoc;
class CMainFrame;
class CQtFilePrompt;
class CQtMessages;
class CRecentFileList;
class IFilePrompt;
class QSettings;

// What the application talks to outside itself. Every member may be left null: the program
// then uses the desktop's message boxes and file dialogs, the system clock and the platform's
// settings store. Tests give their own.
struct CAppServices {
    IMessages* messages = nullptr;
    IClock* clock = nullptr;
    IFilePrompt* files = nullptr;
    QSettings* settingsStore = nullptr;
};

// The application: owner of the working configuration, the imported router database, the
// settings file, the macro format definitions and the document, and of the context through
// which the configuration store reaches them. There is one per run;
// every part gets what it needs of it from its owner, none looks it up.
class CDorvanteApp : public QObject, public ISubnetMaskSetting {
    Q_OBJECT
public:
    explicit CDorvanteApp(CAppServices services = {});
    ~CDorvanteApp() override;
    CDorvanteApp(const CDorvanteApp&) = delete;
    CDorvanteApp& operator=(const CDorvanteApp&) = delete;

    // Start-up with the arguments after the program name. programDir replaces the directory of
    // the executable (tests give a directory of their own). FALSE: the program does not start.
    bool InitInstance(const std::vector<std::string>& arguments, const std::string& programDir = {});
    // End of the run: the settings are written.
    int ExitInstance();

    CDorvanteDoc* GetDocument() const { return m_pDocument.get(); }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CRecentFileList* GetRecentFiles() const { return m_pRecentFiles.get(); }
    IFilePrompt& GetFilePrompt() const { return *m_pFiles; }
    CConfigContext& GetContext() { return m_context; }

    // The working configuration, the defaults it starts from, and what start-up read.
    CSystemConfigFile& Config() { return m_config; }
    const CSystemConfigFile& Config() const { return m_config; }
    CSystemConfigFile& ConfigDefaults() { return m_configDefaults; }
    const CMacroFormat& MacroFormat() const { return m_macroFormat; }
    CTargetLink& TargetLink() { return m_targetLink; }
    CTargetSocket& TargetSocket() { return m_targetSocket; }
    const CDorvanteCommandLineInfo& CommandLine() const { return m_cmdInfo; }
    void SetCommandLine(const CDorvanteCommandLineInfo& cmdInfo) { m_cmdInfo = cmdInfo; }
    // TRUE when the command line named a router database: the run keeps it.
    bool StartedWithRouterFile() const { return m_bStartedWithRouterFile; }
    void SetStartedWithRouterFile(bool started) { m_bStartedWithRouterFile = started; }
    // The directory of the settings and macro format files; InitInstance sets it.
    const std::string& ProgramDir() const { return m_strProgramDir; }
    void SetProgramDir(const std::string& dir) { m_strProgramDir = dir; }

    std::string GetSubnetMask() const override { return m_strSubnetMask; }
    void SetSubnetMask(const std::string& mask) override { m_strSubnetMask = mask; }
    std::string GetRouterConfigPath() const { return m_strRouterConfigPath; }
    void SetRouterConfigPath(const std::string& path) { m_strRouterConfigPath = path; }

    void SetSettingsKey(const std::string& key, const std::string& value);
    void LoadSettings();
    // Writes the settings file beside the program; a failure leaves the old file and says
    // nothing. FALSE when it could not be written.
    bool SaveSettings();
    std::string SettingsPath() const;

    // Imports the router database at path and selects routerName in it (the first controller
    // when empty). A file that cannot be opened keeps the database held so far; one that opens
    // but cannot be read leaves none held.
    bool LoadRouterConfig(const std::string& path, const std::string& routerName);
    // Asks, then drops the router database and starts a default configuration.
    void ClearRouterConfig();
    // The router database held, or null.
    CRouterDataFile* GetRouterData() const { return m_pRouterData.get(); }

    // The selected router's name; "" when no router database is held.
    std::string GetSelectedRouterName() const;

    // The router source definitions of the working configuration.
    CSystemConfigTable& RouterSources() { return m_config.GetTable(kSectionRouterSrc); }

    // The document's first and second target, in the order Send and Reset address them.
    std::vector<CTargetEndpoint> GetTargets() const;

    // Target IP Address: the first target's address in the dialog, stored back on OK with its
    // port kept.
    void OnTargetIPAddress();
    // The Source Inputs dialog on the document's input count; TRUE when OK stored it.
    bool OnSourceInputs();
    void OnAppAbout();

private:
    // Makes routerData the database held (null: none) and tells the context.
    void SetRouterData(std::unique_ptr<CRouterDataFile> routerData);
    void WireContext();

    CMacroFormat m_macroFormat;
    CTargetLink m_targetLink;
    CTargetSocket m_targetSocket;
    std::string m_strProgramDir;
    bool m_bStartedWithRouterFile = false;
    CDorvanteCommandLineInfo m_cmdInfo;
    std::unique_ptr<CRouterDataFile> m_pRouterData;
    CSystemConfigFile m_config;
    CSystemConfigFile m_configDefaults;
    std::string m_strSubnetMask;
    std::string m_strRouterConfigPath;
    CIniFile m_iniFile;
    std::unique_ptr<CQtMessages> m_pOwnMessages;
    std::unique_ptr<CQtFilePrompt> m_pOwnFiles;
    std::unique_ptr<QSettings> m_pOwnSettingsStore;
    IFilePrompt* m_pFiles = nullptr;
    QSettings* m_pSettingsStore = nullptr;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    std::unique_ptr<CDorvanteDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    CConfigContext m_context;
    std::unique_ptr<CScopedContext> m_pContextScope;
};
