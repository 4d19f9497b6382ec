#pragma once

#include "panelview/PanelArea.h"

// The channel select buttons of "QT7731_PANEL": twelve channel and slave/master buttons under
// the title and a block of eight below them, of which only the first is labelled.
class CChannelSelArea : public CPanelArea {
public:
    static constexpr const char* kTitle = "Channel Select";
    static constexpr const char* kChannelLabels[12] = { "Chan 1", "Chan 2", "Chan 3", "Chan 4", "Chan 5",
        "Chan 6", "Chan 7", "Chan 8", "Chan 9", "Chan 10", "Slave", "Mster" };
    static constexpr const char* kAutoEnable = "Auto Enble";

    explicit CChannelSelArea(const CPanelContext& context);

    void Draw(CDC& dc) override;

private:
    // rows x 4 buttons from (left, top); labels, when given, one per button.
    void DrawGrid(CDC& dc, int left, int top, int rows, const char* const* labels, int labelCount);
};
