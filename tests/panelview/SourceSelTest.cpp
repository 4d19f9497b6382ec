#include "panelview/SourceSel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "config/ConfigSection.h"
#include "config/PanelButtonRec.h"
#include "panelview/DC.h"
#include "panelview/PanelAreasFixture.h"
#include "panelview/PanelFixture.h"
#include "panelview/RecordingTarget.h"

namespace {

const COLORREF kPvw = RGB(255, 255, 255);
const COLORREF kPgm = RGB(255, 200, 200);
const COLORREF kPst = RGB(255, 255, 200);
const COLORREF kGroup = RGB(230, 230, 230);

class SourceSelTest : public ::testing::Test {
protected:
    // The area at (L, T) = (100, 200) with a unit of uw x uh.
    void Place(const char* type, int uw, int uh, int width = 900, int height = 400)
    {
        f.doc.m_strPanelType = type;
        area.SetRects(CRect(100, 200, 100 + width, 200 + height), CRect(0, 0, uw, uh));
    }
    std::vector<CDrawOp> Draw(bool printing = false) { return Record(area, printing); }
    void Click(int x, int y) { area.OnLButtonUp(0, CPoint(x, y)); }
    // A click at (x, y) and the actions it must take, in order.
    struct ClickCase {
        int x;
        int y;
        std::vector<std::string> calls;
    };
    void ExpectClicks(const std::vector<ClickCase>& cases)
    {
        for (const ClickCase& c : cases) {
            Click(c.x, c.y);
            EXPECT_EQ(f.actions.Take(), c.calls) << c.x << ", " << c.y;
        }
    }
    // The rounded rectangles filled with colour, left to right as drawn.
    static std::vector<CRect> Buttons(const std::vector<CDrawOp>& ops, COLORREF colour)
    {
        std::vector<CRect> rects;
        for (const CDrawOp& op : OfKind(ops, CDrawOp::kRoundRect)) {
            if (op.brush.color == colour)
                rects.push_back(op.rect);
        }
        return rects;
    }

    CPanelFixture f;
    CSourceSel area { f.context };
};

} // namespace

TEST_F(SourceSelTest, SixteenColumnsInFourGroupsOfFour)
{
    Place("QT7731_PANEL", 30, 30);
    const auto ops = Draw();
    // g = 20, h = 15: columns at L + 30 + 30 j + 20 (j / 4).
    const auto pvw = Buttons(ops, kPvw);
    const auto pgm = Buttons(ops, kPgm);
    const auto pst = Buttons(ops, kPst);
    ASSERT_EQ(pvw.size(), 16u);
    ASSERT_EQ(pgm.size(), 16u);
    ASSERT_EQ(pst.size(), 16u);
    EXPECT_EQ(pvw[0], CRect(130, 275, 160, 305));
    EXPECT_EQ(pgm[0], CRect(130, 320, 160, 350));
    EXPECT_EQ(pst[0], CRect(130, 365, 160, 395));
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(pvw[size_t(4 * q)].left, 100 + 30 + 140 * q) << "group " << q;
    EXPECT_EQ(pvw[15], CRect(100 + 16 * 30 + 60, 275, 100 + 17 * 30 + 60, 305));
    EXPECT_EQ(area.GetPvwRow(), CRect(130, 275, 670, 305));
    EXPECT_EQ(area.GetPgmRow(), CRect(130, 320, 670, 350));
    EXPECT_EQ(area.GetPstRow(), CRect(130, 365, 670, 395));
    // Each column draws PST, PVW, PGM in turn.
    const auto rounds = OfKind(ops, CDrawOp::kRoundRect);
    EXPECT_EQ(rounds[0].brush.color, kPst);
    EXPECT_EQ(rounds[1].brush.color, kPvw);
    EXPECT_EQ(rounds[2].brush.color, kPgm);
    EXPECT_EQ(rounds[0].corner, CSize(10, 10));

    // The assignment groups and region, one unit below the top.
    const auto groups = Buttons(ops, kGroup);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0], CRect(130, 230, 250, 260));
    EXPECT_EQ(groups[3], CRect(550, 230, 670, 260));
    EXPECT_EQ(area.GetAssignmentRegion(), CRect(130, 230, 670, 260));

    // The frame first, then the row label boxes: (L + 2, top + 5, L + 28, top + 25).
    const auto rects = OfKind(ops, CDrawOp::kRectangle);
    EXPECT_EQ(rects[0].rect, CRect(100, 200, 1000, 600));
    EXPECT_EQ(rects[0].brush.color, RGB(255, 255, 255));
    EXPECT_EQ(area.GetPvwLabel(), CRect(102, 280, 128, 300));
    EXPECT_EQ(area.GetPgmLabel(), CRect(102, 325, 128, 345));
    EXPECT_EQ(area.GetPstLabel(), CRect(102, 370, 128, 390));
}

