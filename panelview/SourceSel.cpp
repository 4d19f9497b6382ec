#include "panelview/SourceSel.h"

#include "panelview/DC.h"

CSourceSel::CSourceSel(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CSourceSel::Draw(CDC& dc) { }

void CSourceSel::OnLButtonDown(unsigned flags, CPoint point) { }

void CSourceSel::OnLButtonUp(unsigned flags, CPoint point) { }
