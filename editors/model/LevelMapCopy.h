#pragma once

#include <array>

class CDocumentData;
class CSystemConfigFile;

// For each of the 16 logical levels the physical router level (0 to 15) it uses, -1 unmapped.
using CLevelMap = std::array<int, 16>;

// The working copy of the level map in force: that of the first logical-to-physical record.
class CLevelMapCopy {
public:
    // The first record's mapping; -1 everywhere when the table holds no record.
    static CLevelMap Read(const CSystemConfigFile& config);

    void Load(const CSystemConfigFile& config) { m_levels = Read(config); }
    // Marks the document modified and stores the copy into the first record; without a record
    // nothing is stored.
    void Commit(CSystemConfigFile& config, CDocumentData& doc) const;

    CLevelMap m_levels {};
};
