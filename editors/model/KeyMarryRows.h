#pragma once

#include <string>
#include <vector>

class CDocumentData;
class CSystemConfigFile;

// The 25 rows of the Key Marry Definitions dialog: a key video (fill) source and the key signal
// source married to it. Load shows the first 25 records; Commit rebuilds the table from the
// rows in which both names are filled, in row order, so records beyond the 25th are dropped.
class CKeyMarryRows {
public:
    static constexpr int kRows = 25;

    struct Row {
        std::string keyVideo;
        std::string keySignal;
    };

    void Load(const CSystemConfigFile& config);
    // Writes the rows back and marks the document modified.
    void Commit(CSystemConfigFile& config, CDocumentData& doc) const;

    std::vector<Row> m_rows = std::vector<Row>(kRows);
};
