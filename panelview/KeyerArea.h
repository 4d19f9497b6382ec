#pragma once

#include "panelview/AssignmentArea.h"

// The keyer section. "QT7731_PANEL": the key-input buttons with their assignments, the program
// and preset buttons of keys 1 to 4, the ground, matte and edge buttons and two knobs above the
// area; a click in the assignment row it last recorded opens the Button Assignments dialog,
// whatever the panel type is now. The seven types: a "Keyer" block of unlabelled buttons and
// knobs, which records nothing.
class CKeyerArea : public CAssignmentArea {
public:
    static constexpr const char* kTitle = "Keyer";

    explicit CKeyerArea(const CPanelContext& context);

    void Draw(CDC& dc) override;

private:
    void DrawQT7731(CDC& dc);
    void DrawSevenTypes(CDC& dc);
};
