/*
 * Checks what two panel areas draw by comparing recorded drawing operations with rectangles,
 * colours, bitmap ids and labels worked out by hand. A test first fixes the geometry, either
 * through Layout for a panel type or by putting the type in doc and calling SetRects with an area
 * and a unit. It then draws through Record, or through a CDC over a CRecordingTarget when the
 * context's starting or final state matters, and filters the operations by kind or by text.
 * Buttons and bitmaps are matched by position in the list, so the drawing order within a kind is
 * pinned too.
 */
#include <gtest/gtest.h>

#include "panelview/PanelAreasFixture.h"
#include "panelview/TakeArea.h"
#include "panelview/TransitionArea.h"

namespace {

using namespace recorded;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Colours are compared exactly, so the 170 matters: a full red of 255 would fail the red buttons
// and labels.
constexpr COLORREF kRed = RGB(170, 0, 0);

// One expected rounded button: its outline in the coordinates of the whole panel, not relative to
// the area, and the colour of the brush that fills it.
struct Button {
    CRect rect;
    COLORREF fill;
};

// Compares the rounded rectangles by index, so the expected buttons must be listed in drawing
// order. The size is asserted first because the loop indexes both lists. A failed ASSERT leaves
// only this helper, and the calling test carries on.
void ExpectButtons(const std::vector<CDrawOp>& ops, const std::vector<Button>& expected)
{
    const std::vector<CDrawOp> buttons = OfKind(ops, CDrawOp::kRoundRect);
    ASSERT_EQ(buttons.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(buttons[i].rect, expected[i].rect) << "button " << i;
        EXPECT_EQ(buttons[i].brush.color, expected[i].fill) << "button " << i;
        EXPECT_EQ(buttons[i].corner, CSize(10, 10));
    }
}

// gtest builds a new fixture object for each test. Area() returns a reference, so rectangles set
// through it are the ones the next Record draws.
struct TakeArea : CPanelAreasFixture, ::testing::Test {
    CTakeArea& Area() { return view.TakeArea(); }
};

// The six types at 1000 x 700: the area is (562, 611, 1000, 662), uw = 40.
TEST_F(TakeArea, SixTypesGetARowOfFiveButtonsOverTheAreasHeight)
{
    for (const char* type : { "ZQTR_PANEL", "DLN_AUTO_PANEL", "DLN_PANEL", "RWK_AUTO_REV2", "RWK_AUTO_EXTEND",
             "RWK_AUTO_PANEL" }) {
        Layout(type);
        const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
        SCOPED_TRACE(type);
        EXPECT_TRUE(OfKind(ops, CDrawOp::kRectangle).empty());
        // Widths run uw, 2uw, uw, 2uw, uw with gaps of uw / 2 = 20, starting at the area's left
        // edge: 562 + 40 = 602, 602 + 20 = 622, 622 + 80 = 702, and so on to 922. Top and bottom
        // are those of the area, not a multiple of the unit.
        ExpectButtons(ops,
            { { CRect(562, 611, 602, 662), kRed }, { CRect(622, 611, 702, 662), kRed },
                { CRect(722, 611, 762, 662), kWhite }, { CRect(782, 611, 862, 662), kRed },
                { CRect(882, 611, 922, 662), kRed } });
        // The buttons one unit wide carry two-line labels, and those two units wide carry a single
        // centred line.
        EXPECT_TRUE(TwoLinesIn(ops, "Black", "Roll", CRect(562, 611, 602, 662)));
        EXPECT_TRUE(TextCentredIn(ops, "Pre-Roll", CRect(622, 611, 702, 662)));
        EXPECT_TRUE(TwoLinesIn(ops, "Abort", "Take", CRect(722, 611, 762, 662)));
        EXPECT_TRUE(TextCentredIn(ops, "TAKE", CRect(782, 611, 862, 662)));
        EXPECT_TRUE(TwoLinesIn(ops, "Emrgy", "Src", CRect(882, 611, 922, 662)));
        for (const char* text : { "Black", "Roll", "Pre-Roll", "TAKE", "Emrgy", "Src" }) {
            EXPECT_EQ(TextOp(ops, text).textColor, kWhite) << text;
            EXPECT_EQ(TextOp(ops, text).bkColor, kRed) << text;
        }
        EXPECT_EQ(TextOp(ops, "Abort").textColor, kBlack);
        EXPECT_EQ(TextOp(ops, "Abort").bkColor, kWhite);
    }
}

TEST_F(TakeArea, RowPictureDrawsTheAbortButtonInTheCurrentBrushAndPutsBrushAndBackgroundBack)
{
    Layout("ZQTR_PANEL");
    CRecordingTarget target;
    CDC dc(target);
    // Neither colour is one the area draws with itself, so a brush or background left behind after
    // Draw would show up in the comparisons below.
    dc.SelectBrush(CBrush(RGB(1, 2, 3)));
    dc.SetBkColor(RGB(4, 5, 6));
    Area().Draw(dc);
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush(RGB(1, 2, 3)));
    EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6));
    // The Abort button's fill comes from the context, here RGB(1, 2, 3); the tests that expect it
    // white rely on a white brush being current.
    EXPECT_EQ(
        ShapeOp(target.Ops(), CDrawOp::kRoundRect, CRect(722, 611, 762, 662)).brush.color, RGB(1, 2, 3));
}

