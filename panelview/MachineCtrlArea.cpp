/*
 * Draws four machine-control buttons in one of two layouts, chosen by the panel type, and records
 * their rectangles. HitTest searches the recorded rectangles, so it reflects the last drawing.
 */
#include "panelview/MachineCtrlArea.h"

#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

namespace {

// The index HitTest returns is a position, not a function: 0 is STOP in this set but Play in the
// framed one. Code acting on it must also consider the panel type.
const char* const kSevenTypeLabels[4] = { "STOP", "PLAY", "FFW", "REW" };
const char* const kFramedLabels[4] = { "Play", "Stop", "Next", "Prvw" };

} // namespace

CMachineCtrlArea::CMachineCtrlArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CMachineCtrlArea::Draw(CDC& dc)
{
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right, B = m_rcOuter.bottom;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    if (paneltype::IsSevenTypes(PanelType())) {
        for (int i = 0; i < 4; ++i) {
            // Neighbouring buttons share an edge value: with L 100 and uw 40 the first runs from
            // 100 to 140 and the second from 140 to 180.
            m_rcButtons[i] = CRect(L + i * uw, T, L + (i + 1) * uw, T + uh);
            CPanelShapes::Button(dc, m_rcButtons[i]);
            CLabeler::DrawFitText(dc, m_rcButtons[i], kSevenTypeLabels[i]);
        }
        // The title lies just below the area.
        CLabeler::DrawFitTextColored(
            dc, CRect(L, B, R, B + uh / 2), kTitle, panelcolor::kBlack, panelcolor::kWhite);
        return;
    }
    dc.Rectangle(m_rcOuter);
    CPanelShapes::DrawTitle(dc, kTitle, L, R, T + (uh / 2) / 2);
    // The framed row is inset by a quarter unit and starts one unit below the top, which leaves
    // the title its space.
    const int left = L + (uw / 2) / 2;
    for (int i = 0; i < 4; ++i) {
        m_rcButtons[i] = CRect(left + i * uw, T + uh, left + (i + 1) * uw, T + 2 * uh);
        CPanelShapes::Button(dc, m_rcButtons[i]);
        CLabeler::DrawFitText(dc, m_rcButtons[i], kFramedLabels[i]);
    }
}

int CMachineCtrlArea::HitTest(CPoint point) const
{
    for (int i = 0; i < 4; ++i) {
        if (m_rcButtons[i].PtInRect(point))
            return i;
    }
    return -1;
}
