#pragma once

#include "panelview/PanelArea.h"

// The advanced program, preset and preview buttons.
class CUtility2Area : public CPanelArea {
public:
    explicit CUtility2Area(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
