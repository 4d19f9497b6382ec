#pragma once

#include <string>

// Text operations on source names: keep the alphabetic part, trim blanks, pad to a width,
// keep trailing digits, remove a character. Every operation changes the text it is given.
class CNameUtil {
public:
    enum TrimMode { kTrimEnd = 0, kTrimStart = 1, kTrimBoth = 2 };

    virtual ~CNameUtil() = default;

    // Keeps the leading run of letters, underscores and blanks, then trims blanks.
    void Sanitize(std::string& s) const;
    void SanitizeName(std::string& s) const;
    void SanitizeAndPad(std::string& s, int width) const;
    // Appends blanks until s is at least width long.
    void PadRight(std::string& s, int width, int = 0) const;
    // Removes blanks at the start (1), at the end (0) or both (2); other modes change nothing.
    // Trimming the end never removes the first character.
    void TrimSpaces(std::string& s, int mode) const;
    void KeepTrailingDigits(std::string& s) const;
    void RemoveChar(std::string& s, char c) const;
};
