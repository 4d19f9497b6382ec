/*
 * A panel area that takes its context and paints nothing.
 */
#include "panelview/Utility2Area.h"

#include "panelview/DC.h"

CUtility2Area::CUtility2Area(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CUtility2Area::Draw(CDC& dc) { }