TEST_F(SourceSelTest, CommandButtonsAndTitle)
{
    CRecordingTarget probe;
    CDC dc(probe);
    const int tw1 = dc.GetTextExtent("Open Source Table").cx;
    const int tw2 = dc.GetTextExtent("Open Full Button List").cx;
    const int titleWidth = dc.GetTextExtent("Source Select").cx;

    // uw = 30: the default width 63 is too narrow for the text, which then sets the width.
    Place("QT7731_PANEL", 30, 30);
    ASSERT_GT(tw1 + 6, 63);
    auto ops = Draw();
    EXPECT_EQ(area.GetSourceTableButton(), CRect(115, 204, 115 + tw1 + 6, 224));
    const int left2 = 115 + tw1 + 6 + 6;
    const int w1 = tw1 + 6;
    EXPECT_EQ(area.GetFullListButton(), CRect(left2, 204, tw2 + 3 <= w1 ? left2 + w1 : left2 + tw2 + 6, 224));
    const CDrawOp* table = FindText(ops, "Open Source Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->textColor, RGB(0, 0, 0));
    EXPECT_EQ(table->bkColor, RGB(230, 230, 230));
    EXPECT_EQ(table->font, CDC::DefaultFont());
    const CDrawOp* title = FindText(ops, "Source Select");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->rect.left, std::max(550 - titleWidth / 2, area.GetFullListButton().right + 20 / 5));
    EXPECT_EQ(title->rect.top, 200 + 15 / 2);

    // A wide unit keeps the default width: dw = 2 uw + uw / 10.
    const int uw = tw1 + 10;
    Place("QT7731_PANEL", uw, 60, 3000);
    Draw();
    const CRect wide = area.GetSourceTableButton();
    EXPECT_EQ(wide, CRect(100 + uw / 2, 200 + 60 / 7, 100 + uw / 2 + 2 * uw + uw / 10, 200 + 60 / 7 + 40));
    EXPECT_EQ(area.GetFullListButton().left, wide.right + uw / 5);
    EXPECT_EQ(area.GetFullListButton().Width(), wide.Width());

    // A text that fills the default width less a tenth exactly still fits it: at uw = 72,
    // dw = 151 for "Open Source Table"; at uw = 73 the second button's text and a tenth of the
    // unit fill the first button's 153 exactly.
    Place("QT7731_PANEL", 72, 60, 3000);
    ASSERT_EQ(tw1 + 151 / 10, 151);
    Draw();
    EXPECT_EQ(area.GetSourceTableButton().Width(), 151);
    Place("QT7731_PANEL", 73, 60, 3000);
    ASSERT_EQ(tw1 + 153 / 10, 151);
    ASSERT_EQ(tw2 + 73 / 10, 153);
    Draw();
    EXPECT_EQ(area.GetSourceTableButton().Width(), 153);
    EXPECT_EQ(area.GetFullListButton().Width(), 153);

    // In a narrow area the title keeps g / 5 clear of the second button instead of centring.
    Place("QT7731_PANEL", 30, 30, 300);
    ops = Draw();
    title = FindText(ops, "Source Select");
    ASSERT_TRUE(title);
    ASSERT_LT(250 - titleWidth / 2, area.GetFullListButton().right + 4);
    EXPECT_EQ(title->rect.left, area.GetFullListButton().right + 4);
}

// The command buttons are drawn in the window's default font, whatever font the picture's
// context holds; the rest of the area uses the context's font.
TEST_F(SourceSelTest, CommandButtonsUseTheDefaultFont)
{
    // Units wide enough for both texts in either font.
    Place("QT7731_PANEL", 100, 60, 3000);
    CRecordingTarget target;
    CDC dc(target);
    const CFont small("System", 10);
    dc.SelectFont(small);
    area.Draw(dc);
    const auto& ops = target.Ops();
    for (const char* text : { "Open Source Table", "Open Full Button List" }) {
        const CDrawOp* op = FindText(ops, text);
        ASSERT_TRUE(op) << text;
        EXPECT_EQ(op->font, CDC::DefaultFont()) << text;
    }
    const CDrawOp* title = FindText(ops, "Source Select");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->font, small);
    EXPECT_EQ(dc.GetCurrentFont(), small);
}

TEST_F(SourceSelTest, AssignmentLabelsFollowThePanelButtonsByIndexUntilTheFirstGap)
{
    f.AddSource("CAM1", "C1");
    f.AddSource("SAT_FEED", "SAT");
    f.AddSource("NEWS", "NW");
    f.AddPanelButton("CAM1");
    f.AddPanelButton("SAT_FEED");
    f.AddPanelButton("NEWS");
    f.AddPanelButton("GONE");
    f.AddPanelButton("CAM1");
    Place("QT7731_PANEL", 60, 40, 1300);
    const auto ops = Draw();
    std::vector<const CDrawOp*> labels;
    for (const CDrawOp& op : ops) {
        if (op.kind == CDrawOp::kText && op.font == CFont("Sans Serif", 14))
            labels.push_back(&op);
    }
    ASSERT_EQ(labels.size(), 5u);
    const char* texts[] = { "CAM", "1", "SAT", "FEED", "NEWS" };
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->text, texts[i]);
        EXPECT_EQ(labels[i]->textColor, RGB(0, 100, 2));
        EXPECT_EQ(labels[i]->bkColor, RGB(230, 230, 230));
    }
    // Cell i is (left(i), T + uh, left(i) + uw, T + 2 uh); g = 40.
    EXPECT_GE(labels[0]->rect.left, 160);
    EXPECT_LT(labels[0]->rect.right, 220);
    EXPECT_LT(labels[0]->rect.bottom, 270);
    EXPECT_GE(labels[1]->rect.top, 260);
    EXPECT_GE(labels[4]->rect.left, 280);
    EXPECT_LT(labels[4]->rect.right, 340);
    EXPECT_GE(labels[4]->rect.top, 240);
    EXPECT_LT(labels[4]->rect.bottom, 280);
}

TEST_F(SourceSelTest, ClicksInTheSixteenColumnPicture)
{
    for (int i = 0; i < 6; ++i)
        f.AddPanelButton("B" + std::to_string(i));
    Place("QT7731_PANEL", 30, 30);
    Draw();
    ExpectClicks({
        { 130, 230, { "buttons:B0" } }, // the assignment row
        { 159, 380, { "buttons:B0" } }, { 160, 300, { "buttons:B1" } },
        { 250, 280, {} }, // the first gap (L + 150 to L + 170) hits no button, and is no row label
        { 260, 280, {} }, // L + 160
        { 269, 380, {} }, { 275, 250, { "buttons:B4" } }, // L + 175: record 4
        { 305, 250, { "buttons:B5" } }, { 335, 250, { "buttons" } }, // record 6 is missing: no preset
        { 669, 250, { "buttons" } }, // the last column, 15
        { 680, 250, {} }, // the gap after it
        { 110, 290, { "post:32817" } }, // the PVW label
        { 110, 335, { "post:32817" } }, // PGM
        { 110, 380, { "post:32817" } }, // PST
        { 101, 290, {} }, // left of the label box
        { 110, 229, {} }, // above the button region
        { 130, 599, { "buttons:B0" } }, // the region's last row
        { 130, 600, {} }, // below the area
        { 1000, 300, {} }, // outside
    });
}