// "QT7731_PANEL" at 1000 x 700: the area is (418, 600, 714, 700), uw = uh = 37.
TEST_F(TakeArea, OtherTypesGetTheFramedRowOfFourButtons)
{
    Layout("QT7731_PANEL");
    std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(418, 600, 714, 700) });
    // The row starts (37 / 2) / 2 = 9 in from the left, 418 + 9 = 427, and one uh down, 600 + 37 =
    // 637. Gaps are 37 / 2 = 18, so the second button starts at 464 + 18 = 482. Buttons are uh
    // high, whatever the height of the area.
    ExpectButtons(ops,
        { { CRect(427, 637, 464, 674), kWhite }, { CRect(482, 637, 556, 674), kRed },
            { CRect(574, 637, 611, 674), kWhite }, { CRect(629, 637, 703, 674), kRed } });
    EXPECT_TRUE(TwoLinesIn(ops, "Back", "Up", CRect(427, 637, 464, 674)));
    EXPECT_TRUE(TextCentredIn(ops, "Pre-Roll", CRect(482, 637, 556, 674)));
    EXPECT_TRUE(TwoLinesIn(ops, "Abort", "Take", CRect(574, 637, 611, 674)));
    EXPECT_TRUE(TextCentredIn(ops, "TAKE", CRect(629, 637, 703, 674)));
    EXPECT_EQ(TextOp(ops, "Back").bkColor, kWhite);
    EXPECT_EQ(TextOp(ops, "TAKE").textColor, kWhite);
    EXPECT_EQ(TextOp(ops, "TAKE").bkColor, kRed);

    // An unknown keyword lays nothing out and draws the same frame in the old rectangles.
    doc.m_strPanelType = "qt7731_panel";
    // Only the keyword changes, without a new Layout, so the buttons must still span 427 to 703.
    // The font is left out because only shapes are compared.
    EXPECT_EQ(Rects(Record(Area()), CDrawOp::kRoundRect), Rects(ops, CDrawOp::kRoundRect));

    // "917b" in the seven-type rectangle (562, 611, 1000, 662), uw = 40, uh = 51.
    Layout("917b");
    ops = Record(Area());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(562, 611, 1000, 662) });
    // Same rules with the larger unit: left 562 + 20 / 2 = 572, top 611 + 51 = 662, gaps of 20.
    ExpectButtons(ops,
        { { CRect(572, 662, 612, 713), kWhite }, { CRect(632, 662, 712, 713), kRed },
            { CRect(732, 662, 772, 713), kWhite }, { CRect(792, 662, 872, 713), kRed } });
}

