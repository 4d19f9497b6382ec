/*
 * Checks the input level numbers typed in a grid and turns what it finds into a list of messages
 * with one picked for selection. Both entry points read cell texts through LevelOf and end in
 * Finish, which supplies the no-errors line. Verify also leaves its cells in m_buckets, which
 * SelectMessage reads later to find the cells of a connector's message. Those cells therefore
 * describe the rows as they stood at the last Verify.
 */
#include "editors/model/AudioLevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "config/AsciiText.h"
#include "config/AudioConnectorSrcRec.h"
#include "config/ConfigTable.h"
#include "res/StringTable.h"

// A name's position here is its first index into m_buckets, as returned by ConnectorIndex.
const std::array<const char*, CAudioLevelCheck::kConnectorCount> CAudioLevelCheck::kConnectors
    = { "PGM", "PST", "PVW", "EXT1", "EXT2", "EXT3" };

const CAudioLevelCheck::Rules CAudioLevelCheck::kAudioOnlyRules = { 0, 3, IDS_LEVEL_USED_BY_MONITOR };
const CAudioLevelCheck::Rules CAudioLevelCheck::kMonitorRules = { 3, 0, IDS_LEVEL_USED_BY_AUDIO_ONLY };

namespace {

// The rows that are checked at all.
int CheckedRows(const std::vector<CAudioLevelRow>& rows)
{
    // kLastCheckedRow is an index, hence the + 1: 20 rows give 13, so rows 0 to 12 are checked,
    // while 5 rows give 5.
    return std::min(int(rows.size()), CAudioLevelCheck::kLastCheckedRow + 1);
}

// The level a cell's text stands for as the record's level setter stores it: none for a text of
// blanks or nothing (the setter trims it), else its leading integer.
std::optional<int> LevelOf(const std::string& text)
{
    if (ascii::TrimView(text).empty())
        return std::nullopt;
    return ascii::AtoI(text);
}

} // namespace

CAudioLevelCheck::CAudioLevelCheck(const Rules& rules)
    : m_rules(rules)
{
}

int CAudioLevelCheck::ConnectorIndex(const std::string& name)
{
    for (int i = 0; i < kConnectorCount; ++i) {
        if (name == kConnectors[size_t(i)])
            return i;
    }
    return -1;
}

// Starts at row 0 whatever m_rules says, unlike the bucket and clash passes of Verify. The message
// counts cells from 1: a 16 in levels[2] is reported as number 3, while 15 passes and a blank cell
// is skipped.
void CAudioLevelCheck::AddRangeMessages(
    const std::vector<CAudioLevelRow>& rows, std::vector<std::string>& messages) const
{
    for (int r = 0; r < CheckedRows(rows); ++r) {
        const CAudioLevelRow& row = rows[size_t(r)];
        for (int k = 0; k < kLevelCount; ++k) {
            const std::optional<int> value = LevelOf(row.levels[size_t(k)]);
            if (value && (*value < 0 || *value > 15))
                messages.push_back(strings::Format(IDS_LEVEL_OUT_OF_RANGE, row.label.c_str(), k + 1));
        }
    }
}

int CAudioLevelCheck::SelectIndex(int count) const
{
    // A remembered message past the end of a shorter list falls back to the first.
    return m_nMessageToSelect >= 0 && m_nMessageToSelect < count ? m_nMessageToSelect : 0;
}

CAudioLevelCheck::Result CAudioLevelCheck::Finish(std::vector<std::string> messages) const
{
    Result result;
    result.errors = !messages.empty();
    if (result.errors) {
        result.select = SelectIndex(int(messages.size()));
        result.messages = std::move(messages);
    } else {
        // select keeps its default of -1, so the no-errors line is not selected.
        result.messages = { strings::Get(IDS_VERIFY_NO_ERRORS) };
    }
    return result;
}

CAudioLevelCheck::Result CAudioLevelCheck::CheckRange(const std::vector<CAudioLevelRow>& rows) const
{
    std::vector<std::string> messages;
    AddRangeMessages(rows, messages);
    return Finish(std::move(messages));
}

