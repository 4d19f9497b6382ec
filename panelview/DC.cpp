/*
 * Turns drawing calls into CDrawOp records and hands each one to the target at once. The selected
 * pen, brush, font, colours and text mode are copied into the operations that use them, so a later
 * selection leaves earlier output alone. Selectors return the value they replace, which a caller
 * passes back to restore the state. The context keeps only a reference to the target, which must
 * outlive it.
 */
#include "panelview/DC.h"

#include "panelview/Bitmap.h"
#include "panelview/DrawTarget.h"
#include "panelview/FontCache.h"

namespace {

// The default font's face and cell height.
const char* const kDefaultFace = "System";
const int kDefaultFontHeight = 16;

} // namespace

CFont CDC::DefaultFont()
{
    return CFont(kDefaultFace, kDefaultFontHeight);
}

CDC::CDC(IDrawTarget& target, bool printing)
    : m_target(target)
    , m_bPrinting(printing)
    , m_font(DefaultFont())
{
}

CPen CDC::SelectPen(const CPen& pen)
{
    CPen old = m_pen;
    m_pen = pen;
    return old;
}

CBrush CDC::SelectBrush(const CBrush& brush)
{
    CBrush old = m_brush;
    m_brush = brush;
    return old;
}

CFont CDC::SelectFont(const CFont& font)
{
    CFont old = m_font;
    m_font = font;
    return old;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF old = m_bkColor;
    m_bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    const int old = GetBkMode();
    // A mode other than kTransparent counts as opaque, so after SetBkMode(0) GetBkMode returns
    // kOpaque.
    m_bOpaque = mode != kTransparent;
    return old;
}

CDrawOp CDC::Shape(CDrawOp::Kind kind, const CRect& rect) const
{
    CDrawOp op;
    op.kind = kind;
    op.rect = rect;
    op.pen = m_pen;
    op.brush = m_brush;
    return op;
}

void CDC::Rectangle(const CRect& rect)
{
    m_target.Execute(Shape(CDrawOp::kRectangle, rect), nullptr);
}

void CDC::RoundRect(const CRect& rect, int cornerWidth, int cornerHeight)
{
    CDrawOp op = Shape(CDrawOp::kRoundRect, rect);
    op.corner = CSize(cornerWidth, cornerHeight);
    m_target.Execute(op, nullptr);
}

void CDC::Ellipse(const CRect& rect)
{
    m_target.Execute(Shape(CDrawOp::kEllipse, rect), nullptr);
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_position;
    m_position = CPoint(x, y);
    return old;
}

void CDC::LineTo(int x, int y)
{
    CDrawOp op;
    op.kind = CDrawOp::kLine;
    op.from = m_position;
    op.to = CPoint(x, y);
    op.pen = m_pen;
    m_target.Execute(op, nullptr);
    // Moving the position lets calls chain: from (0, 0), LineTo(5, 0) and then LineTo(5, 5) draws
    // a second line that starts at (5, 0).
    m_position = op.to;
}

CSize CDC::GetTextExtent(const std::string& text) const
{
    return CFontCache::Instance().TextExtent(m_font, text);
}

void CDC::TextOut(int x, int y, const std::string& text)
{
    const CSize extent = GetTextExtent(text);
    CDrawOp op;
    op.kind = CDrawOp::kText;
    // Text 30 wide in a 16-high font at (10, 20) gets the cell (10, 20)-(40, 36).
    op.rect = CRect(x, y, x + extent.cx, y + extent.cy);
    op.text = text;
    op.font = m_font;
    op.textColor = m_textColor;
    op.bkColor = m_bkColor;
    op.opaque = m_bOpaque;
    m_target.Execute(op, nullptr);
}

void CDC::BitBlt(int x, int y, int w, int h, const CBitmap& bitmap, int sx, int sy)
{
    // An unloaded bitmap or an empty block sends nothing to the target.
    if (!bitmap.IsLoaded() || w <= 0 || h <= 0)
        return;
    CDrawOp op;
    op.kind = CDrawOp::kBitmap;
    op.rect = CRect(x, y, x + w, y + h);
    op.from = CPoint(sx, sy);
    op.bitmapId = bitmap.GetId();
    // The bitmap goes along by pointer because the operation itself carries only its id.
    m_target.Execute(op, &bitmap);
}
