#include "panelview/TransitionArea.h"

#include "panelview/DC.h"

CTransitionArea::CTransitionArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CTransitionArea::Draw(CDC& dc) { }
