#include "panelview/ChannelSelArea.h"

#include "panelview/DC.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

CChannelSelArea::CChannelSelArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CChannelSelArea::DrawGrid(
    CDC& dc, int left, int top, int rows, const char* const* labels, int labelCount)
{
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int i = 4 * row + column;
            const CRect button(
                left + column * uw, top + row * uh, left + (column + 1) * uw, top + (row + 1) * uh);
            CPanelShapes::Button(dc, button);
            if (i < labelCount)
                CPanelShapes::DrawWordLabel(dc, button, labels[i], 3);
        }
    }
}

void CChannelSelArea::Draw(CDC& dc)
{
    if (!paneltype::IsQT7731(PanelType()))
        return;
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int mx = (L + R) / 2;

    dc.Rectangle(m_rcOuter);
    DrawGrid(dc, mx - 2 * uw, T + 2 * uh, 3, kChannelLabels, 12);
    const CSize size = dc.GetTextExtent(kTitle);
    dc.TextOut(mx - size.cx / 2, T + 2 * uh - uh / 2, kTitle);
    const char* const autoEnable[1] = { kAutoEnable };
    DrawGrid(dc, mx - 2 * uw, T + 5 * uh + uh / 3, 2, autoEnable, 1);
}
