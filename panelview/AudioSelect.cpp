#include "panelview/AudioSelect.h"

#include "panelview/DC.h"

CAudioSelect::CAudioSelect(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CAudioSelect::Draw(CDC& dc) { }

void CAudioSelect::OnLButtonUp(unsigned flags, CPoint point) { }