// Units whose width is no multiple of three and odd heights, where the order of the integer
// divisions shows: g = (2 uw) / 3, h = uh / 2, the command buttons from T + uh / 7 for
// (2 uh) / 3, the label boxes inset by g / 10 and h / 3, the clicks by groups of 4 uw + g.
TEST_F(SourceSelTest, SixteenColumnArithmeticTruncatesEachDivisionAsWritten)
{
    struct Case {
        int uw, uh;
        int groupLefts[4]; // left(0), left(4), left(8), left(12)
        int rowsRight; // left(15) + uw
        int rowTops[3]; // PVW, PGM, PST
        CRect pvwLabel;
        int buttonTop, buttonBottom;
        // x of the last pixel of group 0, and of the first and last pixels of its gap.
        int lastOfGroup0, gapStart, gapEnd;
    };
    const Case cases[] = {
        // g = 24, h = 26, G = 172
        { 37, 53, { 137, 309, 481, 653 }, 801, { 332, 411, 490 }, CRect(102, 340, 135, 377), 207, 242, 284,
            285, 308 },
        // g = 27, h = 14, G = 191
        { 41, 29, { 141, 332, 523, 714 }, 878, { 272, 315, 358 }, CRect(102, 276, 139, 297), 204, 223, 304,
            305, 331 },
    };
    for (int i = 0; i < 20; ++i)
        f.AddPanelButton("B" + std::to_string(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uw);
        Place("QT7731_PANEL", c.uw, c.uh);
        const auto ops = Draw();
        const auto pvw = Buttons(ops, kPvw);
        ASSERT_EQ(pvw.size(), 16u);
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(pvw[size_t(4 * q)].left, c.groupLefts[q]) << "group " << q;
        EXPECT_EQ(area.GetPvwRow(), CRect(c.groupLefts[0], c.rowTops[0], c.rowsRight, c.rowTops[0] + c.uh));
        EXPECT_EQ(area.GetPgmRow().top, c.rowTops[1]);
        EXPECT_EQ(area.GetPstRow().top, c.rowTops[2]);
        EXPECT_EQ(
            area.GetAssignmentRegion(), CRect(c.groupLefts[0], 200 + c.uh, c.rowsRight, 200 + 2 * c.uh));
        EXPECT_EQ(area.GetPvwLabel(), c.pvwLabel);
        EXPECT_EQ(area.GetSourceTableButton().top, c.buttonTop);
        EXPECT_EQ(area.GetSourceTableButton().bottom, c.buttonBottom);
        EXPECT_EQ(area.GetFullListButton().bottom, c.buttonBottom);
        const int y = c.rowTops[0] + 1;
        ExpectClicks({
            { c.lastOfGroup0, y, { "buttons:B3" } },
            { c.gapStart, y, {} },
            { c.gapEnd, y, {} },
            { c.groupLefts[1], y, { "buttons:B4" } },
            { c.groupLefts[3] - 1, y, {} },
            { c.groupLefts[3], y, { "buttons:B12" } },
            { c.rowsRight - 1, y, { "buttons:B15" } },
            { c.pvwLabel.left, c.pvwLabel.top, { "post:32817" } },
            { c.pvwLabel.right - 1, c.pvwLabel.bottom - 1, { "post:32817" } },
            { c.pvwLabel.right, c.pvwLabel.top, {} },
        });
    }
}

TEST_F(SourceSelTest, CommandButtonClicksOpenTheirEditors)
{
    Place("QT7731_PANEL", 30, 30);
    Draw();
    const CRect table = area.GetSourceTableButton();
    const CRect list = area.GetFullListButton();
    Click(table.left, table.top);
    f.HoldRouterDatabase(true);
    Click(table.right - 1, table.bottom - 1);
    Click(list.left, list.top);
    Click(table.right, table.top);
    EXPECT_EQ(f.actions.Take(), (std::vector<std::string> { "sources", "sources tree", "buttons" }));
}

TEST_F(SourceSelTest, CommandButtonsLookPressedWhileHeld)
{
    Place("QT7731_PANEL", 30, 30);
    Draw();
    std::vector<CRect> repainted;
    std::vector<COLORREF> looks;
    area.SetRepaint([&](const CRect& rect) {
        repainted.push_back(rect);
        const auto ops = Draw();
        const CDrawOp* text = FindText(ops, "Open Source Table");
        looks.push_back(text ? text->bkColor : 0);
    });
    const CRect table = area.GetSourceTableButton();
    area.OnLButtonDown(0, CPoint(table.left + 1, table.top + 1));
    EXPECT_EQ(repainted, (std::vector<CRect> { table }));
    EXPECT_EQ(looks, (std::vector<COLORREF> { RGB(180, 180, 180) }));
    const auto held = Draw();
    const auto fills = OfKind(held, CDrawOp::kRectangle);
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(),
        [&](const CDrawOp& op) { return op.rect == table && op.brush.color == RGB(180, 180, 180); }));
    EXPECT_TRUE(f.actions.calls.empty());

    // Released on the button: drawn normally again, then the editor opens.
    Click(table.left + 1, table.top + 1);
    EXPECT_EQ(looks.back(), RGB(230, 230, 230));
    EXPECT_EQ(f.actions.Take(), (std::vector<std::string> { "sources" }));

    // Released elsewhere: the pressed look ends too.
    repainted.clear();
    const CRect list = area.GetFullListButton();
    area.OnLButtonDown(0, CPoint(list.left + 1, list.top + 1));
    Click(0, 0);
    EXPECT_EQ(repainted, (std::vector<CRect> { list, list }));
    EXPECT_TRUE(f.actions.Take().empty());
    // A button-down elsewhere changes nothing.
    area.OnLButtonDown(0, CPoint(130, 280));
    EXPECT_EQ(repainted.size(), 2u);
}

