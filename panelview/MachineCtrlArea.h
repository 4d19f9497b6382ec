#pragma once

#include "panelview/PanelArea.h"

// The machine-control buttons.
class CMachineCtrlArea : public CPanelArea {
public:
    explicit CMachineCtrlArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
};
