#pragma once

#include <string>
#include <vector>

#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

class CSystemConfigFile;
class CZVListCtrl;

// A started test application on a small macro format file of its own, with two sources
// ("CAM    1", "VTR    1") and three macros:
//   1 "Start show": ON SOURCE_SEL SELECT CAM 1 PGM 12; CONTROL WAIT 5; CONTROL DONE
//   2 (no description): ON OLDAREA OLDFCN X Y Z (unknown to the format); CONTROL DONE
//   5 "Late": ON CONTROL DONE
struct CMacroEditorFixture {
    CMacroEditorFixture();

    CSystemConfigFile& Config() const;
    // Every macro record as "number|action|area|fcn|value|state|text8|description".
    std::vector<std::string> MacroLines() const;
    // Replaces the macro table by these lines (the form of MacroLines).
    void SetMacros(const std::vector<std::string>& lines) const;
    // The macro table as the fixture sets it up, before any edit.
    static const std::vector<std::string>& InitialMacros();

    CTestApp t;
};
