/*
 * Checks the keyer area's picture and clicks against exact pixel rectangles, colours and fonts. A
 * typical test picks a panel type with Layout, draws the area with Record and searches the
 * returned list of drawing operations, whose order is the order of drawing. Two pictures are
 * covered: the labelled one of QT7731_PANEL, and the block of plain buttons and knobs that the
 * other drawing types used here share. Tests of rounding and limits pass their own rectangles to
 * SetRects before they draw. Clicks go straight to OnLButtonUp and are judged by the calls that
 * actions has collected.
 */
#include "panelview/KeyerArea.h"

#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "panelview/LabelRule.h"
#include "panelview/PanelAreasFixture.h"

namespace {

using namespace recorded;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPgm = RGB(255, 200, 200);
constexpr COLORREF kPst = RGB(255, 255, 200);
// Serves two purposes: the fill of the assignment group on QT7731, and the fill of the ring and
// the two lower knobs in the seven-type picture.
constexpr COLORREF kGroup = RGB(230, 230, 230);
constexpr COLORREF kKnob = RGB(160, 160, 190);

// GoogleTest builds a new fixture object for each test, so a test starts without the records,
// document edits or recorded clicks of the one before.
struct KeyerArea : CPanelAreasFixture, ::testing::Test {
    CKeyerArea& Area() { return view.KeyerArea(); }
};

// 1000 x 700: the area is (714, 350, 1000, 609), uw = uh = 37, h = 18.
TEST_F(KeyerArea, QT7731PictureHasTheAssignmentGroupTheKeyBlockAndTwoKnobsAboveTheArea)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area());

    const std::vector<CDrawOp> buttons = OfKind(ops, CDrawOp::kRoundRect);
    // One group rectangle plus 4 x 4 keys. The check is fatal because the loop below indexes up to
    // 16.
    ASSERT_EQ(buttons.size(), 17u);
    EXPECT_EQ(buttons[0].rect, CRect(788, 387, 936, 424));
    EXPECT_EQ(buttons[0].brush.color, kGroup);
    const COLORREF rowColors[4] = { kPgm, kPst, kWhite, kWhite };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Index 0 is the group, so the keys start at 1 and run row by row: r = 2, c = 3 is
            // button 12 at (899, 516, 936, 553).
            const CDrawOp& button = buttons[size_t(1 + 4 * r + c)];
            EXPECT_EQ(button.rect, CRect(788 + 37 * c, 442 + 37 * r, 825 + 37 * c, 479 + 37 * r)) << r << c;
            EXPECT_EQ(button.brush.color, rowColors[r]) << r << c;
        }
    }
    const std::vector<CDrawOp> knobs = OfKind(ops, CDrawOp::kEllipse);
    ASSERT_EQ(knobs.size(), 2u);
    // The knobs end at 346, above the area's own top of 350, so this picture reaches outside the
    // area's rectangle.
    EXPECT_EQ(knobs[0].rect, CRect(810, 317, 839, 346));
    EXPECT_EQ(knobs[1].rect, CRect(885, 317, 914, 346));
    EXPECT_EQ(knobs[0].brush.color, kKnob);
    EXPECT_EQ(knobs[1].brush.color, kKnob);
    EXPECT_TRUE(OfKind(ops, CDrawOp::kRectangle).empty());
    EXPECT_EQ(Area().GetAssignmentRegion(), CRect(788, 387, 936, 424));

    const CDrawOp* title = FindText(ops, "Keyer");
    ASSERT_NE(title, nullptr);
    // The title is centred on the middle of the area, (714 + 1000) / 2 = 857, with half its width
    // truncated.
    EXPECT_EQ(title->rect.left, 857 - title->rect.Width() / 2);
    EXPECT_EQ(title->rect.top, 359);
}

