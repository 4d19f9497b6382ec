#pragma once

#include <string>

#include "panelview/DrawOp.h"
#include "panelview/GdiObjects.h"
#include "panelview/GdiTypes.h"

class CBitmap;
class IDrawTarget;

// The device context the panel areas draw into, with the rules they are written for:
// - a new context holds a black pen one pixel wide, a white brush, the default font, black text
//   on a white background, and opaque text cells;
// - rectangles, rounded rectangles and ellipses are drawn in the pen and filled with the brush,
//   leaving out their right and bottom edges;
// - a line runs from the current position to the given point, that point left out, and makes it
//   the current position;
// - TextOut places the top-left corner of the text's cell at the given point; in opaque mode the
//   cell (the text's width and the font's cell height) is first filled with the background
//   colour, and the text is drawn in the text colour, not the pen's;
// - BitBlt copies a block from a bitmap's top-left corner, unscaled.
// Nothing is clipped to an area. The operations go to a drawing target: a painter or a
// recording.
class CDC {
public:
    enum BkMode { kTransparent = 1, kOpaque = 2 };

    // The font a context starts with.
    static CFont DefaultFont();

    explicit CDC(IDrawTarget& target, bool printing = false);

    // TRUE while the drawing goes to a printer or a print preview.
    bool IsPrinting() const { return m_bPrinting; }

    CPen SelectPen(const CPen& pen);
    CBrush SelectBrush(const CBrush& brush);
    CFont SelectFont(const CFont& font);
    const CPen& GetCurrentPen() const { return m_pen; }
    const CBrush& GetCurrentBrush() const { return m_brush; }
    const CFont& GetCurrentFont() const { return m_font; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetBkColor() const { return m_bkColor; }
    int GetBkMode() const { return m_bOpaque ? kOpaque : kTransparent; }

    void Rectangle(const CRect& rect);
    void Rectangle(int l, int t, int r, int b) { Rectangle(CRect(l, t, r, b)); }
    void RoundRect(const CRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const CRect& rect);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(const CPoint& p) { return MoveTo(p.x, p.y); }
    void LineTo(int x, int y);
    void LineTo(const CPoint& p) { LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_position; }

    void TextOut(int x, int y, const std::string& text);
    // The text's width and the font's cell height, in the selected font.
    CSize GetTextExtent(const std::string& text) const;

    // Copies the w x h block at (sx, sy) of bitmap to (x, y).
    void BitBlt(int x, int y, int w, int h, const CBitmap& bitmap, int sx = 0, int sy = 0);

private:
    CDrawOp Shape(CDrawOp::Kind kind, const CRect& rect) const;

    IDrawTarget& m_target;
    bool m_bPrinting;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    bool m_bOpaque = true;
    CPoint m_position;
};
