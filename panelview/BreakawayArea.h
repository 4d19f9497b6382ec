#pragma once

#include "panelview/PanelArea.h"

// The breakaway frame with its video and audio buttons, for "QT7731_PANEL" only.
class CBreakawayArea : public CPanelArea {
public:
    explicit CBreakawayArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