TEST_F(KeyerArea, QT7731KeyTextsAreOneOrTwoLinesOfTheirWordsOnTheRowColour)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    struct Case {
        const char* first;
        const char* second;
        CRect button;
        COLORREF background;
    };
    const Case cases[] = {
        { "Key1", "Pgm", CRect(788, 442, 825, 479), kPgm },
        { "Key4", "Pst", CRect(899, 479, 936, 516), kPst },
        { "Back", "Matt", CRect(899, 516, 936, 553), kWhite },
        { "No", "Edge", CRect(788, 553, 825, 590), kWhite },
        { "Out", "Line", CRect(899, 553, 936, 590), kWhite },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(TwoLinesIn(ops, c.first, c.second, c.button)) << c.first;
        // TextOp is given a word and no button. "Pst" stands on several keys, but they share a row
        // and so a background, which makes it unimportant which of them is found.
        EXPECT_EQ(TextOp(ops, c.second).bkColor, c.background) << c.second;
        EXPECT_EQ(TextOp(ops, c.second).textColor, RGB(0, 0, 0)) << c.second;
    }
    EXPECT_TRUE(TextCentredIn(ops, "Brdr", CRect(825, 553, 862, 590)));
    EXPECT_TRUE(TextCentredIn(ops, "Shad", CRect(862, 553, 899, 590)));
}

TEST_F(KeyerArea, QT7731LabelsTheKeyInputButtonsItHasRecordsFor)
{
    AddRecord(kSectionKeyInputButton, "KEY1");
    // The underscore separates the two lines and is not drawn: "CG_2" shows as "CG" over "2", just
    // as "KEY1" splits before its digit.
    AddRecord(kSectionKeyInputButton, "CG_2");
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area());
    EXPECT_TRUE(TwoLinesIn(ops, "KEY", "1", CRect(788, 387, 825, 424)));
    EXPECT_TRUE(TwoLinesIn(ops, "CG", "2", CRect(825, 387, 862, 424)));
    int labels = 0;
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kText)) {
        // The label font tells the labels from the title and key texts, which use the context's
        // font. Two records of two lines each give the 4 counted below.
        if (op.font == CLabelRule::LabelFont()) {
            ++labels;
            EXPECT_EQ(op.textColor, RGB(0, 100, 2));
            EXPECT_EQ(op.bkColor, kGroup);
        }
    }
    EXPECT_EQ(labels, 4);
}

// "ZQTR_PANEL" at 1000 x 700: the area is (669, 0, 1000, 350), uw = 40, uh = 51, d = 26.
TEST_F(KeyerArea, SevenTypePictureIsABlockOfUnlabelledButtonsAndKnobs)
{
    Layout("ZQTR_PANEL");
    const std::vector<CDrawOp> ops = Record(Area());

    std::vector<CRect> buttons;
    for (int row = 1; row <= 3; ++row)
        for (int c = 0; c < 4; ++c)
            buttons.push_back(CRect(689 + 40 * c, 51 * row, 729 + 40 * c, 51 * row + 51));
    // The single button below the three rows starts at 5 uh - uh / 3 = 255 - 17 = 238.
    buttons.push_back(CRect(689, 238, 729, 289));
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), buttons);
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kRoundRect))
        EXPECT_EQ(op.brush.color, kWhite);

    const std::vector<CDrawOp> knobs = OfKind(ops, CDrawOp::kEllipse);
    // Ellipses in drawing order. The ring comes before the knob inside it, since it is filled and
    // would otherwise cover that knob. The first column is at 669 + 20 + 5 x 40 = 889; the last
    // knob is at 689 + (5 x 40) / 2 = 789 and 51 + (15 x 51) / 4 = 242.
    const std::vector<std::pair<CRect, COLORREF>> expected = {
        { CRect(889, 51, 915, 77), kKnob },
        { CRect(889, 127, 915, 153), kKnob },
        { CRect(881, 221, 923, 263), kGroup }, // the ring
        { CRect(889, 229, 915, 255), kGroup },
        { CRect(789, 242, 815, 268), kGroup },
    };
    ASSERT_EQ(knobs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(knobs[i].rect, expected[i].first) << i;
        EXPECT_EQ(knobs[i].brush.color, expected[i].second) << i;
    }

    EXPECT_EQ(Texts(ops), std::vector<std::string> { "Keyer" });
    EXPECT_TRUE(TextCentredIn(ops, "Keyer", CRect(794, 17, 874, 34)));
    EXPECT_EQ(Area().GetAssignmentRegion(), CRect());
}

