/*
 * Checks how the audio select area turns its rectangles, the panel type and the configuration
 * records into drawing operations, and which clicks open the button assignments. The tests follow
 * one path: add records, call Layout to set the type and the rectangles, Record the drawing as a
 * list of operations, then compare that list with coordinates worked out by hand. The order
 * matters, since Layout overwrites rectangles and the frame line, and clicks are tested against a
 * region kept from an earlier QT7731 drawing. The type chooses between two pictures, the QT7731
 * one and the one that types such as ZQTR_PANEL share.
 */
#include "panelview/AudioSelect.h"

#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "panelview/LabelRule.h"
#include "panelview/PanelAreasFixture.h"
#include "panelview/PanelShapes.h"

namespace {

using namespace recorded;
using LineList = std::vector<std::pair<CPoint, CPoint>>;

// The expected fills: white for row 1, a pale red for row 2, a pale yellow for row 3, light grey
// for the assignment button and blue-grey for the knobs. The texts on row 2 and on the assignment
// button are expected to have the same colour behind them, so the constants serve both kinds of
// check.
constexpr COLORREF kPvw = RGB(255, 255, 255);
constexpr COLORREF kPgm = RGB(255, 200, 200);
constexpr COLORREF kPst = RGB(255, 255, 200);
constexpr COLORREF kGroup = RGB(230, 230, 230);
constexpr COLORREF kKnob = RGB(160, 160, 190);

struct AudioSelect : CPanelAreasFixture, ::testing::Test {
    CAudioSelect& Area() { return view.AudioSelect(); }
    // Appends the names in the given order, and that order carries the meaning: a row takes its
    // label from the output at a fixed position. The first name is output 0, which labels no row
    // in either picture.
    void AddOutputs(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            AddRecord(kSectionPrimaryOutput, name);
    }
};

struct Shape {
    CRect rect;
    COLORREF fill;
};

// Shapes are compared by position, so a test must list them in the order in which the area draws
// them. When the counts differ, ASSERT_EQ leaves only this helper, before the loop can index past
// the shorter list; the calling test carries on with its next check.
void ExpectShapes(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind, const std::vector<Shape>& expected)
{
    const std::vector<CDrawOp> shapes = OfKind(ops, kind);
    ASSERT_EQ(shapes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shapes[i].rect, expected[i].rect) << "shape " << i;
        EXPECT_EQ(shapes[i].brush.color, expected[i].fill) << "shape " << i;
    }
}

// 1000 x 700: the area is (0, 0, 342, 350), uw = uh = 37, g = 24, h = 18, knobs 24 wide.
TEST_F(AudioSelect, QT7731PictureHasTheFrameGroupButtonRowsAndKnobs)
{
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area());

    ExpectShapes(ops, CDrawOp::kRectangle, { { CRect(0, 0, 342, 350), kPvw } });
    // The assignment button is a single shape across all four columns, 37 to 185, two units down
    // at 74. Each row below starts h = 18 after the one above ends: 111 + 18 = 129, 166 + 18 = 184
    // and 221 + 18 = 239.
    std::vector<Shape> buttons = { { CRect(37, 74, 185, 111), kGroup } };
    // The area draws column by column, rows 1 to 3 within each column, so the expected list is
    // built the same way.
    for (int j = 0; j < 4; ++j) {
        const int l = 37 * (j + 1);
        buttons.push_back({ CRect(l, 129, l + 37, 166), kPvw });
        buttons.push_back({ CRect(l, 184, l + 37, 221), kPgm });
        buttons.push_back({ CRect(l, 239, l + 37, 276), kPst });
    }
    // These columns are set off by g = 24: 185 + 24 = 209 and 246 + 24 = 270. They have buttons in
    // rows 2 and 3 only, and here the order is row by row.
    buttons.push_back({ CRect(209, 184, 246, 221), kPgm }); // Over, row 2
    buttons.push_back({ CRect(270, 184, 307, 221), kPgm }); // Var Level
    buttons.push_back({ CRect(209, 239, 246, 276), kPst }); // row 3
    buttons.push_back({ CRect(270, 239, 307, 276), kPst });
    ExpectShapes(ops, CDrawOp::kRoundRect, buttons);
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kRoundRect))
        EXPECT_EQ(op.corner, CSize(10, 10));
    // Each knob is centred on its column: 209 + 37 / 2 = 227, so a knob 24 wide runs from 215 to
    // 239. The centre's y is 111, the lower edge of the assignment button.
    ExpectShapes(
        ops, CDrawOp::kEllipse, { { CRect(215, 99, 239, 123), kKnob }, { CRect(276, 99, 300, 123), kKnob } });
    EXPECT_EQ(Area().GetAssignmentRegion(), CRect(37, 74, 185, 111));

    const CDrawOp* title = FindText(ops, "Audio Only");
    ASSERT_NE(title, nullptr);
    // The title's width depends on the font, so its left edge is worked back from the middle of
    // the area, 342 / 2 = 171, instead of being a fixed number.
    EXPECT_EQ(title->rect.left, 171 - title->rect.Width() / 2);
    EXPECT_EQ(title->rect.top, 9);
}

