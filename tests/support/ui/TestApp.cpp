/*
 * Builds a whole application around scripted services that the test object owns. MakeApp passes
 * their addresses to the application, so they must outlive it; NextRun therefore takes the
 * application down before it replaces them. Settings and program files stay in the temporary
 * directory, which is how one run's state reaches the next.
 */
#include "support/ui/TestApp.h"

#include <QFile>

#include "config/FileIo.h"
#include "support/core/Fixture.h"

std::string CScriptedFilePrompt::Ask(const CFilePromptRequest& request)
{
    // Recorded even when no answer is left; answers are used up oldest first.
    m_requests.push_back(request);
    if (m_answers.empty())
        return {};
    std::string answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

CTestApp::CTestApp()
    : CTestApp(Clock::Fixed)
{
}

// The member dir is declared before programDir, so the folder exists when its path is read here.
CTestApp::CTestApp(Clock clockKind)
    : programDir(QFile::encodeName(dir.path()).toStdString())
    , m_clockKind(clockKind)
{
    MakeApp();
}

void CTestApp::MakeApp()
{
    settingsStore
        = std::make_unique<QSettings>(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    CAppServices services;
    services.messages = &messages;
    services.clock = m_clockKind == Clock::Fixed ? &clock : nullptr;
    services.files = &files;
    services.settingsStore = settingsStore.get();
    app = std::make_unique<CDorvanteApp>(services);
}

void CTestApp::NextRun()
{
    app.reset();
    // Written out before the store is dropped, so that MakeApp reads this run's settings from the
    // same file.
    settingsStore->sync();
    settingsStore.reset();
    messages = CScriptedMessages();
    files = CScriptedFilePrompt();
    MakeApp();
}

CTestApp::~CTestApp() = default;

std::string CTestApp::ProgramPath(const std::string& name) const
{
    return programDir + "/" + name;
}

std::string CTestApp::WriteProgramFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = ProgramPath(name);
    fileio::WriteAtomic(path, bytes);
    return path;
}

std::string CTestApp::ReadProgramFile(const std::string& name) const
{
    std::string bytes;
    fileio::ReadWhole(ProgramPath(name), bytes);
    return bytes;
}

bool CTestApp::Start(const std::vector<std::string>& arguments)
{
    return app->InitInstance(arguments, programDir);
}

std::string CTestApp::RouterDatabase(int revision, const std::string& controller)
{
    return "# export\r\n[DATASTORE]\r\n[RZ_7]\r\n" + controller
        + ",127.0.0.1,5580\r\nSPARE,127.0.0.2,\r\n[REVISION]\r\n" + std::to_string(revision)
        + "\r\n[END_INI]\r\n";
}

bool CTestApp::LoadSourcesTreeDatabase()
{
    return app->LoadRouterConfig(
        WriteProgramFile("sources_tree.txt", FixtureBytes("routerdata/sources_tree.txt")), "");
}
