#pragma once

#include <string>
#include <vector>

class CMonitorTextRec;

// One row of the monitor text dialog: the texts of its eight cells.
struct CMonitorTextRow {
    std::string item;
    std::string active; // "Yes" or "No"
    std::string line;
    std::string column;
    std::string length;
    std::string foreground;
    std::string background;
    std::string blink; // "Yes" or "No"
};

// The monitor text items as their dialog shows them: the first seven records of the section,
// the colour choices, and the check for display positions used twice.
class CMonitorTextRows {
public:
    static constexpr int kRowCount = 7;

    static CMonitorTextRow FromRecord(const CMonitorTextRec& record);
    // Stores a row into its record: the column held to the 40 columns of a line and the length
    // cut to end by column 40; a colour or item name that is not in its list leaves the field.
    static void Apply(const CMonitorTextRow& row, CMonitorTextRec& record);

    // The colour names offered: every monitor colour but "Transparent Black" (foreground) or
    // "Transparent White" (background).
    static const std::vector<std::string>& ForegroundChoices();
    static const std::vector<std::string>& BackgroundChoices();

    // One message for each active row whose line and column an earlier active row already
    // took; a row reported once is not compared again. Only the start positions are compared.
    static std::vector<std::string> Verify(const std::vector<CMonitorTextRow>& rows);
    // The line and column a message of Verify names; false for any other text.
    static bool ParseMessage(const std::string& message, int& line, int& column);
};
