/*
 * Draws a table of keys from left to right, one unit apart.
 */
#include "panelview/PanelKeyRow.h"

#include "panelview/DC.h"
#include "panelview/PanelShapes.h"

void CPanelKeyRow::Draw(CDC& dc, int left, int top, int uw, int uh, const Key* keys, int count)
{
    for (int i = 0; i < count; ++i) {
        const Key& key = keys[i];
        const CRect button(left + i * uw, top, left + (i + 1) * uw, top + uh);
        if (key.useCurrentBrush)
            CPanelShapes::Button(dc, button);
        else
            CPanelShapes::Button(dc, button, key.fill);
        // The label follows the button because the button's fill would cover it. A third word in
        // the label would be dropped.
        CPanelShapes::DrawWordLines(dc, button, key.label, panelcolor::kBlack, key.textBackground);
    }
}