TEST_F(AudioSelect, QT7731LabelsTheRowsWithOutputsOneToThreeAndTheButtonsWithRecordsOneToThree)
{
    // Four outputs are given to show that position 0 is skipped: PGM must not appear at all, while
    // positions 1 to 3 label rows 1 to 3 in the cells left of the buttons.
    AddOutputs({ "PGM", "PVW", "PST", "AUX1" });
    for (const char* name : { "A0", "CAM1", "VTR 12", "SAT_FEED" })
        AddRecord(kSectionAudioOnlyButton, name);
    Layout("QT7731_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());

    EXPECT_TRUE(TextCentredIn(ops, "PVW", CRect(0, 129, 37, 166)));
    EXPECT_TRUE(TextCentredIn(ops, "PST", CRect(0, 184, 37, 221)));
    EXPECT_TRUE(TextCentredIn(ops, "AUX1", CRect(0, 239, 37, 276)));
    EXPECT_EQ(FindText(ops, "PGM"), nullptr);

    // Three ways to split a label: before the number in CAM1, at the space in VTR 12 and at the
    // underscore in SAT_FEED, with the separator not drawn. Record n goes into the column that
    // starts at 37 * (n + 1), so the leftmost cell, 37 to 74, stays without a label.
    EXPECT_TRUE(TwoLinesIn(ops, "CAM", "1", CRect(74, 74, 111, 111)));
    EXPECT_TRUE(TwoLinesIn(ops, "VTR", "12", CRect(111, 74, 148, 111)));
    EXPECT_TRUE(TwoLinesIn(ops, "SAT", "FEED", CRect(148, 74, 185, 111)));
    EXPECT_EQ(FindText(ops, "A0"), nullptr);
    const CDrawOp* label = FindText(ops, "CAM");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font, CLabelRule::LabelFont());
    EXPECT_EQ(label->textColor, RGB(0, 100, 2));
    EXPECT_EQ(label->bkColor, kGroup);

    // The audio-over texts, black on the row colour.
    const CDrawOp* over = FindText(ops, "Over");
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(CentredIn(*over, CRect(209, 184, 246, 221)));
    EXPECT_EQ(over->textColor, RGB(0, 0, 0));
    EXPECT_EQ(over->bkColor, kPgm);
    EXPECT_TRUE(TwoLinesIn(ops, "Var", "Level", CRect(270, 184, 307, 221)));
    EXPECT_EQ(TextOp(ops, "Level").bkColor, kPgm);
    EXPECT_EQ(FindText(ops, "Under"), nullptr);
}

TEST_F(AudioSelect, QT7731WithoutRecordsOneToThreeDrawsNoAssignmentLabel)
{
    // A single record fills only position 0, the one the picture skips. An assignment label would
    // be known by its font, so the loop needs no list of the other texts the picture draws.
    AddRecord(kSectionAudioOnlyButton, "ONLY");
    Layout("QT7731_PANEL");
    for (const CDrawOp& op : OfKind(Record(Area(), SmallFont()), CDrawOp::kText))
        EXPECT_NE(op.font, CLabelRule::LabelFont()) << op.text;
}

