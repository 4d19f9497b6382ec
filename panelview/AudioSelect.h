#pragma once

#include "panelview/AssignmentArea.h"

// The audio section: the audio-only buttons with their assignments and the audio-over controls
// ("Over", "Under", "Var Level") with their knobs, the rows labelled with the router's primary
// outputs 1 to 3. Only the "QT7731_PANEL" picture shows (and records) the assignment row; a
// click in the row it last recorded opens the Button Assignments dialog, whatever the panel
// type is now.
class CAudioSelect : public CAssignmentArea {
public:
    static constexpr const char* kTitle = "Audio Only";

    explicit CAudioSelect(const CPanelContext& context);

    void Draw(CDC& dc) override;

private:
    void DrawQT7731(CDC& dc);
    void DrawSevenTypes(CDC& dc);
    // The name of primary output i, "" when there is none.
    std::string PrimaryOutputName(int i) const;
    // The "Over", ["Under",] "Var Level" buttons of one row.
    void DrawOverButtons(CDC& dc, int top, COLORREF color, bool withUnder, int overLeft, int varLeft);
};
