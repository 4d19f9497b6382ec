#include "app/DorvanteApp.h"

#include <QFile>
#include <QSettings>

#include "app/AboutDlg.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/TargetIPDlg.h"
#include "config/AsciiText.h"
#include "config/ControllerAddrRec.h"
#include "config/DorvanteIniRec.h"
#include "config/DottedAddress.h"
#include "config/FileIo.h"
#include "editors/SourceInputsDlg.h"
#include "editors/model/ConfigurationClaims.h"
#include "panelview/DorvanteView.h"
#include "platform/PlatformPaths.h"
#include "platform/QtFilePrompt.h"
#include "platform/QtMessages.h"
#include "platform/RecentFileList.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// The router a database names first; the one worked with unless the command line names one.
std::string FirstControllerName(const CRouterDataFile& routerData)
{
    const auto* first = routerData.m_controllers.GetAtAs<CControllerAddrRec>(0);
    return first ? first->m_strControllerName : std::string();
}

// The export beside the program goes by two spellings ("YORBEXPORT.TXT", "YorbExport.txt"),
// and the program directory is searched for it without regard to case. A stored path to it that
// names no file finds it there under another spelling, as a run without settings does; every
// other stored path stands as it is.
std::string StoredExportPath(const std::string& stored, const std::string& programDir)
{
    const std::string folder = CPlatformPaths::Join(programDir, "");
    if (stored.compare(0, folder.size(), folder) != 0
        || !ascii::EqualsNoCase(stored.substr(folder.size()), CRouterDataFile::kDefaultFileName)
        || QFile::exists(text::PathToQt(stored)))
        return stored;
    const std::string found = CPlatformPaths::FindNoCase(programDir, CRouterDataFile::kDefaultFileName);
    return QFile::exists(text::PathToQt(found)) ? found : stored;
}

// Discovery asks every switcher of the local network when /P gives no address of its own.
const char* const kBroadcastAddress = "255.255.255.255";

} // namespace

// The link only keeps references to the socket and the configuration, which it uses once the
// application is complete.
CDorvanteApp::CDorvanteApp(CAppServices services)
    : m_targetLink(m_targetSocket, m_config)
{
    if (!services.messages) {
        m_pOwnMessages = std::make_unique<CQtMessages>();
        services.messages = m_pOwnMessages.get();
    }
    m_pFiles = services.files;
    if (!m_pFiles) {
        m_pOwnFiles = std::make_unique<CQtFilePrompt>();
        m_pFiles = m_pOwnFiles.get();
    }
    m_pSettingsStore = services.settingsStore;
    if (!m_pSettingsStore) {
        // The store's file of the program's name, in the user's settings folder.
        m_pOwnSettingsStore = std::make_unique<QSettings>(text::PathToQt(CPlatformPaths::UserConfigDir())
                + QStringLiteral("/Local AppWizard-Generated Applications/Dorvante.conf"),
            QSettings::NativeFormat);
        m_pSettingsStore = m_pOwnSettingsStore.get();
    }
    m_context.messages = services.messages;
    m_context.clock = services.clock ? services.clock : CConfigContext::Current().clock;
    m_pDocument
        = std::make_unique<CDorvanteDoc>(m_config, m_targetLink, *services.messages, *m_pFiles, *this);
    m_targetLink.SetTransferFiles(m_pDocument->m_strSendFile, m_pDocument->m_strReceiveFile);
    WireContext();
    m_pContextScope = std::make_unique<CScopedContext>(m_context);
}

CDorvanteApp::~CDorvanteApp()
{
    m_pMainFrame.reset();
    m_pContextScope.reset();
}

void CDorvanteApp::WireContext()
{
    m_context.relays = &m_pDocument->m_relays;
    m_context.serialPorts = &m_pDocument->m_serialPorts;
    m_context.keypad = &m_pDocument->m_keypad;
    m_context.routerData = m_pRouterData.get();
    m_context.config = &m_config;
}

bool CDorvanteApp::InitInstance(const std::vector<std::string>& arguments, const std::string& programDir)
{
    m_strProgramDir = programDir.empty() ? CPlatformPaths::ProgramDir() : programDir;
    m_pRecentFiles = std::make_unique<CRecentFileList>(*m_pSettingsStore, CRecentFileList::kDefaultSize);
    m_pDocument->SetRecentFiles(m_pRecentFiles.get());
    LoadSettings();
    m_cmdInfo.Parse(arguments);
    SetRouterData(nullptr);
    if (!m_cmdInfo.m_strRouterFile.empty()) {
        if (m_cmdInfo.m_strSubnetMask.empty())
            m_cmdInfo.m_strSubnetMask = kBroadcastAddress;
        LoadRouterConfig(m_cmdInfo.m_strRouterFile, m_cmdInfo.m_strRouterName);
        m_bStartedWithRouterFile = true;
    } else {
        LoadRouterConfig(GetRouterConfigPath(), "");
    }

    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    // The desktop's boxes and file dialogs stand over the main window.
    if (m_pOwnMessages)
        m_pOwnMessages->SetParentWindow(m_pMainFrame.get());
    if (m_pOwnFiles)
        m_pOwnFiles->SetParentWindow(m_pMainFrame.get());
    if (!m_pDocument->OnNewDocument())
        return false;
    m_pMainFrame->InitialUpdateFrame();
    m_pMainFrame->show();

    m_config.SetDefaults();
    m_configDefaults.Assign(m_config);
    // A missing macro format file leaves the lists empty; the macro editor then offers none.
    m_macroFormat.Load(CPlatformPaths::Join(m_strProgramDir, CMacroFormat::kFileName));
    m_pMainFrame->OnStartupComplete();
    return true;
}

