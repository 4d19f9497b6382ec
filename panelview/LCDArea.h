#pragma once

#include "panelview/PanelArea.h"

// The panel's LCD screen (a picture in a bezel), its row of six keys and three knobs, for
// "QT7731_PANEL" only. The screen, the keys and the knobs have no editor: a click on them does
// nothing, and HitTest tells what a point lies on.
class CLCDArea : public CPanelArea {
public:
    static constexpr int kScreenBitmap = 205;

    explicit CLCDArea(const CPanelContext& context);

    void Draw(CDC& dc) override;

    // The rectangles of the last drawing.
    const CRect& GetScreenRect() const { return m_rcScreen; }
    const CRect& GetKeyRowRect() const { return m_rcKeyRow; }
    const CRect& GetKnobRect(int i) const { return m_rcKnobs[i]; }

    // What a click at point lies on: -1 nothing, 0 the screen, 1 the key row, 2 to 4 a knob
    // (upper, middle, lower).
    int HitTest(CPoint point) const;

private:
    CRect m_rcScreen;
    CRect m_rcKeyRow;
    CRect m_rcKnobs[3];
};