TEST_F(AudioSelect, KnobSizeComesFromTheSmallerOfTheUnitsSides)
{
    // 1400 x 700: uw = 52, uh = 37; 1000 x 700: uw = uh = 37. Both give knobs 24 wide.
    for (const int width : { 1400, 1000 }) {
        Layout("QT7731_PANEL", width, 700);
        // The unequal unit is the telling case: two thirds of the smaller side is 2 * 37 / 3 = 24,
        // while the width 52 would give 34. Asserting the unit first keeps a changed layout from
        // quietly turning both cases into square units.
        ASSERT_EQ(Area().GetUnitRect(), CRect(0, 0, width == 1400 ? 52 : 37, 37));
        for (const CDrawOp& knob : OfKind(Record(Area()), CDrawOp::kEllipse)) {
            EXPECT_EQ(knob.rect.Width(), 24) << width;
            EXPECT_EQ(knob.rect.Height(), 24) << width;
        }
    }
}

// "ZQTR_PANEL" at 1000 x 700: the area is (0, 0, 465, 350), uw = 40, uh = 51, g = 26,
// h = 25, d = 26; frame line at 17.
TEST_F(AudioSelect, SevenTypePictureHasFiveColumnsTheAudioOverButtonsAndThreeKnobs)
{
    Layout("ZQTR_PANEL");
    const std::vector<CDrawOp> ops = Record(Area());

    // This picture has no frame rectangle; its frame is made of separate thick lines, checked
    // further down.
    EXPECT_TRUE(OfKind(ops, CDrawOp::kRectangle).empty());
    std::vector<Shape> buttons;
    for (int j = 0; j < 5; ++j) {
        const int l = 40 * (j + 1);
        buttons.push_back({ CRect(l, 51, l + 40, 102), kPvw });
        buttons.push_back({ CRect(l, 127, l + 40, 178), kPgm });
        buttons.push_back({ CRect(l, 203, l + 40, 254), kPst });
    }
    // Over and Under touch at x 306, and Var Level follows after g: 346 + 26 = 372. All of row 2
    // is drawn before row 3, unlike the five columns above, which go column by column.
    for (const auto& [top, color] : { std::pair { 127, kPgm }, std::pair { 203, kPst } }) {
        buttons.push_back({ CRect(266, top, 306, top + 51), color }); // Over
        buttons.push_back({ CRect(306, top, 346, top + 51), color }); // Under
        buttons.push_back({ CRect(372, top, 412, top + 51), color }); // Var Level
    }
    ExpectShapes(ops, CDrawOp::kRoundRect, buttons);
    // The upper knobs have the radius d = 26, the third one half of that. Ratio is centred at x
    // 306, the edge that Over and Under share, and Level at 392, the middle of Var Level, both at
    // y 76 in the middle of row 1. The third knob is centred below the fifth column at (220, 305).
    ExpectShapes(ops, CDrawOp::kEllipse,
        { { CRect(280, 50, 332, 102), kKnob }, { CRect(366, 50, 418, 102), kKnob },
            { CRect(207, 292, 233, 318), kKnob } });

    EXPECT_TRUE(TextCentredIn(ops, "Ratio", CRect(254, 25, 358, 50)));
    // levels keeps pointers into texts, so texts has to be a named vector that lives as long as
    // they do. The knob labels are drawn after the button texts and are therefore counted from the
    // end: the last belongs to the third knob, the one before it to the Level knob.
    const std::vector<CDrawOp> texts = OfKind(ops, CDrawOp::kText);
    std::vector<const CDrawOp*> levels;
    for (const CDrawOp& op : texts)
        if (op.text == "Level")
            levels.push_back(&op);
    ASSERT_GE(levels.size(), 2u);
    EXPECT_TRUE(CentredIn(*levels[levels.size() - 2], CRect(340, 25, 444, 50)));
    EXPECT_TRUE(CentredIn(*levels.back(), CRect(141, 280, 207, 331)));
    EXPECT_EQ(levels.back()->bkColor, RGB(255, 255, 255));
    // An area that has drawn only this picture has recorded no assignment region, so a click has
    // nothing to hit.
    EXPECT_EQ(Area().GetAssignmentRegion(), CRect());

    // The pen width 1 picks out the connectors. They climb from the third knob through the fifth
    // column at x 220, then fan out from the bottom of the Ratio knob to the middles of Over and
    // Under, 286 and 326, and go on between rows 2 and 3. Next come Level to Var Level at x 392
    // and, last, row 1 to the Ratio knob.
    const LineList connectors = {
        { { 220, 280 }, { 220, 254 } },
        { { 220, 203 }, { 220, 178 } },
        { { 220, 127 }, { 220, 102 } },
        { { 306, 102 }, { 286, 127 } },
        { { 306, 102 }, { 326, 127 } },
        { { 326, 178 }, { 326, 203 } },
        { { 286, 178 }, { 286, 203 } },
        { { 392, 102 }, { 392, 127 } },
        { { 392, 178 }, { 392, 203 } },
        { { 240, 76 }, { 280, 76 } },
    };
    EXPECT_EQ(Lines(ops, 1), connectors);

    // The frame, 6 pixels wide, leaves a gap for the title in its top line.
    const CDrawOp* title = FindText(ops, "Audio Only");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.left, 232 - title->rect.Width() / 2);
    EXPECT_EQ(title->rect.top, 12);
    const int tl = title->rect.left, tr = title->rect.right;
    // The path starts left of the title, goes round by the left, bottom and right sides, and ends
    // right of the title, 20 pixels clear of it at both ends. The left side runs at x 20, through
    // the middle of the label cells, so it is broken at 51 to 102, 127 to 178 and 203 to 254 to
    // leave the three labels free.
    const LineList frame = {
        { { tl - 20, 17 }, { 20, 17 } },
        { { 20, 17 }, { 20, 51 } },
        { { 20, 102 }, { 20, 127 } },
        { { 20, 178 }, { 20, 203 } },
        { { 20, 254 }, { 20, 333 } },
        { { 20, 333 }, { 253, 333 } },
        { { 253, 333 }, { 253, 271 } },
        { { 253, 271 }, { 452, 271 } },
        { { 452, 271 }, { 452, 17 } },
        { { 452, 17 }, { tr + 20, 17 } },
    };
    EXPECT_EQ(Lines(ops, 6), frame);
    for (const CDrawOp& line : OfKind(ops, CDrawOp::kLine)) {
        if (line.pen.width == 6) {
            EXPECT_EQ(line.pen.join, CPen::kJoinBevel);
        }
    }
    EXPECT_EQ(ops.back().kind, CDrawOp::kLine);
}

