#pragma once

#include <array>
#include <string>

class CConfigTable;

// The tallies of the four audio modes: for each mode a program and a preset relay with their
// actions, kept as the device tally record named "T" and the mode's name ("TMONO", ...).
namespace audiomodetallies {

enum { kModeCount = 4 };
extern const std::array<const char*, kModeCount> kModes; // "MONO", "STEREO", "SAP", "DOLBY"

// A mode's tally as its row shows it: relay numbers "%d" (empty for none) and actions
// ("LATCH", "PULSE" or empty).
struct Row {
    std::string pgmRelay;
    std::string pgmType;
    std::string pstRelay;
    std::string pstType;
};

// The record name of a mode's tally.
std::string RecordName(const std::string& mode);
// The first tally record of the mode; an empty row when there is none.
Row Load(const CConfigTable& tallies, const std::string& mode);
// Sets the first tally record of the mode from row, appending the record when there is none.
void Store(CConfigTable& tallies, const std::string& mode, const Row& row);

} // namespace audiomodetallies
