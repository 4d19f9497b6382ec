#pragma once

#include "panelview/PanelArea.h"

// The audio section: the audio-only buttons with their assignments and the audio-over controls.
class CAudioSelect : public CPanelArea {
public:
    explicit CAudioSelect(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    CRect GetAssignmentRegion() const override { return m_rcAssignment; }

private:
    CRect m_rcAssignment;
};
