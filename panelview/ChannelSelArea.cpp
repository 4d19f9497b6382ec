/*
 * Passes the panel context to the base area and draws nothing.
 */
#include "panelview/ChannelSelArea.h"

#include "panelview/DC.h"

CChannelSelArea::CChannelSelArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CChannelSelArea::Draw(CDC& dc) { }
