#pragma once

#include "panelview/GdiTypes.h"

class CDC;

// One labelled button of a fixed row of panel buttons: the label is split into its two words,
// drawn in black on the text background; fill is the button's own brush, or the context's
// current one when useCurrentBrush is set.
struct CPanelKeySpec {
    const char* label;
    bool useCurrentBrush;
    COLORREF fill;
    COLORREF textBackground;
};

// Draws count buttons of one unit side by side from (left, top).
void DrawPanelKeyRow(CDC& dc, int left, int top, int uw, int uh, const CPanelKeySpec* keys, int count);
