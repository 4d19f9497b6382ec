/*
 * Replays recorded drawing operations on a Qt painter, translating the device context's pixel
 * rules into Qt's. Execute picks the operation, sets the pen, brush or font it needs and then
 * draws. The last pen, brush and font are remembered to skip repeated settings, so other code must
 * not change them on the same painter while this target is in use, or the remembered state no
 * longer matches.
 */
#include "panelview/PainterTarget.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <cstdlib>

#include "editors/controls/ColorRef.h"
#include "panelview/Bitmap.h"
#include "panelview/DrawOp.h"
#include "panelview/FontCache.h"
#include "platform/TextBoundary.h"

namespace {

// The pixels a shape of rect covers in the painter's terms: the right and bottom edges left
// out. A flipped rectangle is drawn as its normal form, as the device context does.
bool ShapeRect(const CRect& rect, QRect& out)
{
    int l = rect.left, r = rect.right, t = rect.top, b = rect.bottom;
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    // A shape less than 2 pixels wide or high is not drawn at all.
    if (r - l < 2 || b - t < 2)
        return false;
    // Qt's one-pixel outline reaches one pixel past the given width. For edges 0 and 10 the width
    // passed is 9, and the outline covers pixels 0 to 9.
    out = QRect(l, t, r - l - 1, b - t - 1);
    return true;
}

} // namespace

QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CPainterTarget::CPainterTarget(QPainter& painter)
    : m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // The ratio is read once, so the target keeps this choice for its whole life.
    m_bScaled = painter.device() && painter.device()->devicePixelRatioF() > 1;
}

QRectF CPainterTarget::Shape(const QRect& shape) const
{
    return m_bScaled ? QRectF(shape).translated(0.5, 0.5) : QRectF(shape);
}

CPainterTarget::~CPainterTarget() = default;

void CPainterTarget::UsePen(const CPen& pen)
{
    if (m_bHavePen && pen == m_pen)
        return;
    QPen qt(ColorFromColorRef(pen.color));
    qt.setWidth(pen.width);
    if (pen.width > 1) {
        qt.setCapStyle(Qt::RoundCap);
        qt.setJoinStyle(pen.join == CPen::kJoinBevel ? Qt::BevelJoin : Qt::RoundJoin);
    } else {
        // A cosmetic pen stays one device pixel wide under any transformation; on a scaled device
        // the pen must grow with the unit instead.
        qt.setCosmetic(!m_bScaled);
    }
    m_painter.setPen(qt);
    m_pen = pen;
    m_bHavePen = true;
}

void CPainterTarget::UseBrush(const CBrush& brush)
{
    if (m_bHaveBrush && brush == m_brush)
        return;
    m_painter.setBrush(QBrush(ColorFromColorRef(brush.color)));
    m_brush = brush;
    m_bHaveBrush = true;
}

void CPainterTarget::UseFont(const CFont& font)
{
    if (m_bHaveFont && font.height == m_font.height && font.weight == m_font.weight)
        return;
    m_painter.setFont(CFontCache::Instance().QtFont(font));
    m_font = font;
    m_bHaveFont = true;
}

void CPainterTarget::Execute(const CDrawOp& op, const CBitmap* bitmap)
{
    QRect shape;
    switch (op.kind) {
    case CDrawOp::kRectangle:
        if (!ShapeRect(op.rect, shape))
            return;
        UsePen(op.pen);
        UseBrush(op.brush);
        m_painter.drawRect(Shape(shape));
        return;
    case CDrawOp::kRoundRect:
        if (!ShapeRect(op.rect, shape))
            return;
        UsePen(op.pen);
        UseBrush(op.brush);
        // The operation holds the full axes of the corner ellipse, while Qt takes radii: a corner
        // of 10 becomes 5.
        m_painter.drawRoundedRect(Shape(shape), op.corner.cx / 2.0, op.corner.cy / 2.0);
        return;
    case CDrawOp::kEllipse:
        if (!ShapeRect(op.rect, shape))
            return;
        UsePen(op.pen);
        UseBrush(op.brush);
        m_painter.drawEllipse(Shape(shape));
        return;
    case CDrawOp::kLine:
        DrawLine(op);
        return;
    case CDrawOp::kText:
        DrawText(op);
        return;
    case CDrawOp::kBitmap:
        // The part of the bitmap starting at op.from is copied at its own size, as source and
        // target extents are equal. Without a loaded bitmap nothing is drawn.
        if (bitmap && bitmap->IsLoaded())
            m_painter.drawImage(QPoint(op.rect.left, op.rect.top), bitmap->Image(),
                QRect(op.from.x, op.from.y, op.rect.Width(), op.rect.Height()));
        return;
    }
}

void CPainterTarget::DrawLine(const CDrawOp& op)
{
    // Besides having nothing to draw, equal points would make steps 0 and the divisions below
    // invalid.
    if (op.from == op.to)
        return;
    UsePen(op.pen);
    if (op.pen.width > 1) {
        // Wider pens go to the full end point, with the round cap set in UsePen.
        m_painter.drawLine(op.from.x, op.from.y, op.to.x, op.to.y);
        return;
    }
    // A one-pixel line stops one step short of its end point.
    const int dx = op.to.x - op.from.x;
    const int dy = op.to.y - op.from.y;
    // The longer axis gives the number of pixel steps, and the end moves back by one of them. From
    // (0, 0) to (10, 5) there are 10 steps, so the line ends at (9, 5), with 4.5 rounded away from
    // zero.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int ex = op.from.x + int(std::lround(double(dx) * (steps - 1) / steps));
    const int ey = op.from.y + int(std::lround(double(dy) * (steps - 1) / steps));
    // On a scaled device the half unit puts the line through the middle of its pixels, matching
    // Shape.
    const qreal middle = m_bScaled ? 0.5 : 0;
    m_painter.drawLine(QPointF(op.from.x + middle, op.from.y + middle), QPointF(ex + middle, ey + middle));
}

void CPainterTarget::DrawText(const CDrawOp& op)
{
    // The background is filled before the text goes over it, and also when the text is empty.
    if (op.opaque && !op.rect.IsRectEmpty())
        m_painter.fillRect(ToQRect(op.rect), ColorFromColorRef(op.bkColor));
    if (op.text.empty())
        return;
    UseFont(op.font);
    // The text colour is not the pen: the pen is put back for the next shape.
    m_painter.setPen(ColorFromColorRef(op.textColor));
    // The painter now holds the text colour as its pen, so the remembered one is declared invalid
    // and UsePen will set it again even if the next shape uses the same pen.
    m_bHavePen = false;
    // Qt places text by its baseline, hence the ascent added to the cell's top.
    m_painter.drawText(
        QPoint(op.rect.left, op.rect.top + CFontCache::Instance().Ascent(op.font)), text::ToQt(op.text));
}