// An odd unit, where (3 uh) / 2, (15 uh) / 4 and (5 uw) / 2 truncate: the area at
// (101, 203, 1002, 611), uw = 37, uh = 53, d = 24, x0 = 304, frame line at 187.
TEST_F(KeyerArea, SevenTypeKnobsAtAnOddUnit)
{
    Layout("RWK_AUTO_REV2");
    // SetRects comes after Layout, which would otherwise put its own rectangles back. The second
    // rectangle matters for its size, the unit. The frame line is set as well, because the title
    // band hangs from it and not from the area's top.
    Area().SetRects(CRect(101, 203, 1002, 611), CRect(0, 0, 37, 53));
    doc.m_nFrameLineY = 187;
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    // The truncations show here: the second knob is at 203 + 53 + 159 / 2 = 335, the last one at
    // 203 + 53 + 795 / 4 = 454 and 119 + 185 / 2 = 211. Rounding to nearest would move each by a
    // pixel.
    const std::vector<CRect> knobs = {
        CRect(304, 256, 328, 280),
        CRect(304, 335, 328, 359),
        CRect(296, 433, 336, 473),
        CRect(304, 441, 328, 465),
        CRect(211, 454, 235, 478),
    };
    EXPECT_EQ(Rects(ops, CDrawOp::kEllipse), knobs);
    const std::vector<CRect> buttons = Rects(ops, CDrawOp::kRoundRect);
    ASSERT_EQ(buttons.size(), 13u);
    EXPECT_EQ(buttons.front(), CRect(119, 256, 156, 309));
    EXPECT_EQ(buttons.back(), CRect(119, 451, 156, 504));
    EXPECT_TRUE(TextCentredIn(ops, "Keyer", CRect(514, 187, 588, 204)));
}

TEST_F(KeyerArea, SevenTypeTitleIsDrawnOnlyInAFontLowerThanItsBand)
{
    // The band is uh / 3 = 17 pixels high.
    Layout("ZQTR_PANEL");
    // The limit is strict: 16 is below the band's 17 and is drawn, while 17 fills the band and is
    // left out. The pointer into the temporary list is compared before that list is destroyed.
    EXPECT_NE(FindText(Record(Area(), CFont("System", 16)), "Keyer"), nullptr);
    EXPECT_EQ(FindText(Record(Area(), CFont("System", 17)), "Keyer"), nullptr);
}

TEST_F(KeyerArea, SevenTypeTitleIsDrawnOnlyInABandWiderThanItself)
{
    // The band is 2 uw wide; "Keyer" is 34 pixels wide in a font 14 high.
    Layout("ZQTR_PANEL");
    const CFont font("System", 14);
    const CRect outer = Area().GetOuterRect();
    // A unit 17 wide gives a band of 34, exactly the text's width; 18 gives 36. The height stays
    // 51, so the band remains 17 high and the font of 14 cannot be what suppresses the title.
    Area().SetRects(outer, CRect(0, 0, 17, 51));
    const std::vector<CDrawOp> exact = Record(Area(), font);
    Area().SetRects(outer, CRect(0, 0, 18, 51));
    const std::vector<CDrawOp> wider = Record(Area(), font);
    const CDrawOp* title = FindText(wider, "Keyer");
    ASSERT_NE(title, nullptr);
    // Confirms the width on which the two units were chosen. With another text width the pair
    // would no longer straddle the limit.
    ASSERT_EQ(title->rect.Width(), 34);
    EXPECT_EQ(FindText(exact, "Keyer"), nullptr);
}