TEST_F(SourceSelTest, APrintoutLeavesOutTheCommandButtons)
{
    Place("QT7731_PANEL", 30, 30);
    const auto printed = Draw(true);
    EXPECT_FALSE(FindText(printed, "Open Source Table"));
    EXPECT_FALSE(FindText(printed, "Open Full Button List"));
    EXPECT_TRUE(FindText(printed, "Source Select"));
    EXPECT_EQ(OfKind(printed, CDrawOp::kRectangle).size(), 4u) << "the frame and the row label boxes";
    EXPECT_FALSE(area.GetSourceTableButton().IsRectEmpty());
    const auto shown = Draw();
    EXPECT_TRUE(FindText(shown, "Open Source Table"));
    EXPECT_EQ(printed.size() + 4, shown.size());
}

TEST_F(SourceSelTest, ThirteenColumnsWithShortNamesInTheFirstEight)
{
    f.AddSource("CAM1", "C1");
    f.AddSource("VTR1", "");
    f.AddPanelButton("CAM1");
    f.AddPanelButton("MISSING");
    f.AddPanelButton("VTR1");
    f.AddPanelButton("CAM1");
    for (int i = 4; i < 10; ++i)
        f.AddPanelButton("CAM1");
    // The seven-type layout of a 1000 x 700 window: (0, 350, 569, 606), uw = 40, uh = 51.
    f.doc.m_strPanelType = "ZQTR_PANEL";
    area.SetRects(CRect(0, 350, 569, 606), CRect(0, 0, 40, 51));
    const auto ops = Draw();
    // q = 44, h = 25: rows at 394, 470, 546; column j at 40 (j + 1).
    auto pvw = Buttons(ops, kPvw);
    // The white Sel keys above the area are no PVW buttons.
    std::erase_if(pvw, [](const CRect& r) { return r.top < 350; });
    const auto pst = Buttons(ops, kPst);
    ASSERT_EQ(pst.size(), 13u);
    ASSERT_EQ(pvw.size(), 12u) << "column 10 has no PVW button";
    ASSERT_EQ(Buttons(ops, kPgm).size(), 13u);
    EXPECT_EQ(pst[0], CRect(40, 546, 80, 597));
    EXPECT_EQ(pvw[0], CRect(40, 394, 80, 445));
    EXPECT_EQ(pvw[9].left, 400);
    EXPECT_EQ(pvw[10].left, 480);
    EXPECT_EQ(area.GetPvwRow(), CRect(40, 394, 560, 445));
    EXPECT_EQ(area.GetPgmRow(), CRect(40, 470, 560, 521));
    EXPECT_EQ(area.GetPstRow(), CRect(40, 546, 560, 597));
    EXPECT_EQ(area.GetAssignmentRegion(), CRect(0, 350, 569, 606));
    EXPECT_TRUE(Buttons(ops, kGroup).empty());
    EXPECT_TRUE(OfKind(ops, CDrawOp::kRectangle).front().rect != CRect(0, 350, 569, 606)) << "no frame";

    // Columns 0, 3 to 7 carry "C1" in their three buttons; 1 has no source, 2 no short name.
    std::vector<std::pair<int, COLORREF>> labelled;
    for (const CDrawOp& op : ops) {
        if (op.kind == CDrawOp::kText && op.text == "C1") {
            labelled.emplace_back(op.rect.left / 40, op.bkColor);
            EXPECT_EQ(op.textColor, RGB(0, 0, 0));
            EXPECT_EQ(op.font, CDC::DefaultFont());
        }
    }
    const std::vector<std::pair<int, COLORREF>> want = { { 1, kPst }, { 1, kPvw }, { 1, kPgm }, { 4, kPst },
        { 4, kPvw }, { 4, kPgm }, { 5, kPst }, { 5, kPvw }, { 5, kPgm }, { 6, kPst }, { 6, kPvw },
        { 6, kPgm }, { 7, kPst }, { 7, kPvw }, { 7, kPgm }, { 8, kPst }, { 8, kPvw }, { 8, kPgm } };
    EXPECT_EQ(labelled, want);

    // The title last, two thirds of h below the top.
    ASSERT_EQ(ops.back().kind, CDrawOp::kText);
    EXPECT_EQ(ops.back().text, "Source Select");
    EXPECT_EQ(ops.back().rect.top, 350 + 16);
}

