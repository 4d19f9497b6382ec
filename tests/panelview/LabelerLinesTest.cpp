#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "panelview/DC.h"
#include "panelview/Labeler.h"
#include "panelview/PainterTarget.h"
#include "panelview/PanelFixture.h"
#include "panelview/RecordingTarget.h"

namespace {

const COLORREF kContextText = RGB(1, 2, 3);
const COLORREF kContextBk = RGB(4, 5, 6);
const COLORREF kGivenText = RGB(200, 10, 20);
const COLORREF kGivenBk = RGB(30, 40, 250);

} // namespace

// Two lines are drawn only when each is narrower than the rectangle and their heights together
// are lower than it; then the first sits in the band that ends at the middle and the second in
// the band that starts there, each centred in its band.
TEST(LabelerLines, TwoLinesFitByTheirSummedHeightAndCentreInTheirBands)
{
    CRecordingTarget target;
    CDC dc(target);
    ASSERT_EQ(dc.GetTextExtent("Var").cy, 16);
    ASSERT_EQ(dc.GetTextExtent("").cx, 0);
    struct Case {
        const char* what;
        CRect rect;
        const char* line1;
        const char* line2;
        bool drawn;
        int top1, top2; // the cells' tops when drawn
    };
    const Case cases[] = {
        // Height 33, mid 16: bands (-1, 16) and (16, 33); 15 / 2 - 8 and 49 / 2 - 8.
        { "heights together one lower", CRect(0, 0, 100, 33), "Var", "Level", true, -1, 16 },
        { "heights together as high", CRect(0, 0, 100, 32), "Var", "Level", false, 0, 0 },
        // mid 11 + 16 = 27: bands (10, 27) and (27, 44).
        { "below the origin", CRect(5, 11, 105, 44), "Var", "Level", true, 10, 27 },
        // Height 34, mid 17: bands (0, 17) and (17, 34).
        { "even height", CRect(0, 0, 100, 34), "Var", "Level", true, 0, 17 },
        { "empty lines in a rectangle one wide", CRect(0, 0, 1, 40), "", "", true, 3, 20 },
        { "empty lines in a rectangle of no width", CRect(0, 0, 0, 40), "", "", false, 0, 0 },
    };
    for (const Case& c : cases) {
        target.Clear();
        EXPECT_EQ(CLabeler::DrawTwoLines(dc, c.rect, c.line1, c.line2), c.drawn) << c.what;
        if (!c.drawn) {
            EXPECT_TRUE(target.Ops().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(Texts(target.Ops()), (std::vector<std::string> { c.line1, c.line2 })) << c.what;
        const int centre = (c.rect.left + c.rect.right) / 2;
        EXPECT_EQ(target.Ops()[0].rect.top, c.top1) << c.what;
        EXPECT_EQ(target.Ops()[1].rect.top, c.top2) << c.what;
        EXPECT_EQ(target.Ops()[0].rect.left, centre - dc.GetTextExtent(c.line1).cx / 2) << c.what;
        EXPECT_EQ(target.Ops()[1].rect.left, centre - dc.GetTextExtent(c.line2).cx / 2) << c.what;
    }
}

// The coloured forms draw every line they draw in the given colours, report what the plain form
// reports, and leave the context's colours as they were, drawn or not.
TEST(LabelerLines, ColouredFormsDrawEveryLineInTheGivenColoursAndPutTheContextsBack)
{
    using Draw = std::function<bool(CDC&, const CRect&)>;
    const Draw oneLine = [](CDC& dc, const CRect& r) {
        return CLabeler::DrawFitTextColored(dc, r, "TAKE", kGivenText, kGivenBk);
    };
    const Draw twoLines = [](CDC& dc, const CRect& r) {
        return CLabeler::DrawTwoLinesColored(dc, r, "Key1", "Pgm", kGivenText, kGivenBk);
    };
    struct Case {
        const char* what;
        Draw draw;
        CRect rect;
        int lines; // drawn; 0: does not fit
    };
    const Case cases[] = {
        { "one line", oneLine, CRect(0, 0, 100, 40), 1 },
        { "one line too low", oneLine, CRect(0, 0, 100, 16), 0 },
        { "two lines", twoLines, CRect(0, 0, 100, 40), 2 },
        { "two lines too low", twoLines, CRect(0, 0, 100, 32), 0 },
        { "two lines too narrow", twoLines, CRect(0, 0, 10, 40), 0 },
    };
    for (const Case& c : cases) {
        CRecordingTarget target;
        CDC dc(target);
        dc.SetTextColor(kContextText);
        dc.SetBkColor(kContextBk);
        EXPECT_EQ(c.draw(dc, c.rect), c.lines > 0) << c.what;
        ASSERT_EQ(int(target.Ops().size()), c.lines) << c.what;
        for (const CDrawOp& op : target.Ops()) {
            EXPECT_EQ(op.textColor, kGivenText) << c.what << ": " << op.text;
            EXPECT_EQ(op.bkColor, kGivenBk) << c.what << ": " << op.text;
        }
        EXPECT_EQ(dc.GetTextColor(), kContextText) << c.what;
        EXPECT_EQ(dc.GetBkColor(), kContextBk) << c.what;
    }
}

// The words land in the caller's array, which holds them all however short it was handed in,
// in both modes; packing joins only the words taken.
TEST(LabelerLines, WrapTextKeepsEveryLineItCountsInTheArray)
{
    CRecordingTarget target;
    CDC dc(target);
    struct Case {
        const char* what;
        const char* text;
        int maxWords;
        size_t given;
        bool wordsOnly;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        { "words into an empty array", "Var Level", 2, 0, true, 100, { "Var", "Level" } },
        { "words into an array of one", "Var Level", 2, 1, true, 100, { "Var", "Level" } },
        { "lines into an empty array", "Var Level", 2, 0, false, 1, { "Var", "Level" } },
        { "packing the words taken", "one two three", 2, 3, false, 1000, { "one two" } },
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines(c.given);
        const int n
            = CLabeler::WrapText(dc, CRect(0, 0, c.width, 40), c.text, lines, c.maxWords, c.wordsOnly);
        ASSERT_EQ(n, int(c.lines.size())) << c.what;
        ASSERT_GE(lines.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << c.what;
    }
}

// A bitmap larger than a rectangle of fewer than 6 pixels would be cut to a negative size: it
// is copied nowhere, and nothing around the rectangle is painted.
TEST(LabelerLines, ABitmapCutBelowNothingPaintsNothing)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterTarget target(painter);
    CDC dc(target);
    EXPECT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(20, 20, 24, 24), 205));
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
    }
}
