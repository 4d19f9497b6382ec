#pragma once

#include <string>

#include "panelview/PanelArea.h"

// The router-select keypad of the seven types: 16 keys with the device group and unit of each.
// Drawing it drops the assignments of keys to groups that the source list no longer offers: the
// names as assigned of such a key are emptied in the document's keypad data (the document is
// not marked modified). A click in the area, on any panel type but "QT7731_PANEL", opens the
// keypad settings.
class CKeypad : public CPanelArea {
public:
    static constexpr const char* kTitle = "Router Select";

    explicit CKeypad(const CPanelContext& context);

    void Draw(CDC& dc) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

    // The second line of a key: its unit as one upper-case hexadecimal digit, or " " for a
    // unit outside 0 to 15.
    static std::string UnitText(int unit);

private:
    // The group name key k shows, after dropping an assignment to a group that is gone.
    std::string KeyName(int k);
};
