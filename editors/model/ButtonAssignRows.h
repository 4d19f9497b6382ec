#pragma once

#include <string>
#include <vector>

class CDocumentData;
class CSystemConfigFile;

// The rows of the Button Assignments dialog: the 30 panel source-select buttons, the audio-only
// buttons 1 to 3 (button 0 is never shown) and the 4 key-input buttons, each a source name and
// an assignment text as the grids show them. Load reads them from the configuration; Commit
// replaces the three button tables with exactly 4 audio-only, 30 panel and 4 key-input records
// built from the rows, so records beyond those counts are dropped.
class CButtonAssignRows {
public:
    static constexpr int kPanelRows = 30;
    static constexpr int kAudioOnlyRows = 3; // audio-only buttons 1 to 3
    static constexpr int kAudioOnlyButtons = 4;
    static constexpr int kKeyRows = 4;

    struct Row {
        std::string name;
        std::string assignment; // "Soft", "Fixed", "Auto" (panel only), or "" for another mode
        bool hasRecord = false; // the table held a record for the row
    };

    void Load(const CSystemConfigFile& config);
    // Writes the rows back and marks the document modified.
    void Commit(CSystemConfigFile& config, CDocumentData& doc) const;

    // An empty entry, then the name of every router source (audio-only source), in table order.
    static std::vector<std::string> SourceChoices(const CSystemConfigFile& config);
    static std::vector<std::string> AudioOnlyChoices(const CSystemConfigFile& config);
    static const std::vector<std::string>& PanelAssignments(); // "Soft", "Fixed", "Auto"
    static const std::vector<std::string>& FixedAssignments(); // "Soft", "Fixed"

    // The last row with a record whose name equals preset exactly; -1 when none. emptyMatches:
    // an empty preset still looks for a row (the audio-only and key grids), otherwise an empty
    // preset selects no row (the panel grid).
    static int PresetRow(const std::vector<Row>& rows, const std::string& preset, bool emptyMatches);

    std::vector<Row> m_panel = std::vector<Row>(kPanelRows);
    std::vector<Row> m_audioOnly = std::vector<Row>(kAudioOnlyRows);
    std::vector<Row> m_key = std::vector<Row>(kKeyRows);
};
