/*
 * Describes where and in which colours a monitor text item is shown, and converts the record to
 * and from its text line. The item is held as an index into kItems, which gives both the file
 * keyword and the displayed name. SetColumn and SetLength keep the text from running past the last
 * column; the constructor and ParseLine store numbers as they come, and WriteRecord applies the
 * limit before writing.
 */
#include "config/MonitorTextRec.h"

#include <cstdint>

#include "config/ConfigSection.h"
#include "config/DisplayColors.h"
#include "config/DisplayTextLine.h"

namespace {

struct Item {
    const char* keyword;
    const char* name;
};

// The position in this table is the number kept in m_nItem, in archives and in Defaults, so
// reordering the rows would change what existing records mean.
const Item kItems[CMonitorTextRec::kItemCount] = {
    { "SYSNAME", "System Name" },
    { "RTR_PGM", "PGM Source Name" },
    { "RTR_PST", "PST Source Name" },
    { "TDISP_1", "Time Display Line 1" },
    { "TDISP_2", "Time Display Line 2" },
    { "MSG_INFO", "Information Messages" },
    { "MSG_ERROR", "Error Messages" },
};

int ItemIndex(const std::string& text, const char* Item::*field)
{
    // The member pointer lets one search serve both columns of the table. The match is exact,
    // including case.
    for (int i = 0; i < CMonitorTextRec::kItemCount; ++i)
        if (text == kItems[i].*field)
            return i;
    return -1;
}

std::string ItemField(int index, const char* Item::*field)
{
    // An index loaded from an archive may lie outside the table; it gives an empty text.
    return index >= 0 && index < CMonitorTextRec::kItemCount ? kItems[index].*field : "";
}

} // namespace

CMonitorTextRec::CMonitorTextRec(
    int item, int active, int line, int column, int length, int foreground, int background, int blink)
    : m_nItem(item)
    , m_nActive(active)
    , m_nLine(line)
    , m_nColumn(column)
    , m_nLength(length)
    , m_nBlink(blink)
{
    m_nFgColor = foreground;
    m_nBgColor = background;
}

const std::vector<CMonitorTextRec>& CMonitorTextRec::Defaults()
{
    static const std::vector<CMonitorTextRec> defaults = {
        { 0, 10, 1, 10, 40, 16, 17, 0 },
        { 1, 1, 7, 1, 8, 14, 17, 0 },
        { 2, 1, 8, 1, 8, 10, 17, 0 },
        { 3, 10, 7, 10, 14, 16, 17, 0 },
        { 4, 10, 8, 10, 14, 16, 17, 0 },
        { 5, 1, 6, 1, 40, 1, 17, 0 },
        { 6, 1, 5, 1, 40, 6, 0, 1 },
    };
    return defaults;
}

void CMonitorTextRec::SetColumn(int column)
{
    m_nColumn = column > kColumns ? kColumns : column;
    // The room left depends on the column, so the length is checked again.
    SetLength(m_nLength);
}

void CMonitorTextRec::SetLength(int length)
{
    // In 64 bits: a length loaded from a document archive may be any 32-bit value.
    const bool pastLastColumn = int64_t(m_nColumn) + length - 1 > kColumns;
    // If kColumns were 40, column 10 with length 40 would end at 49, so the length would become 41
    // - 10 = 31.
    m_nLength = pastLastColumn ? kColumns + 1 - m_nColumn : length;
}

void CMonitorTextRec::SetItemText(const std::string& keyword)
{
    const int i = ItemIndex(keyword, &Item::keyword);
    // An unknown keyword leaves the former item index in place, though the name below still takes
    // the text.
    if (i >= 0)
        m_nItem = i;
    m_strName = keyword;
}

std::string CMonitorTextRec::GetItemText() const
{
    return ItemField(m_nItem, &Item::keyword);
}

void CMonitorTextRec::SetItemName(const std::string& name)
{
    const int i = ItemIndex(name, &Item::name);
    if (i >= 0)
        m_nItem = i;
}

std::string CMonitorTextRec::GetItemName() const
{
    return ItemField(m_nItem, &Item::name);
}

int CMonitorTextRec::ColorCount() const
{
    return CDisplayColors::kMonitorCount;
}

void CMonitorTextRec::Assign(const CMonitorTextRec& src)
{
    AssignColors(src);
    m_nItem = src.m_nItem;
    m_nActive = src.m_nActive;
    m_nLine = src.m_nLine;
    m_nColumn = src.m_nColumn;
    m_nLength = src.m_nLength;
    m_nBlink = src.m_nBlink;
}

void CMonitorTextRec::SetDefaults()
{
    *this = CMonitorTextRec();
}

void CMonitorTextRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    for (int32_t* field :
        { &m_nItem, &m_nActive, &m_nLine, &m_nColumn, &m_nLength, &m_nFgColor, &m_nBgColor, &m_nBlink })
        Exchange(ar, *field);
}

int CMonitorTextRec::ParseLine(std::string_view line, int, int)
{
    CDisplayTextLine fields;
    if (!fields.Read(line))
        return 0;
    SetItemText(fields.item);
    m_nActive = fields.active;
    m_nLine = fields.line;
    m_nColumn = fields.column;
    m_nLength = fields.length;
    SetFgColorText(fields.foreground);
    SetBgColorText(fields.background);
    m_nBlink = fields.blink;
    return 1;
}

void CMonitorTextRec::WriteRecord(CTextWriter& out)
{
    // Setting the column to itself applies both limits, so writing can change the record as well
    // as the output.
    SetColumn(m_nColumn);
    CDisplayTextLine { GetItemText(), m_nActive, m_nLine, m_nColumn, m_nLength, GetFgColorText(),
        GetBgColorText(), m_nBlink }
        .Write(out);
}

std::string CMonitorTextRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionMonitorText);
}
