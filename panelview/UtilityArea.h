#pragma once

#include "panelview/PanelArea.h"

// The audio-only, video-only, preset-key and preview-machine buttons.
class CUtilityArea : public CPanelArea {
public:
    explicit CUtilityArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
