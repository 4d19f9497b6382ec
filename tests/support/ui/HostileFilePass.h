#pragma once

#include <string>
#include <vector>

// The whole program on one main configuration file of any bytes: File Open (answering Yes to
// continuing after a bad line), every editor of the menus closed once with Cancel after editing
// everything and once with a plain OK, the panel view of every panel type drawn and clicked
// across, then Save, Open of what was saved and Save again.
namespace hostilefile {

struct Options {
    // A router database of a few sources in groups is held, so the tree editors open too.
    bool routerDatabase = false;
    // Each editor is also edited throughout and cancelled (the slowest step).
    bool cancelAfterEditing = true;
    // Steps in pixels between the clicks across the panel view.
    int clickStep = 53;
    // When given, counts the dialogs that opened and were closed.
    int* dialogsClosed = nullptr;
    // When given, receives the messages that opening the file showed.
    std::vector<std::string>* openMessages = nullptr;
};

// What went wrong, a line each: a Cancel that changed the saved file or the relay claims, a
// second Save that differs from the first, a message when the saved file was opened again.
// Empty when the file came through. (Crashes and sanitizer reports end the run instead.)
std::vector<std::string> Run(const std::string& bytes, const Options& options = {});

} // namespace hostilefile
