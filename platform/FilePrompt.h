#pragma once

#include <string>

// What a file dialog asks: its title, filter pairs as "Name|pattern;pattern|Name|pattern", the
// extension added to a name typed without one, whether the file must already exist, and the
// file first proposed.
struct CFilePromptRequest {
    std::string title;
    std::string filter;
    std::string defaultExtension;
    bool mustExist = false;
    // The save form asks before replacing a file; the open form asks nothing.
    bool saveForm = false;
    std::string initialPath;
};

// Asks the user for a file. The desktop's file dialog in the program; tests script the answer.
class IFilePrompt {
public:
    virtual ~IFilePrompt() = default;
    // The chosen path, or "" when the user cancelled.
    virtual std::string Ask(const CFilePromptRequest& request) = 0;
};