// An odd unit, where 2 (uw / 2), (2 uw) / 3 and the halved sums of the knob centres truncate:
// the area at (101, 203, 1002, 611), uw = 37, uh = 53, g = 24, h = 26, d = 24.
TEST_F(AudioSelect, SevenTypeKnobsAndConnectorsAtAnOddUnit)
{
    Layout("DLN_PANEL");
    // SetRects has to follow Layout, which would overwrite these rectangles; Layout is still
    // needed for the panel type. With an origin away from (0, 0), a coordinate that leaves out the
    // area's left or top shows up as well.
    Area().SetRects(CRect(101, 203, 1002, 611), CRect(0, 0, 37, 53));
    const std::vector<CDrawOp> ops = Record(Area());
    // Ratio at (383, 282), Level at (463, 282), the third knob at (304, 517).
    ExpectShapes(ops, CDrawOp::kEllipse,
        { { CRect(359, 258, 407, 306), kKnob }, { CRect(439, 258, 487, 306), kKnob },
            { CRect(292, 505, 316, 529), kKnob } });
    EXPECT_NE(FindShape(ops, CDrawOp::kRoundRect, CRect(347, 335, 384, 388)), nullptr); // Over, row 2
    EXPECT_NE(FindShape(ops, CDrawOp::kRoundRect, CRect(384, 414, 421, 467)), nullptr); // Under, row 3
    EXPECT_NE(FindShape(ops, CDrawOp::kRoundRect, CRect(445, 414, 482, 467)), nullptr); // Var Level
    // Over, Under and Var Level at x 365, 402 and 463; rows 1 to 3 at y 256, 335, 414.
    const LineList connectors = {
        { { 304, 491 }, { 304, 467 } },
        { { 304, 414 }, { 304, 388 } },
        { { 304, 335 }, { 304, 309 } },
        { { 383, 306 }, { 365, 335 } },
        { { 383, 306 }, { 402, 335 } },
        { { 402, 388 }, { 402, 414 } },
        { { 365, 388 }, { 365, 414 } },
        { { 463, 306 }, { 463, 335 } },
        { { 463, 388 }, { 463, 414 } },
        { { 323, 282 }, { 359, 282 } },
    };
    EXPECT_EQ(Lines(ops, 1), connectors);
}

