#pragma once

#include "panelview/PanelArea.h"

// The breakaway buttons.
class CBreakawayArea : public CPanelArea {
public:
    explicit CBreakawayArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
};
