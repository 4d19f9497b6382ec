#pragma once

#include <string>

// Where the program finds its own files and keeps its temporary ones.
class CPlatformPaths {
public:
    // The directory of the executable, without a trailing separator.
    static std::string ProgramDir();

    // The user's folder of settings, where the platform's settings store keeps its files.
    static std::string UserConfigDir();

    // A directory private to the user (mode 0700, under the user's cache directory) for the
    // temporary transfer files, created when missing. Empty when it cannot be made private, or
    // when anything but a folder of the user's own stands under its name (left unchanged then).
    static std::string PrivateTempDir();

    // dir + "/" + name.
    static std::string Join(const std::string& dir, const std::string& name);

    // The path of the file in dir whose name equals name without regard to letter case (the
    // exact name first); dir + "/" + name when there is none, so that callers get a path to
    // report or create.
    static std::string FindNoCase(const std::string& dir, const std::string& name);
};