// The frame follows the frame line the layout sets for the paint.
TEST_F(AudioSelect, SevenTypeFrameFollowsTheDocumentsFrameLine)
{
    Layout("ZQTR_PANEL");
    // This must come after Layout, which writes 17 into the same field. The two ends beside the
    // title are compared, as the frame's path begins and finishes on that line.
    doc.m_nFrameLineY = 5;
    const LineList frame = Lines(Record(Area()), 6);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front().first.y, 5);
    EXPECT_EQ(frame.back().second.y, 5);
}

TEST_F(AudioSelect, SevenTypeFirstRowLabelIsAlwaysTwoLinesOfItsFirstTwoWords)
{
    struct Case {
        const char* output;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        { "PST OUT", "PST", "OUT" },
        { "ONE TWO SIX", "ONE", "TWO" },
        { "PGM", "PGM", "" },
    };
    for (const Case& c : cases) {
        // The configuration lasts for the whole loop and AddOutputs appends, so without this the
        // later cases would still find the first case's names at positions 1 to 3.
        config.GetTable(kSectionPrimaryOutput).RemoveAll();
        AddOutputs({ "PGM", c.output, "PVW", "AUX1" });
        Layout("ZQTR_PANEL");
        const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
        // Output 1 always gives two texts here: a third word is dropped, and a single word such as
        // PGM is followed by an empty second line. Outputs 2 and 3 stay on one line.
        EXPECT_TRUE(TwoLinesIn(ops, c.first, c.second, CRect(0, 51, 40, 102))) << c.output;
        EXPECT_EQ(FindText(ops, "SIX"), nullptr);
        EXPECT_TRUE(TextCentredIn(ops, "PVW", CRect(0, 127, 40, 178)));
        EXPECT_TRUE(TextCentredIn(ops, "AUX1", CRect(0, 203, 40, 254)));
        EXPECT_TRUE(TwoLinesIn(ops, "Var", "Level", CRect(372, 127, 412, 178)));
        EXPECT_TRUE(TextCentredIn(ops, "Under", CRect(306, 127, 346, 178)));
    }
}

TEST_F(AudioSelect, MissingOutputsGiveEmptyRowLabels)
{
    Layout("ZQTR_PANEL");
    const std::vector<CDrawOp> ops = Record(Area(), SmallFont());
    EXPECT_TRUE(TwoLinesIn(ops, "", "", CRect(0, 51, 40, 102)));
    std::vector<CDrawOp> blanks;
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kText))
        if (op.text.empty())
            blanks.push_back(op);
    // In drawing order the blanks are the two lines of row 1's label, then one text each for rows
    // 2 and 3, which is why the checks below use positions 2 and 3.
    ASSERT_EQ(blanks.size(), 4u);
    EXPECT_TRUE(CentredIn(blanks[2], CRect(0, 127, 40, 178)));
    EXPECT_TRUE(CentredIn(blanks[3], CRect(0, 203, 40, 254)));
}

