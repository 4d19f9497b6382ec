#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "panelview/Bitmap.h"
#include "panelview/DC.h"
#include "panelview/FontCache.h"
#include "panelview/LabelRule.h"
#include "panelview/Labeler.h"
#include "panelview/PainterTarget.h"
#include "panelview/PanelFixture.h"
#include "panelview/RecordingTarget.h"

namespace {

// A white image drawn on through a painter context.
struct ImageDC {
    explicit ImageDC(int w = 60, int h = 60)
        : image(w, h, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        target = std::make_unique<CPainterTarget>(painter);
        dc = std::make_unique<CDC>(*target);
    }
    QImage& Done()
    {
        painter.end();
        return image;
    }
    COLORREF At(int x, int y) const
    {
        const QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }

    QImage image;
    QPainter painter;
    std::unique_ptr<CPainterTarget> target;
    std::unique_ptr<CDC> dc;
};

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(170, 0, 0);

} // namespace

TEST(DrawingHelper, ShapesLeaveOutTheirRightAndBottomEdgesAndFillWithTheBrush)
{
    ImageDC d;
    d.dc->SelectBrush(CBrush(kRed));
    d.dc->Rectangle(10, 10, 20, 30);
    d.Done();
    // The outline runs along left..right-1 and top..bottom-1, in the black one-pixel pen.
    EXPECT_EQ(d.At(10, 10), kBlack);
    EXPECT_EQ(d.At(19, 29), kBlack);
    EXPECT_EQ(d.At(19, 15), kBlack);
    EXPECT_EQ(d.At(20, 15), kWhite);
    EXPECT_EQ(d.At(15, 30), kWhite);
    EXPECT_EQ(d.At(9, 15), kWhite);
    EXPECT_EQ(d.At(15, 15), kRed);
}

TEST(DrawingHelper, ANewContextFillsWhiteOverWhatIsBelow)
{
    ImageDC d;
    d.dc->SelectBrush(CBrush(kRed));
    d.dc->Rectangle(0, 0, 40, 40);
    d.dc->SelectBrush(CBrush());
    d.dc->RoundRect(CRect(10, 10, 30, 30), 10, 10);
    d.dc->Ellipse(CRect(0, 40, 20, 60));
    d.Done();
    EXPECT_EQ(d.At(20, 20), kWhite);
    // The 10 x 10 corner ellipse leaves the very corner to what lies below: its quarter circle
    // has a radius of 5, so the outline passes one pixel in on the diagonal and the inside
    // starts soon after.
    EXPECT_EQ(d.At(10, 10), kRed);
    EXPECT_EQ(d.At(11, 11), kBlack);
    EXPECT_EQ(d.At(13, 12), kWhite);
    EXPECT_EQ(d.At(12, 13), kWhite);
    EXPECT_EQ(d.At(10, 20), kBlack);
    EXPECT_EQ(d.At(10, 50), kWhite);
    EXPECT_EQ(d.At(0, 40), kWhite);
}

TEST(DrawingHelper, LinesLeaveOutTheirEndPoint)
{
    ImageDC d;
    d.dc->MoveTo(5, 5);
    d.dc->LineTo(15, 5);
    d.dc->LineTo(15, 15);
    EXPECT_EQ(d.dc->GetCurrentPosition(), CPoint(15, 15));
    d.Done();
    EXPECT_EQ(d.At(5, 5), kBlack);
    EXPECT_EQ(d.At(14, 5), kBlack);
    // (15, 5) is drawn by the second line, which starts there; its end (15, 15) is not.
    EXPECT_EQ(d.At(15, 5), kBlack);
    EXPECT_EQ(d.At(15, 14), kBlack);
    EXPECT_EQ(d.At(15, 15), kWhite);
}

