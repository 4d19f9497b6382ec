/*
 * Leaves the area's picture empty, since Draw issues no drawing calls.
 */
#include "panelview/AutomationSel.h"

#include "panelview/DC.h"

CAutomationSel::CAutomationSel(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CAutomationSel::Draw(CDC& dc) { }
