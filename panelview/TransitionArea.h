#pragma once

#include "panelview/PanelArea.h"

// The transition-type and transition-rate buttons.
class CTransitionArea : public CPanelArea {
public:
    explicit CTransitionArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
