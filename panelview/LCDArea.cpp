/*
 * Draws the screen picture in its bezel, a row of six keys and three knobs for one panel type,
 * measured in units from the outer rectangle. Draw stores the rectangles it lays out, and HitTest
 * searches those, so its answers follow the last drawing rather than the current layout.
 */
#include "panelview/LCDArea.h"

#include "panelview/Bitmap.h"
#include "panelview/DC.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

CLCDArea::CLCDArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CLCDArea::Draw(CDC& dc)
{
    // For another type the stored rectangles keep their former values.
    if (!paneltype::IsQT7731(PanelType()))
        return;
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right, B = m_rcOuter.bottom;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();

    dc.Rectangle(m_rcOuter);
    const CRect S(L + 2 * uw, T + (3 * uh) / 2, R - (5 * uw) / 2, B - (11 * uh) / 4);
    m_rcScreen = S;
    CRect bezel = S;
    bezel.InflateRect(uw / 2, uh / 2);
    CPanelShapes::Button(dc, bezel, panelcolor::kGroup);
    CPanelShapes::Button(dc, S);

    // The picture is cut to the screen less 4 pixels when larger, never scaled.
    const int cxS = (S.left + S.right) / 2;
    const int cyS = (S.top + S.bottom) / 2;
    CBitmap picture;
    if (picture.LoadBitmap(kScreenBitmap)) {
        const CSize size = picture.GetSize();
        const int w = size.cx > S.Width() ? S.Width() - 4 : size.cx;
        const int h = size.cy > S.Height() ? S.Height() - 4 : size.cy;
        dc.BitBlt(cxS - w / 2, cyS - h / 2, w, h, picture);
    }

    const int keyTop = S.bottom + uh;
    // Six keys and five half-unit gaps span 8.5 units, so the row starts 4.25 units left of the
    // centre: with uw 40 the keys run from 170 left to 170 right of it.
    const int keyLeft = cxS - 4 * uw - (uw / 2) / 2;
    for (int i = 0; i < 6; ++i) {
        const int left = keyLeft + i * (uw + uw / 2);
        CPanelShapes::Button(dc, CRect(left, keyTop, left + uw, keyTop + uh));
    }
    // The row includes the gaps between the keys and half a unit below them.
    m_rcKeyRow = CRect(keyLeft, keyTop, cxS + 4 * uw + (uw / 2) / 2, keyTop + uh / 2 + uh);

    // Multiplying first matters in integer arithmetic: 90 / 640 alone would be 0, while a screen
    // 320 high gives knobs 45 high.
    const int d = (90 * S.Height()) / 640;
    const int e = (90 * S.Width()) / 875;
    const int y0 = cyS - d / 2;
    m_rcKnobs[0] = CRect(S.right + e, y0 - 2 * d, S.right + 2 * e, y0 - d);
    m_rcKnobs[1] = CRect(S.right + e, y0, S.right + 2 * e, y0 + d);
    m_rcKnobs[2] = CRect(S.right + e, y0 + 2 * d, S.right + 2 * e, y0 + 3 * d);
    CPanelShapes::Knob(dc, m_rcKnobs[1], panelcolor::kKnob);
    CPanelShapes::Knob(dc, m_rcKnobs[0], panelcolor::kKnob);
    CPanelShapes::Knob(dc, m_rcKnobs[2], panelcolor::kKnob);
}

int CLCDArea::HitTest(CPoint point) const
{
    if (m_rcScreen.PtInRect(point))
        return 0;
    if (m_rcKeyRow.PtInRect(point))
        return 1;
    for (int i = 0; i < 3; ++i) {
        if (m_rcKnobs[i].PtInRect(point))
            return 2 + i;
    }
    return -1;
}
