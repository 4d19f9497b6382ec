/*
 * Compares what five panel areas draw at one awkward size with rectangles worked out by hand. Draw
 * sets the panel type, gives one area its outer and unit rectangles directly and returns what was
 * painted as a list of operations. The tests then look up shapes by kind and exact rectangle, and
 * labels by text and place. Records are added before Draw, so that they are there when the area
 * paints. A change in rounding shows up as a shape that is not found.
 */
#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "panelview/PanelAreasFixture.h"

namespace {

using namespace recorded;

constexpr COLORREF kBezel = RGB(230, 230, 230);
constexpr COLORREF kKnob = RGB(160, 160, 190);

// An area at (101, 53, 560, 410) with a unit wider than high, 47 x 31, where taking one side
// for the other, or dividing before multiplying, moves a shape.
struct UnevenUnit : CPanelAreasFixture, ::testing::Test {
    // Both sides of the area are odd, 459 x 357, so its middle is cut from 330.5 to 330, and half
    // a unit is cut to uw / 2 = 23 and uh / 2 = 15. The literals below rest on these cuts;
    // changing a constant means working them out again.
    static constexpr int L = 101, T = 53, R = 560, B = 410, uw = 47, uh = 31;

    template <class Area> std::vector<CDrawOp> Draw(Area& area, const char* type)
    {
        doc.m_strPanelType = type;
        area.SetRects(CRect(L, T, R, B), CRect(0, 0, uw, uh));
        return Record(area, SmallFont());
    }
    // The index of the first text op with text at or after from, or ops.size().
    static size_t NextText(const std::vector<CDrawOp>& ops, const std::string& text, size_t from)
    {
        while (from < ops.size() && !(ops[from].kind == CDrawOp::kText && ops[from].text == text))
            ++from;
        return from;
    }
    static CPoint TopLeft(const CDrawOp& op) { return CPoint(op.rect.left, op.rect.top); }
    // Measures in the font Draw records with, so a centred title can be checked as the middle less
    // half its width, with no text width written into the test.
    static CSize Extent(const std::string& text)
    {
        CRecordingTarget probe;
        CDC dc(probe);
        dc.SelectFont(SmallFont());
        return dc.GetTextExtent(text);
    }
};

} // namespace

TEST_F(UnevenUnit, LCDScreenBezelKeyRowAndKnobs)
{
    const std::vector<CDrawOp> ops = Draw(view.LCDArea(), "QT7731_PANEL");
    // Products come before the division: (3 x 31) / 2 = 46, where 3 x (31 / 2) would give 45, and
    // (11 x 31) / 4 = 85 against 77. The edges are 101 + 94 = 195, 53 + 46 = 99, 560 - 117 = 443
    // and 410 - 85 = 325.
    const CRect s(L + 2 * uw, T + (3 * uh) / 2, R - (5 * uw) / 2, B - (11 * uh) / 4);
    ASSERT_EQ(s, CRect(195, 99, 443, 325));
    EXPECT_EQ(view.LCDArea().GetScreenRect(), s);
    EXPECT_TRUE(FindShape(ops, CDrawOp::kRectangle, CRect(L, T, R, B)));
    // The bezel is the screen grown by half a unit on each side: 195 - 23 = 172, 99 - 15 = 84, 443
    // + 23 = 466 and 325 + 15 = 340.
    EXPECT_EQ(ShapeOp(ops, CDrawOp::kRoundRect, CRect(172, 84, 466, 340)).brush.color, kBezel);
    EXPECT_TRUE(FindShape(ops, CDrawOp::kRoundRect, s));
    // The picture, 200 x 100, centred on the screen's middle (319, 212).
    const CDrawOp& picture = ShapeOp(ops, CDrawOp::kBitmap, CRect(219, 162, 419, 262));
    EXPECT_EQ(picture.bitmapId, 205);
    // Six keys one unit each, half a unit apart, from 319 - 4 uw - (uw / 2) / 2.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(FindShape(ops, CDrawOp::kRoundRect, CRect(120 + 70 * i, 356, 167 + 70 * i, 387)))
            << "key " << i;
    // The row reaches 199 to either side of 319, so it ends at 518, one pixel past the last key.
    EXPECT_EQ(view.LCDArea().GetKeyRowRect(), CRect(120, 356, 518, 402));
    // d = (90 x 226) / 640 = 31, e = (90 x 248) / 875 = 25, y0 = 212 - 15.
    for (const CRect& knob :
        { CRect(468, 197, 493, 228), CRect(468, 135, 493, 166), CRect(468, 259, 493, 290) })
        EXPECT_EQ(ShapeOp(ops, CDrawOp::kEllipse, knob).brush.color, kKnob) << knob.top;
}

