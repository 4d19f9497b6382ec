#pragma once

#include <array>
#include <string>
#include <vector>

class CConfigTable;

// The part of an audio mode table that the audio mode dialogs show: the first four modes
// (MONO, STEREO, SAP, DOLBY in a standard table) with the channels of their first eight output
// levels. The rest of the table, output levels 9 to 16 and modes after the fourth, is never
// shown and never changed.
namespace audiomodes {

enum { kShownModes = 4, kShownLevels = 8 };

struct Row {
    std::string name;
    std::array<std::string, kShownLevels> levels; // "%d", empty for off
};

// How the texts of the level cells are read back.
enum class OffText {
    Empty, // only an empty cell is off
    EmptyOrSpace, // an empty cell or one that holds exactly one space is off
};

// The shown modes of table, in table order (fewer when the table is shorter).
std::vector<Row> Show(const CConfigTable& table);
// Writes rows back into the records they were shown from: the name, and for each level off
// (-1) by the rule, else the cell's decimal value. TRUE when any name or level changed.
bool Store(CConfigTable& table, const std::vector<Row>& rows, OffText off);

} // namespace audiomodes
