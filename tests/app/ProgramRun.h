#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/TestApp.h"

// One run of the program in a program folder that holds the two files, a file that is no
// configuration, the macro format that the first file's macros follow and, when asked, a router
// database export where the program looks for it. The scenario tests drive its main window and
// take snapshots of everything it shows and holds, to compare two runs or two moments of one.
struct CProgramRun {
    // Not a menu command: a click on the panel view's source select area, which opens the router
    // sources tree editor while a router database is held.
    static constexpr int kSourcesTree = -1;

    CProgramRun(bool routerDatabase, const char* panelType);

    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    // A command as the menu gives it, whatever its menu state (a test reaches greyed items too).
    void Trigger(int command);
    void Open(const char* name);
    // Opens the editor of a command and runs step in it; Cancel unless step closed it.
    void InEditor(int command, const std::function<void(QDialog&)>& step);
    // Edits everything in every editor and takes it with OK.
    void EditEveryEditor();
    // Everything the program shows and holds of the document, by part: the document's own data,
    // its archive, the menus, the panel view's drawing, every editor as it opens, the bytes Save
    // As writes, the bytes the switcher received so far and the messages shown.
    std::map<std::string, std::string> Snapshot();

    CTestApp t;
    CFakeSwitcher switcher;
};

// An editor of the main window: its name in snapshots and the command that opens it.
struct CProgramEditor {
    const char* name;
    int command;
};
// Every editor of the main window, in the order the snapshots open them.
const std::vector<CProgramEditor>& ProgramEditors();

// The bytes as lines of 32 hexadecimal pairs, each line led by its offset.
std::string Hex(const std::string& bytes);

// Fails for each part that differs between the two snapshots, with its first differing lines;
// the names tell the two snapshots apart in the message.
void ExpectSameParts(const std::map<std::string, std::string>& after,
    const std::map<std::string, std::string>& fresh, const char* afterName = "after",
    const char* freshName = "fresh");

// The names of the parts that differ between the two snapshots, or that only one of them has.
std::set<std::string> DifferingParts(
    const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after);
