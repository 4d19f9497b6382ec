/*
 * A panel area that takes its context and paints nothing.
 */
#include "panelview/UtilityArea.h"

#include "panelview/DC.h"

CUtilityArea::CUtilityArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CUtilityArea::Draw(CDC& dc) { }