TEST_F(SourceSelTest, SelKeysAndBarsStandAboveTheThirteenColumnArea)
{
    f.doc.m_strPanelType = "ZQTR_PANEL";
    area.SetRects(CRect(0, 350, 569, 606), CRect(0, 0, 40, 51));
    const auto ops = Draw();
    // g = 26, s = 13, p = 60, k1 = 292, k2 = 343.
    EXPECT_EQ(area.GetBarA(), CRect(400, 286, 460, 343));
    EXPECT_EQ(area.GetBarB(), CRect(327, 286, 387, 343));
    EXPECT_EQ(area.GetSelLeft(), CRect(274, 292, 314, 343));
    EXPECT_EQ(area.GetSelRight(), CRect(473, 292, 513, 343));
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kRectangle)) {
        if (op.rect == area.GetBarA() || op.rect == area.GetBarB()) {
            EXPECT_EQ(op.brush.color, RGB(170, 0, 0));
        }
    }
    int sel = 0;
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kRoundRect)) {
        if (op.rect == area.GetSelLeft() || op.rect == area.GetSelRight()) {
            EXPECT_EQ(op.brush.color, RGB(255, 255, 255));
            ++sel;
        }
    }
    EXPECT_EQ(sel, 2);
    int selTexts = 0;
    for (const std::string& t : Texts(ops))
        selTexts += t == "Sel";
    EXPECT_EQ(selTexts, 2);

    // The connectors, in a black pen 5 wide: bar A to column 9 (x 420), bar B to column 8 (x 380).
    std::vector<std::pair<CPoint, CPoint>> lines;
    for (const CDrawOp& op : OfKind(ops, CDrawOp::kLine)) {
        EXPECT_EQ(op.pen, CPen(RGB(0, 0, 0), 5));
        lines.emplace_back(op.from, op.to);
    }
    const std::vector<std::pair<CPoint, CPoint>> want = {
        { { 430, 343 }, { 430, 360 } },
        { { 430, 360 }, { 420, 360 } },
        { { 420, 360 }, { 420, 394 } },
        { { 420, 445 }, { 420, 470 } },
        { { 420, 521 }, { 420, 546 } },
        { { 357, 343 }, { 357, 360 } },
        { { 357, 360 }, { 380, 360 } },
        { { 380, 360 }, { 380, 394 } },
        { { 380, 445 }, { 380, 470 } },
        { { 380, 521 }, { 380, 546 } },
    };
    EXPECT_EQ(lines, want);
    EXPECT_EQ(area.GetPvwLabel(), CRect(2, 402, 38, 437));
}

// Odd units, where the order of the integer divisions shows: q = (7 uh) / 8, p = (3 uw) / 2,
// g = (2 uw) / 3 and its quarter above the bars, the title at (2 h) / 3, the connectors'
// drop of uh / 3.
TEST_F(SourceSelTest, ThirteenColumnArithmeticTruncatesEachDivisionAsWritten)
{
    struct Case {
        int uw, uh;
        int rowTops[3]; // PVW, PGM, PST
        CRect barA, barB, selLeft, selRight;
        int startA, x9, startB, x8, drop; // the connectors' x and the y they run across at
        int titleTop;
        CRect pvwLabel;
        int lastOfColumn7;
    };
    const Case cases[] = {
        // g = 24, h = 26, q = 46, s = 12, p = 55, k1 = 140, k2 = 193
        { 37, 53, { 246, 325, 404 }, CRect(470, 134, 525, 193), CRect(403, 134, 458, 193),
            CRect(354, 140, 391, 193), CRect(537, 140, 574, 193), 497, 488, 430, 451, 210, 217,
            CRect(102, 254, 135, 291), 432 },
        // g = 27, h = 14, q = 25, s = 13, p = 61, k1 = 167, k2 = 196
        { 41, 29, { 225, 268, 311 }, CRect(510, 161, 571, 196), CRect(436, 161, 497, 196),
            CRect(382, 167, 423, 196), CRect(584, 167, 625, 196), 540, 530, 466, 489, 205, 209,
            CRect(102, 229, 139, 250), 468 },
    };
    for (int i = 0; i < 12; ++i)
        f.AddPanelButton("B" + std::to_string(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uw);
        Place("RWK_AUTO_PANEL", c.uw, c.uh);
        const auto ops = Draw();
        EXPECT_EQ(area.GetPvwRow(), CRect(100 + c.uw, c.rowTops[0], 100 + 14 * c.uw, c.rowTops[0] + c.uh));
        EXPECT_EQ(area.GetPgmRow().top, c.rowTops[1]);
        EXPECT_EQ(area.GetPstRow().top, c.rowTops[2]);
        EXPECT_EQ(area.GetBarA(), c.barA);
        EXPECT_EQ(area.GetBarB(), c.barB);
        EXPECT_EQ(area.GetSelLeft(), c.selLeft);
        EXPECT_EQ(area.GetSelRight(), c.selRight);
        EXPECT_EQ(area.GetPvwLabel(), c.pvwLabel);
        const int k2 = c.barA.bottom;
        const int pvw = c.rowTops[0], pgm = c.rowTops[1], pst = c.rowTops[2];
        const std::vector<std::pair<CPoint, CPoint>> want = {
            { { c.startA, k2 }, { c.startA, c.drop } },
            { { c.startA, c.drop }, { c.x9, c.drop } },
            { { c.x9, c.drop }, { c.x9, pvw } },
            { { c.x9, pvw + c.uh }, { c.x9, pgm } },
            { { c.x9, pgm + c.uh }, { c.x9, pst } },
            { { c.startB, k2 }, { c.startB, c.drop } },
            { { c.startB, c.drop }, { c.x8, c.drop } },
            { { c.x8, c.drop }, { c.x8, pvw } },
            { { c.x8, pvw + c.uh }, { c.x8, pgm } },
            { { c.x8, pgm + c.uh }, { c.x8, pst } },
        };
        std::vector<std::pair<CPoint, CPoint>> lines;
        for (const CDrawOp& op : OfKind(ops, CDrawOp::kLine))
            lines.emplace_back(op.from, op.to);
        EXPECT_EQ(lines, want);
        ASSERT_EQ(ops.back().text, "Source Select");
        EXPECT_EQ(ops.back().rect.top, c.titleTop);
        ExpectClicks({
            // The button region starts at T + uh, below the top of the PVW row.
            { 100 + c.uw, 200 + c.uh - 1, {} },
            { 100 + c.uw, 200 + c.uh, { "buttons:B0" } },
            { c.lastOfColumn7, pst, { "buttons:B7" } },
            { c.lastOfColumn7 + 1, pst, {} },
            { c.pvwLabel.left, c.pvwLabel.top, { "post:32817" } },
            { c.pvwLabel.left, c.pvwLabel.top - 1, {} },
        });
    }
}

