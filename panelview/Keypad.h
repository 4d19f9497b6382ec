#pragma once

#include "panelview/PanelArea.h"

// The router-select keypad with the device group and unit of every key; a click opens the keypad settings.
class CKeypad : public CPanelArea {
public:
    explicit CKeypad(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
};
