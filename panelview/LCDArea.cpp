#include "panelview/LCDArea.h"

#include "panelview/DC.h"

CLCDArea::CLCDArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CLCDArea::Draw(CDC& dc) { }

void CLCDArea::OnLButtonUp(unsigned flags, CPoint point) { }
