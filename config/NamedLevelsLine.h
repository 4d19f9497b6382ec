#pragma once

#include <cstdint>
#include <string>

class CTextWriter;

// The line of an 8-character source or output name, its 4-character short name and sixteen
// level numbers of up to 4 characters (decimal, blank for -1), all eighteen fields required.
// The router primary outputs, a video format's {OUTPUTS} and its {REF_SIGNAL} use it.
class CNamedLevelsLine {
public:
    enum { kLevelCount = 16 };

    // TRUE when all 18 fields convert; names trimmed without quotes, levels -1 when blank.
    static bool Read(const std::string& line, std::string* name, std::string* shortName, int32_t* levels);
    static void Write(CTextWriter& out, const std::string& name, const std::string& shortName, const int32_t* levels);
};
