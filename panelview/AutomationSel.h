#pragma once

#include "panelview/PanelArea.h"

// The eight unlabelled automation buttons, for the seven types.
class CAutomationSel : public CPanelArea {
public:
    explicit CAutomationSel(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
