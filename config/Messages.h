#pragma once

#include <string>

// Message box styles and answers. A style is one button set plus at most one icon.
enum MessageStyle : int {
    kMsgOk = 0x0,
    kMsgOkCancel = 0x1,
    kMsgYesNoCancel = 0x3,
    kMsgYesNo = 0x4,
    kMsgButtonMask = 0xF,
    kMsgIconError = 0x10,
    kMsgIconQuestion = 0x20,
    kMsgIconWarning = 0x30,
    kMsgIconInformation = 0x40,
    kMsgIconMask = 0xF0,
};

enum MessageAnswer : int {
    kAnswerOk = 1,
    kAnswerCancel = 2,
    kAnswerYes = 6,
    kAnswerNo = 7,
};

// How the configuration store (and everything else that asks the user) shows a message and
// gets the answer. The user interface shows a real message box; tests script the answers.
class IMessages {
public:
    virtual ~IMessages() = default;
    // Shows text with the buttons of style; returns the button pressed (a MessageAnswer).
    // An empty caption means the program's own name.
    virtual int Show(const std::string& text, int style, const std::string& caption = {}) = 0;
    // Shows format with its "%s" standing for path (WithPath). A path is in the file system's
    // own encoding, not the files' one byte per character, and a user interface shows it by its
    // own characters; by default the text is shown as Show shows it.
    virtual int ShowWithPath(const std::string& format, const std::string& path, int style);
};

// format split around its first "%s": the texts before and after it. A format that holds none
// is all before.
struct CAroundPath {
    std::string before;
    std::string after;
    bool holdsPath = false;
};
CAroundPath AroundPath(const std::string& format);

// format with its first "%s" replaced by path; format itself when it holds none.
std::string WithPath(const std::string& format, const std::string& path);

// The answer that pressing Enter gives for a style: its first button.
int DefaultAnswer(int style);