TEST(DrawingHelper, TextCellsStartAtTheirTopLeftAndAreFilledInOpaqueMode)
{
    ImageDC d;
    const COLORREF bk = RGB(230, 230, 230);
    d.dc->SetBkColor(bk);
    d.dc->SetTextColor(RGB(0, 100, 2));
    const CSize size = d.dc->GetTextExtent("W");
    d.dc->TextOut(10, 20, "W");
    d.dc->SetBkMode(CDC::kTransparent);
    d.dc->TextOut(10, 40, "-");
    d.Done();
    EXPECT_EQ(size.cy, 16);
    EXPECT_EQ(d.At(10, 20), bk);
    EXPECT_EQ(d.At(10 + size.cx - 1, 20 + size.cy - 1), bk);
    EXPECT_EQ(d.At(10 + size.cx, 20), kWhite);
    EXPECT_EQ(d.At(9, 20 + size.cy - 1), kWhite);
    // Some of the glyph is in the text colour, none in the pen's black.
    bool green = false;
    for (int y = 20; y < 20 + size.cy; ++y) {
        for (int x = 10; x < 10 + size.cx; ++x) {
            green = green || d.At(x, y) == RGB(0, 100, 2);
            EXPECT_NE(d.At(x, y), kBlack);
        }
    }
    EXPECT_TRUE(green);
    // A transparent text leaves its cell as it was around the glyph.
    EXPECT_EQ(d.At(10, 40), kWhite);
}

TEST(DrawingHelper, FontsAreTheFixedFaceWithTheirCellHeight)
{
    const QFont& label = CFontCache::Instance().QtFont(CLabelRule::LabelFont());
    EXPECT_EQ(QFontInfo(label).family().toStdString(), "DejaVu Sans");
    CRecordingTarget target;
    CDC dc(target);
    EXPECT_EQ(dc.GetTextExtent("").cy, 16);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
    dc.SelectFont(CLabelRule::LabelFont());
    EXPECT_EQ(dc.GetTextExtent("CAM").cy, 14);
    EXPECT_GT(dc.GetTextExtent("CAM").cx, 0);
    EXPECT_LE(QFontMetrics(label).height(), 14);
}

// Names drawn over a long session are measured once and kept, but not every name ever drawn:
// past the bound the widths are measured afresh, and a width is the same either way.
TEST(DrawingHelper, KeepsABoundedNumberOfTextWidths)
{
    CRecordingTarget target;
    CDC dc(target);
    dc.SelectFont(CLabelRule::LabelFont());
    const CSize camera = dc.GetTextExtent("CAMERA 1");
    for (int i = 0; i < 3 * CFontCache::kMostWidths; ++i)
        (void)dc.GetTextExtent("NAME" + std::to_string(i));
    EXPECT_LE(CFontCache::Instance().KeptWidths(CLabelRule::LabelFont()), CFontCache::kMostWidths);
    EXPECT_EQ(dc.GetTextExtent("CAMERA 1"), camera);
}

TEST(Labeler, FitsOnlyTextNarrowerAndLowerThanTheRectangle)
{
    CRecordingTarget target;
    CDC dc(target);
    const CSize size = dc.GetTextExtent("PVW");
    struct Case {
        const char* what;
        CRect rect;
        bool drawn;
    };
    const Case cases[] = {
        { "exactly as wide", CRect(0, 0, size.cx, 40), false },
        { "one wider", CRect(0, 0, size.cx + 1, 40), true },
        { "exactly as high", CRect(0, 0, 100, size.cy), false },
        { "one higher", CRect(0, 0, 100, size.cy + 1), true },
    };
    for (const Case& c : cases) {
        target.Clear();
        EXPECT_EQ(CLabeler::DrawFitText(dc, c.rect, "PVW"), c.drawn) << c.what;
        EXPECT_EQ(target.Ops().size(), c.drawn ? 1u : 0u) << c.what;
    }
    target.Clear();
    ASSERT_TRUE(CLabeler::DrawFitText(dc, CRect(10, 20, 110, 60), "PVW"));
    EXPECT_EQ(target.Ops()[0].rect.left, 60 - size.cx / 2);
    EXPECT_EQ(target.Ops()[0].rect.top, 40 - size.cy / 2);
    // An empty text fits whenever the font is lower than the rectangle.
    EXPECT_TRUE(CLabeler::DrawFitText(dc, CRect(0, 0, 1, 17), ""));
    EXPECT_FALSE(CLabeler::DrawFitText(dc, CRect(0, 0, 1, 16), ""));

    // A cell of odd height goes up by half its height, truncated: 15 high, centred on 40, at 33.
    target.Clear();
    dc.SelectFont(CFont("System", 15));
    ASSERT_EQ(dc.GetTextExtent("PVW").cy, 15);
    ASSERT_TRUE(CLabeler::DrawFitText(dc, CRect(10, 20, 110, 60), "PVW"));
    EXPECT_EQ(target.Ops()[0].rect.top, 33);
}

