#include "panelview/Keypad.h"

#include "config/DocumentData.h"
#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PanelActions.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

CKeypad::CKeypad(const CPanelContext& context)
    : CPanelArea(context)
{
}

std::string CKeypad::UnitText(int unit)
{
    if (unit < 0 || unit > 15)
        return " ";
    return std::string(1, "0123456789ABCDEF"[unit]);
}

std::string CKeypad::KeyName(int k)
{
    CKeypadData& keypad = Doc().m_keypad;
    CKeypadKey* key = keypad.GetKey(k);
    if (!key)
        return std::string();
    if (!keypad.m_pairs.ContainsShort(key->GetShortName()))
        key->ClearAssignedNames();
    return key->GetShortName();
}

void CKeypad::Draw(CDC& dc)
{
    if (!paneltype::IsSevenTypes(PanelType()))
        return;
    const int L = m_rcOuter.left, T = m_rcOuter.top, R = m_rcOuter.right, B = m_rcOuter.bottom;
    const int uw = m_rcUnit.Width(), uh = m_rcUnit.Height();

    const int left = L + uw / 2;
    const int top = T + (3 * uh) / 2;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int k = 4 * row + column;
            const CRect key(
                left + column * uw, top + row * uh, left + (column + 1) * uw, top + (row + 1) * uh);
            CPanelShapes::Button(dc, key);
            std::string name = KeyName(k);
            if (name.empty())
                name = " ";
            CLabeler::DrawTwoLines(dc, key, name, UnitText(Doc().m_keypad.GetKeyUnit(k)));
        }
    }

    CPanelShapes::Box(
        dc, CRect(L + uw, T + uh / 2, L + uw + (3 * uw) / 2, T + (3 * uh) / 2 - uh / 10), panelcolor::kRed);

    // The title sits in a gap of the group frame's top line.
    const int F = Doc().m_nFrameLineY;
    const CSize size = dc.GetTextExtent(kTitle);
    const int x0 = (L + R) / 2 - size.cx / 2;
    const int y0 = F - size.cy / 2;
    CLabeler::DrawFitText(dc, CRect(x0, y0, x0 + size.cx + 1, y0 + size.cy + 1), kTitle);

    const CPen oldPen = dc.SelectPen(CPen(panelcolor::kBlack, 6, CPen::kJoinBevel));
    CPanelShapes::Line(dc, x0 - uw / 3, F, L, F);
    dc.MoveTo(x0 + size.cx + 1 + uw / 3, F);
    dc.LineTo(R, F);
    dc.LineTo(R, B - uh / 3);
    dc.LineTo((L + R) / 2, B - uh / 3);
    dc.SelectPen(oldPen);

    const int x = L + uw + (3 * uw) / 2 + uw / 2;
    CPanelShapes::Button(dc, CRect(x, B - (3 * uh) / 4, x + uw, B));
}

void CKeypad::OnLButtonUp(unsigned, CPoint point)
{
    if (!paneltype::IsQT7731(PanelType()) && m_rcOuter.PtInRect(point))
        Actions().OpenKeypadSettings();
}