TEST_F(AudioSelect, OtherPanelTypesDrawNothing)
{
    // The layout gives the area a real rectangle first, so an empty drawing can only come from the
    // type. The type is matched exactly: different case or a trailing space is enough to draw
    // nothing.
    Layout("ZQTR_PANEL");
    for (const char* type : { "qt7731_panel", "", "QT7731_PANEL " }) {
        doc.m_strPanelType = type;
        EXPECT_TRUE(Record(Area()).empty()) << type;
    }
}

TEST_F(AudioSelect, ClickInTheRecordedAssignmentRowOpensButtonAssignmentsWithoutPreset)
{
    Layout("QT7731_PANEL");
    // The area has to draw before the first click, because the click is tested against the region
    // kept from the drawing. That region is half-open: left 37 and top 74 are inside, right 185
    // and bottom 111 are not, so (184, 110) is the last point that opens anything.
    Record(Area());
    struct Case {
        CPoint point;
        bool opens;
    };
    const Case cases[] = {
        { { 37, 74 }, true },
        { { 184, 110 }, true },
        { { 100, 90 }, true },
        { { 36, 90 }, false },
        { { 185, 90 }, false },
        { { 100, 111 }, false },
        { { 100, 150 }, false },
    };
    for (const Case& c : cases) {
        // Calls add up across clicks, so each case starts from an empty list.
        actions.calls.clear();
        Area().OnLButtonUp(0, c.point);
        const std::vector<CRecordingPanelActions::Call> expected = c.opens
            ? std::vector<CRecordingPanelActions::Call> { { "OpenButtonAssignments", std::nullopt, 0 } }
            : std::vector<CRecordingPanelActions::Call> {};
        EXPECT_EQ(actions.calls, expected) << c.point.x << "," << c.point.y;
    }
}

TEST_F(AudioSelect, SevenTypesOpenNothingUntilAQT7731DrawingAndThenItsStaleRow)
{
    Layout("ZQTR_PANEL");
    Record(Area());
    for (const CPoint p : { CPoint(100, 90), CPoint(60, 70), CPoint(300, 200) })
        Area().OnLButtonUp(0, p);
    EXPECT_TRUE(actions.calls.empty());

    Layout("QT7731_PANEL");
    Record(Area());
    Layout("ZQTR_PANEL");
    Record(Area());
    // Changing the type does not clear the region: the later drawing leaves the rectangle from the
    // QT7731 one in place, and a click there still acts. The same point opened nothing before that
    // drawing, so the kept region alone makes the difference.
    EXPECT_EQ(Area().GetAssignmentRegion(), CRect(37, 74, 185, 111));
    Area().OnLButtonUp(0, CPoint(100, 90));
    ASSERT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(actions.calls[0].what, "OpenButtonAssignments");
}