TEST(Labeler, TwoLinesSitAboveAndBelowTheMiddleOrNotAtAll)
{
    CRecordingTarget target;
    CDC dc(target);
    // Two lines of 16 in a rectangle of 32: nothing.
    EXPECT_FALSE(CLabeler::DrawTwoLines(dc, CRect(0, 0, 100, 32), "Var", "Level"));
    EXPECT_TRUE(target.Ops().empty());
    EXPECT_FALSE(CLabeler::DrawTwoLines(dc, CRect(0, 0, dc.GetTextExtent("Level").cx, 60), "Var", "Level"));
    EXPECT_FALSE(CLabeler::DrawTwoLines(dc, CRect(0, 0, dc.GetTextExtent("Level").cx, 60), "Level", "Var"));
    EXPECT_TRUE(target.Ops().empty());

    ASSERT_TRUE(CLabeler::DrawTwoLines(dc, CRect(0, 10, 100, 50), "Var", "Level"));
    ASSERT_EQ(Texts(target.Ops()), (std::vector<std::string> { "Var", "Level" }));
    // mid = 30: line 1 in (.., 13, .., 30), line 2 in (.., 30, .., 47).
    EXPECT_EQ(target.Ops()[0].rect.top, (13 + 30) / 2 - 8);
    EXPECT_EQ(target.Ops()[1].rect.top, (30 + 47) / 2 - 8);
    EXPECT_EQ(target.Ops()[0].rect.left, 50 - dc.GetTextExtent("Var").cx / 2);
}

TEST(Labeler, ColouredTextsPutTheContextsColoursBack)
{
    CRecordingTarget target;
    CDC dc(target);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    EXPECT_TRUE(CLabeler::DrawFitTextColored(dc, CRect(0, 0, 100, 40), "TAKE", kWhite, kRed));
    EXPECT_TRUE(CLabeler::DrawTwoLinesColored(dc, CRect(0, 0, 100, 40), "Key1", "Pgm", kBlack, kWhite));
    EXPECT_FALSE(CLabeler::DrawFitTextColored(dc, CRect(0, 0, 1, 1), "TAKE", kWhite, kRed));
    ASSERT_EQ(target.Ops().size(), 3u);
    EXPECT_EQ(target.Ops()[0].textColor, kWhite);
    EXPECT_EQ(target.Ops()[0].bkColor, kRed);
    EXPECT_TRUE(target.Ops()[0].opaque);
    EXPECT_EQ(target.Ops()[2].bkColor, kWhite);
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6));
}

