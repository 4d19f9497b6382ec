#pragma once

#include "panelview/PanelArea.h"

// The take row: take, pre-roll, abort, back-up and emergency-source buttons. The six types get
// a row of buttons over the area's height; every other panel type a framed row.
class CTakeArea : public CPanelArea {
public:
    explicit CTakeArea(const CPanelContext& context);

    void Draw(CDC& dc) override;

private:
    void DrawRow(CDC& dc);
    void DrawFrame(CDC& dc);
};