TEST_F(KeyerArea, OtherPanelTypesDrawNothing)
{
    Layout("QT7731_PANEL");
    // Changes the keyword without a new Layout, so the area keeps its rectangles and the empty
    // result comes from the type alone. The keyword has to match in full, with its "_PANEL".
    doc.m_strPanelType = "QT7731";
    EXPECT_TRUE(Record(Area()).empty());
}

TEST_F(KeyerArea, ClicksOpenButtonAssignmentsOnlyInTheLastQT7731AssignmentRow)
{
    // The seven-type click has to come first, while no assignment row exists yet, because a row
    // once drawn survives a change of type. The point (800, 100) lies on a button of that picture.
    Layout("ZQTR_PANEL");
    Record(Area());
    Area().OnLButtonUp(0, CPoint(800, 100));
    EXPECT_TRUE(actions.calls.empty());

    Layout("QT7731_PANEL");
    Record(Area());
    // One pixel left of the row, on its excluded right edge, on the first key button, and one
    // pixel above the row. The two clicks that follow hit the first and last pixels inside.
    for (const CPoint p : { CPoint(787, 400), CPoint(936, 400), CPoint(800, 442), CPoint(800, 386) })
        Area().OnLButtonUp(0, p);
    EXPECT_TRUE(actions.calls.empty());
    Area().OnLButtonUp(0, CPoint(788, 387));
    Area().OnLButtonUp(0, CPoint(935, 423));
    EXPECT_EQ(actions.calls.size(), 2u);

    // After a change of panel type the old row still opens the dialog.
    Layout("DLN_PANEL");
    Record(Area());
    Area().OnLButtonUp(0, CPoint(800, 400));
    ASSERT_EQ(actions.calls.size(), 3u);
    EXPECT_EQ(
        actions.calls.back(), (CRecordingPanelActions::Call { "OpenButtonAssignments", std::nullopt, 0 }));
}

// Each part of the QT7731 picture is drawn over the one before: the title, the assignment
// group, its labels, then each key button with its text on top, and the knobs last.
TEST_F(KeyerArea, QT7731PartsAreDrawnInTheirOrderWithEachTextOverItsButton)
{
    AddRecord(kSectionKeyInputButton, "VT");
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    // Turns a found operation into its position in the list. A missing one becomes ops.size(),
    // later than any real position, so a "less than" check alone would accept it on the right-hand
    // side; the label and key texts are therefore tested against ops.size() first.
    const auto index = [&ops](const CDrawOp* op) { return op ? size_t(op - ops.data()) : ops.size(); };
    const size_t title = index(FindText(ops, "Keyer"));
    const size_t group = index(FindShape(ops, CDrawOp::kRoundRect, CRect(788, 387, 936, 424)));
    const size_t label = index(FindText(ops, "VT"));
    ASSERT_LT(label, ops.size());
    EXPECT_LT(title, group);
    EXPECT_LT(group, label);

    struct Key {
        CRect button;
        const char* text;
    };
    const Key keys[] = {
        { CRect(788, 442, 825, 479), "Key1" },
        { CRect(788, 479, 825, 516), "Pst" },
        { CRect(788, 516, 825, 553), "Gnd" },
        { CRect(825, 553, 862, 590), "Brdr" },
        { CRect(899, 553, 936, 590), "Line" },
    };
    // Carries the position of the last text forward, so each sampled button must follow the text
    // of the sample before it, starting from the label.
    size_t last = label;
    for (const Key& key : keys) {
        const size_t button = index(FindShape(ops, CDrawOp::kRoundRect, key.button));
        const size_t text = index(FindText(ops, key.text));
        ASSERT_LT(text, ops.size()) << key.text;
        EXPECT_LT(last, button) << key.text;
        EXPECT_LT(button, text) << key.text;
        last = text;
    }
    const std::vector<CDrawOp> knobs = OfKind(ops, CDrawOp::kEllipse);
    ASSERT_EQ(knobs.size(), 2u);
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != CDrawOp::kEllipse) {
            // With exactly two ellipses in the list, keeping everything else below size - 2 forces
            // the knobs into the last two places.
            EXPECT_LT(i, ops.size() - 2) << "op " << i << " drawn after the knobs";
        }
    }
}

