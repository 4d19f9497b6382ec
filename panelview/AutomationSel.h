/*
 * Declares a panel area built from a context, with its own Draw.
 */
#pragma once

#include "panelview/PanelArea.h"

// The eight automation buttons.
class CAutomationSel : public CPanelArea {
public:
    explicit CAutomationSel(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
