/*
 * Takes its rectangles and draw calls from the view, as the other panel areas do.
 */
#pragma once

#include "panelview/PanelArea.h"

// The channel select buttons.
class CChannelSelArea : public CPanelArea {
public:
    explicit CChannelSelArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