// An odd unit of 41 x 31 at odd positions: the gaps are uw / 2 = 20, the framed row starts
// (uw / 2) / 2 = 10 in.
TEST_F(TakeArea, ButtonsAtAnOddUnit)
{
    const CRect unit(0, 0, 41, 31);
    doc.m_strPanelType = "DLN_PANEL";
    // SetRects takes the place of Layout here, so the type has to be put in doc by hand before
    // drawing. The second rectangle supplies the unit through its width and height.
    Area().SetRects(CRect(563, 614, 1001, 665), unit);
    std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    ExpectButtons(ops,
        { { CRect(563, 614, 604, 665), kRed }, { CRect(624, 614, 706, 665), kRed },
            { CRect(726, 614, 767, 665), kWhite }, { CRect(787, 614, 869, 665), kRed },
            { CRect(889, 614, 930, 665), kRed } });
    EXPECT_TRUE(TwoLinesIn(ops, "Black", "Roll", CRect(563, 614, 604, 665)));
    EXPECT_TRUE(TextCentredIn(ops, "Pre-Roll", CRect(624, 614, 706, 665)));
    EXPECT_TRUE(TwoLinesIn(ops, "Abort", "Take", CRect(726, 614, 767, 665)));
    EXPECT_TRUE(TextCentredIn(ops, "TAKE", CRect(787, 614, 869, 665)));

    doc.m_strPanelType = "QT7731_PANEL";
    Area().SetRects(CRect(419, 602, 715, 703), unit);
    ops = Record(Area(), SmallFont());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(419, 602, 715, 703) });
    // 419 + 10 = 429 and 602 + 31 = 633; the double buttons are 82 wide, as in 490 to 572.
    ExpectButtons(ops,
        { { CRect(429, 633, 470, 664), kWhite }, { CRect(490, 633, 572, 664), kRed },
            { CRect(592, 633, 633, 664), kWhite }, { CRect(653, 633, 735, 664), kRed } });
    EXPECT_TRUE(TwoLinesIn(ops, "Back", "Up", CRect(429, 633, 470, 664)));
    EXPECT_TRUE(TextCentredIn(ops, "Pre-Roll", CRect(490, 633, 572, 664)));
    EXPECT_TRUE(TwoLinesIn(ops, "Abort", "Take", CRect(592, 633, 633, 664)));
    EXPECT_TRUE(TextCentredIn(ops, "TAKE", CRect(653, 633, 735, 664)));
}

TEST_F(TakeArea, ALabelThatDoesNotFitIsLeftOutButItsButtonIsDrawn)
{
    Layout("ZQTR_PANEL", 600, 700); // uw = 24
    const std::vector<CDrawOp> ops = Record(Area());
    // The shapes do not depend on the text fitting, so all five remain although a single button is
    // only 24 wide.
    EXPECT_EQ(OfKind(ops, CDrawOp::kRoundRect).size(), 5u);
    EXPECT_EQ(FindText(ops, "Emrgy"), nullptr);
    EXPECT_EQ(FindText(ops, "Black"), nullptr);
}

// The texts keep their own colours whatever the context holds; the framed row's two-line
// labels take the context's.
TEST_F(TakeArea, TextColoursAgainstTheContextsColours)
{
    struct Case {
        const char* type;
        std::vector<const char*> whiteOnRed;
        std::vector<const char*> blackOnWhite;
        std::vector<const char*> contextColours;
    };
    // "TAKE" and "Take" are different labels with different colours in the first row, so the
    // lookup by text has to respect case.
    const Case cases[] = {
        { "ZQTR_PANEL", { "Black", "Roll", "Pre-Roll", "TAKE", "Emrgy", "Src" }, { "Abort", "Take" }, {} },
        { "QT7731_PANEL", { "Pre-Roll", "TAKE" }, {}, { "Back", "Up", "Abort", "Take" } },
    };
    const COLORREF text = RGB(7, 8, 9);
    const COLORREF background = RGB(4, 5, 6);
    for (const Case& c : cases) {
        Layout(c.type);
        CRecordingTarget target;
        CDC dc(target);
        // The small font lets the labels fit; one that did not fit would leave no text operation
        // to look up.
        dc.SelectFont(SmallFont());
        dc.SetTextColor(text);
        dc.SetBkColor(background);
        Area().Draw(dc);
        const std::vector<CDrawOp>& ops = target.Ops();
        SCOPED_TRACE(c.type);
        for (const char* t : c.whiteOnRed) {
            EXPECT_EQ(TextOp(ops, t).textColor, kWhite) << t;
            EXPECT_EQ(TextOp(ops, t).bkColor, kRed) << t;
        }
        for (const char* t : c.blackOnWhite) {
            EXPECT_EQ(TextOp(ops, t).textColor, kBlack) << t;
            EXPECT_EQ(TextOp(ops, t).bkColor, kWhite) << t;
        }
        for (const char* t : c.contextColours) {
            EXPECT_EQ(TextOp(ops, t).textColor, text) << t;
            EXPECT_EQ(TextOp(ops, t).bkColor, background) << t;
        }
        // The red and white backgrounds used for the texts must not outlast Draw.
        EXPECT_EQ(dc.GetBkColor(), background);
    }
}

