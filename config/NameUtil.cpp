/*
 * Edits names in place. Sanitize cuts a name at its first character that is not a letter,
 * underscore or blank, and SanitizeName and SanitizeAndPad build on it.
 */
#include "config/NameUtil.h"

#include "config/AsciiText.h"
#include "config/Scan.h"

void CNameUtil::Sanitize(std::string& s) const
{
    size_t count = 0;
    while (count < s.size() && (ascii::IsAlpha(s[count]) || s[count] == '_' || s[count] == ' '))
        ++count;
    s.resize(count);
    // Trimming the end leaves one blank of an all-blank name; trimming the start then removes it,
    // so the result is empty.
    TrimSpaces(s, kTrimEnd);
    TrimSpaces(s, kTrimStart);
}

void CNameUtil::SanitizeName(std::string& s) const
{
    std::string copy = s;
    Sanitize(copy);
    s = copy;
}

void CNameUtil::SanitizeAndPad(std::string& s, int width) const
{
    Sanitize(s);
    PadRight(s, width);
}

void CNameUtil::PadRight(std::string& s, int width, int) const
{
    while (int(s.size()) < width)
        s += ' ';
}

void CNameUtil::TrimSpaces(std::string& s, int mode) const
{
    if (mode == kTrimStart || mode == kTrimBoth) {
        size_t b = 0;
        while (b < s.size() && s[b] == ' ')
            ++b;
        s.erase(0, b);
    }
    if (mode == kTrimEnd || mode == kTrimBoth) {
        while (s.size() > 1 && s.back() == ' ')
            s.pop_back();
    }
}

void CNameUtil::KeepTrailingDigits(std::string& s) const
{
    // The loop below never tests the first character, so a single one is decided here.
    if (s.size() == 1) {
        int value = 0;
        if (ScanText(s, "%d", &value) != 1)
            s.clear();
        return;
    }
    size_t start = s.size();
    // "CAM12" gives "12", and "CAM" gives "".
    while (start > 1 && ascii::IsDigit(s[start - 1]))
        --start;
    s = s.substr(start);
}

void CNameUtil::RemoveChar(std::string& s, char c) const
{
    std::erase(s, c);
}