// A unit wider than high (47 x 31): the knobs take d = (2 uh) / 3 = 20 from the lower side. The
// area at (101, 53, 560, 410), x0 = L + uw / 2 + 5 uw = 359, the frame line at 37.
TEST_F(KeyerArea, SevenTypePictureAtAUnitWiderThanHigh)
{
    doc.m_strPanelType = "DLN_AUTO_PANEL";
    doc.m_nFrameLineY = 37;
    Area().SetRects(CRect(101, 53, 560, 410), CRect(0, 0, 47, 31));
    // The title band is 31 / 3 = 10 high, and the title needs a font lower than that, hence 8.
    const std::vector<CDrawOp> ops = Record(Area(), CFont("System", 8));

    std::vector<CRect> buttons;
    for (const int top : { 84, 115, 146 })
        for (int c = 0; c < 4; ++c)
            buttons.push_back(CRect(124 + 47 * c, top, 171 + 47 * c, top + 31));
    buttons.push_back(CRect(124, 198, 171, 229));
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), buttons);

    const std::vector<CRect> knobs = {
        CRect(359, 84, 379, 104),
        CRect(359, 130, 379, 150),
        CRect(353, 186, 385, 218), // the ring, d / 3 = 6 larger
        CRect(359, 192, 379, 212),
        CRect(241, 200, 261, 220),
    };
    EXPECT_EQ(Rects(ops, CDrawOp::kEllipse), knobs);
    // The title band is 2 uw wide about the middle and uh / 3 high from the frame line.
    EXPECT_TRUE(TextCentredIn(ops, "Keyer", CRect(283, 37, 377, 47)));
    EXPECT_EQ(Texts(ops), std::vector<std::string> { "Keyer" });
    // In this order: the title, the buttons, the knobs.
    ASSERT_EQ(ops.size(), 1 + buttons.size() + knobs.size());
    EXPECT_EQ(ops.front().kind, CDrawOp::kText);
    // One title, 13 buttons and 5 knobs make 19 operations: 1 to 13 are buttons and 14 to 18 are
    // knobs.
    for (size_t i = 1; i < ops.size(); ++i)
        EXPECT_EQ(ops[i].kind, i <= buttons.size() ? CDrawOp::kRoundRect : CDrawOp::kEllipse) << "op " << i;
}

// The key texts are black on their row colour in the context's font, whatever colours the
// context holds and after the labels' own font and colours; the context is left as it was.
TEST_F(KeyerArea, QT7731KeyTextsKeepTheirColoursAndTheContextsFontAfterTheLabels)
{
    AddRecord(kSectionKeyInputButton, "VT");
    Layout("QT7731_PANEL");
    CRecordingTarget target;
    CDC dc(target);
    dc.SelectFont(SmallFont());
    // These colours match none of those expected below, so a key text that merely inherited the
    // context's colours would be noticed.
    dc.SetTextColor(RGB(7, 8, 9));
    dc.SetBkColor(RGB(4, 5, 6));
    Area().Draw(dc);
    const std::vector<CDrawOp>& ops = target.Ops();
    EXPECT_EQ(TextOp(ops, "VT").font, CFont("Sans Serif", 14));
    const std::pair<const char*, COLORREF> texts[] = {
        { "Key1", kPgm },
        { "Pst", kPst },
        { "Gnd", kWhite },
        { "Brdr", kWhite },
        { "Line", kWhite },
    };
    for (const auto& [text, background] : texts) {
        EXPECT_EQ(TextOp(ops, text).font, SmallFont()) << text;
        EXPECT_EQ(TextOp(ops, text).textColor, RGB(0, 0, 0)) << text;
        EXPECT_EQ(TextOp(ops, text).bkColor, background) << text;
    }
    EXPECT_EQ(TextOp(ops, "Keyer").font, SmallFont());
    EXPECT_EQ(dc.GetCurrentFont(), SmallFont());
}

} // namespace
