#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

class CConfigTable;

// One row of an audio source grid as the check reads it: the row label, the input group (the
// connector) and the texts of the sixteen level cells L1 to L16.
struct CAudioLevelRow {
    std::string label;
    std::string group;
    std::array<std::string, 16> levels;
};

// The check of the input level numbers in the audio-only and the audio monitor source editors:
// the range of every number, numbers used more than once on one connector, and numbers that the
// other kind of source already takes on the same connector. The two editors differ only in the
// rows they check and in the other table (see Rules).
//
// A full verification also sorts the cells into buckets by connector and level number, so that
// selecting a message can point at every cell it is about. The check remembers the connector
// and level of the message last selected (or of the opener's preset) and which message to
// select after a verification.
class CAudioLevelCheck {
public:
    enum {
        kConnectorCount = 6,
        kLevelCount = 16,
        kLastCheckedRow = 12, // rows after it are never checked
        kFirstLevelColumn = 3, // the grid column of L1
    };
    // The connectors whose levels are sorted into buckets, in the order the duplicates are told.
    static const std::array<const char*, kConnectorCount> kConnectors;

    struct Rules {
        int firstSortedRow; // first row put into the buckets and checked for clashes
        int firstOtherRecord; // first record of the other table that is searched
        int clashMessageId; // the message of a clash
    };
    // The audio-only sources, checked against the audio monitor sources after the three fixed ones.
    static const Rules kAudioOnlyRules;
    // The audio monitor sources after the three fixed ones, checked against every audio-only source.
    static const Rules kMonitorRules;

    // What a check shows: its messages, or the one no-errors line.
    struct Result {
        std::vector<std::string> messages;
        bool errors = false;
        int select = -1; // the message to select, -1 for none
    };

    using Cell = std::pair<int, int>; // grid row and column

    explicit CAudioLevelCheck(const Rules& rules);

    // The range check alone (what OK runs).
    Result CheckRange(const std::vector<CAudioLevelRow>& rows) const;
    // Range, duplicates and clashes with the other table (records of the shared audio
    // connector source kind); fills the buckets anew.
    Result Verify(const std::vector<CAudioLevelRow>& rows, const CConfigTable& other);

    // Reads a selected message: remembers its connector (the text before the first colon) and
    // its level, and returns the grid cells it is about. A connector's message gives every cell
    // of that connector's bucket for the level, "Item n" the one cell of row n - 1; any other
    // text none.
    std::vector<Cell> SelectMessage(const std::string& message);

    // Set by the editor that opened this one: the check then remembers the clash message of
    // that editor's connector and level as the message to select.
    bool m_bOpenedFromOther = false;
    std::string m_strConnector;
    int m_nLevel = 0;
    int m_nMessageToSelect = 0;

private:
    static int ConnectorIndex(const std::string& name);
    void AddRangeMessages(const std::vector<CAudioLevelRow>& rows, std::vector<std::string>& messages) const;
    int SelectIndex(int count) const;
    Result Finish(std::vector<std::string> messages) const;

    Rules m_rules;
    // The grid cells of each connector and level number, filled by Verify.
    std::array<std::array<std::vector<Cell>, kLevelCount>, kConnectorCount> m_buckets;
};
