/*
 * Converts between one comma-separated line and a name, a short name and sixteen levels. Write
 * pads empty fields with blanks, so that each field still has characters for Read to convert.
 */
#include "config/NamedLevelsLine.h"

#include "config/ConfigRecord.h"
#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

bool CNamedLevelsLine::Read(const std::string& line, std::string* name, std::string* shortName, int32_t* levels)
{
    std::string f[2 + kLevelCount];
    const int n = ScanText(line,
        "%8[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
        "%4[^,],%4[^,],%4[^,]\n",
        &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11], &f[12], &f[13], &f[14],
        &f[15], &f[16], &f[17]);
    // Checked before anything is stored, so a rejected line leaves the caller's values as they
    // were.
    if (n != 2 + kLevelCount)
        return false;
    *name = CConfigRecord::ParseText(f[0], {});
    *shortName = CConfigRecord::ParseText(f[1], {});
    // The two names come first, so level 0 is in f[2] and level 15 in f[17].
    for (int i = 0; i < kLevelCount; ++i)
        levels[i] = CConfigRecord::ParseInt(f[2 + i], -1);
    return true;
}

void CNamedLevelsLine::Write(CTextWriter& out, const std::string& name, const std::string& shortName,
    const int32_t* levels)
{
    std::string l[kLevelCount];
    for (int i = 0; i < kLevelCount; ++i)
        l[i] = fieldtext::NumberOrEmpty(levels[i]);
    // The widths pad but do not cut, so names must already fit the 8 and 4 characters that Read
    // accepts.
    out.Printf("%-8s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s\n",
        name.c_str(), shortName.c_str(), l[0].c_str(), l[1].c_str(), l[2].c_str(), l[3].c_str(), l[4].c_str(),
        l[5].c_str(), l[6].c_str(), l[7].c_str(), l[8].c_str(), l[9].c_str(), l[10].c_str(), l[11].c_str(),
        l[12].c_str(), l[13].c_str(), l[14].c_str(), l[15].c_str());
}
