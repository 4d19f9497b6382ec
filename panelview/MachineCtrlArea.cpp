#include "panelview/MachineCtrlArea.h"

#include "panelview/DC.h"

CMachineCtrlArea::CMachineCtrlArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CMachineCtrlArea::Draw(CDC& dc) { }

void CMachineCtrlArea::OnLButtonUp(unsigned flags, CPoint point) { }
