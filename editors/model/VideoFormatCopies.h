#pragma once

#include <memory>
#include <vector>

#include "config/ConfigSection.h"

class CDocumentData;
class CQT730VideoFormatRec;
class CSystemConfigFile;

// The working copy of the video-format sheet: a copy of the first record of each of the six
// video-format tables, in id order. The sheet's pages edit these copies; Commit copies every
// one back into the first record of its table and marks the document modified, so a page
// that was never changed goes back as it came.
class CVideoFormatCopies {
public:
    static constexpr int kFirstTable = kFirstVideoFormatSection;
    static constexpr int kCount = kLastVideoFormatSection - kFirstVideoFormatSection + 1;

    CVideoFormatCopies();
    ~CVideoFormatCopies();

    // A table without records gives no copy (Format returns null) and takes nothing back.
    void Load(const CSystemConfigFile& config);
    void Commit(CSystemConfigFile& config, CDocumentData& doc) const;

    // The copy of format i (0 to 5); null when its table was empty or i is out of range.
    CQT730VideoFormatRec* Format(int i) const;

private:
    std::vector<std::unique_ptr<CQT730VideoFormatRec>> m_formats;
};
