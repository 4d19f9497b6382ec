#include "panelview/KeyerArea.h"

#include "panelview/DC.h"

CKeyerArea::CKeyerArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CKeyerArea::Draw(CDC& dc) { }

void CKeyerArea::OnLButtonUp(unsigned flags, CPoint point) { }
