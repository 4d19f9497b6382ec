#pragma once

#include <string>

#include "panelview/GdiTypes.h"
#include "panelview/PanelContext.h"

class CDC;
class CSystemConfigFile;
class CDocumentData;
class IPanelActions;

// The common part of the areas of the panel picture. The view lays each area out (its outer
// rectangle and the unit rectangle (0, 0, uw, uh), one panel button), asks it to draw into a
// device context and hands it every click; an area draws in multiples and fractions of the
// unit, relative to its outer rectangle, chooses its picture by the document's panel type and
// draws nothing for a type it has no picture for. Areas are not windows and are not clipped.
class CPanelArea {
public:
    explicit CPanelArea(const CPanelContext& context);
    virtual ~CPanelArea();
    CPanelArea(const CPanelArea&) = delete;
    CPanelArea& operator=(const CPanelArea&) = delete;

    // Stores both rectangles.
    virtual void SetRects(CRect outer, CRect unit);
    virtual void Draw(CDC& dc);
    // A click (left button released) at point; a point outside the area changes nothing.
    virtual void OnLButtonUp(unsigned flags, CPoint point);
    virtual void OnLButtonDown(unsigned flags, CPoint point);
    // The part that shows button assignments, as the last drawing recorded it (empty when it
    // shows none); the view redraws it after the assignments changed.
    virtual CRect GetAssignmentRegion() const { return {}; }

    const CRect& GetOuterRect() const { return m_rcOuter; }
    const CRect& GetUnitRect() const { return m_rcUnit; }

protected:
    const std::string& PanelType() const;
    CDocumentData& Doc() const { return m_context.doc; }
    CSystemConfigFile& Config() const { return m_context.config; }
    IPanelActions& Actions() const { return m_context.actions; }
    const CPanelContext& Context() const { return m_context; }

    CRect m_rcOuter;
    CRect m_rcUnit;

private:
    const CPanelContext& m_context;
};
