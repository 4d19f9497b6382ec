#pragma once

#include "panelview/GdiTypes.h"

class CDC;

// A fixed row of labelled panel buttons, one unit each, side by side: each label is split
// into its two words, drawn in black on the key's text background.
class CPanelKeyRow {
public:
    struct Key {
        const char* label;
        // The context's current brush instead of fill.
        bool useCurrentBrush;
        COLORREF fill;
        COLORREF textBackground;
    };

    // Draws count keys from (left, top), each uw x uh.
    static void Draw(CDC& dc, int left, int top, int uw, int uh, const Key* keys, int count);
};
