#pragma once

#include <functional>
#include <string>
#include <vector>

#include "panelview/GdiTypes.h"

class CDC;

// Puts labels into the buttons and boxes of the panel picture, in the font selected in the
// context: a text is drawn centred in its rectangle when it fits (narrower and lower than the
// rectangle), otherwise not at all; no font is ever shrunk. With the context's default opaque
// mode each text fills its own cell with the background colour.
class CLabeler {
public:
    // TRUE when drawn.
    static bool DrawFitText(CDC& dc, const CRect& rect, const std::string& text);
    // Both lines, the first just above the middle and the second just below, or neither.
    static bool DrawTwoLines(CDC& dc, const CRect& rect, const std::string& line1, const std::string& line2);
    // As above, in the given text and background colours; the context's colours are put back.
    static bool DrawFitTextColored(
        CDC& dc, const CRect& rect, const std::string& text, COLORREF textColor, COLORREF bkColor);
    static bool DrawTwoLinesColored(CDC& dc, const CRect& rect, const std::string& line1,
        const std::string& line2, COLORREF textColor, COLORREF bkColor);
    // Runs draw in the given text and background colours, then puts the context's colours
    // back; what draw returns.
    static bool WithColors(CDC& dc, COLORREF textColor, COLORREF bkColor, const std::function<bool()>& draw);
    // Copies bitmap id centred into rect, cut to the rectangle less 6 pixels when larger,
    // never scaled. FALSE when there is no such bitmap.
    static bool DrawBitmapCentered(CDC& dc, const CRect& rect, int id);
    // Splits text into at most maxWords words at every blank (two blanks give an empty word; a
    // trailing blank stays with the last word; a word holds at most 99 characters), stored in
    // lines from index 0. With wordsOnly clear the words are then packed into lines narrower
    // than the rectangle. The number of entries written.
    static int WrapText(CDC& dc, const CRect& rect, const std::string& text, std::vector<std::string>& lines,
        int maxWords, bool wordsOnly);
};
