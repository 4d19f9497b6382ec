#pragma once

#include "panelview/PanelArea.h"

// The panel's LCD screen, its key row and knobs.
class CLCDArea : public CPanelArea {
public:
    explicit CLCDArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
};
