/*
 * Keeps the context and rectangles that derived areas work from; the default drawing and mouse
 * handlers do nothing.
 */
#include "panelview/PanelArea.h"

#include "config/DocumentData.h"

// Only a reference is kept, so the context must outlive the area.
CPanelArea::CPanelArea(const CPanelContext& context)
    : m_context(context)
{
}

CPanelArea::~CPanelArea() = default;

void CPanelArea::SetRects(CRect outer, CRect unit)
{
    m_rcOuter = outer;
    m_rcUnit = unit;
}

void CPanelArea::Draw(CDC&) { }

void CPanelArea::OnLButtonUp(unsigned, CPoint) { }

void CPanelArea::OnLButtonDown(unsigned, CPoint) { }

const std::string& CPanelArea::PanelType() const
{
    return m_context.doc.m_strPanelType;
}
