#pragma once

#include <string>
#include <vector>

#include "config/DisplayTextRec.h"

// One line of "[MONITOR_TEXT_DEFINTIONS_START]": where and how one text item appears on the
// switcher's monitor output (a 40-column display of 8 lines).
class CMonitorTextRec : public CDisplayTextRec {
public:
    enum { kItemCount = 7, kColumns = 40 };

    CMonitorTextRec() = default;
    CMonitorTextRec(
        int item, int active, int line, int column, int length, int foreground, int background, int blink);

    // The records of a default configuration, one per item position.
    static const std::vector<CMonitorTextRec>& Defaults();

    // Column cut to at most 40, then the length fitted to it.
    void SetColumn(int column);
    // Length cut so that the item ends by column 40; a value too small is not raised.
    void SetLength(int length);

    // Sets the item of a keyword (left when unknown); the record name becomes the text either way.
    void SetItemText(const std::string& keyword);
    std::string GetItemText() const;
    void SetItemName(const std::string& name);
    std::string GetItemName() const;

    void Assign(const CMonitorTextRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    // Fits column and length into the 40 columns first, which changes the record itself.
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;

    int32_t m_nItem = 1;
    int32_t m_nActive = 0;
    int32_t m_nLine = 0;
    int32_t m_nColumn = 0;
    int32_t m_nLength = 0;
    int32_t m_nBlink = 0;

protected:
    int ColorCount() const override;
};
