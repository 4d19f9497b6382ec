#pragma once

#include <optional>
#include <string>

// The program started on a macro format file and a settings file of any content in its program
// folder, driven through everything that uses what they hold: the macro editors, the EAS and
// parameter dialogs, target selection, the address and export dialogs, a save and an open again,
// the exit and the next start. Fails the running test where the program crashes, reports a
// sanitizer finding, shows a message for a file it wrote itself, changes anything on Cancel, gives
// a statement back otherwise than the editor offered it, or reads back other settings than it
// wrote at exit.
namespace hostilepass {

struct Files {
    // Absent: no such file in the program folder.
    std::optional<std::string> macroFormat;
    // "@DIR@" in the settings stands for the program folder.
    std::optional<std::string> settings;
    // The router database export where the program looks for it without settings.
    std::optional<std::string> routerExport;
};

inline constexpr const char* kProgramDir = "@DIR@";

void Run(const Files& files);

} // namespace hostilepass
