#include "panelview/AutomationSel.h"

#include "panelview/DC.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

CAutomationSel::CAutomationSel(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CAutomationSel::Draw(CDC& dc)
{
    if (!paneltype::IsSevenTypes(PanelType()))
        return;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();
    const int left = m_rcOuter.left + uw / 2;
    const int y1 = m_rcOuter.top + uh / 2;
    const int tops[2] = { y1, y1 + uh + (3 * uh) / 2 };
    for (const int top : tops) {
        for (int c = 0; c < 4; ++c)
            CPanelShapes::Button(dc, CRect(left + c * uw, top, left + (c + 1) * uw, top + uh));
    }
}
