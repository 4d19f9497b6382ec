/*
 * Converts a line of the section to a display record and back, and archives the record. ParseLine
 * reads the line into a CDisplayTextLine, then passes item, line, speed and colours through the
 * setters, which filter or limit them, while active, length and blink go in as read. WriteRecord
 * fills the same structure from the record. The record name holds the item keyword, which kItems
 * maps to the shown name and back.
 */
#include "config/EASDisplayConfigRec.h"

#include <algorithm>

#include "config/ConfigSection.h"
#include "config/DisplayColors.h"
#include "config/DisplayTextLine.h"

namespace {

struct Item {
    const char* keyword;
    const char* name;
};

const Item kItems[] = {
    { "EAS_CRAWL", "EAS Crawl" },
    { "EAS_NOTIFY", "EAS Notify" },
};

// The field pointer chooses which text of kItems is compared, so one search serves both
// directions. The match is exact, case included; null means not listed.
const Item* FindItem(const std::string& text, const char* Item::*field)
{
    for (const Item& item : kItems)
        if (text == item.*field)
            return &item;
    return nullptr;
}

} // namespace

CEASDisplayConfigRec::CEASDisplayConfigRec(const std::string& item, int active, int line, int speed,
    const std::string& foreground, const std::string& background, int blink)
{
    SetItemText(item);
    SetActive(active);
    SetLine(line);
    SetSpeed(speed);
    SetFgColorText(foreground);
    SetBgColorText(background);
    SetBlink(blink);
}

const std::vector<CEASDisplayConfigRec>& CEASDisplayConfigRec::Defaults()
{
    static const std::vector<CEASDisplayConfigRec> defaults = {
        { "EAS_CRAWL", 0, 1, 2, "WHITE_100", "WHITE_100", 0 },
        { "EAS_NOTIFY", 0, 1, 2, "WHITE_100", "WHITE_100", 0 },
    };
    return defaults;
}

void CEASDisplayConfigRec::SetLine(int line)
{
    m_nLine = line < 5 ? 1 : 8;
}

void CEASDisplayConfigRec::SetSpeed(int speed)
{
    m_nSpeed = std::clamp(speed, 1, 3);
}

void CEASDisplayConfigRec::SetItemText(const std::string& keyword)
{
    // An unlisted keyword changes nothing, so the former name stays.
    if (FindItem(keyword, &Item::keyword))
        m_strName = keyword;
}

std::string CEASDisplayConfigRec::GetItemName() const
{
    const Item* item = FindItem(m_strName, &Item::keyword);
    return item ? item->name : "";
}

void CEASDisplayConfigRec::SetItemName(const std::string& name)
{
    if (const Item* item = FindItem(name, &Item::name))
        m_strName = item->keyword;
}

int CEASDisplayConfigRec::ColorCount() const
{
    return CDisplayColors::kEasCount;
}

void CEASDisplayConfigRec::Assign(const CEASDisplayConfigRec& src)
{
    AssignColors(src);
    m_nActive = src.m_nActive;
    m_nSpeed = src.m_nSpeed;
    m_nLine = src.m_nLine;
    m_nLength = src.m_nLength;
    m_nBlink = src.m_nBlink;
}

void CEASDisplayConfigRec::SetDefaults()
{
    *this = CEASDisplayConfigRec();
}

void CEASDisplayConfigRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    // The order of this list is the archived layout; existing archives depend on it.
    for (int32_t* field :
        { &m_nActive, &m_nLine, &m_nSpeed, &m_nLength, &m_nFgColor, &m_nBgColor, &m_nBlink })
        Exchange(ar, *field);
}

int CEASDisplayConfigRec::ParseLine(std::string_view line, int, int)
{
    CDisplayTextLine fields;
    // The line is read into a local first, so a rejected one leaves the record unchanged.
    if (!fields.Read(line))
        return 0;
    SetItemText(fields.item);
    m_nActive = fields.active;
    SetLine(fields.line);
    // This section keeps its speed in the column field, and WriteRecord puts it back there.
    SetSpeed(fields.column);
    m_nLength = fields.length;
    SetFgColorText(fields.foreground);
    SetBgColorText(fields.background);
    m_nBlink = fields.blink;
    return 1;
}

void CEASDisplayConfigRec::WriteRecord(CTextWriter& out)
{
    CDisplayTextLine { m_strName, m_nActive, m_nLine, m_nSpeed, m_nLength, GetFgColorText(), GetBgColorText(),
        m_nBlink }
        .Write(out);
}

std::string CEASDisplayConfigRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionEASDisplayConfig);
}