int CDorvanteApp::ExitInstance()
{
    SaveSettings();
    return 0;
}

std::string CDorvanteApp::SettingsPath() const
{
    return CPlatformPaths::Join(m_strProgramDir, CIniFile::kFileName);
}

void CDorvanteApp::LoadSettings()
{
    // A file in the older one-line form gives only the address.
    m_iniFile.SetSubnetMaskHandler([this](const std::string& mask) { SetSubnetMask(mask); });
    m_iniFile.Load(SettingsPath());
    if (const CDorvanteIniRec* mask = m_iniFile.FindRecord("SUBNET_MASK"))
        SetSubnetMask(mask->GetData());
    if (const CDorvanteIniRec* path = m_iniFile.FindRecord("YORB_EXPORT"))
        SetRouterConfigPath(StoredExportPath(path->GetData(), m_strProgramDir));
    else
        SetRouterConfigPath(CPlatformPaths::FindNoCase(m_strProgramDir, CRouterDataFile::kDefaultFileName));
}

bool CDorvanteApp::SaveSettings()
{
    SetSettingsKey("SUBNET_MASK", m_strSubnetMask);
    // A run started on a router database of the command line keeps the stored path.
    if (!m_bStartedWithRouterFile)
        SetSettingsKey("YORB_EXPORT", m_strRouterConfigPath);
    return m_iniFile.Save(SettingsPath());
}

void CDorvanteApp::SetSettingsKey(const std::string& key, const std::string& value)
{
    if (CDorvanteIniRec* rec = m_iniFile.FindRecord(key))
        rec->SetData(value);
    else
        m_iniFile.m_settings.Add(CDorvanteIniRec(key, value));
}

void CDorvanteApp::SetRouterData(std::unique_ptr<CRouterDataFile> routerData)
{
    m_pRouterData = std::move(routerData);
    m_context.routerData = m_pRouterData.get();
}

bool CDorvanteApp::LoadRouterConfig(const std::string& path, const std::string& routerName)
{
    // Probe first: a file that cannot be opened keeps what is held.
    if (!fileio::CanOpenForReading(path))
        return false;

    SetRouterData(nullptr);
    auto routerData = std::make_unique<CRouterDataFile>();
    routerData->SetOptionWord1(CRouterDataFile::kAllSections);
    if (!routerData->Load(path, CRouterDataFile::kStartTag, CRouterDataFile::kEndTag))
        return false;
    routerData->SetRouterName(routerName.empty() ? FirstControllerName(*routerData) : routerName);
    SetRouterData(std::move(routerData));
    return true;
}

void CDorvanteApp::ClearRouterConfig()
{
    if (CConfigContext::ShowMessage(strings::Get(IDS_CLEAR_ROUTER_CONFIG), kMsgOkCancel) != kAnswerOk)
        return;
    m_strRouterConfigPath.clear();
    SaveSettings();
    SetRouterData(nullptr);
    // The defaults replace every record; what those records took is free again.
    ReleaseConfigurationClaims(m_config, m_pDocument->m_serialPorts);
    m_config.SetDefaults();
    m_pDocument->SetModifiedFlag(false);
}

std::string CDorvanteApp::GetSelectedRouterName() const
{
    return m_pRouterData ? m_pRouterData->GetRouterName() : std::string();
}

std::vector<CTargetEndpoint> CDorvanteApp::GetTargets() const
{
    CTargetEndpoint first;
    CTargetEndpoint second;
    first.address = m_pDocument->GetTarget1(&first.port);
    second.address = m_pDocument->GetTarget2(&second.port);
    return { first, second };
}

void CDorvanteApp::OnTargetIPAddress()
{
    int port = 0;
    const std::string address = m_pDocument->GetTarget1(&port);
    CTargetIPDlg dialog(m_pMainFrame.get());
    const uint32_t shown = dotted::ToNumber(dotted::Parse(address));
    dialog.m_dwAddress = shown;
    // An address left as the dialog showed it keeps its text: an empty first target stays empty
    // (and the transfers stay greyed) rather than becoming 0.0.0.0.
    if (dialog.exec() == QDialog::Accepted && dialog.m_dwAddress != shown)
        m_pDocument->SetTarget1(dotted::Format(dotted::FromNumber(dialog.m_dwAddress)), port);
}

bool CDorvanteApp::OnSourceInputs()
{
    CSourceInputsDlg dialog(m_pMainFrame.get());
    dialog.m_nInputs = m_pDocument->m_nSourceInputs;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_pDocument->m_nSourceInputs = dialog.m_nInputs;
    return true;
}

void CDorvanteApp::OnAppAbout()
{
    CAboutDlg about(m_pMainFrame.get());
    about.exec();
}