CAudioLevelCheck::Result CAudioLevelCheck::Verify(
    const std::vector<CAudioLevelRow>& rows, const CConfigTable& other)
{
    // Emptied first, or the cells of an earlier run would count as duplicates.
    for (auto& connector : m_buckets) {
        for (auto& bucket : connector)
            bucket.clear();
    }
    const int checked = CheckedRows(rows);
    for (int r = m_rules.firstSortedRow; r < checked; ++r) {
        const CAudioLevelRow& row = rows[size_t(r)];
        const int connector = ConnectorIndex(row.group);
        if (connector < 0)
            continue;
        for (int k = 0; k < kLevelCount; ++k) {
            // A blank cell becomes -1 and so fails the same range test that keeps value a valid
            // bucket index.
            const int value = LevelOf(row.levels[size_t(k)]).value_or(-1);
            if (value >= 0 && value < kLevelCount)
                m_buckets[size_t(connector)][size_t(value)].push_back({ r, k + kFirstLevelColumn });
        }
    }

    std::vector<std::string> messages;
    AddRangeMessages(rows, messages);

    // Level by level, and within a level connector by connector.
    for (int v = 0; v < kLevelCount; ++v) {
        for (int c = 0; c < kConnectorCount; ++c) {
            // Buckets hold cells, not rows, so the same number twice in one row counts too. One
            // message covers the whole bucket.
            if (m_buckets[size_t(c)][size_t(v)].size() > 1)
                messages.push_back(strings::Format(IDS_LEVEL_USED_TWICE, kConnectors[size_t(c)], v));
        }
    }

    // Without a matching clash the earlier choice stays, and Finish falls back to 0 if the new
    // list is too short for it.
    int select = m_nMessageToSelect;
    for (int r = m_rules.firstSortedRow; r < checked; ++r) {
        const CAudioLevelRow& row = rows[size_t(r)];
        for (int k = 0; k < kLevelCount; ++k) {
            const std::optional<int> level = LevelOf(row.levels[size_t(k)]);
            if (!level || *level < 0 || *level > 16)
                continue;
            const int value = *level;
            bool clash = false;
            // Stops at the first record that takes the level, so a cell gives at most one clash
            // message.
            for (int i = std::max(m_rules.firstOtherRecord, 0); i < other.GetSize() && !clash; ++i) {
                const auto* source = other.GetAtAs<CAudioConnectorSrcRec>(i);
                clash = source && source->UsesInputLevel(row.group, value);
            }
            if (!clash)
                continue;
            // Read before the push, the size is the index this message is about to get. With
            // several matches the last one wins.
            if (m_bOpenedFromOther && row.group == m_strConnector && value == m_nLevel)
                select = int(messages.size());
            messages.push_back(strings::Format(m_rules.clashMessageId, row.group.c_str(), value));
        }
    }
    m_nMessageToSelect = select;
    return Finish(std::move(messages));
}

std::vector<CAudioLevelCheck::Cell> CAudioLevelCheck::SelectMessage(const std::string& message)
{
    // "<name>: level <n> ...": the name is everything before the first colon.
    const size_t colon = message.find(':');
    const std::string name = colon == std::string::npos ? message : message.substr(0, colon);
    m_strConnector = name;
    static const std::string kLevelPart = ": level ";
    if (colon != std::string::npos && message.compare(colon, kLevelPart.size(), kLevelPart) == 0) {
        const std::string rest = message.substr(colon + kLevelPart.size());
        // Text without a number here leaves m_nLevel as it was. "PGM: level 5" sets it to 5 and so
        // leads to bucket [0][5].
        if (!rest.empty() && (ascii::IsDigit(rest[0]) || rest[0] == '-' || rest[0] == '+'))
            m_nLevel = ascii::AtoI(rest);
    }

    std::vector<Cell> cells;
    const int connector = ConnectorIndex(name);
    if (connector >= 0) {
        if (m_nLevel >= 0 && m_nLevel < kLevelCount)
            cells = m_buckets[size_t(connector)][size_t(m_nLevel)];
        return cells;
    }
    int item = 0;
    // The level of such a message is a cell number counted from 1, and cell 1 sits in column 3,
    // hence the + 2: "Item 4: level 2" gives row 3, column 4.
    if (std::sscanf(name.c_str(), "Item %d", &item) == 1)
        cells.push_back({ item - 1, m_nLevel + 2 });
    return cells;
}