TEST_F(UnevenUnit, ChannelSelectGridsTitleAndLabels)
{
    const std::vector<CDrawOp> ops = Draw(view.ChannelSelArea(), "QT7731_PANEL");
    EXPECT_TRUE(FindShape(ops, CDrawOp::kRectangle, CRect(L, T, R, B)));
    // The middle is 330: grid A from (236, 115), grid B from (236, 218).
    auto buttonA = [](int i) {
        return CRect(236 + 47 * (i % 4), 115 + 31 * (i / 4), 283 + 47 * (i % 4), 146 + 31 * (i / 4));
    };
    auto buttonB = [](int i) {
        return CRect(236 + 47 * (i % 4), 218 + 31 * (i / 4), 283 + 47 * (i % 4), 249 + 31 * (i / 4));
    };
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(FindShape(ops, CDrawOp::kRoundRect, buttonA(i))) << "grid A " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(FindShape(ops, CDrawOp::kRoundRect, buttonB(i))) << "grid B " << i;
    EXPECT_EQ(OfKind(ops, CDrawOp::kRoundRect).size(), 20u);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(TwoLinesIn(ops, "Chan", std::to_string(i + 1), buttonA(i))) << "Chan " << i + 1;
    EXPECT_TRUE(TextCentredIn(ops, "Slave", buttonA(10)));
    EXPECT_TRUE(TextCentredIn(ops, "Mster", buttonA(11)));
    EXPECT_TRUE(TwoLinesIn(ops, "Auto", "Enble", buttonB(0)));
    const CDrawOp& title = TextOp(ops, "Channel Select");
    EXPECT_EQ(TopLeft(title), CPoint(330 - Extent("Channel Select").cx / 2, 100));
}

TEST_F(UnevenUnit, MachineControlInBothPictures)
{
    struct Case {
        const char* type;
        std::vector<std::string> labels;
        // The corner of the first button: 101 + 11 = 112 and 53 + 31 = 84 in the framed picture,
        // the area's own corner in the other.
        int left;
        int top;
    };
    const Case cases[] = {
        { "QT7731_PANEL", { "Play", "Stop", "Next", "Prvw" }, 112, 84 },
        { "Unknown", { "Play", "Stop", "Next", "Prvw" }, 112, 84 },
        { "ZQTR_PANEL", { "STOP", "PLAY", "FFW", "REW" }, 101, 53 },
        { "917b", { "STOP", "PLAY", "FFW", "REW" }, 101, 53 },
    };
    for (const Case& c : cases) {
        const std::vector<CDrawOp> ops = Draw(view.MachineCtrlArea(), c.type);
        EXPECT_EQ(OfKind(ops, CDrawOp::kRoundRect).size(), 4u) << c.type;
        for (int i = 0; i < 4; ++i) {
            const CRect button(c.left + uw * i, c.top, c.left + uw * (i + 1), c.top + uh);
            EXPECT_TRUE(FindShape(ops, CDrawOp::kRoundRect, button)) << c.type << " " << i;
            EXPECT_TRUE(TextCentredIn(ops, c.labels[size_t(i)], button))
                << c.type << " " << c.labels[size_t(i)];
        }
        const CDrawOp& title = TextOp(ops, "Machine Control");
        // The top edge tells the two pictures apart. With 84 the title is inside the frame near
        // its top; otherwise no frame is drawn and the title is centred in a strip under the area,
        // (101, 410, 560, 425).
        if (c.top == 84) {
            EXPECT_TRUE(FindShape(ops, CDrawOp::kRectangle, CRect(L, T, R, B))) << c.type;
            EXPECT_EQ(TopLeft(title), CPoint(330 - Extent("Machine Control").cx / 2, T + 7)) << c.type;
        } else {
            EXPECT_TRUE(OfKind(ops, CDrawOp::kRectangle).empty()) << c.type;
            EXPECT_TRUE(CentredIn(title, CRect(L, B, R, B + uh / 2))) << c.type;
            EXPECT_EQ(title.textColor, RGB(0, 0, 0)) << c.type;
            EXPECT_EQ(title.bkColor, RGB(255, 255, 255)) << c.type;
        }
    }
}

TEST_F(UnevenUnit, QT7731KeyerAssignmentRowKeyBlockAndKnobs)
{
    AddRecord(kSectionKeyInputButton, "VT");
    const std::vector<CDrawOp> ops = Draw(view.KeyerArea(), "QT7731_PANEL");
    EXPECT_EQ(TopLeft(TextOp(ops, "Keyer")), CPoint(330 - Extent("Keyer").cx / 2, T + 7));
    EXPECT_EQ(ShapeOp(ops, CDrawOp::kRoundRect, CRect(195, 84, 383, 115)).brush.color, kBezel);
    EXPECT_EQ(view.KeyerArea().GetAssignmentRegion(), CRect(195, 84, 383, 115));
    EXPECT_TRUE(TextCentredIn(ops, "VT", CRect(195, 84, 242, 115)));
    const COLORREF rows[]
        = { RGB(255, 200, 200), RGB(255, 255, 200), RGB(255, 255, 255), RGB(255, 255, 255) };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The block starts half a unit height under the assignment row, 115 + 15 = 130, and
            // its keys touch: row 1, column 3 is (336, 161, 383, 192), where Key4 is looked for
            // below.
            const CRect key(195 + 47 * c, 130 + 31 * r, 242 + 47 * c, 161 + 31 * r);
            EXPECT_EQ(ShapeOp(ops, CDrawOp::kRoundRect, key).brush.color, rows[r]) << r << "," << c;
        }
    EXPECT_TRUE(TwoLinesIn(ops, "Key1", "Pgm", CRect(195, 130, 242, 161)));
    EXPECT_TRUE(TwoLinesIn(ops, "Key4", "Pst", CRect(336, 161, 383, 192)));
    EXPECT_TRUE(TextCentredIn(ops, "Brdr", CRect(242, 223, 289, 254)));
    EXPECT_EQ(TextOp(ops, "Brdr").bkColor, RGB(255, 255, 255));
    EXPECT_EQ(TextOp(ops, "Key1").bkColor, RGB(255, 200, 200));
    // Above the area: boxes (218, 22, 265, 53) and (313, 22, 360, 53), less (uw / 2) / 4 across
    // and h / 4 down.
    EXPECT_EQ(ShapeOp(ops, CDrawOp::kEllipse, CRect(223, 25, 260, 50)).brush.color, kKnob);
    EXPECT_EQ(ShapeOp(ops, CDrawOp::kEllipse, CRect(318, 25, 355, 50)).brush.color, kKnob);
}

