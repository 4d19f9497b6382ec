/*
 * Covers four smaller panel areas: which panel types draw them, where their buttons fall, and how
 * labels and colours behave. Most tests lay the view out for a type, record an area and compare
 * the operations with literal rectangles; the odd unit is set on the areas directly. Where the
 * state of the drawing context matters, the test builds its own recording target and context, so
 * that it can select a brush before Draw and look at it again afterwards. Buttons are matched with
 * the expected ones by index, so drawing order counts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "panelview/AutomationSel.h"
#include "panelview/BreakawayArea.h"
#include "panelview/PanelAreasFixture.h"
#include "panelview/Utility2Area.h"
#include "panelview/UtilityArea.h"

namespace {

using namespace recorded;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPgm = RGB(255, 200, 200);
constexpr COLORREF kPst = RGB(255, 255, 200);

struct UtilityAreas : CPanelAreasFixture, ::testing::Test { };

struct Key {
    CRect rect;
    COLORREF fill;
    const char* first;
    const char* second;
};

// Matches the i-th round rectangle with keys[i], so keys must be listed in drawing order. A wrong
// count ends only this function, before an index can run out of range, and the calling test goes
// on.
void ExpectKeys(const std::vector<CDrawOp>& ops, const std::vector<Key>& keys)
{
    const std::vector<CDrawOp> buttons = OfKind(ops, CDrawOp::kRoundRect);
    ASSERT_EQ(buttons.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].first);
        EXPECT_EQ(buttons[i].rect, keys[i].rect);
        EXPECT_EQ(buttons[i].brush.color, keys[i].fill);
        EXPECT_TRUE(TwoLinesIn(ops, keys[i].first, keys[i].second, keys[i].rect));
        // Looked up by the second word. "Only" is on two utility buttons, but both are white, so
        // either one serves for the colours.
        const CDrawOp* text = FindText(ops, keys[i].second);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->textColor, RGB(0, 0, 0));
        EXPECT_EQ(text->bkColor, keys[i].fill);
    }
}

// The six types at 1000 x 700: uw = 40, uh = 51; advanced utility (411, 611, 531, 662),
// utility (56, 611, 216, 662).
TEST_F(UtilityAreas, SixTypesShowTheAdvancedAndTheUtilityButtons)
{
    Layout("DLN_AUTO_PANEL");
    // White is the brush that is current while recording, not a fill these buttons choose, as the
    // tests with another brush show. The buttons touch, each 40 wide: 411, 451, 491.
    ExpectKeys(Record(view.Utility2Area(), SmallFont()),
        {
            { CRect(411, 611, 451, 662), kWhite, "Adv", "PGM" },
            { CRect(451, 611, 491, 662), kPst, "Adv", "PST" },
            { CRect(491, 611, 531, 662), kPgm, "ADV", "PVW" },
        });
    ExpectKeys(Record(view.UtilityArea(), SmallFont()),
        {
            { CRect(56, 611, 96, 662), kWhite, "Audio", "Only" },
            { CRect(96, 611, 136, 662), kWhite, "Video", "Only" },
            { CRect(136, 611, 176, 662), kPst, "Pst", "Key" },
            { CRect(176, 611, 216, 662), kWhite, "Pvw", "Mach" },
        });
}

// The selected brush is like none of the named fills, so (9, 9, 9) on a button can come only from
// the context. The third button keeps its own yellow, and after Draw the selected brush has to be
// current again.
TEST_F(UtilityAreas, ButtonsWithoutAFillOfTheirOwnUseTheCurrentBrush)
{
    Layout("ZQTR_PANEL");
    CRecordingTarget target;
    CDC dc(target);
    dc.SelectBrush(CBrush(RGB(9, 9, 9)));
    view.UtilityArea().Draw(dc);
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush(RGB(9, 9, 9)));
    const std::vector<CDrawOp> buttons = OfKind(target.Ops(), CDrawOp::kRoundRect);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0].brush.color, RGB(9, 9, 9));
    EXPECT_EQ(buttons[2].brush.color, kPst);
    EXPECT_EQ(buttons[3].brush.color, RGB(9, 9, 9));
}

// Which panel types show each of the four areas.
TEST_F(UtilityAreas, EachAreaDrawsForItsPanelTypesOnly)
{
    struct Case {
        const char* type;
        bool utility2, utility, automation, breakaway;
    };
    // Case matters in the type: "zqtr_panel" is expected to draw none of the four, while
    // "ZQTR_PANEL" draws three.
    const Case cases[] = {
        { "QT7731_PANEL", false, false, false, true },
        { "ZQTR_PANEL", true, true, true, false },
        { "DLN_PANEL", true, true, true, false },
        { "DLN_AUTO_PANEL", true, true, true, false },
        { "RWK_AUTO_PANEL", true, true, true, false },
        { "RWK_AUTO_REV2", true, true, true, false },
        { "RWK_AUTO_EXTEND", true, true, true, false },
        { "917b", false, false, true, false },
        { "zqtr_panel", false, false, false, false },
    };
    for (const Case& c : cases) {
        // Lay every area out first, so that an area that draws nothing has rectangles.
        Layout("ZQTR_PANEL");
        // The type before shows three of the areas and this one the fourth, so the two layouts
        // together reach all four.
        Layout("QT7731_PANEL");
        Layout(c.type);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(!Record(view.Utility2Area()).empty(), c.utility2);
        EXPECT_EQ(!Record(view.UtilityArea()).empty(), c.utility);
        EXPECT_EQ(!Record(view.AutomationSel()).empty(), c.automation);
        EXPECT_EQ(!Record(view.BreakawayArea()).empty(), c.breakaway);
    }
}

// 1000 x 700: the area is (754, 350, 1000, 606), uw = 40, uh = 51.
TEST_F(UtilityAreas, AutomationButtonsAreTwoUnlabelledRowsOfFour)
{
    Layout("917b");
    const std::vector<CDrawOp> ops = Record(view.AutomationSel());
    std::vector<CRect> expected;
    // The first corner is half a unit in, 754 + 20 = 774 and 350 + 25 = 375, and the second row is
    // (5 x 51) / 2 = 127 further down, at 502. The whole list is compared, so number and order
    // count too.
    for (const int top : { 375, 502 })
        for (int c = 0; c < 4; ++c)
            expected.push_back(CRect(774 + 40 * c, top, 814 + 40 * c, top + 51));
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), expected);
    EXPECT_TRUE(Texts(ops).empty());

    // uh = 40 (1000 x 543): the rows start at T + 20 and T + 120.
    Layout("ZQTR_PANEL", 1000, 543);
    const CRect& outer = view.AutomationSel().GetOuterRect();
    // The offsets 20 and 120 hold for a unit 40 high, so the test stops if this window size no
    // longer gives one.
    ASSERT_EQ(view.AutomationSel().GetUnitRect().Height(), 40);
    const std::vector<CRect> rects = Rects(Record(view.AutomationSel()), CDrawOp::kRoundRect);
    ASSERT_EQ(rects.size(), 8u);
    EXPECT_EQ(rects[0].top, outer.top + 20);
    EXPECT_EQ(rects[4].top, outer.top + 120);
}

// An odd unit of 41 x 31: the automation rows start uh / 2 = 15 down and (3 uh) / 2 = 46
// apart; the breakaway title sits (uh / 2) / 2 = 7 down, centred on an odd sum.
TEST_F(UtilityAreas, AutomationAndBreakawayAtAnOddUnit)
{
    const CRect unit(0, 0, 41, 31);
    doc.m_strPanelType = "RWK_AUTO_REV2";
    // The first row is at 487 + 15 = 502; a gap of 46 and a row height of 31 put the second at 502
    // + 77 = 579.
    view.AutomationSel().SetRects(CRect(1131, 487, 1499, 843), unit);
    std::vector<CRect> expected;
    for (const int top : { 502, 579 })
        for (int c = 0; c < 4; ++c)
            expected.push_back(CRect(1151 + 41 * c, top, 1192 + 41 * c, top + 31));
    EXPECT_EQ(Rects(Record(view.AutomationSel()), CDrawOp::kRoundRect), expected);

    doc.m_strPanelType = "QT7731_PANEL";
    view.BreakawayArea().SetRects(CRect(0, 443, 253, 517), unit);
    const std::vector<CDrawOp> ops = Record(view.BreakawayArea(), SmallFont());
    const CDrawOp* title = FindText(ops, "Breakaway");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.left, 126 - title->rect.Width() / 2);
    EXPECT_EQ(title->rect.top, 450);
    expected.clear();
    // The buttons begin one unit in and one unit down, 443 + 31 = 474; the last runs from 205 to
    // 246, within the area's 253.
    for (int i = 0; i < 5; ++i)
        expected.push_back(CRect(41 * (i + 1), 474, 41 * (i + 2), 505));
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), expected);
    EXPECT_TRUE(TextCentredIn(ops, "Video", expected[0]));
}

// "QT7731_PANEL" at 1000 x 700: the area is (0, 600, 254, 700), uw = uh = 37.
TEST_F(UtilityAreas, BreakawayIsAFramedTitleOverFiveButtons)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(view.BreakawayArea(), SmallFont());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(0, 600, 254, 700) });
    const CDrawOp* title = FindText(ops, "Breakaway");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.left, 127 - title->rect.Width() / 2);
    // Each half is cut on its own, (37 / 2) / 2 = 9, so the title is at 600 + 9.
    EXPECT_EQ(title->rect.top, 609);

    const std::vector<CRect> buttons = Rects(ops, CDrawOp::kRoundRect);
    ASSERT_EQ(buttons.size(), 5u);
    std::vector<std::string> labels;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons[size_t(i)], CRect(37 * (i + 1), 637, 37 * (i + 2), 674));
    }
    // Gives each label the next button in drawing order; the title is skipped, as it belongs to
    // none. Testing the index before its use keeps a sixth label from reading past the five
    // rectangles.
    size_t button = 0;
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kText)) {
        if (op.text == "Breakaway")
            continue;
        labels.push_back(op.text);
        ASSERT_LT(button, buttons.size());
        EXPECT_TRUE(CentredIn(op, buttons[button++])) << op.text;
    }
    EXPECT_EQ(labels, (std::vector<std::string> { "Video", "Audio", "Audio", "Audio", "Audio" }));

    // In a font too large for 37 pixels the labels are left out; the buttons stay.
    const std::vector<CDrawOp> large = Record(view.BreakawayArea(), CFont("System", 30));
    EXPECT_EQ(OfKind(large, CDrawOp::kRoundRect).size(), 5u);
    EXPECT_EQ(FindText(large, "Video"), nullptr);
}

// A label on a button in the context's brush stands on white, whatever that brush is; the
// named fills are the button's own, and the context's brush and colours are put back.
TEST_F(UtilityAreas, LabelsOnButtonsInTheCurrentBrushStandOnWhite)
{
    struct Case {
        // The written return type makes each lambda hand back a reference to the base, so that
        // areas of two classes fit one table and no copy is drawn.
        std::function<CPanelArea&()> area;
        std::vector<Key> keys;
    };
    const COLORREF brush = RGB(9, 9, 9);
    const Case cases[] = {
        { [this]() -> CPanelArea& { return view.Utility2Area(); },
            {
                { CRect(411, 611, 451, 662), brush, "Adv", "PGM" },
                { CRect(451, 611, 491, 662), kPst, "Adv", "PST" },
                { CRect(491, 611, 531, 662), kPgm, "ADV", "PVW" },
            } },
        { [this]() -> CPanelArea& { return view.UtilityArea(); },
            {
                { CRect(56, 611, 96, 662), brush, "Audio", "Only" },
                { CRect(96, 611, 136, 662), brush, "Video", "Only" },
                { CRect(136, 611, 176, 662), kPst, "Pst", "Key" },
                { CRect(176, 611, 216, 662), brush, "Pvw", "Mach" },
            } },
    };
    Layout("RWK_AUTO_PANEL");
    for (const Case& c : cases) {
        CRecordingTarget target;
        CDC dc(target);
        dc.SelectFont(SmallFont());
        // The brush and both colours differ from those expected on the labels and named fills, so
        // a value left behind by Draw is told from a restored one.
        dc.SelectBrush(CBrush(brush));
        dc.SetTextColor(RGB(7, 8, 9));
        dc.SetBkColor(RGB(4, 5, 6));
        c.area().Draw(dc);
        EXPECT_EQ(dc.GetCurrentBrush(), CBrush(brush));
        EXPECT_EQ(dc.GetTextColor(), RGB(7, 8, 9));
        EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6));
        const std::vector<CDrawOp>& ops = target.Ops();
        const std::vector<CDrawOp> buttons = OfKind(ops, CDrawOp::kRoundRect);
        ASSERT_EQ(buttons.size(), c.keys.size());
        // Keeps the search moving forward, because "Only" is on two buttons: once the one under
        // "Audio" is found, from is one past it, and the next round reaches the one under "Video".
        size_t from = 0;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            const Key& key = c.keys[i];
            SCOPED_TRACE(key.second);
            EXPECT_EQ(buttons[i].rect, key.rect);
            EXPECT_EQ(buttons[i].brush.color, key.fill);
            EXPECT_TRUE(TwoLinesIn(ops, key.first, key.second, key.rect, from));
            const COLORREF background = key.fill == brush ? kWhite : key.fill;
            for (size_t j = from; j < ops.size(); ++j) {
                if (ops[j].kind == CDrawOp::kText && ops[j].text == key.second) {
                    EXPECT_EQ(ops[j].bkColor, background);
                    EXPECT_EQ(ops[j].textColor, RGB(0, 0, 0));
                    from = j + 1;
                    break;
                }
            }
        }
    }
}

} // namespace