// The areas draw parts of their pictures left of and above the origin (and everything there in
// a small window): every division truncates toward zero, also for negative sums.
TEST(Labeler, CentresLeftOfAndAboveTheOriginWithDivisionsTruncatedTowardZero)
{
    CRecordingTarget target;
    CDC dc(target);
    dc.SelectFont(CFont("System", 5));
    // (-20 + -1) / 2 - 0 = -10 across, (-14 + -1) / 2 - 5 / 2 = -9 down.
    ASSERT_TRUE(CLabeler::DrawFitText(dc, CRect(-20, -14, -1, -1), ""));
    ASSERT_EQ(target.Ops().size(), 1u);
    EXPECT_EQ(target.Ops()[0].rect.left, -10);
    EXPECT_EQ(target.Ops()[0].rect.top, -9);

    // 37 high: mid = -40 + 18 = -22; the bands (-29, -22) and (-22, -15) of 6-high lines put
    // them at -51 / 2 - 3 = -28 and -37 / 2 - 3 = -21, centred across on -101 / 2 = -50.
    target.Clear();
    dc.SelectFont(CFont("System", 6));
    ASSERT_TRUE(CLabeler::DrawTwoLines(dc, CRect(-91, -40, -10, -3), "Ab", "Wide"));
    ASSERT_EQ(Texts(target.Ops()), (std::vector<std::string> { "Ab", "Wide" }));
    EXPECT_EQ(target.Ops()[0].rect.top, -28);
    EXPECT_EQ(target.Ops()[1].rect.top, -21);
    EXPECT_EQ(target.Ops()[0].rect.left, -50 - dc.GetTextExtent("Ab").cx / 2);
    EXPECT_EQ(target.Ops()[1].rect.left, -50 - dc.GetTextExtent("Wide").cx / 2);

    // The 32 x 32 bitmap in 39 x 29: cut to 32 x 23, at -43 / 2 - 16 = -37 and -31 / 2 - 11 = -26.
    target.Clear();
    ASSERT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(-41, -30, -2, -1), 170));
    ASSERT_EQ(target.Ops().size(), 1u);
    EXPECT_EQ(target.Ops()[0].rect, CRect(-37, -26, -5, -3));
}

// The labeler leaves the background mode as it is: in transparent mode its texts paint no cell.
TEST(Labeler, TextsKeepTheContextsBackgroundMode)
{
    for (const int mode : { int(CDC::kTransparent), int(CDC::kOpaque) }) {
        CRecordingTarget target;
        CDC dc(target);
        dc.SetBkMode(mode);
        const CRect rect(0, 0, 200, 60);
        ASSERT_TRUE(CLabeler::DrawFitText(dc, rect, "Up"));
        ASSERT_TRUE(CLabeler::DrawTwoLines(dc, rect, "Up", "Down"));
        ASSERT_TRUE(CLabeler::DrawFitTextColored(dc, rect, "Up", kWhite, kRed));
        ASSERT_TRUE(CLabeler::DrawTwoLinesColored(dc, rect, "Up", "Down", kWhite, kRed));
        ASSERT_EQ(target.Ops().size(), 6u);
        for (const CDrawOp& op : target.Ops())
            EXPECT_EQ(op.opaque, mode == CDC::kOpaque) << mode << ": " << op.text;
        EXPECT_EQ(dc.GetBkMode(), mode);
    }
}

TEST(Labeler, WrapTextSplitsAtEveryBlank)
{
    CRecordingTarget target;
    CDC dc(target);
    struct Case {
        const char* text;
        int maxWords;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        { "Var Level", 2, { "Var", "Level" } },
        { "Var Level", 1, { "Var" } },
        { "Var Level", 0, {} },
        { "Chan 10", 3, { "Chan", "10" } },
        { "a  b", 3, { "a", "", "b" } },
        { "Brdr ", 3, { "Brdr " } },
        { "one two three", 2, { "one", "two" } },
        { "", 2, {} },
        { "Var Level", -1, {} },
        { " Wipe", 2, { "", "Wipe" } },
        { "Key Fill ", 2, { "Key", "Fill " } },
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines(3);
        const int n = CLabeler::WrapText(dc, CRect(0, 0, 100, 40), c.text, lines, c.maxWords, true);
        ASSERT_EQ(n, int(c.words.size())) << c.text;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(lines[size_t(i)], c.words[size_t(i)]) << c.text;
    }
    std::vector<std::string> lines(1);
    CLabeler::WrapText(dc, CRect(), std::string(150, 'x'), lines, 1, true);
    EXPECT_EQ(lines[0].size(), 99u);
}