struct TransitionArea : CPanelAreasFixture, ::testing::Test {
    CTransitionArea& Area() { return view.TransitionArea(); }
};

// One expected bitmap: its resource id and the rectangle it covers after centring and any cutting.
struct Blit {
    int id;
    CRect rect;
};

// Matches bitmaps in drawing order, like ExpectButtons. The source point must stay at (0, 0), so a
// cut picture loses its right or bottom part, not its left or top.
void ExpectBitmaps(const std::vector<CDrawOp>& ops, const std::vector<Blit>& expected)
{
    const std::vector<CDrawOp> bitmaps = OfKind(ops, CDrawOp::kBitmap);
    ASSERT_EQ(bitmaps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bitmaps[i].bitmapId, expected[i].id) << i;
        EXPECT_EQ(bitmaps[i].rect, expected[i].rect) << i;
        EXPECT_EQ(bitmaps[i].from, CPoint(0, 0)) << i;
    }
}

// "QT7731_PANEL" at 1000 x 700: the area is (714, 609, 1000, 700), uw = uh = 37, middle 654.
TEST_F(TransitionArea, QT7731ShowsTheRatesOverTheTransitionSymbolsInAFrame)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(714, 609, 1000, 700) });
    // Two rows of four touching buttons meet at the middle, (609 + 700) / 2 = 654, so the upper
    // one starts at 654 - 37 = 617. The left edge is 714 + 2 * 37 = 788. The outer loop runs over
    // rows because the buttons are drawn row by row.
    std::vector<Button> buttons;
    for (const int top : { 617, 654 })
        for (int c = 0; c < 4; ++c)
            buttons.push_back({ CRect(788 + 37 * c, top, 825 + 37 * c, top + 37), kWhite });
    ExpectButtons(ops, buttons);
    const char* rates[4] = { "Cut", "Fast", "Med", "Slow" };
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(TextCentredIn(ops, rates[c], CRect(788 + 37 * c, 617, 825 + 37 * c, 654))) << rates[c];
    // 32 x 32 symbols, centred.
    ExpectBitmaps(ops,
        { { 170, CRect(790, 656, 822, 688) }, { 169, CRect(827, 656, 859, 688) },
            { 171, CRect(864, 656, 896, 688) }, { 168, CRect(901, 656, 933, 688) } });
}