TEST_F(SourceSelTest, ClicksInTheThirteenColumnPicture)
{
    for (int i = 0; i < 12; ++i)
        f.AddPanelButton("B" + std::to_string(i));
    for (const char* type : { "ZQTR_PANEL", "DLN_AUTO_PANEL" }) {
        SCOPED_TRACE(type);
        f.doc.m_strPanelType = type;
        area.SetRects(CRect(0, 350, 569, 606), CRect(0, 0, 40, 51));
        Draw();
        ExpectClicks({
            { 40, 402, { "buttons:B0" } },
            { 79, 600, { "buttons:B0" } },
            { 80, 402, { "buttons:B1" } },
            { 359, 402, { "buttons:B7" } },
            { 360, 402, {} }, // column 8 (x0 + 8 uw) and beyond: nothing
            { 360, 600, {} },
            { 500, 402, {} },
            { 10, 410, { "post:32817" } }, // the PVW label
            { 10, 400, {} }, // above it
            { 10, 380, {} },
        });
    }
}

TEST_F(SourceSelTest, The917bPictureHasSixteenColumnsAndNoButtonToTellApart)
{
    f.AddPanelButton("B0");
    f.doc.m_strPanelType = "917b";
    area.SetRects(CRect(0, 350, 569, 606), CRect(0, 0, 40, 51));
    const auto ops = Draw();
    EXPECT_EQ(Buttons(ops, kPst).size(), 16u);
    // It runs past the area's right and bottom edges.
    EXPECT_EQ(area.GetPstRow(), CRect(40, 629, 758, 680));
    Click(45, 500);
    Click(300, 420);
    Click(568, 605);
    Click(20, 410); // the PVW row label too
    EXPECT_EQ(f.actions.Take(), (std::vector<std::string> { "buttons", "buttons", "buttons", "buttons" }));
    Click(300, 400);
    Click(45, 630); // a button drawn outside the area
    Click(569, 500);
    EXPECT_TRUE(f.actions.Take().empty());
}

TEST_F(SourceSelTest, LabelsAndPresetsGoByTableIndexAndTheRouterSourceNotTheButtonsOwnFields)
{
    f.AddSource("CAM1", "C1");
    f.AddSource("VTR1", "V1");
    // The records name their buttons the other way round and carry short names of their own.
    for (const char* name : { "VTR1", "CAM1" }) {
        CPanelButtonRec button;
        button.SetName(name);
        button.SetShortName("XX");
        button.SetLocation(name == std::string("VTR1") ? "2" : "1");
        f.config.GetTable(kSectionPanelButton).Add(button);
    }
    f.doc.m_strPanelType = "ZQTR_PANEL";
    area.SetRects(CRect(0, 350, 569, 606), CRect(0, 0, 40, 51));
    auto ops = Draw();
    const CDrawOp* first = FindText(ops, "V1");
    const CDrawOp* second = FindText(ops, "C1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->rect.left / 40, 1);
    EXPECT_EQ(second->rect.left / 40, 2);
    EXPECT_FALSE(FindText(ops, "XX"));
    Click(45, 420);
    EXPECT_EQ(f.actions.Take(), (std::vector<std::string> { "buttons:VTR1" }));

    f.doc.m_strPanelType = "QT7731_PANEL";
    area.SetRects(CRect(0, 0, 900, 400), CRect(0, 0, 60, 40));
    ops = Draw();
    const CDrawOp* vtr = FindText(ops, "VTR");
    ASSERT_TRUE(vtr);
    EXPECT_LT(vtr->rect.left, 120) << "record 0 labels the first column";
    Click(130, 150);
    EXPECT_EQ(f.actions.Take(), (std::vector<std::string> { "buttons:CAM1" }));
}

// The frame, the row label boxes and the source buttons are drawn in the context's pen and
// brush, the row label texts in its font and colours; the command buttons keep the window's
// default pen whatever the context holds.
TEST_F(SourceSelTest, SixteenColumnPictureDrawsInTheContextsState)
{
    const recorded::CForeignState state;
    // g = 40, h = 20: PVW, PGM and PST rows at 300, 360 and 420.
    Place("QT7731_PANEL", 60, 40, 1300);
    const auto ops = recorded::RecordInState(area, state);

    const auto rects = OfKind(ops, CDrawOp::kRectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].rect, CRect(100, 200, 1400, 600));
    EXPECT_EQ(rects[0].brush, state.brush);
    EXPECT_EQ(rects[0].pen, state.pen);

    struct Label {
        const char* text;
        CRect box;
    };
    const Label labels[] = {
        { "PVW", CRect(104, 306, 156, 334) },
        { "PGM", CRect(104, 366, 156, 394) },
        { "PST", CRect(104, 426, 156, 454) },
    };
    std::vector<std::string> order;
    for (const std::string& text : Texts(ops)) {
        if (text == "PVW" || text == "PGM" || text == "PST")
            order.push_back(text);
    }
    EXPECT_EQ(order, (std::vector<std::string> { "PVW", "PGM", "PST" }));
    for (const Label& label : labels) {
        SCOPED_TRACE(label.text);
        const CDrawOp& box = recorded::ShapeOp(ops, CDrawOp::kRectangle, label.box);
        EXPECT_EQ(box.brush, state.brush);
        EXPECT_EQ(box.pen, state.pen);
        const CDrawOp& text = recorded::TextOp(ops, label.text);
        EXPECT_TRUE(recorded::CentredIn(text, label.box));
        EXPECT_EQ(text.font, state.font);
        EXPECT_EQ(text.textColor, state.textColor);
        EXPECT_EQ(text.bkColor, state.bkColor);
    }

    for (const COLORREF colour : { kPvw, kPgm, kPst, kGroup }) {
        for (const CDrawOp& op : OfKind(ops, CDrawOp::kRoundRect)) {
            if (op.brush.color == colour) {
                EXPECT_EQ(op.pen, state.pen) << op.rect.left << ", " << op.rect.top;
            }
        }
    }

    for (const CRect& button : { area.GetSourceTableButton(), area.GetFullListButton() }) {
        const CDrawOp& op = recorded::ShapeOp(ops, CDrawOp::kRectangle, button);
        EXPECT_EQ(op.pen, CPen());
        EXPECT_EQ(op.brush.color, RGB(230, 230, 230));
    }
}

