/*
 * Translates between a keypad's stored key data and the texts of the dialog's boxes. It keeps no
 * state: each lookup reads the keypad passed in, and the store methods change that keypad
 * directly. Digits are written and listed in the same upper-case hexadecimal form, so a key's text
 * matches a list entry while its unit is below the key count.
 */
#include "editors/model/KeypadAssignments.h"

#include <cstdio>

#include "config/KeypadData.h"

std::vector<std::string> CKeypadAssignments::GroupEntries(const CKeypadData& keypad)
{
    std::vector<std::string> entries;
    for (int i = 0; i < keypad.m_pairs.GetCount(); ++i) {
        const std::string name = keypad.m_pairs.GetShortAt(i);
        if (!name.empty())
            entries.push_back(name);
    }
    entries.emplace_back();
    return entries;
}

std::vector<std::string> CKeypadAssignments::DigitEntries(const CKeypadData& keypad)
{
    std::vector<std::string> entries;
    for (int v = 0; v < keypad.GetKeyCount(); ++v) {
        char text[16];
        std::snprintf(text, sizeof text, "%X", unsigned(v));
        entries.emplace_back(text);
    }
    entries.emplace_back();
    return entries;
}

std::string CKeypadAssignments::GroupText(const CKeypadData& keypad, int key)
{
    return keypad.GetKeyShortNorm(key);
}

std::optional<std::string> CKeypadAssignments::DigitText(const CKeypadData& keypad, int key)
{
    const int unit = keypad.GetKeyUnit(key);
    // Tested before formatting, since -1 taken as unsigned would print as a row of F digits.
    if (unit == -1)
        return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%X", unsigned(unit));
    return std::string(text);
}

void CKeypadAssignments::StoreGroup(CKeypadData& keypad, int key, const std::string& text)
{
    CKeypadKey* target = keypad.GetKey(key);
    if (!target)
        return;
    // The empty entry names no group, whatever pair a source without a short name made.
    const int pair = text.empty() ? -1 : keypad.m_pairs.FindShort(text);
    if (pair < 0) {
        target->SetShortName(std::string());
        return;
    }
    const std::string longName = keypad.m_pairs.GetLongAt(pair);
    if (!longName.empty())
        target->SetLongName(longName);
    if (!text.empty())
        target->SetShortName(text);
}

int CKeypadAssignments::UnitOf(const std::string& text)
{
    // Seven hexadecimal digits reach at most 0xFFFFFFF, which fits an int; an eighth could
    // overflow it.
    if (text.empty() || text.size() > 7)
        return -1;
    int unit = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        // One foreign character, a blank or a sign included, rejects the whole text instead of
        // keeping the digits read so far.
        if (digit < 0)
            return -1;
        // "1F" gives 1, then 1 * 16 + 15 = 31.
        unit = unit * 16 + digit;
    }
    return unit;
}

void CKeypadAssignments::StoreDigit(CKeypadData& keypad, int key, const std::string& text)
{
    keypad.SetKeyUnit(key, UnitOf(text));
}

std::string CKeypadAssignments::PatternDigit(Pattern pattern, int key)
{
    static const char* const calculator[16]
        = { "7", "8", "9", "A", "4", "5", "6", "B", "1", "2", "3", "C", "0", "F", "E", "D" };
    static const char* const telephone[16]
        = { "1", "2", "3", "A", "4", "5", "6", "B", "7", "8", "9", "C", "0", "F", "E", "D" };
    // The empty text given for a key outside the tables is one that StoreDigit turns into unit -1.
    if (key < 0 || key >= 16)
        return {};
    return (pattern == kTelephone ? telephone : calculator)[key];
}
