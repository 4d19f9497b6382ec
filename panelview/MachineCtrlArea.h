#pragma once

#include "panelview/PanelArea.h"

// The machine-control buttons: for the seven types a row of four buttons with the title
// below the area, for every other panel type a framed row. A click is tested against the
// buttons and does nothing more.
class CMachineCtrlArea : public CPanelArea {
public:
    static constexpr const char* kTitle = "Machine Control";

    explicit CMachineCtrlArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

    // The button under point in the last drawing, -1 for none.
    int HitTest(CPoint point) const;

private:
    CRect m_rcButtons[4];
};