TEST(Labeler, WrapTextPacksWordsIntoLinesNarrowerThanTheRectangle)
{
    CRecordingTarget target;
    CDC dc(target);
    const int width = dc.GetTextExtent("ab cd").cx + 1;
    ASSERT_GE(dc.GetTextExtent("ab cd ef").cx, width);
    std::vector<std::string> lines(3);
    EXPECT_EQ(CLabeler::WrapText(dc, CRect(0, 0, width, 40), "ab cd ef", lines, 3, false), 2);
    EXPECT_EQ(lines[0], "ab cd");
    EXPECT_EQ(lines[1], "ef");

    // Words joined exactly as wide as the rectangle are not narrower: each stays a line.
    const int exact = dc.GetTextExtent("ab ab").cx;
    EXPECT_EQ(CLabeler::WrapText(dc, CRect(0, 0, exact, 40), "ab ab", lines, 3, false), 2);
    EXPECT_EQ(lines[0], "ab");
    EXPECT_EQ(lines[1], "ab");
    EXPECT_EQ(CLabeler::WrapText(dc, CRect(0, 0, exact + 1, 40), "ab ab", lines, 3, false), 1);
    EXPECT_EQ(lines[0], "ab ab");

    // A word that alone is not narrower than the rectangle is a line by itself.
    const int wide = dc.GetTextExtent("wwwwww").cx;
    EXPECT_EQ(CLabeler::WrapText(dc, CRect(0, 0, wide, 40), "ab wwwwww ab", lines, 3, false), 3);
    EXPECT_EQ(lines[0], "ab");
    EXPECT_EQ(lines[1], "wwwwww");
    EXPECT_EQ(lines[2], "ab");
}

TEST(Labeler, BitmapsAreCopiedCentredAndCutToTheRectangleLessSix)
{
    CBitmap screen;
    ASSERT_TRUE(screen.LoadBitmap(205));
    ASSERT_EQ(screen.GetSize(), CSize(200, 100));
    CRecordingTarget target;
    CDC dc(target);
    ASSERT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(0, 0, 60, 60), 205));
    ASSERT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(100, 100, 300, 300), 170));
    EXPECT_FALSE(CLabeler::DrawBitmapCentered(dc, CRect(0, 0, 60, 60), 4711));
    ASSERT_EQ(target.Ops().size(), 2u);
    EXPECT_EQ(target.Ops()[0].rect, CRect(3, 3, 57, 57));
    EXPECT_EQ(target.Ops()[0].from, CPoint(0, 0));
    EXPECT_EQ(target.Ops()[0].bitmapId, 205);
    EXPECT_EQ(target.Ops()[1].rect, CRect(184, 184, 216, 216));

    // Only the dimension that is larger is cut: 200 x 100 into 60 x 120 copies the left
    // 54 x 100 pixels, and into 300 x 61 the top 200 x 55, each centred.
    target.Clear();
    ASSERT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(0, 0, 60, 120), 205));
    ASSERT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(11, 20, 311, 81), 205));
    ASSERT_EQ(target.Ops().size(), 2u);
    EXPECT_EQ(target.Ops()[0].rect, CRect(3, 10, 57, 110));
    EXPECT_EQ(target.Ops()[1].rect, CRect(61, 23, 261, 78));
    EXPECT_EQ(target.Ops()[1].from, CPoint(0, 0));

    // A bitmap exactly as large as the rectangle is not larger: it is copied whole.
    target.Clear();
    ASSERT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(10, 20, 42, 52), 170));
    ASSERT_TRUE(CLabeler::DrawBitmapCentered(dc, CRect(0, 0, 200, 100), 205));
    ASSERT_EQ(target.Ops().size(), 2u);
    EXPECT_EQ(target.Ops()[0].rect, CRect(10, 20, 42, 52));
    EXPECT_EQ(target.Ops()[1].rect, CRect(0, 0, 200, 100));

    // Opaque: the block's pixels are the bitmap's top-left pixels.
    ImageDC d(60, 60);
    CLabeler::DrawBitmapCentered(*d.dc, CRect(0, 0, 60, 60), 205);
    d.Done();
    const QRgb corner = screen.Image().pixel(0, 0);
    EXPECT_EQ(d.At(3, 3), RGB(qRed(corner), qGreen(corner), qBlue(corner)));
    const QRgb inner = screen.Image().pixel(53, 53);
    EXPECT_EQ(d.At(56, 56), RGB(qRed(inner), qGreen(inner), qBlue(inner)));
    EXPECT_EQ(d.At(57, 57), kWhite);
}

