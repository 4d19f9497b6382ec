/*
 * Draws single areas in a context that already holds an unusual pen and brush, and checks which
 * shapes take them over. Each case lays out a panel type, draws one area directly, then compares
 * its frames and rounded buttons with the expected counts and fills in drawing order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "panelview/AutomationSel.h"
#include "panelview/BreakawayArea.h"
#include "panelview/KeyerArea.h"
#include "panelview/PanelAreasFixture.h"
#include "panelview/TakeArea.h"
#include "panelview/TransitionArea.h"

namespace {

using namespace recorded;

constexpr COLORREF kRed = RGB(170, 0, 0);
// Width 3 and these odd colours are chosen to be unlike the other pens and fills expected here, so
// a shape that selected its own would show.
const CPen kPen(RGB(11, 22, 33), 3);
const CBrush kBrush(RGB(1, 2, 3));

struct CurrentPenAndBrush : CPanelAreasFixture, ::testing::Test {
    // What area draws with kPen and kBrush selected.
    std::vector<CDrawOp> DrawWithPenAndBrush(CPanelArea& area)
    {
        CRecordingTarget target;
        CDC dc(target);
        dc.SelectPen(kPen);
        dc.SelectBrush(kBrush);
        area.Draw(dc);
        return target.Ops();
    }
};

// Frames and rounded buttons with no fill of their own are drawn in the pen and brush the
// context holds; the named fills (the red take buttons) are the only others.
TEST_F(CurrentPenAndBrush, FramesAndButtonsWithoutANamedFillUseTheContextsPenAndBrush)
{
    struct Case {
        const char* type;
        // The return type is spelled out in the lambdas below because a lambda without one returns
        // by value, which would hand back a copy of the area instead of the view's own.
        std::function<CPanelArea&()> area;
        size_t frames;
        std::vector<COLORREF> buttonFills; // in drawing order
    };
    const COLORREF c = kBrush.color;
    const Case cases[] = {
        { "ZQTR_PANEL", [this]() -> CPanelArea& { return view.KeyerArea(); }, 0,
            std::vector<COLORREF>(13, c) },
        { "917b", [this]() -> CPanelArea& { return view.AutomationSel(); }, 0, std::vector<COLORREF>(8, c) },
        { "QT7731_PANEL", [this]() -> CPanelArea& { return view.BreakawayArea(); }, 1,
            std::vector<COLORREF>(5, c) },
        { "QT7731_PANEL", [this]() -> CPanelArea& { return view.TransitionArea(); }, 1,
            std::vector<COLORREF>(8, c) },
        { "DLN_PANEL", [this]() -> CPanelArea& { return view.TransitionArea(); }, 0,
            std::vector<COLORREF>(12, c) },
        { "QT7731_PANEL", [this]() -> CPanelArea& { return view.TakeArea(); }, 1, { c, kRed, c, kRed } },
        { "RWK_AUTO_EXTEND", [this]() -> CPanelArea& { return view.TakeArea(); }, 0,
            { kRed, kRed, c, kRed, kRed } },
    };
    for (const Case& k : cases) {
        Layout(k.type);
        const std::vector<CDrawOp> ops = DrawWithPenAndBrush(k.area());
        SCOPED_TRACE(k.type);
        const std::vector<CDrawOp> frames = OfKind(ops, CDrawOp::kRectangle);
        // The counts are asserted before the fills are indexed, and a frame count of 0 also means
        // that the loop below has nothing to check.
        ASSERT_EQ(frames.size(), k.frames);
        for (const CDrawOp& frame : frames) {
            EXPECT_EQ(frame.brush, kBrush);
            EXPECT_EQ(frame.pen, kPen);
        }
        const std::vector<CDrawOp> buttons = OfKind(ops, CDrawOp::kRoundRect);
        ASSERT_EQ(buttons.size(), k.buttonFills.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i].brush.color, k.buttonFills[i]) << "button " << i;
            EXPECT_EQ(buttons[i].pen, kPen) << "button " << i;
            EXPECT_EQ(buttons[i].corner, CSize(10, 10)) << "button " << i;
        }
    }
}

} // namespace
