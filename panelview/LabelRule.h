#pragma once

#include <string>

#include "panelview/GdiObjects.h"
#include "panelview/GdiTypes.h"

class CDC;

// How a source name is split over the two lines of a panel button's assignment label, and how
// such a label is drawn.
class CLabelRule {
public:
    // The characters that end the first line.
    static constexpr const char* kSeparators = "_;,.- :1234567890";
    // The assignment labels' colours.
    static constexpr COLORREF kTextColor = RGB(0, 100, 2);
    static constexpr COLORREF kBkColor = RGB(230, 230, 230);

    struct Lines {
        std::string first;
        std::string second;
    };

    // first: the leading run without a separator. When the name goes on, second is the rest
    // without blanks and underscores; when it has no separator and is longer than 6, the first
    // 4 characters and the rest; otherwise second is empty.
    static Lines Split(const std::string& name);
    // The font the labels are drawn in: "Sans Serif", cell height 14.
    static CFont LabelFont();
    // Draws name split by the rule in cell, in the label font and colours: one line when the
    // second is empty, else two lines. The context's font and colours are put back.
    static void DrawLabel(CDC& dc, const CRect& cell, const std::string& name);
};