// The frame, buttons, knobs and connectors are drawn in the context's pen and brush, the title
// and the plain row labels in its font and colours; the texts the area colours itself keep
// their own colours however the context is set.
TEST_F(AudioSelect, BothPicturesDrawInTheContextsStateExceptTheirOwnColouredTexts)
{
    const CForeignState state;
    AddOutputs({ "PGM", "PST OUT", "PVW", "AUX1" });
    for (const char* name : { "A0", "CAM1" })
        AddRecord(kSectionAudioOnlyButton, name);
    struct Case {
        const char* type;
        CRect row2Label, row3Label;
    };
    const Case cases[] = {
        { "QT7731_PANEL", CRect(0, 184, 37, 221), CRect(0, 239, 37, 276) },
        { "ZQTR_PANEL", CRect(0, 127, 40, 178), CRect(0, 203, 40, 254) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Layout(c.type);
        const std::vector<CDrawOp> ops = RecordInState(Area(), state);
        // c.type is a char pointer, so the comparison goes through std::string to compare the
        // characters and not the addresses.
        const bool qt = std::string(c.type) == "QT7731_PANEL";

        // Outputs 2 and 3 label rows 2 and 3 in both pictures, so between the types only the cells
        // differ.
        for (const auto& [text, cell] :
            { std::pair { "PVW", c.row2Label }, std::pair { "AUX1", c.row3Label } }) {
            const CDrawOp& label = TextOp(ops, text);
            EXPECT_TRUE(CentredIn(label, cell)) << text;
            EXPECT_EQ(label.font, state.font) << text;
            EXPECT_EQ(label.textColor, state.textColor) << text;
            EXPECT_EQ(label.bkColor, state.bkColor) << text;
        }
        EXPECT_EQ(TextOp(ops, "Audio Only").font, state.font);

        // For buttons and knobs only the pen is compared, since their fills are named colours. The
        // frame rectangle, which the seven-type picture does not have, takes both pen and brush
        // from the context.
        for (const CDrawOp::Kind kind : { CDrawOp::kRoundRect, CDrawOp::kEllipse })
            for (const CDrawOp& op : OfKind(ops, kind))
                EXPECT_EQ(op.pen, state.pen) << op.rect.left << ", " << op.rect.top;
        for (const CDrawOp& op : OfKind(ops, CDrawOp::kRectangle)) {
            EXPECT_EQ(op.pen, state.pen);
            EXPECT_EQ(op.brush, state.brush);
        }

        const CDrawOp& over = TextOp(ops, "Over");
        EXPECT_EQ(over.textColor, RGB(0, 0, 0));
        EXPECT_EQ(over.bkColor, kPgm);
        EXPECT_EQ(TextOp(ops, "Var").textColor, RGB(0, 0, 0));
        EXPECT_EQ(TextOp(ops, "Var").bkColor, kPgm);

        if (qt) {
            EXPECT_TRUE(TwoLinesIn(ops, "CAM", "1", CRect(74, 74, 111, 111)));
            EXPECT_EQ(TextOp(ops, "CAM").textColor, RGB(0, 100, 2));
            EXPECT_EQ(TextOp(ops, "CAM").bkColor, kGroup);
            EXPECT_EQ(FindText(ops, "OUT"), nullptr) << "output 1 labels row 1 with one line";
            continue;
        }
        // The first row's label and the knobs' labels are black on white.
        EXPECT_TRUE(TwoLinesIn(ops, "PST", "OUT", CRect(0, 51, 40, 102)));
        for (const char* text : { "PST", "OUT", "Ratio" }) {
            EXPECT_EQ(TextOp(ops, text).textColor, RGB(0, 0, 0)) << text;
            EXPECT_EQ(TextOp(ops, text).bkColor, RGB(255, 255, 255)) << text;
        }
        const std::vector<CDrawOp> texts = OfKind(ops, CDrawOp::kText);
        std::vector<const CDrawOp*> levels;
        for (const CDrawOp& op : texts)
            if (op.text == "Level")
                levels.push_back(&op);
        ASSERT_EQ(levels.size(), 4u) << "two in the Var Level buttons, two knob labels";
        for (const CDrawOp* level : levels)
            EXPECT_EQ(level->textColor, RGB(0, 0, 0));
        // Positions 0 and 1 are the Var Level buttons of rows 2 and 3, so 2 is the Level knob's
        // label and 3 the third knob's.
        EXPECT_TRUE(CentredIn(*levels[2], CRect(340, 25, 444, 50)));
        EXPECT_EQ(levels[2]->bkColor, RGB(255, 255, 255));
        EXPECT_EQ(levels[3]->bkColor, RGB(255, 255, 255));
        EXPECT_EQ(TextOp(ops, "Under").bkColor, kPgm);
        // The connectors in the context's pen, the frame in its own.
        EXPECT_EQ(Lines(ops, 2).size(), 10u);
        for (const CDrawOp& line : OfKind(ops, CDrawOp::kLine))
            EXPECT_TRUE(line.pen == state.pen || line.pen == CPen(RGB(0, 0, 0), 6, CPen::kJoinBevel));
    }
}

} // namespace
