/*
 * Overrides drawing and left-button release with bodies that do nothing.
 */
#include "panelview/Keypad.h"

#include "panelview/DC.h"

CKeypad::CKeypad(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CKeypad::Draw(CDC& dc) { }

void CKeypad::OnLButtonUp(unsigned flags, CPoint point) { }