// The Sel keys take the brush the context held before the red bars, the "Sel" and row label
// texts its font and colours; the short names its font, always black on the row colour.
TEST_F(SourceSelTest, ThirteenColumnPictureDrawsInTheContextsState)
{
    const recorded::CForeignState state;
    f.AddSource("CAM1", "C1");
    f.AddPanelButton("CAM1");
    // g = 26, h = 25, q = 44: rows at 394, 470 and 546.
    f.doc.m_strPanelType = "ZQTR_PANEL";
    area.SetRects(CRect(0, 350, 569, 606), CRect(0, 0, 40, 51));
    const auto ops = recorded::RecordInState(area, state);

    const CRect keys[] = { CRect(274, 292, 314, 343), CRect(473, 292, 513, 343) };
    std::vector<const CDrawOp*> sels;
    for (const CDrawOp& op : ops) {
        if (op.kind == CDrawOp::kText && op.text == "Sel")
            sels.push_back(&op);
    }
    for (const CRect& key : keys) {
        EXPECT_EQ(recorded::ShapeOp(ops, CDrawOp::kRoundRect, key).brush, state.brush);
        EXPECT_TRUE(std::any_of(sels.begin(), sels.end(), [&](const CDrawOp* op) {
            return recorded::CentredIn(*op, key);
        })) << key.left;
    }
    for (const CDrawOp* sel : sels) {
        EXPECT_EQ(sel->font, state.font);
        EXPECT_EQ(sel->textColor, state.textColor);
        EXPECT_EQ(sel->bkColor, state.bkColor);
    }

    const CDrawOp& pvwBox = recorded::ShapeOp(ops, CDrawOp::kRectangle, CRect(2, 402, 38, 437));
    EXPECT_EQ(pvwBox.brush, state.brush);
    const CDrawOp& pvwText = recorded::TextOp(ops, "PVW");
    EXPECT_TRUE(recorded::CentredIn(pvwText, CRect(2, 402, 38, 437)));
    EXPECT_EQ(pvwText.textColor, state.textColor);

    struct Cell {
        CRect button;
        COLORREF colour;
    };
    const Cell cells[] = {
        { CRect(40, 546, 80, 597), kPst },
        { CRect(40, 394, 80, 445), kPvw },
        { CRect(40, 470, 80, 521), kPgm },
    };
    std::vector<const CDrawOp*> shortNames;
    for (const CDrawOp& op : ops) {
        if (op.kind == CDrawOp::kText && op.text == "C1")
            shortNames.push_back(&op);
    }
    ASSERT_EQ(shortNames.size(), std::size(cells));
    for (size_t i = 0; i < shortNames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(recorded::CentredIn(*shortNames[i], cells[i].button));
        EXPECT_EQ(shortNames[i]->bkColor, cells[i].colour);
        EXPECT_EQ(shortNames[i]->textColor, RGB(0, 0, 0));
        EXPECT_EQ(shortNames[i]->font, state.font);
    }
}

// Each assignment label sits in its own column's cell of the assignment row, across the gaps
// between the groups, up to column 15; a seventeenth record is not shown.
TEST_F(SourceSelTest, AssignmentLabelsFillTheirColumnsCellsAcrossTheGroupGaps)
{
    for (const char* name : { "CAM1", "NEWS", "SAT_FEED", "VTR 12", "LAST" })
        f.AddSource(name, "");
    for (int i = 0; i < 17; ++i) {
        const char* name = "CAM1";
        if (i == 5)
            name = "NEWS";
        else if (i == 12)
            name = "SAT_FEED";
        else if (i == 15)
            name = "VTR 12";
        else if (i == 16)
            name = "LAST";
        f.AddPanelButton(name);
    }
    // g = 40: left(j) = 100 + 60 (j + 1) + 40 (j / 4); the row from 240 to 280.
    Place("QT7731_PANEL", 60, 40, 1300);
    const auto ops = Draw();
    EXPECT_TRUE(recorded::TwoLinesIn(ops, "CAM", "1", CRect(160, 240, 220, 280)));
    EXPECT_TRUE(recorded::TextCentredIn(ops, "NEWS", CRect(500, 240, 560, 280)));
    EXPECT_TRUE(recorded::TwoLinesIn(ops, "SAT", "FEED", CRect(1000, 240, 1060, 280)));
    EXPECT_TRUE(recorded::TwoLinesIn(ops, "VTR", "12", CRect(1180, 240, 1240, 280)));
    EXPECT_FALSE(FindText(ops, "LAST"));
}

// With a unit zero pixels wide no source button is hit, and the row label boxes are empty.
TEST_F(SourceSelTest, AZeroUnitWidthHitsNoButton)
{
    for (int i = 0; i < 4; ++i)
        f.AddPanelButton("B" + std::to_string(i));
    for (const char* type : { "QT7731_PANEL", "ZQTR_PANEL" }) {
        SCOPED_TRACE(type);
        Place(type, 0, 30);
        Draw();
        ExpectClicks({
            { 100, 230, {} },
            { 100, 300, {} },
            { 101, 290, {} },
            { 150, 380, {} },
            { 999, 599, {} },
        });
    }
}

