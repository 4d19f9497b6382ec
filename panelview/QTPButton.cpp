/*
 * Draws a lamp-lit key and turns mouse input into signals that carry the key's id. The setters
 * write into m_face, and those that change the picture schedule a repaint; paintEvent then draws
 * the face, the lamp over its upper band and the text last, so the text stays on top. LineRect
 * divides the key into bands for both the text and the tool tip, so the two agree. Lines count
 * from 1 and states from 0, and a number out of range is dropped before it reaches an array.
 */
#include "panelview/QTPButton.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "editors/controls/ColorRef.h"

namespace {

constexpr int kBevel = 2;

// The font of a line: its height is the height of the whole character cell, as the key's
// settings give it, not the size of the letters.
QFont LineFont(const CQTPButton::CLineFont& lineFont)
{
    QFont font(lineFont.face);
    font.setWeight(QFont::Weight(std::clamp(lineFont.weight, 1, 1000)));
    const int height = std::max(lineFont.height, 1);
    // The first size only serves to measure the cell; if the cell comes out taller than asked, the
    // size shrinks in proportion. With a height of 10 and a measured cell of 12, the pixel size
    // becomes 10 * 10 / 12 = 8.
    font.setPixelSize(height);
    const int cell = QFontMetrics(font).height();
    if (cell > height)
        font.setPixelSize(std::max(1, height * height / cell));
    return font;
}

} // namespace

CQTPButton::CQTPButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("qtpButton"));
}

CQTPButton::~CQTPButton() = default;

void CQTPButton::CopyFrom(const CQTPButton& other)
{
    if (&other == this)
        return;
    // The id travels with the face, so both keys report the same id afterwards. m_bCreated stays
    // outside CFace, so copying never marks an unplaced key as placed.
    m_face = other.m_face;
    update();
}

bool CQTPButton::Create(const QString& caption, const QRect& rect, QWidget* parent, int id)
{
    if (m_bCreated || !parent)
        return false;
    (void)caption;
    // setParent hides the widget, so show() has to come after it.
    setParent(parent);
    setText(QString());
    setGeometry(rect);
    m_face.id = id;
    m_bCreated = true;
    show();
    return true;
}

void CQTPButton::SetLineText(int line, const QString& text)
{
    if (!ValidLine(line))
        return;
    m_face.lines[line - 1] = text;
    update();
}

void CQTPButton::SetLineColor(int line, uint32_t color)
{
    if (!ValidLine(line))
        return;
    m_face.lineColors[line - 1] = color;
    update();
}

void CQTPButton::SetLineColors(uint32_t color)
{
    for (uint32_t& lineColor : m_face.lineColors)
        lineColor = color;
    update();
}

void CQTPButton::SetLineFont(int line, const QString& face, int weight, int height)
{
    if (!ValidLine(line))
        return;
    m_face.lineFonts[line - 1] = CLineFont { face, weight, height };
    update();
}

// Takes both states or neither: one out of range leaves the other unchanged too.
void CQTPButton::SetStates(int lampState, int faceState)
{
    if (!ValidState(lampState) || !ValidState(faceState))
        return;
    if (lampState == m_face.lampState && faceState == m_face.faceState)
        return;
    m_face.lampState = lampState;
    m_face.faceState = faceState;
    update();
}

void CQTPButton::SetLampBitmap(int state, const QPixmap& bitmap)
{
    if (!ValidState(state))
        return;
    m_face.lampBitmaps[state] = bitmap;
    update();
}

void CQTPButton::SetFaceBitmap(int state, const QPixmap& bitmap)
{
    if (!ValidState(state))
        return;
    m_face.faceBitmaps[state] = bitmap;
    update();
}

void CQTPButton::SetColors(uint32_t lampColor, uint32_t faceColor)
{
    m_face.lampColor = lampColor;
    m_face.faceColor = faceColor;
    // White as the lamp colour means an unlit lamp. The switch to colour painting lasts: no setter
    // turns colorFace off again, only CopyFrom can replace it.
    m_face.lampOn = m_face.lampColor != kWhite;
    m_face.colorFace = true;
    update();
}

