/*
 * Translates between colour indices, file keywords and display names by searching one fixed table.
 * An entry's position is its index, and CDisplayTextRec stores that index, so reordering or
 * inserting entries would change the meaning of stored colours. Callers pass how many leading
 * entries count as valid.
 */
#include "config/DisplayColors.h"

namespace {

struct Color {
    const char* keyword;
    const char* name;
};

// The plain colours are colour-bar values at 75 %, the "_100" ones at 100 %.
const Color kColors[CDisplayColors::kEasCount] = {
    { "NONE", "None" },
    { "WHITE", "White" },
    { "YELLOW", "Yellow" },
    { "CYAN", "Cyan" },
    { "GREEN", "Green" },
    { "MAGENTA", "Magenta" },
    { "RED", "Red" },
    { "BLUE", "Blue" },
    { "BLACK_100", "100% Black" },
    { "WHITE_100", "100% White" },
    { "YELLOW_100", "100% Yellow" },
    { "CYAN_100", "100% Cyan" },
    { "GREEN_100", "100% Green" },
    { "MAGENTA_100", "100% Magenta" },
    { "RED_100", "100% Red" },
    { "BLUE_100", "100% Blue" },
    { "TIMEKEY_FG", "Transparent White" },
    { "TIMEKEY_BG", "Transparent Black" },
    { "BLACK", "Black" },
    { "SAGE_AUTO_BG", "Sage Auto" },
};

bool InTable(int index)
{
    return index >= 0 && index < CDisplayColors::kEasCount;
}

// The member pointer selects the column to compare, so keywords and names share one search. With a
// count of 19, "SAGE_AUTO_BG" at index 19 isn't found; with 20 it is. The second bound keeps a
// larger count inside the table, and a count of 0 gives -1.
int IndexOf(const std::string& text, int count, const char* Color::*field)
{
    for (int i = 0; i < count && i < CDisplayColors::kEasCount; ++i)
        if (text == kColors[i].*field)
            return i;
    return -1;
}

} // namespace

std::string CDisplayColors::Keyword(int index)
{
    return InTable(index) ? kColors[index].keyword : "";
}

std::string CDisplayColors::Name(int index)
{
    return InTable(index) ? kColors[index].name : "";
}

int CDisplayColors::IndexOfKeyword(const std::string& text, int count)
{
    return IndexOf(text, count, &Color::keyword);
}

int CDisplayColors::IndexOfName(const std::string& text, int count)
{
    return IndexOf(text, count, &Color::name);
}

void CDisplayColors::SetFromKeyword(int32_t& index, const std::string& text, int count)
{
    const int found = IndexOfKeyword(text, count);
    // Index 0 is a real colour, "NONE", so only a negative result means not found.
    if (found >= 0)
        index = found;
}

void CDisplayColors::SetFromName(int32_t& index, const std::string& text, int count)
{
    const int found = IndexOfName(text, count);
    if (found >= 0)
        index = found;
}
