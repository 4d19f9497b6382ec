#pragma once

#include <string>
#include <vector>

#include "panelview/GdiTypes.h"

class CDC;

// The colours the panel picture shares between its areas.
namespace panelcolor {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
// The preview, program and preset rows of buttons.
inline constexpr COLORREF kPvw = RGB(255, 255, 255);
inline constexpr COLORREF kPgm = RGB(255, 200, 200);
inline constexpr COLORREF kPst = RGB(255, 255, 200);
// Assignment groups, bezels and rings.
inline constexpr COLORREF kGroup = RGB(230, 230, 230);
inline constexpr COLORREF kKnob = RGB(160, 160, 190);
inline constexpr COLORREF kRed = RGB(170, 0, 0);

} // namespace panelcolor

// The shapes the panel areas are built of, drawn in the context's current pen: panel buttons
// (rounded rectangles with a 10 x 10 corner ellipse), knobs, filled boxes and connector lines.
// A fill colour is a brush selected for that one shape; the previous brush is put back.
class CPanelShapes {
public:
    static constexpr int kCorner = 10;

    // A panel button in the current brush, or filled with fill.
    static void Button(CDC& dc, const CRect& rect);
    static void Button(CDC& dc, const CRect& rect, COLORREF fill);
    // The ellipse in rect, filled with fill.
    static void Knob(CDC& dc, const CRect& rect, COLORREF fill);
    // A plain rectangle filled with fill.
    static void Box(CDC& dc, const CRect& rect, COLORREF fill);
    // A line from (x1, y1) to (x2, y2), the end point left out.
    static void Line(CDC& dc, int x1, int y1, int x2, int y2);

    // The words of text, split at its blanks (at most maxWords), as the labeler splits them.
    static std::vector<std::string> Words(CDC& dc, const CRect& rect, const std::string& text, int maxWords);
    // The first two words of text as the two lines of a label in the given colours; a missing
    // word is an empty line.
    static bool DrawWordLines(
        CDC& dc, const CRect& rect, const std::string& text, COLORREF textColor, COLORREF bkColor);
    // text split into at most maxWords words: one word as one line, two words as two lines, more
    // words not at all; in the given colours.
    static bool DrawWordLabel(CDC& dc, const CRect& rect, const std::string& text, int maxWords,
        COLORREF textColor, COLORREF bkColor);
    // The same in the context's current colours.
    static bool DrawWordLabel(CDC& dc, const CRect& rect, const std::string& text, int maxWords);

    // Draws a title centred over the span from left to right, its cell's top at y; its left
    // edge and its size in the current font.
    struct Title {
        int left = 0;
        CSize size;
    };
    static Title DrawTitle(CDC& dc, const std::string& text, int left, int right, int y);
};
