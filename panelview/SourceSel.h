#pragma once

#include <functional>

#include "panelview/PanelArea.h"

// The source select section: the preview, program and preset rows of source buttons, the
// assignments of sources to the buttons, and the "Open Source Table" and "Open Full Button
// List" command buttons.
class CSourceSel : public CPanelArea {
public:
    explicit CSourceSel(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    CRect GetAssignmentRegion() const override { return m_rcAssignment; }

    // How the area has the view window redraw a rectangle at once (the command buttons'
    // pressed and normal looks are shown outside painting).
    void SetRepaint(std::function<void(const CRect&)> repaint) { m_repaint = std::move(repaint); }

private:
    CRect m_rcAssignment;
    std::function<void(const CRect&)> m_repaint;
};