// Only one command button looks pressed at a time, the one held; the other keeps its normal
// look.
TEST_F(SourceSelTest, OnlyTheHeldCommandButtonLooksPressed)
{
    Place("QT7731_PANEL", 30, 30);
    Draw();
    struct Case {
        bool holdSourceTable;
        COLORREF sourceTable, fullList;
    };
    const Case cases[] = {
        { true, RGB(180, 180, 180), RGB(230, 230, 230) },
        { false, RGB(230, 230, 230), RGB(180, 180, 180) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdSourceTable);
        const CRect held = c.holdSourceTable ? area.GetSourceTableButton() : area.GetFullListButton();
        area.OnLButtonDown(0, CPoint(held.left + 1, held.top + 1));
        const auto ops = Draw();
        EXPECT_EQ(recorded::TextOp(ops, "Open Source Table").bkColor, c.sourceTable);
        EXPECT_EQ(recorded::TextOp(ops, "Open Full Button List").bkColor, c.fullList);
        EXPECT_EQ(recorded::ShapeOp(ops, CDrawOp::kRectangle, area.GetSourceTableButton()).brush.color,
            c.sourceTable);
        EXPECT_EQ(
            recorded::ShapeOp(ops, CDrawOp::kRectangle, area.GetFullListButton()).brush.color, c.fullList);
        Click(0, 0);
    }
}

// The steps of each picture are drawn in their order, so that where they overlap the later
// ones show: each step's operations all come before the next step's.
TEST_F(SourceSelTest, EachPictureDrawsItsStepsInOrder)
{
    using Match = std::function<bool(const CDrawOp&)>;
    const auto text = [](std::initializer_list<const char*> texts) {
        const std::vector<std::string> wanted(texts.begin(), texts.end());
        return Match([wanted](const CDrawOp& op) {
            return op.kind == CDrawOp::kText
                && std::find(wanted.begin(), wanted.end(), op.text) != wanted.end();
        });
    };
    const auto round = [](std::initializer_list<COLORREF> colours, int minTop) {
        const std::vector<COLORREF> wanted(colours.begin(), colours.end());
        return Match([wanted, minTop](const CDrawOp& op) {
            return op.kind == CDrawOp::kRoundRect && op.rect.top >= minTop
                && std::find(wanted.begin(), wanted.end(), op.brush.color) != wanted.end();
        });
    };
    const auto rect = [this](const CRect& (CSourceSel::*which)() const) {
        return Match([this, which](const CDrawOp& op) {
            return op.kind == CDrawOp::kRectangle && op.rect == (area.*which)();
        });
    };
    const auto any = [](std::vector<Match> matches) {
        return Match([matches](const CDrawOp& op) {
            return std::any_of(matches.begin(), matches.end(), [&](const Match& m) { return m(op); });
        });
    };
    const auto expectInOrder = [](const std::vector<CDrawOp>& ops,
                                   const std::vector<std::pair<const char*, Match>>& steps) {
        size_t lastOfPrevious = 0;
        const char* previous = nullptr;
        for (const auto& [name, match] : steps) {
            std::vector<size_t> at;
            for (size_t i = 0; i < ops.size(); ++i)
                if (match(ops[i]))
                    at.push_back(i);
            ASSERT_FALSE(at.empty()) << name << " is not drawn";
            if (previous) {
                EXPECT_GT(at.front(), lastOfPrevious) << name << " starts before " << previous << " ends";
            }
            lastOfPrevious = at.back();
            previous = name;
        }
    };
    f.AddSource("CAM1", "C1");
    f.AddPanelButton("CAM1");

    Place("QT7731_PANEL", 60, 40, 1300);
    const Match frame = [](const CDrawOp& op) {
        return op.kind == CDrawOp::kRectangle && op.rect == CRect(100, 200, 1400, 600);
    };
    const Match labelFont
        = [](const CDrawOp& op) { return op.kind == CDrawOp::kText && op.font == CFont("Sans Serif", 14); };
    const Match rowLabels = any({ text({ "PVW", "PGM", "PST" }), rect(&CSourceSel::GetPvwLabel),
        rect(&CSourceSel::GetPgmLabel), rect(&CSourceSel::GetPstLabel) });
    auto ops = Draw();
    expectInOrder(ops,
        {
            { "the frame", frame },
            { "the command buttons and the title",
                any({ text({ "Open Source Table", "Open Full Button List", "Source Select" }),
                    rect(&CSourceSel::GetSourceTableButton), rect(&CSourceSel::GetFullListButton) }) },
            { "the button grid", round({ kPvw, kPgm, kPst }, 0) },
            { "the row labels", rowLabels },
            { "the assignment groups", round({ kGroup }, 0) },
            { "the assignment labels", labelFont },
        });

    f.doc.m_strPanelType = "ZQTR_PANEL";
    area.SetRects(CRect(0, 350, 569, 606), CRect(0, 0, 40, 51));
    ops = Draw();
    const Match aboveTheArea = [](const CDrawOp& op) {
        return (op.kind == CDrawOp::kRoundRect && op.rect.top < 350) || op.kind == CDrawOp::kLine
            || (op.kind == CDrawOp::kRectangle && op.brush.color == RGB(170, 0, 0))
            || (op.kind == CDrawOp::kText && op.text == "Sel");
    };
    expectInOrder(ops,
        {
            { "the command buttons",
                any({ text({ "Open Source Table", "Open Full Button List" }),
                    rect(&CSourceSel::GetSourceTableButton), rect(&CSourceSel::GetFullListButton) }) },
            { "the button grid and its short names",
                any({ round({ kPvw, kPgm, kPst }, 350), text({ "C1" }) }) },
            { "the row labels", rowLabels },
            { "the Sel keys, bars and connectors", aboveTheArea },
            { "the title", text({ "Source Select" }) },
        });
}
