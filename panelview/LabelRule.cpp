/*
 * Turns a source name into one or two label lines and draws them through CLabeler in a fixed font
 * and colours.
 */
#include "panelview/LabelRule.h"

#include "panelview/DC.h"
#include "panelview/Labeler.h"

CLabelRule::Lines CLabelRule::Split(const std::string& name)
{
    Lines lines;
    const size_t cut = name.find_first_of(kSeparators);
    if (cut != std::string::npos) {
        lines.first = name.substr(0, cut);
        // The scan starts at the separator itself, so digits and punctuation survive: "CAM 12"
        // gives "CAM" and "12", "VTR-1" gives "VTR" and "-1".
        for (size_t i = cut; i < name.size(); ++i) {
            if (name[i] != ' ' && name[i] != '_')
                lines.second += name[i];
        }
    } else if (name.size() > 6) {
        // "CAMERA" has 6 characters and stays whole; "CAMERAS" becomes "CAME" and "RAS".
        lines.first = name.substr(0, 4);
        lines.second = name.substr(4);
    } else {
        lines.first = name;
    }
    return lines;
}

CFont CLabelRule::LabelFont()
{
    return CFont("Sans Serif", 14, CFont::kNormal);
}

void CLabelRule::DrawLabel(CDC& dc, const CRect& cell, const std::string& name)
{
    const Lines lines = Split(name);
    const CFont old = dc.SelectFont(LabelFont());
    if (lines.second.empty())
        CLabeler::DrawFitTextColored(dc, cell, lines.first, kTextColor, kBkColor);
    else
        CLabeler::DrawTwoLinesColored(dc, cell, lines.first, lines.second, kTextColor, kBkColor);
    dc.SelectFont(old);
}
