/*
 * Splits a display line into eight raw fields and writes them back; Read and Write must keep the
 * same column order and widths.
 */
#include "config/DisplayTextLine.h"

#include "config/ConfigRecord.h"
#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

bool CDisplayTextLine::Read(std::string_view text)
{
    std::string f[8];
    if (ScanText(text, "%10[^,],%4[^,],%4[^,],%4[^,],%4[^,],%12[^,],%12[^,],%[^\n]\n", &f[0], &f[1], &f[2],
            &f[3], &f[4], &f[5], &f[6], &f[7])
        != 8)
        return false;
    // The last conversion has no width of its own, so its length is checked here, before any
    // member is changed.
    if (!fieldtext::TrimmedWithinLimit(f[7], fieldtext::kRestOfLineLimit))
        return false;
    item = CConfigRecord::ParseText(f[0], {});
    active = fieldtext::IsYes(f[1]) ? 1 : 0;
    line = CConfigRecord::ParseInt(f[2], 0);
    column = CConfigRecord::ParseInt(f[3], 0);
    length = CConfigRecord::ParseInt(f[4], 0);
    foreground = CConfigRecord::ParseText(f[5], {});
    background = CConfigRecord::ParseText(f[6], {});
    blink = fieldtext::IsYes(f[7]) ? 1 : 0;
    return true;
}

void CDisplayTextLine::Write(CTextWriter& out) const
{
    // Numbers of more than four characters, the sign included, would widen their column beyond
    // what Read accepts.
    out.Printf("%-10s,%-4s,%4s,%4s,%4s,%-12s,%-12s,%s\n", item.c_str(), fieldtext::YesNo(active),
        std::to_string(line).c_str(), std::to_string(column).c_str(), std::to_string(length).c_str(),
        foreground.c_str(), background.c_str(), fieldtext::YesNo(blink));
}
