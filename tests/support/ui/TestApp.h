#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "platform/FilePrompt.h"
#include "support/core/ScriptedMessages.h"

// File dialogs for tests: answers from a script ("" = Cancel) and records each request.
class CScriptedFilePrompt : public IFilePrompt {
public:
    std::string Ask(const CFilePromptRequest& request) override;

    void Answer(const std::string& path) { m_answers.push_back(path); }

    std::vector<CFilePromptRequest> m_requests;
    std::deque<std::string> m_answers;
};

// An application for one test, on a program directory of its own (a temporary directory),
// with scripted messages and file dialogs, a fixed clock and a private settings store.
class CTestApp {
public:
    CTestApp();
    // The clock the application is given: the fixed one, or none, so that the application
    // takes the system's clock as the program does.
    enum class Clock { Fixed, System };
    explicit CTestApp(Clock clockKind);
    ~CTestApp();

    // A file in the program directory with the given bytes.
    std::string WriteProgramFile(const std::string& name, const std::string& bytes) const;
    // Imports the router database fixture of three source groups (routerdata/sources_tree.txt),
    // written into the program directory, as the held router database; false when refused.
    bool LoadSourcesTreeDatabase();
    std::string ProgramPath(const std::string& name) const;
    std::string ReadProgramFile(const std::string& name) const;
    // Runs the start-up with these arguments.
    bool Start(const std::vector<std::string>& arguments = {});
    // Ends this run's application without its exit (call ExitInstance first for that) and
    // makes the next run's: the same program directory, a settings store read again from its
    // file, no messages or file answers left over. Start it with Start.
    void NextRun();

    CDorvanteDoc& Doc() const { return *app->GetDocument(); }

    // A small router database export with one controller and a revision.
    static std::string RouterDatabase(int revision, const std::string& controller = "MCR1");

    QTemporaryDir dir;
    std::string programDir;
    CScriptedMessages messages;
    CFixedClock clock;
    CScriptedFilePrompt files;
    std::unique_ptr<QSettings> settingsStore;
    std::unique_ptr<CDorvanteApp> app;

private:
    void MakeApp();

    Clock m_clockKind = Clock::Fixed;
};
