#pragma once

#include "panelview/PanelArea.h"

// The transition-type and transition-rate buttons: "QT7731_PANEL" a framed block of rates over
// transition symbols, the six types rows of wipe patterns, symbols and rates; nothing for
// the other panel types.
class CTransitionArea : public CPanelArea {
public:
    // The rates and the bitmaps of the symbols and wipe patterns, one per column.
    static constexpr const char* kRates[4] = { "Cut", "Fast", "Med", "Slow" };
    static constexpr int kSymbols[4] = { 170, 169, 171, 168 };
    static constexpr int kWipes[4] = { 220, 221, 222, 223 };

    explicit CTransitionArea(const CPanelContext& context);

    void Draw(CDC& dc) override;

private:
    // One row of four buttons from left at top; texts or bitmaps in them.
    void DrawTextRow(CDC& dc, int left, int top);
    void DrawBitmapRow(CDC& dc, int left, int top, const int (&bitmaps)[4]);
    CRect ButtonAt(int left, int top, int column) const;
};
