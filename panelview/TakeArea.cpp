#include "panelview/TakeArea.h"

#include "panelview/DC.h"

CTakeArea::CTakeArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CTakeArea::Draw(CDC& dc) { }
