#pragma once

#include <string>

// Shows the program's help: the help file beside the program, opened with the desktop's handler
// for it. The program ships no help file; when it is missing, a message says so.
class CHelpViewer {
public:
    static constexpr const char* kHelpFile = "dorvante.chm";
    static constexpr int kHelpContext = 1000;

    explicit CHelpViewer(std::string programDir);

    // Opens the help at context; every request opens the same file, whatever the context.
    // FALSE when no help is installed (after the message).
    bool Show(int context = kHelpContext);

private:
    std::string m_programDir;
};