TEST_F(UnevenUnit, QT7731AudioSelectRowsAssignmentsAudioOverButtonsAndKnobs)
{
    // The first record of each section is there to be left out: O0 and A0 must not be drawn. The
    // index still picks the place, so VT, at index 1, stands in the second assignment box, from
    // 195.
    for (const char* name : { "O0", "O1", "O2", "O3" })
        AddRecord(kSectionPrimaryOutput, name);
    for (const char* name : { "A0", "VT", "SAT", "CG" })
        AddRecord(kSectionAudioOnlyButton, name);
    const std::vector<CDrawOp> ops = Draw(view.AudioSelect(), "QT7731_PANEL");
    // g = 31, h = 15, knobs 20 across (from uh); rows from 161, 207 and 253.
    EXPECT_TRUE(FindShape(ops, CDrawOp::kRectangle, CRect(L, T, R, B)));
    EXPECT_EQ(TopLeft(TextOp(ops, "Audio Only")), CPoint(330 - Extent("Audio Only").cx / 2, T + 7));
    const int rowTop[] = { 161, 207, 253 };
    const COLORREF rowColour[] = { RGB(255, 255, 255), RGB(255, 200, 200), RGB(255, 255, 200) };
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(
            TextCentredIn(ops, "O" + std::to_string(r + 1), CRect(L, rowTop[r], L + uw, rowTop[r] + uh)))
            << "row " << r + 1;
        for (int j = 0; j < 4; ++j) {
            const CRect button(148 + 47 * j, rowTop[r], 195 + 47 * j, rowTop[r] + uh);
            EXPECT_EQ(ShapeOp(ops, CDrawOp::kRoundRect, button).brush.color, rowColour[r]) << r << "," << j;
        }
    }
    EXPECT_EQ(FindText(ops, "O0"), nullptr);
    EXPECT_EQ(ShapeOp(ops, CDrawOp::kRoundRect, CRect(148, 115, 336, 146)).brush.color, kBezel);
    EXPECT_EQ(view.AudioSelect().GetAssignmentRegion(), CRect(148, 115, 336, 146));
    EXPECT_EQ(FindText(ops, "A0"), nullptr);
    EXPECT_TRUE(TextCentredIn(ops, "VT", CRect(195, 115, 242, 146)));
    EXPECT_TRUE(TextCentredIn(ops, "SAT", CRect(242, 115, 289, 146)));
    EXPECT_TRUE(TextCentredIn(ops, "CG", CRect(289, 115, 336, 146)));
    // Rows 2 and 3 are checked for two more buttons, each after a gap of g = 31: 336 + 31 = 367 to
    // 414, then 414 + 31 = 445 to 492.
    for (int r = 1; r < 3; ++r) {
        const CRect over(367, rowTop[r], 414, rowTop[r] + uh);
        const CRect var(445, rowTop[r], 492, rowTop[r] + uh);
        EXPECT_EQ(ShapeOp(ops, CDrawOp::kRoundRect, over).brush.color, rowColour[r]) << r;
        EXPECT_EQ(ShapeOp(ops, CDrawOp::kRoundRect, var).brush.color, rowColour[r]) << r;
        // Row 2's label is drawn before row 3's.
        EXPECT_TRUE(TwoLinesIn(ops, "Var", "Level", var, r == 1 ? 0 : NextText(ops, "Var", 0) + 1)) << r;
    }
    // A knob 20 wide is centred over a button 47 wide: (47 - 20) / 2 = 13, so 367 + 13 = 380 and
    // 445 + 13 = 458.
    EXPECT_EQ(ShapeOp(ops, CDrawOp::kEllipse, CRect(380, 136, 400, 156)).brush.color, kKnob);
    EXPECT_EQ(ShapeOp(ops, CDrawOp::kEllipse, CRect(458, 136, 478, 156)).brush.color, kKnob);
}