// The six types at 1000 x 700: the area is (569, 350, 754, 606), uw = 40, uh = 51.
TEST_F(TransitionArea, SixTypesShowWipesSymbolsAndRatesWithoutAFrame)
{
    Layout("RWK_AUTO_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    EXPECT_TRUE(OfKind(ops, CDrawOp::kRectangle).empty());
    // Columns start at 569 + 40 / 3 = 582 and rows at 350 + 51 = 401, holding wipes, symbols and
    // rates from top to bottom.
    std::vector<Button> buttons;
    for (const int top : { 401, 452, 503 })
        for (int c = 0; c < 4; ++c)
            buttons.push_back({ CRect(582 + 40 * c, top, 622 + 40 * c, top + 51), kWhite });
    ExpectButtons(ops, buttons);
    // The 42 x 42 wipe patterns are wider than a button: cut to its width less 6.
    std::vector<Blit> blits;
    // The width becomes 40 - 6 = 34, leaving 3 on each side. The height of 42 fits in 51 and stays
    // whole, offset by (51 - 42) / 2 = 4.
    for (int c = 0; c < 4; ++c)
        blits.push_back({ 220 + c, CRect(585 + 40 * c, 405, 619 + 40 * c, 447) });
    const int symbols[4] = { 170, 169, 171, 168 };
    // Offsets are (40 - 32) / 2 = 4 across and (51 - 32) / 2 = 9 down. The ids follow the columns,
    // not numeric order.
    for (int c = 0; c < 4; ++c)
        blits.push_back({ symbols[c], CRect(586 + 40 * c, 461, 618 + 40 * c, 493) });
    ExpectBitmaps(ops, blits);
    EXPECT_TRUE(TextCentredIn(ops, "Slow", CRect(702, 503, 742, 554)));
}

// An odd unit of 41 x 31, lower than the 32-pixel symbols: the "QT7731_PANEL" block starts at
// the middle (T + B) / 2 = 925 of an odd sum, the six types' at L + uw / 3 = L + 13; pictures
// higher than a button are cut to its height less 6, and the wipes to its width less 6 too.
TEST_F(TransitionArea, BlocksAndPicturesAtAnOddUnit)
{
    const CRect unit(0, 0, 41, 31);
    doc.m_strPanelType = "QT7731_PANEL";
    Area().SetRects(CRect(1057, 854, 1481, 997), unit);
    std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    std::vector<Button> buttons;
    for (const int top : { 894, 925 })
        for (int c = 0; c < 4; ++c)
            buttons.push_back({ CRect(1139 + 41 * c, top, 1180 + 41 * c, top + 31), kWhite });
    ExpectButtons(ops, buttons);
    EXPECT_TRUE(TextCentredIn(ops, "Cut", CRect(1139, 894, 1180, 925)));
    EXPECT_TRUE(TextCentredIn(ops, "Slow", CRect(1262, 894, 1303, 925)));
    // Each axis is cut separately: the width stays 32, offset by (41 - 32) / 2 = 4, while the
    // height becomes 31 - 6 = 25, from 925 + 3 = 928 to 953.
    ExpectBitmaps(ops,
        { { 170, CRect(1143, 928, 1175, 953) }, { 169, CRect(1184, 928, 1216, 953) },
            { 171, CRect(1225, 928, 1257, 953) }, { 168, CRect(1266, 928, 1298, 953) } });

    doc.m_strPanelType = "ZQTR_PANEL";
    Area().SetRects(CRect(853, 487, 1131, 843), unit);
    ops = Record(Area(), SmallFont());
    buttons.clear();
    for (const int top : { 518, 549, 580 })
        for (int c = 0; c < 4; ++c)
            buttons.push_back({ CRect(866 + 41 * c, top, 907 + 41 * c, top + 31), kWhite });
    ExpectButtons(ops, buttons);
    std::vector<Blit> blits;
    // Here 42 exceeds both sides of the button, so a wipe shrinks to 35 x 25 with a margin of 3
    // all round.
    for (int c = 0; c < 4; ++c)
        blits.push_back({ 220 + c, CRect(869 + 41 * c, 521, 904 + 41 * c, 546) });
    const int symbols[4] = { 170, 169, 171, 168 };
    for (int c = 0; c < 4; ++c)
        blits.push_back({ symbols[c], CRect(870 + 41 * c, 552, 902 + 41 * c, 577) });
    ExpectBitmaps(ops, blits);
    EXPECT_TRUE(TextCentredIn(ops, "Fast", CRect(907, 580, 948, 611)));
}

// Not even a frame is recorded, although the take area draws its framed row for these same
// keywords. The lower-case spelling shows that the type is matched by case.
TEST_F(TransitionArea, OtherTypesShowNothing)
{
    for (const char* type : { "917b", "qt7731_panel" }) {
        Layout(type);
        EXPECT_TRUE(Record(Area()).empty()) << type;
    }
}

// In a font too high for a button no rate is drawn; the buttons and the pictures still are.
TEST_F(TransitionArea, RatesThatDoNotFitAreLeftOutButTheirButtonsStay)
{
    struct Case {
        const char* type;
        size_t buttons, bitmaps;
    };
    // Two rows of four buttons with one row of pictures, against three rows with two rows of
    // pictures.
    const Case cases[] = { { "QT7731_PANEL", 8, 4 }, { "DLN_AUTO_PANEL", 12, 8 } };
    for (const Case& c : cases) {
        Layout(c.type);
        const std::vector<CDrawOp> ops = Record(Area(), CFont("System", 60));
        SCOPED_TRACE(c.type);
        EXPECT_EQ(OfKind(ops, CDrawOp::kRoundRect).size(), c.buttons);
        EXPECT_EQ(OfKind(ops, CDrawOp::kBitmap).size(), c.bitmaps);
        EXPECT_TRUE(Texts(ops).empty());
    }
}

} // namespace
