#include "panelview/DorvanteView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>

#include "config/DocumentData.h"
#include "panelview/DC.h"
#include "panelview/PainterTarget.h"
#include "panelview/PanelActions.h"
#include "panelview/PanelTypes.h"

namespace {

// The mouse flags of an event: the keys and buttons held.
unsigned MouseFlags(const QMouseEvent& event)
{
    enum : unsigned { kLButton = 0x1, kRButton = 0x2, kShift = 0x4, kControl = 0x8, kMButton = 0x10 };
    unsigned flags = 0;
    if (event.buttons() & Qt::LeftButton)
        flags |= kLButton;
    if (event.buttons() & Qt::RightButton)
        flags |= kRButton;
    if (event.buttons() & Qt::MiddleButton)
        flags |= kMButton;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= kShift;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= kControl;
    return flags;
}

// The printer's units are screen-sized pixels, so that the picture, laid out for the window's
// size, comes out at about its size on screen; the panel is wider than high.
void PreparePrinter(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
}

// The pixel of the picture under the pointer. The position is that of the screen pixel's
// corner, in the view's units; on a screen of more than one pixel per unit the picture's pixel
// is the one under the screen pixel's centre, as the shapes of the drawing fill the screen
// pixels whose centres they cover (a centre on the line between two pixels counts to the left
// and upper one).
CPoint PointOf(const QMouseEvent& event, qreal pixelRatio)
{
    const QPointF centre = event.position() + QPointF(0.5, 0.5) / pixelRatio;
    return { int(std::ceil(centre.x())) - 1, int(std::ceil(centre.y())) - 1 };
}

} // namespace

CDorvanteView::CDorvanteView(const CPanelContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_utility2Area(m_context)
    , m_utilityArea(m_context)
    , m_automationSel(m_context)
    , m_keypad(m_context)
    , m_channelSelArea(m_context)
    , m_transitionArea(m_context)
    , m_keyerArea(m_context)
    , m_lcdArea(m_context)
    , m_breakawayArea(m_context)
    , m_machineCtrlArea(m_context)
    , m_takeArea(m_context)
    , m_audioSelect(m_context)
    , m_sourceSel(m_context)
{
    setObjectName(QStringLiteral("view"));
    // The window's background is white, as a view's is.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    m_sourceSel.SetRepaint([this](const CRect& rect) {
        if (!rect.IsRectEmpty())
            repaint(ToQRect(rect));
    });
}

CDorvanteView::~CDorvanteView() = default;

void CDorvanteView::OnInitialUpdate()
{
    if (m_context.startedWithRouterFile)
        m_context.actions.StartStartupDiscovery();
}

CRect CDorvanteView::ClientRect() const
{
    return CRect(0, 0, width(), height());
}

void CDorvanteView::Invalidate(const CRect& rect)
{
    if (!rect.IsRectEmpty())
        update(ToQRect(rect));
}

void CDorvanteView::InvalidateButtonAreas()
{
    Invalidate(m_sourceSel.GetAssignmentRegion());
    Invalidate(m_audioSelect.GetAssignmentRegion());
    Invalidate(m_keyerArea.GetAssignmentRegion());
}

void CDorvanteView::InvalidateKeypad()
{
    if (m_context.doc.m_strPanelType == paneltype::kZQTR)
        Invalidate(m_keypad.GetOuterRect());
}

void CDorvanteView::LayoutAreas(const CRect& client)
{
    const std::string& type = m_context.doc.m_strPanelType;
    if (paneltype::IsSevenTypes(type))
        LayoutSevenTypes(client.right, client.bottom);
    else if (paneltype::IsQT7731(type))
        LayoutQT7731(client.right, client.bottom);
}

void CDorvanteView::LayoutQT7731(int W, int H)
{
    const int m = H / 2;
    const int a = (W * 120) / 350;
    const int c = (W * 150) / 350;
    const int b = (W * 250) / 350;
    const int uw = (a * 130) / 1200;
    const int uh = (m * 130) / 1200;
    const int d = ((H - m) * 95) / 133;
    const int t = b - 8 * uw;
    const int k = (b * 60) / 260;
    const CRect unit(0, 0, uw, uh);

    m_audioSelect.SetRects(CRect(0, 0, a, m), unit);
    m_lcdArea.SetRects(CRect(a, 0, a + c, m), unit);
    m_channelSelArea.SetRects(CRect(a + c, 0, W, m - 2 * uh), unit);
    m_sourceSel.SetRects(CRect(0, m, b, m + d), unit);
    m_keyerArea.SetRects(CRect(b, m, W, m + 7 * uh), unit);
    m_transitionArea.SetRects(CRect(b, m + 7 * uh, W, H), unit);
    m_breakawayArea.SetRects(CRect(0, m + d, t - k, H), unit);
    m_machineCtrlArea.SetRects(CRect(t - k, m + d, t, H), unit);
    m_takeArea.SetRects(CRect(t, m + d, b, H), unit);
}

