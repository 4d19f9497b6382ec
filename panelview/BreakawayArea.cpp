/*
 * Draws the breakaway frame, its title and one row of five labelled buttons, all from the area's
 * outer and unit rectangles, so the view must lay the area out before Draw runs.
 */
#include "panelview/BreakawayArea.h"

#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

namespace {

const char* const kLabels[5] = { "Video", "Audio", "Audio", "Audio", "Audio" };

} // namespace

CBreakawayArea::CBreakawayArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CBreakawayArea::Draw(CDC& dc)
{
    if (!paneltype::IsQT7731(PanelType()))
        return;
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    dc.Rectangle(m_rcOuter);
    CPanelShapes::DrawTitle(dc, "Breakaway", L, R, T + (uh / 2) / 2);
    for (int i = 0; i < 5; ++i) {
        // With the area at (0, 0) and a unit of 20 by 10, button 0 is (20, 10)-(40, 20).
        const CRect button(L + (i + 1) * uw, T + uh, L + (i + 2) * uw, T + 2 * uh);
        CPanelShapes::Button(dc, button);
        CLabeler::DrawFitText(dc, button, kLabels[i]);
    }
}
