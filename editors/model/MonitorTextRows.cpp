/*
 * Converts monitor text records to rows of cell texts and back, and looks for active rows that
 * start at the same position. FromRecord and Apply are the two directions of the conversion.
 * Verify and ParseMessage share one string resource, used first as a print format and then as a
 * scan pattern, so a message can be traced back to its line and column.
 */
#include "editors/model/MonitorTextRows.h"

#include <optional>
#include <utility>

#include "config/AsciiText.h"
#include "config/DisplayColors.h"
#include "config/MonitorTextRec.h"
#include "config/Scan.h"
#include "res/StringTable.h"

namespace {

constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";
constexpr int kTransparentWhite = 16;
constexpr int kTransparentBlack = 17;

// Leaving a colour out shifts the later ones down: without colour 16, entry 16 of the list is
// colour 17. A list position is therefore not a colour number.
std::vector<std::string> ColorNamesWithout(int omitted)
{
    std::vector<std::string> names;
    for (int i = 0; i < CDisplayColors::kMonitorCount; ++i)
        if (i != omitted)
            names.push_back(CDisplayColors::Name(i));
    return names;
}

} // namespace

CMonitorTextRow CMonitorTextRows::FromRecord(const CMonitorTextRec& record)
{
    return { record.GetItemName(), record.m_nActive ? kYes : kNo, std::to_string(record.m_nLine),
        std::to_string(record.m_nColumn), std::to_string(record.m_nLength), record.GetFgColorName(),
        record.GetBgColorName(), record.m_nBlink ? kYes : kNo };
}

void CMonitorTextRows::Apply(const CMonitorTextRow& row, CMonitorTextRec& record)
{
    record.SetItemName(row.item);
    record.m_nActive = row.active == kYes ? 1 : 0;
    record.m_nLine = ascii::AtoI(row.line);
    // The column is set before the length because the length is cut to what fits after the column.
    record.SetColumn(ascii::AtoI(row.column));
    record.SetLength(ascii::AtoI(row.length));
    record.SetFgColorName(row.foreground);
    record.SetBgColorName(row.background);
    record.m_nBlink = row.blink == kYes ? 1 : 0;
}

const std::vector<std::string>& CMonitorTextRows::ForegroundChoices()
{
    static const std::vector<std::string> names = ColorNamesWithout(kTransparentBlack);
    return names;
}

const std::vector<std::string>& CMonitorTextRows::BackgroundChoices()
{
    static const std::vector<std::string> names = ColorNamesWithout(kTransparentWhite);
    return names;
}

std::vector<std::string> CMonitorTextRows::Verify(const std::vector<CMonitorTextRow>& rows)
{
    // Inactive rows get an empty entry and so never take part in the comparison.
    std::vector<std::optional<std::pair<int, int>>> positions;
    for (const CMonitorTextRow& row : rows) {
        if (row.active == kYes)
            positions.emplace_back(std::make_pair(ascii::AtoI(row.line), ascii::AtoI(row.column)));
        else
            positions.emplace_back();
    }
    std::vector<std::string> messages;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!positions[i])
            continue;
        for (size_t j = i + 1; j < positions.size(); ++j) {
            if (positions[j] && *positions[j] == *positions[i]) {
                messages.push_back(
                    strings::Format(IDS_MONITOR_USED_TWICE, positions[i]->first, positions[i]->second));
                // Clearing the reported entry stops it from being compared as a first row later:
                // three active rows at one position give two messages, not three.
                positions[j].reset();
            }
        }
    }
    return messages;
}

bool CMonitorTextRows::ParseMessage(const std::string& message, int& line, int& column)
{
    return ScanText(message, strings::Get(IDS_MONITOR_USED_TWICE).c_str(), &line, &column) == 2;
}