void CDorvanteView::LayoutSevenTypes(int W, int H)
{
    const int m = H / 2;
    const int uw = (W * 65) / 1590;
    const int uh = (H * 65) / 881;
    auto x = [W](int n) { return (W * n) / 1590; };
    const int e = m + (2 * uh) / 3 + (H * 280) / 881;
    const int r = (H * 770) / 881;
    const CRect unit(0, 0, uw, uh);

    m_audioSelect.SetRects(CRect(0, 0, x(740), m), unit);
    m_keypad.SetRects(CRect(x(740), 0, x(1065), m), unit);
    m_keyerArea.SetRects(CRect(x(1065), 0, W, m), unit);
    m_sourceSel.SetRects(CRect(0, m, x(905), e), unit);
    m_transitionArea.SetRects(CRect(x(905), m, x(1200), e), unit);
    m_automationSel.SetRects(CRect(x(1200), m, W, e), unit);
    m_utilityArea.SetRects(CRect(x(90), r, x(90) + 4 * uw, r + uh), unit);
    m_machineCtrlArea.SetRects(CRect(x(370), r, x(370) + 4 * uw, r + uh), unit);
    m_utility2Area.SetRects(CRect(x(655), r, x(655) + 3 * uw, r + uh), unit);
    m_takeArea.SetRects(CRect(x(895), r, W, r + uh), unit);
    // The top line of the group frames; the client rectangle's top is 0.
    m_context.doc.m_nFrameLineY = uh / 3;
}

void CDorvanteView::OnDraw(CDC& dc, const CRect& client)
{
    LayoutAreas(client);
    // Later areas paint over earlier ones where they overlap.
    m_sourceSel.Draw(dc);
    m_takeArea.Draw(dc);
    m_machineCtrlArea.Draw(dc);
    m_breakawayArea.Draw(dc);
    m_lcdArea.Draw(dc);
    m_channelSelArea.Draw(dc);
    m_keyerArea.Draw(dc);
    m_transitionArea.Draw(dc);
    m_keypad.Draw(dc);
    m_automationSel.Draw(dc);
    m_utilityArea.Draw(dc);
    m_utility2Area.Draw(dc);
    m_audioSelect.Draw(dc);
}

void CDorvanteView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CPainterTarget target(painter);
    CDC dc(target);
    OnDraw(dc, ClientRect());
}

void CDorvanteView::OnLButtonUp(unsigned flags, CPoint point)
{
    // Every clickable area gets every click, whatever the earlier ones did.
    m_sourceSel.OnLButtonUp(flags, point);
    m_keypad.OnLButtonUp(flags, point);
    m_audioSelect.OnLButtonUp(flags, point);
    m_keyerArea.OnLButtonUp(flags, point);
}

void CDorvanteView::OnLButtonDown(unsigned flags, CPoint point)
{
    m_sourceSel.OnLButtonDown(flags, point);
}

void CDorvanteView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseFlags(*event), PointOf(*event, devicePixelRatioF()));
    QWidget::mousePressEvent(event);
}

void CDorvanteView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseFlags(*event), PointOf(*event, devicePixelRatioF()));
    QWidget::mouseReleaseEvent(event);
}

bool CDorvanteView::PrintTo(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    CPainterTarget target(painter);
    CDC dc(target, true);
    OnDraw(dc, ClientRect());
    return painter.end();
}

void CDorvanteView::OnFilePrint()
{
    QPrinter printer(QPrinter::ScreenResolution);
    PreparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

void CDorvanteView::OnFilePrintDirect()
{
    QPrinter printer(QPrinter::ScreenResolution);
    PreparePrinter(printer);
    PrintTo(printer);
}

void CDorvanteView::OnFilePrintPreview()
{
    QPrinter printer(QPrinter::ScreenResolution);
    PreparePrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintTo(*p); });
    preview.exec();
}
