#include "panelview/BreakawayArea.h"

#include "panelview/DC.h"

CBreakawayArea::CBreakawayArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CBreakawayArea::Draw(CDC& dc) { }