TEST(LabelRule, SplitsANameOverTwoLines)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        { "CAM1", "CAM", "1" },
        { "VTR 12", "VTR", "12" },
        { "SAT_FEED", "SAT", "FEED" },
        { "NEWS", "NEWS", "" },
        { "ABCDEFGH", "ABCD", "EFGH" },
        { "ABCDEF", "ABCDEF", "" },
        { "ABCDEFG", "ABCD", "EFG" },
        { "CAM_", "CAM", "" },
        { "123", "", "123" },
        { "CAM    1", "CAM", "1" },
        { "A_B C-D", "A", "BC-D" },
        { "X;Y,Z.W:V", "X", ";Y,Z.W:V" },
        { "", "", "" },
    };
    for (const Case& c : cases) {
        const CLabelRule::Lines lines = CLabelRule::Split(c.name);
        EXPECT_EQ(lines.first, c.first) << c.name;
        EXPECT_EQ(lines.second, c.second) << c.name;
    }
}

// Each of the characters "_;,.- :" and the digits ends the first line; other punctuation
// is part of the name. The rest keeps the separator, except a blank or an underscore.
TEST(LabelRule, EndsTheFirstLineAtEverySeparatorAndNoOtherCharacter)
{
    for (const char separator : std::string("_;,.- :1234567890")) {
        const std::string name = std::string("AB") + separator + "CD";
        const CLabelRule::Lines lines = CLabelRule::Split(name);
        EXPECT_EQ(lines.first, "AB") << name;
        const bool dropped = separator == ' ' || separator == '_';
        EXPECT_EQ(lines.second, dropped ? std::string("CD") : separator + std::string("CD")) << name;
    }
    for (const char other : std::string("/#&+()'*")) {
        const std::string name = std::string("AB") + other + "CD";
        const CLabelRule::Lines lines = CLabelRule::Split(name);
        EXPECT_EQ(lines.first, name) << name;
        EXPECT_EQ(lines.second, "") << name;
    }
}

TEST(LabelRule, DrawsOneOrTwoLinesInTheLabelFontAndColours)
{
    CRecordingTarget target;
    CDC dc(target);
    CLabelRule::DrawLabel(dc, CRect(0, 0, 60, 40), "SAT_FEED");
    CLabelRule::DrawLabel(dc, CRect(0, 0, 60, 40), "NEWS");
    // Two lines of 14 do not fit in 28.
    CLabelRule::DrawLabel(dc, CRect(0, 0, 60, 28), "CAM1");
    ASSERT_EQ(Texts(target.Ops()), (std::vector<std::string> { "SAT", "FEED", "NEWS" }));
    for (const CDrawOp& op : target.Ops()) {
        EXPECT_EQ(op.font, CFont("Sans Serif", 14)) << op.text;
        EXPECT_EQ(op.textColor, RGB(0, 100, 2)) << op.text;
        EXPECT_EQ(op.bkColor, RGB(230, 230, 230)) << op.text;
    }
    EXPECT_EQ(dc.GetCurrentFont(), CDC::DefaultFont());
}
