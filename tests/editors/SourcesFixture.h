#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "support/ui/TestApp.h"

class CSystemConfigFile;
class CSystemConfigTable;
class QWidget;

// Adds to the key-marry table the pair of the key fill source fill and the key signal source
// signal.
void AddMarryPair(CSystemConfigTable& table, const std::string& fill, const std::string& signal);

// A started test application whose configuration holds three sources and what hangs on them:
//   row 0 "CAM    1" / "C  1", L1 12, L2 unset: attributes (-15 dB), machine control (relays 3
//         and 4 on functions 1 and 2), device tally (program relay 5 LATCH), a panel button, a
//         key-marry pair CAM 1 -> VTR 1 and a key-input button;
//   row 1 "VTR    1" / "V  1", L1 20: key-marry pair VTR 1 -> CAM 1, a panel button;
//   row 2 "STUDIO" / "ST", no levels.
// Also a "DEFAULT" attributes record (-6 dB) and a key-marry pair "KEYONLY" with an empty
// marry source. The relay table accepts either use on every point.
struct CSourcesFixture {
    CSourcesFixture();

    CSystemConfigFile& Config() const;
    std::vector<std::string> Names(int section) const;
    // Runs check on the next modal dialog that opens while action runs.
    static void OnNextModal(const std::function<void(QWidget*)>& check);

    CTestApp t;
};
