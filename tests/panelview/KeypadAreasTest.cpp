/*
 * Checks the keypad, LCD, machine control and channel select areas by recording what they draw at
 * known sizes and comparing rectangles, texts, lines and colours. Layout places the areas for a
 * panel type, Record draws one of them, and clicks are read from actions or HitTest. Keypad tests
 * also edit doc.m_keypad beforehand, since drawing reads the key names from it and can empty them.
 * Several tests lay out one type and then another, so that an area still has a rectangle when its
 * type no longer shows it.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "panelview/ChannelSelArea.h"
#include "panelview/Keypad.h"
#include "panelview/LCDArea.h"
#include "panelview/MachineCtrlArea.h"
#include "panelview/PanelAreasFixture.h"

namespace {

using namespace recorded;
using LineList = std::vector<std::pair<CPoint, CPoint>>;

// The unnamed namespace keeps these constants and the fixtures below local to this source file, so
// another test source can define the same names without a clash.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(170, 0, 0);
constexpr COLORREF kGroup = RGB(230, 230, 230);
constexpr COLORREF kKnob = RGB(160, 160, 190);

struct Keypad : CPanelAreasFixture, ::testing::Test {
    CKeypad& Area() { return view.Keypad(); }
    // The document's own key data, not a copy: a test changes it before drawing and can see
    // afterwards what drawing did to it.
    CKeypadData& Keys() { return doc.m_keypad; }
    // Holds for the seven types at 1000 x 700, counting keys row by row from the top left. Key 5
    // is row 1, column 1: (525, 127, 565, 178).
    CRect KeyRect(int k) const
    {
        const int r = k / 4, c = k % 4;
        return CRect(485 + 40 * c, 76 + 51 * r, 525 + 40 * c, 127 + 51 * r);
    }
};

// "ZQTR_PANEL" at 1000 x 700: the area is (465, 0, 669, 350), uw = 40, uh = 51, frame line 17.
TEST_F(Keypad, SevenTypesShowSixteenKeysTheRedBoxTheTitleAndTheFrame)
{
    Layout("ZQTR_PANEL");
    const std::vector<CDrawOp> ops = Record(Area());

    std::vector<CRect> buttons;
    for (int k = 0; k < 16; ++k)
        buttons.push_back(KeyRect(k));
    // The seventeenth button stands apart under the keys. It starts at 485 + (5 x 40) / 2 = 585
    // and ends on the area's bottom, 350, with a height of (3 x 51) / 4 = 38.
    buttons.push_back(CRect(585, 312, 625, 350));
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), buttons);
    const std::vector<CDrawOp> boxes = OfKind(ops, CDrawOp::kRectangle);
    ASSERT_EQ(boxes.size(), 1u);
    // The box is one unit in from the area's left and (3 x 40) / 2 = 60 wide. It ends uh / 10 = 5
    // above the first key row at 76.
    EXPECT_EQ(boxes[0].rect, CRect(505, 25, 565, 71));
    EXPECT_EQ(boxes[0].brush.color, kRed);

    const CDrawOp* title = FindText(ops, "Router Select");
    ASSERT_NE(title, nullptr);
    const int cx = title->rect.Width(), cy = title->rect.Height();
    // The title is centred on the area's middle, (465 + 669) / 2 = 567, and on the frame line at
    // 17, so its width and height come from the recorded text instead of being fixed here.
    const int x0 = 567 - cx / 2, y0 = 17 - cy / 2;
    EXPECT_TRUE(CentredIn(*title, CRect(x0, y0, x0 + cx + 1, y0 + cy + 1)));
    // The frame is open. Two lines leave the title with a gap of uw / 3 = 13 and run to the area's
    // sides; the right one goes on down to 333 and back as far as the middle.
    const LineList frame = {
        { { x0 - 13, 17 }, { 465, 17 } },
        { { x0 + cx + 1 + 13, 17 }, { 669, 17 } },
        { { 669, 17 }, { 669, 333 } },
        { { 669, 333 }, { 567, 333 } },
    };
    EXPECT_EQ(Lines(ops, 6), frame);
    EXPECT_TRUE(Lines(ops, 1).empty());
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kLine))
        EXPECT_EQ(op.pen.join, CPen::kJoinBevel);
}

// An odd unit at an odd position, in a font of odd height, where (L + R) / 2, (3 uh) / 2,
// uh / 10 and cy / 2 truncate: the area at (101, 203, 1002, 611), uw = 37, uh = 53, frame line
// at 187.
TEST_F(Keypad, KeysBoxTitleAndFrameAtAnOddUnit)
{
    Layout("RWK_AUTO_PANEL");
    Area().SetRects(CRect(101, 203, 1002, 611), CRect(0, 0, 37, 53));
    // The title and the upper frame lines follow this value rather than the area's top, so it has
    // to be set along with the rectangles.
    doc.m_nFrameLineY = 187;
    const CFont odd("System", 15);
    const std::vector<CDrawOp> ops = Record(Area(), odd);

    std::vector<CRect> buttons;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            buttons.push_back(CRect(119 + 37 * c, 282 + 53 * r, 156 + 37 * c, 335 + 53 * r));
    // Here the height (3 x 53) / 4 truncates from 39.75 to 39, which puts the top at 611 - 39 =
    // 572.
    buttons.push_back(CRect(211, 572, 248, 611));
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), buttons);
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(138, 229, 193, 277) });

    const CDrawOp* title = FindText(ops, "Router Select");
    ASSERT_NE(title, nullptr);
    const int cx = title->rect.Width();
    ASSERT_EQ(title->rect.Height(), 15);
    const int x0 = 551 - cx / 2;
    // With a height of 15, cy / 2 is 7: the box starts at 187 - 7 = 180 and ends at 180 + 15 + 1 =
    // 196.
    EXPECT_TRUE(CentredIn(*title, CRect(x0, 180, x0 + cx + 1, 196)));
    const LineList frame = {
        { { x0 - 12, 187 }, { 101, 187 } },
        { { x0 + cx + 1 + 12, 187 }, { 1002, 187 } },
        { { 1002, 187 }, { 1002, 594 } },
        { { 1002, 594 }, { 551, 594 } },
    };
    EXPECT_EQ(Lines(ops, 6), frame);
}

TEST_F(Keypad, KeysShowTheirGroupOverTheirUnit)
{
    // The first argument is the group's long name and the second its short name. Keys refer to a
    // group by the short one.
    Keys().m_pairs.Add("CAMERA", "CAM");
    Keys().m_pairs.Add("VTAPE", "VT");
    struct Case {
        int key;
        const char* shortName;
        int unit;
        const char* first;
        const char* second;
    };
    // Units 0 to 15 appear as one hexadecimal digit, so 10 is "A" and 15 is "F". Values on either
    // side, -1 and 16, give a blank, as does an empty name.
    const Case cases[] = {
        { 0, "CAM", 10, "CAM", "A" },
        { 1, "VT", 0, "VT", "0" },
        { 2, "VT", 15, "VT", "F" },
        { 5, "CAM", 16, "CAM", " " },
        { 6, "CAM", -1, "CAM", " " },
        { 7, "", 3, " ", "3" },
    };
    for (const Case& c : cases) {
        Keys().SetKeyShortName(c.key, c.shortName);
        Keys().SetKeyUnit(c.key, c.unit);
    }
    Layout("DLN_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    // Each key draws its two lines, key by key, before the title.
    const std::vector<CDrawOp> texts = OfKind(ops, CDrawOp::kText);
    // Sixteen keys with two lines each, plus the title. Blank lines are drawn as " " and recorded
    // too, which keeps the lines of key k at 2k and 2k + 1.
    ASSERT_EQ(texts.size(), 33u);
    for (const Case& c : cases) {
        const size_t i = size_t(2 * c.key);
        EXPECT_EQ(texts[i].text, c.first) << "key " << c.key;
        EXPECT_EQ(texts[i + 1].text, c.second) << "key " << c.key;
        // The start index ties the search to this key, because "CAM" and " " occur on several
        // keys.
        EXPECT_TRUE(TwoLinesIn(texts, c.first, c.second, KeyRect(c.key), i)) << "key " << c.key;
    }
    // Key 15 was given neither name nor unit, and still draws two blank lines.
    EXPECT_TRUE(TwoLinesIn(texts, " ", " ", KeyRect(15), 30));
}

TEST_F(Keypad, DrawingEmptiesTheAssignedNamesOfKeysWhoseGroupIsGone)
{
    Keys().m_pairs.Add("CAMERA", "CAM");
    Keys().SetKeyShortName(0, "CAM");
    Keys().SetKeyLongName(0, "CAMERA");
    Keys().SetKeyUnit(0, 2);
    // Key 1 names a group that is not in m_pairs, while key 0 is the valid counterpart that has to
    // come through the same paint unchanged.
    Keys().SetKeyShortName(1, "GONE");
    Keys().SetKeyLongName(1, "GONEAWAY");
    Keys().SetKeyUnit(1, 3);
    Layout("ZQTR_PANEL");
    // Drawing changes the document here: it looks up each key's short name among the groups and
    // empties both assigned names when there is no match. This happens before the key's text is
    // drawn, so this very paint already shows a blank.
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());

    EXPECT_EQ(Keys().GetKeyShortName(0), "CAM");
    EXPECT_EQ(Keys().GetKeyLongName(0), "CAMERA");
    EXPECT_EQ(Keys().GetKeyShortName(1), "");
    EXPECT_EQ(Keys().GetKeyLongName(1), "");
    // The derived names and the unit stay; the document is not marked.
    EXPECT_EQ(Keys().GetKeyShortNorm(1), "GONE");
    EXPECT_EQ(Keys().GetKeyLong8(1), "GONEAWAY");
    EXPECT_EQ(Keys().GetKeyUnit(1), 3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(TwoLinesIn(ops, " ", "3", KeyRect(1)));
    EXPECT_EQ(FindText(ops, "GONE"), nullptr);

    // The next paint finds nothing more to drop.
    EXPECT_EQ(Texts(Record(Area(), SmallFont())), Texts(ops));
}

// A key keeps its names only when its short name, exactly as assigned, is the short name of a
// group: a group's long name, another case, or a name that only sanitises to the group's short
// name are no group, and an empty short name drops a long name assigned beside it.
TEST_F(Keypad, KeysKeepOnlyAShortNameThatIsAGroupsShortNameExactly)
{
    Keys().m_pairs.Add("CAMERA", "CAM");
    struct Case {
        const char* shortName;
        const char* longName;
        bool kept;
    };
    const Case cases[] = {
        { "CAM", "CAMERA", true },
        { "CAM", "", true },
        { "CAMERA", "CAMERA", false },
        { "cam", "CAMERA", false },
        { "CAM1", "CAMERA1", false },
        { "CAM ", "CAMERA", false },
        { " CAM", "CAMERA", false },
        { "", "CAMERA", false },
    };
    const int count = int(std::size(cases));
    for (int k = 0; k < count; ++k) {
        Keys().SetKeyShortName(k, cases[k].shortName);
        Keys().SetKeyLongName(k, cases[k].longName);
        // The key number doubles as the unit, which proves that the unit survives when the names
        // are dropped. It also lets std::to_string give the expected digit, which works up to 9;
        // unit 10 would be drawn as "A".
        Keys().SetKeyUnit(k, k);
    }
    Layout("ZQTR_PANEL");
    const std::vector<CDrawOp> texts = OfKind(Record(Area(), SmallFont()), CDrawOp::kText);
    ASSERT_EQ(texts.size(), 33u);
    for (int k = 0; k < count; ++k) {
        const Case& c = cases[k];
        const std::string shown = c.kept ? c.shortName : " ";
        SCOPED_TRACE(std::string("\"") + c.shortName + "\" / \"" + c.longName + "\"");
        EXPECT_EQ(Keys().GetKeyShortName(k), c.kept ? c.shortName : "");
        // A kept key retains its long name as assigned, even an empty one: the second case is not
        // filled in with "CAMERA" from the group.
        EXPECT_EQ(Keys().GetKeyLongName(k), c.kept ? c.longName : "");
        EXPECT_EQ(Keys().GetKeyUnit(k), k);
        EXPECT_EQ(texts[size_t(2 * k)].text, shown);
        EXPECT_TRUE(TwoLinesIn(texts, shown, std::to_string(k), KeyRect(k), size_t(2 * k)));
    }
}

TEST_F(Keypad, QT7731DrawsNoKeypadAndDropsNothing)
{
    Keys().SetKeyShortName(0, "GONE");
    // The seven-type layout gives the keypad a rectangle first. Nothing is drawn between the two
    // layouts, since a paint under this type would already empty the name checked below.
    Layout("ZQTR_PANEL");
    Layout("QT7731_PANEL");
    EXPECT_TRUE(Record(Area()).empty());
    EXPECT_EQ(Keys().GetKeyShortName(0), "GONE");
}

// A keyword that differs from the seven in case or blanks has no keypad picture: the keypad,
// still holding the rectangle of the last seven-type layout, draws nothing and keeps the key.
TEST_F(Keypad, LookAlikeKeywordsDrawNoKeypadAndDropNothing)
{
    for (const char* type : { "zqtr_panel", "917B", "DLN_PANEL ", "", "Unknown" }) {
        SCOPED_TRACE(std::string("\"") + type + "\"");
        // The names are set afresh on every pass, so a name lost under one keyword cannot affect
        // the result of the next.
        Keys().SetKeyShortName(0, "GONE");
        Keys().SetKeyLongName(0, "GONEAWAY");
        Layout("ZQTR_PANEL");
        Layout(type);
        // Without this an empty rectangle could explain the missing picture, and the keyword would
        // not really be tested.
        ASSERT_FALSE(Area().GetOuterRect().IsRectEmpty());
        EXPECT_TRUE(Record(Area()).empty());
        EXPECT_EQ(Keys().GetKeyShortName(0), "GONE");
        EXPECT_EQ(Keys().GetKeyLongName(0), "GONEAWAY");
    }
}

TEST_F(Keypad, AClickInTheAreaOpensTheKeypadSettingsExceptOnQT7731)
{
    struct Case {
        const char* type;
        CPoint point;
        bool opens;
    };
    // The left and top edges belong to the area, while the right and bottom ones do not: 668 opens
    // and 669 does not. The point (600, 10) is above the keys, so the whole area reacts. The last
    // two cases show that clicks are refused by the exact keyword, case included.
    const Case cases[] = {
        { "ZQTR_PANEL", { 500, 200 }, true },
        { "ZQTR_PANEL", { 465, 0 }, true },
        { "ZQTR_PANEL", { 668, 349 }, true },
        { "ZQTR_PANEL", { 669, 100 }, false },
        { "ZQTR_PANEL", { 464, 100 }, false },
        { "ZQTR_PANEL", { 500, 350 }, false },
        { "917b", { 500, 200 }, true },
        { "RWK_AUTO_EXTEND", { 600, 10 }, true },
        // The keypad keeps the rectangle of the last seven-type layout.
        { "QT7731_PANEL", { 500, 200 }, false },
        { "qt7731_panel", { 500, 200 }, true },
    };
    for (const Case& c : cases) {
        // Gives the keypad the same rectangle before every case, and the calls are cleared below
        // because all cases share one fixture.
        Layout("ZQTR_PANEL");
        Layout(c.type);
        actions.calls.clear();
        Area().OnLButtonUp(0, c.point);
        const size_t expected = c.opens ? 1 : 0;
        ASSERT_EQ(actions.calls.size(), expected) << c.type << " " << c.point.x << "," << c.point.y;
        if (c.opens) {
            EXPECT_EQ(actions.calls[0].what, "OpenKeypadSettings");
        }
    }
}

// Each test gets a new object of this type, so the area begins without rectangles until Layout or
// SetRects provides them.
struct LCDArea : CPanelAreasFixture, ::testing::Test {
    CLCDArea& Area() { return view.LCDArea(); }
};

// "QT7731_PANEL" at 1000 x 700: the area is (342, 0, 770, 350), uw = uh = 37; the screen is
// (416, 55, 678, 249), its middle (547, 152).
TEST_F(LCDArea, QT7731ShowsTheScreenInItsBezelTheKeyRowAndThreeKnobs)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(342, 0, 770, 350) });
    const std::vector<CDrawOp> buttons = OfKind(ops, CDrawOp::kRoundRect);
    ASSERT_EQ(buttons.size(), 8u);
    // The bezel is the screen enlarged by uh / 2 = 18 on all sides, and comes first because the
    // filled screen is drawn on top of it.
    EXPECT_EQ(buttons[0].rect, CRect(398, 37, 696, 267));
    EXPECT_EQ(buttons[0].brush.color, kGroup);
    EXPECT_EQ(buttons[1].rect, CRect(416, 55, 678, 249));
    EXPECT_EQ(buttons[1].brush.color, kWhite);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[size_t(2 + i)].rect, CRect(390 + 55 * i, 286, 427 + 55 * i, 323)) << i;

    const std::vector<CDrawOp> pictures = OfKind(ops, CDrawOp::kBitmap);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].bitmapId, 205);
    // The picture is 200 x 100 and centred on (547, 152), which gives 447 to 647 across and 102 to
    // 202 down.
    EXPECT_EQ(pictures[0].rect, CRect(447, 102, 647, 202));
    EXPECT_EQ(pictures[0].from, CPoint(0, 0));

    const std::vector<CDrawOp> knobs = OfKind(ops, CDrawOp::kEllipse);
    ASSERT_EQ(knobs.size(), 3u);
    // Knobs are drawn middle, upper, lower. Their height is (90 x 194) / 640 = 27, and the outer
    // two are shifted by twice that, 54, from 139 to 85 and 193.
    EXPECT_EQ(knobs[0].rect, CRect(704, 139, 730, 166));
    EXPECT_EQ(knobs[1].rect, CRect(704, 85, 730, 112));
    EXPECT_EQ(knobs[2].rect, CRect(704, 193, 730, 220));
    for (const CDrawOp& knob : knobs)
        EXPECT_EQ(knob.brush.color, kKnob);

    EXPECT_EQ(Area().GetScreenRect(), CRect(416, 55, 678, 249));
    // The row's rectangle reaches down to 341 although its buttons end at 323, so a point just
    // below a button still belongs to the row.
    EXPECT_EQ(Area().GetKeyRowRect(), CRect(390, 286, 704, 341));
    EXPECT_EQ(Area().GetKnobRect(1), CRect(704, 139, 730, 166));
}

TEST_F(LCDArea, AScreenNarrowerThanThePictureShowsItsLeftPartFourPixelsNarrower)
{
    // 700 x 700: uw = 26; the screen is (292, 55, 475, 249), 183 wide.
    Layout("QT7731_PANEL", 700, 700);
    const std::vector<CDrawOp> pictures = OfKind(Record(Area()), CDrawOp::kBitmap);
    ASSERT_EQ(pictures.size(), 1u);
    // The cut picture keeps 2 pixels clear on both sides: 292 + 2 = 294 and 475 - 2 = 473, or 179
    // of the screen's 183. Its source still starts at (0, 0), so the right part is lost.
    EXPECT_EQ(pictures[0].rect, CRect(294, 102, 473, 202));
    EXPECT_EQ(pictures[0].from, CPoint(0, 0));
}

// A unit of 20 x 20 in (0, 0, 290, B): the screen runs from (40, 30) to (240, B - 55), 200
// wide as the picture, so the picture is not cut across; a screen 99 high cuts it to 95.
TEST_F(LCDArea, AScreenAsLargeAsThePictureShowsItWhole)
{
    // No Layout is needed, because the type and both rectangles are set by hand.
    doc.m_strPanelType = "QT7731_PANEL";
    Area().SetRects(CRect(0, 0, 290, 277), CRect(0, 0, 20, 20));
    std::vector<CDrawOp> ops = Record(Area());
    ASSERT_EQ(Area().GetScreenRect(), CRect(40, 30, 240, 222));
    EXPECT_EQ(Rects(ops, CDrawOp::kBitmap), std::vector<CRect> { CRect(40, 76, 240, 176) });
    // A screen 192 high: knobs d = (90 x 192) / 640 = 27 high, e = 20 wide, from y0 = 113.
    const std::vector<CRect> knobs
        = { CRect(260, 113, 280, 140), CRect(260, 59, 280, 86), CRect(260, 167, 280, 194) };
    EXPECT_EQ(Rects(ops, CDrawOp::kEllipse), knobs);

    Area().SetRects(CRect(0, 0, 290, 184), CRect(0, 0, 20, 20));
    ops = Record(Area());
    ASSERT_EQ(Area().GetScreenRect(), CRect(40, 30, 240, 129));
    // The same rule applied to the height: 30 + 2 = 32 and 129 - 2 = 127. The width of 200 equals
    // the picture's and is left whole, so the margin appears only in the direction that is too
    // small.
    EXPECT_EQ(Rects(ops, CDrawOp::kBitmap), std::vector<CRect> { CRect(40, 32, 240, 127) });
}

TEST_F(LCDArea, ClicksAreOnlyTested)
{
    Layout("QT7731_PANEL");
    Record(Area());
    // The codes are 0 for the screen, 1 for the key row, 2 to 4 for the knobs from top to bottom,
    // and -1 for the rest of the area. They do not follow the drawing order, in which the middle
    // knob is first.
    EXPECT_EQ(Area().HitTest(CPoint(500, 100)), 0);
    EXPECT_EQ(Area().HitTest(CPoint(390, 340)), 1);
    EXPECT_EQ(Area().HitTest(CPoint(704, 85)), 2);
    EXPECT_EQ(Area().HitTest(CPoint(729, 165)), 3);
    EXPECT_EQ(Area().HitTest(CPoint(704, 219)), 4);
    EXPECT_EQ(Area().HitTest(CPoint(350, 10)), -1);
    for (const CPoint p : { CPoint(500, 100), CPoint(400, 300), CPoint(710, 150) })
        Area().OnLButtonUp(0, p);
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(LCDArea, SevenTypesShowNoLCDNorChannelSelect)
{
    // Both areas are first laid out for the type that shows them, and the change of type then has
    // to silence them.
    Layout("QT7731_PANEL");
    Layout("ZQTR_PANEL");
    EXPECT_TRUE(Record(Area()).empty());
    EXPECT_TRUE(Record(view.ChannelSelArea()).empty());
}

// Covers the two forms of the button row: bare with its title beneath on the seven types, framed
// with the title on top otherwise.
struct MachineCtrlArea : CPanelAreasFixture, ::testing::Test {
    CMachineCtrlArea& Area() { return view.MachineCtrlArea(); }
};

// The seven types at 1000 x 700: the area is (232, 611, 392, 662), uw = 40, uh = 51.
TEST_F(MachineCtrlArea, SevenTypesShowFourButtonsAndTheTitleBelowTheArea)
{
    Layout("917b");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    EXPECT_TRUE(OfKind(ops, CDrawOp::kRectangle).empty());
    const std::vector<CRect> buttons = { CRect(232, 611, 272, 662), CRect(272, 611, 312, 662),
        CRect(312, 611, 352, 662), CRect(352, 611, 392, 662) };
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), buttons);
    // The order differs from that of the other form, which starts with "Play". Index 1 from
    // HitTest is therefore PLAY here, while on QT7731 Play is index 0.
    const char* labels[4] = { "STOP", "PLAY", "FFW", "REW" };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(TextCentredIn(ops, labels[i], buttons[size_t(i)])) << labels[i];
    // The title band hangs below the area, from its bottom at 662, and is uh / 2 = 25 high.
    EXPECT_TRUE(TextCentredIn(ops, "Machine Control", CRect(232, 662, 392, 687)));
    EXPECT_EQ(TextOp(ops, "Machine Control").bkColor, kWhite);
    EXPECT_EQ(TextOp(ops, "Machine Control").textColor, RGB(0, 0, 0));
    EXPECT_EQ(Area().HitTest(CPoint(300, 620)), 1);
}

// "QT7731_PANEL" at 1000 x 700: the area is (254, 600, 418, 700), uw = uh = 37.
TEST_F(MachineCtrlArea, OtherTypesShowAFramedRow)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(254, 600, 418, 700) });
    const CDrawOp* title = FindText(ops, "Machine Control");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.left, 336 - title->rect.Width() / 2);
    EXPECT_EQ(title->rect.top, 609);
    const std::vector<CRect> buttons = { CRect(263, 637, 300, 674), CRect(300, 637, 337, 674),
        CRect(337, 637, 374, 674), CRect(374, 637, 411, 674) };
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), buttons);
    const char* labels[4] = { "Play", "Stop", "Next", "Prvw" };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(TextCentredIn(ops, labels[i], buttons[size_t(i)])) << labels[i];

    // One click on the first button and one on the title strip above the row; neither calls an
    // action.
    for (const CPoint p : { CPoint(270, 650), CPoint(300, 610) })
        Area().OnLButtonUp(0, p);
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(Area().HitTest(CPoint(263, 637)), 0);
    // 411 is the right edge of the last button and is already outside it.
    EXPECT_EQ(Area().HitTest(CPoint(411, 650)), -1);
}

// Supplies the area that the QT7731 layout puts in the top right corner of the panel.
struct ChannelSelArea : CPanelAreasFixture, ::testing::Test {
    CChannelSelArea& Area() { return view.ChannelSelArea(); }
};

// "QT7731_PANEL" at 1000 x 700: the area is (770, 0, 1000, 276), uw = uh = 37, middle 885.
TEST_F(ChannelSelArea, QT7731ShowsTheChannelGridTheTitleAndTheAutoEnableBlock)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    EXPECT_EQ(Rects(ops, CDrawOp::kRectangle), std::vector<CRect> { CRect(770, 0, 1000, 276) });
    std::vector<CRect> buttons;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            buttons.push_back(CRect(811 + 37 * c, 74 + 37 * r, 848 + 37 * c, 111 + 37 * r));
    // The lower block starts 12 pixels, uh / 3, below the grid: 74 + 3 x 37 + 12 = 197.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            buttons.push_back(CRect(811 + 37 * c, 197 + 37 * r, 848 + 37 * c, 234 + 37 * r));
    EXPECT_EQ(Rects(ops, CDrawOp::kRoundRect), buttons);

    // Channels fill the grid row by row, so the ten of them leave the last two places of the third
    // row, 10 and 11, for "Slave" and "Mster". Button 12 opens the lower block.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(TwoLinesIn(ops, "Chan", std::to_string(i + 1), buttons[size_t(i)])) << i;
    EXPECT_TRUE(TextCentredIn(ops, "Slave", buttons[10]));
    EXPECT_TRUE(TextCentredIn(ops, "Mster", buttons[11]));
    EXPECT_TRUE(TwoLinesIn(ops, "Auto", "Enble", buttons[12]));
    const CDrawOp* title = FindText(ops, "Channel Select");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.left, 885 - title->rect.Width() / 2);
    EXPECT_EQ(title->rect.top, 56);
    // Ten channels with two lines, two single words, the two lines of "Auto" / "Enble" and the
    // title: 20 + 2 + 2 + 1 = 25. The other seven buttons of the lower block therefore carry no
    // text.
    EXPECT_EQ(Texts(ops).size(), 25u);
}

} // namespace
