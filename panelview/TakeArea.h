#pragma once

#include "panelview/PanelArea.h"

// The take row: take, pre-roll, abort, back-up and emergency-source buttons.
class CTakeArea : public CPanelArea {
public:
    explicit CTakeArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
