#pragma once

#include <QBrush>
#include <QPen>
#include <QRect>
#include <QRectF>

#include "panelview/DrawTarget.h"
#include "panelview/GdiObjects.h"

class QPainter;

// The Qt rectangle of the pixels rect holds: its right and bottom edges lie outside it.
QRect ToQRect(const CRect& rect);

// Draws a device context's operations with a painter (window, image or printer), pixel for
// pixel as the context's rules say: no antialiasing of shapes, right and bottom edges left
// out, the end point of a line left out, text cells from their top-left corner.
class CPainterTarget : public IDrawTarget {
public:
    explicit CPainterTarget(QPainter& painter);
    ~CPainterTarget() override;

    void Execute(const CDrawOp& op, const CBitmap* bitmap) override;

private:
    void UsePen(const CPen& pen);
    void UseBrush(const CBrush& brush);
    void UseFont(const CFont& font);
    void DrawLine(const CDrawOp& op);
    void DrawText(const CDrawOp& op);
    // The shape as the painter takes it: on a device of more than one pixel per unit, through
    // the middles of its edge pixels, so that a pen one unit wide covers exactly those pixels.
    QRectF Shape(const QRect& shape) const;

    QPainter& m_painter;
    // The device has more than one pixel per unit (a screen with a scale factor): a one-pixel
    // pen is one unit wide there, not one of the device's pixels, so that every pixel of the
    // picture, the edges of its shapes too, covers the device's pixels under it.
    bool m_bScaled = false;
    // What the painter holds, so that it is set only when it changes.
    bool m_bHavePen = false;
    CPen m_pen;
    bool m_bHaveBrush = false;
    CBrush m_brush;
    bool m_bHaveFont = false;
    CFont m_font;
};