void CQTPButton::SetToolTipText(const QString& text, int mode, bool activate)
{
    m_face.toolTipText = text;
    m_face.toolTipMode = mode;
    m_bToolTipActive = activate;
    if (!activate)
        QToolTip::hideText();
}

void CQTPButton::SetPosition(int left, int top, int right, int bottom)
{
    // right and bottom lie just outside the key, while QRect's two-point form includes both
    // corners. Left 10 and right 50 give a width of 40.
    setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    lower();
    update();
}

QRect CQTPButton::LampRect() const
{
    const int h = height();
    const int lamp = isDown() ? int(h / 1.8) : h / 2;
    return QRect(0, 0, width(), lamp);
}

QRect CQTPButton::LineRect(int line) const
{
    if (!ValidLine(line))
        return QRect();
    const QString* lines = m_face.lines;
    const int w = width();
    const int h = height();
    if (lines[0].isEmpty() && lines[2].isEmpty())
        return line == 2 ? QRect(0, 0, w, h) : QRect();
    if (!lines[1].isEmpty()) {
        // Each band ends where the next begins, so rounding leaves no gap: a height of 32 splits
        // into 10, 11 and 11.
        const int top = (h * (line - 1)) / 3;
        return QRect(0, top, w, (h * line) / 3 - top);
    }
    if (line == 2)
        return QRect();
    return line == 1 ? QRect(0, 0, w, h / 2) : QRect(0, h / 2, w, h - h / 2);
}

void CQTPButton::PaintFace(QPainter& painter, uint32_t color, const QRect& rect) const
{
    const QColor face = ColorFromColorRef(color);
    painter.fillRect(rect, face);
    const QColor light = isDown() ? face.darker(160) : face.lighter(130);
    const QColor dark = isDown() ? face.lighter(130) : face.darker(160);
    // The bevel follows the whole key and not rect. The lamp pass relies on the painter's clip to
    // cut it to the lamp's band, so no edge is drawn where the lamp ends.
    const QRect all = this->rect();
    for (int i = 0; i < kBevel; ++i) {
        const QRect edge = all.adjusted(i, i, -i, -i);
        painter.setPen(light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void CQTPButton::PaintLines(QPainter& painter) const
{
    for (int line = 1; line <= kLineCount; ++line) {
        const QRect band = LineRect(line);
        if (band.isEmpty())
            continue;
        painter.setFont(LineFont(m_face.lineFonts[line - 1]));
        painter.setPen(ColorFromColorRef(m_face.lineColors[line - 1]));
        painter.drawText(band, Qt::AlignCenter, m_face.lines[line - 1]);
    }
}

void CQTPButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect lamp = LampRect();
    if (m_face.colorFace) {
        PaintFace(painter, m_face.faceColor, rect());
        if (m_face.lampOn) {
            painter.save();
            painter.setClipRect(lamp);
            PaintFace(painter, m_face.lampColor, rect());
            painter.restore();
        }
    } else {
        const QPixmap& face = m_face.faceBitmaps[m_face.faceState];
        if (!face.isNull())
            painter.drawPixmap(QPoint(0, 0), face);
        const QPixmap& lit = m_face.lampBitmaps[m_face.lampState];
        if (m_face.lampOn && !lit.isNull())
            painter.drawPixmap(QPoint(0, 0), lit, QRect(0, 0, lamp.width(), lamp.height()));
    }
    PaintLines(painter);
}

void CQTPButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const int upper = event->position().y() < height() / 2.0 ? 1 : 0;
        emit RightPressed(m_face.id, upper);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // The key is never pressed with the mouse.
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void CQTPButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit LeftDoubleClicked(m_face.id, 0);
    // QWidget's handler forwards a double click to mousePressEvent, so a quick second right press
    // emits RightPressed again.
    QAbstractButton::mouseDoubleClickEvent(event);
}

bool CQTPButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (m_bToolTipActive && !m_face.toolTipText.isEmpty()) {
            for (int line = 1; line <= kLineCount; ++line) {
                const QRect band = LineRect(line);
                if (band.contains(help->pos())) {
                    // Passing band makes Qt hide the tip once the cursor leaves that line's band.
                    QToolTip::showText(help->globalPos(), m_face.toolTipText, this, band);
                    return true;
                }
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QAbstractButton::event(event);
}
