#pragma once

#include <string>

#include "panelview/GdiObjects.h"
#include "panelview/GdiTypes.h"

// One drawing operation of a device context, with the state it is drawn in: what a drawing
// target executes or records.
struct CDrawOp {
    enum Kind {
        kRectangle, // rect, in pen and brush
        kRoundRect, // rect with a corner ellipse of corner.cx x corner.cy, in pen and brush
        kEllipse, // the ellipse in rect, in pen and brush
        kLine, // from from to to, the end point left out, in pen
        kText, // text with its cell's top-left at rect's top-left; rect is the cell
        kBitmap, // the block rect.Width() x rect.Height() of bitmap bitmapId from point from
    };

    Kind kind = kRectangle;
    CRect rect;
    CSize corner;
    CPoint from;
    CPoint to;
    std::string text;
    CPen pen;
    CBrush brush;
    CFont font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    // Text: the cell is filled with bkColor first.
    bool opaque = true;
    int bitmapId = 0;
};
