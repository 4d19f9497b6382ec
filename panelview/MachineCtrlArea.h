#pragma once

#include "panelview/PanelArea.h"

// The machine-control buttons: for the seven types a row of four buttons with the title
// below the area, for every other panel type a framed row. The buttons have no editor: a click
// on them does nothing, and HitTest tells which one a point lies on.
class CMachineCtrlArea : public CPanelArea {
public:
    static constexpr const char* kTitle = "Machine Control";

    explicit CMachineCtrlArea(const CPanelContext& context);

    void Draw(CDC& dc) override;

    // The button under point in the last drawing, -1 for none.
    int HitTest(CPoint point) const;

private:
    CRect m_rcButtons[4];
};
