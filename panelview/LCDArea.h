#pragma once

#include "panelview/PanelArea.h"

// The panel's LCD screen (a picture in a bezel), its row of six keys and three knobs, for
// "QT7731_PANEL" only. A click is tested against the screen, the key row and the knobs and
// does nothing more.
class CLCDArea : public CPanelArea {
public:
    static constexpr int kScreenBitmap = 205;

    explicit CLCDArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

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
