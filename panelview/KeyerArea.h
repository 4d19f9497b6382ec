#pragma once

#include "panelview/PanelArea.h"

// The keyer section: the key-input buttons with their assignments, the key buttons and knobs.
class CKeyerArea : public CPanelArea {
public:
    explicit CKeyerArea(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    CRect GetAssignmentRegion() const override { return m_rcAssignment; }

private:
    CRect m_rcAssignment;
};
