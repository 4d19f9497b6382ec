/*
 * Checks a key widget with three text lines, lamp and face colours and pictures per state, by what
 * Face() reports, by the pixels of a grabbed image, and by the signals and repaints that events
 * cause. Tests of plain settings mostly use a key without a parent; those of drawing, mouse, tool
 * tip and copying use a fixture that places a key in a shown parent. Setters number the lines from
 * 1, while the arrays in the face count from 0. Tests that watch repaints first wait for the
 * window to be exposed and process pending events, so that earlier paints are not counted.
 */
#include "panelview/QTPButton.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

#include "support/ui/GridDriver.h"
#include "support/ui/PaintWatch.h"

namespace {

constexpr uint32_t kRed = 0x000000C0; // 0x00BBGGRR
constexpr uint32_t kGreen = 0x0000C000;
constexpr uint32_t kBlue = 0x00C00000;

// The low byte is red and the third is blue: kRed, 0x000000C0, gives (192, 0, 0) and kBlue,
// 0x00C00000, gives (0, 0, 192).
QColor Rgb(uint32_t colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

// A key of 120 x 90 placed in a parent of its own.
struct CKeyFixture : ::testing::Test {
    // The key is placed before parent.show(), so it becomes visible together with the parent; a
    // child added later needs its own show(). The id 77 is the one the signal and copy tests
    // expect back.
    CKeyFixture()
    {
        parent.resize(300, 200);
        key = new CQTPButton;
        key->Create(QStringLiteral("ignored"), QRect(10, 20, 120, 90), &parent, 77);
        parent.show();
    }
    // grab() renders the widget itself, so the image does not depend on the window being exposed.
    // The tests use widget coordinates as image coordinates, which holds at a device pixel ratio
    // of 1.
    QImage Face() const { return key->grab().toImage(); }
    // The match is exact, so blended pixels at the edges of letters do not count; callers use a
    // large bold font to get solid ones. QRect::bottom() and right() are the last row and column
    // inside the rectangle, hence the <= in both loops.
    bool HasColor(const QImage& image, const QRect& band, const QColor& color) const
    {
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    }

    QWidget parent;
    // Owned by parent once Create has succeeded, and deleted with it.
    CQTPButton* key = nullptr;
};

TEST(QTPButton, StartsBlankWithTheDefaultFontsAndNoLamp)
{
    const CQTPButton key;
    const CQTPButton::CFace& face = key.Face();
    EXPECT_EQ(face.id, 0);
    for (int i = 0; i < CQTPButton::kLineCount; ++i) {
        EXPECT_TRUE(face.lines[i].isEmpty());
        EXPECT_EQ(face.lineColors[i], 0u);
        EXPECT_EQ(face.lineFonts[i].face, QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(face.lineFonts[i].weight, 400);
        EXPECT_EQ(face.lineFonts[i].height, 10);
    }
    EXPECT_EQ(face.toolTipMode, 0);
    EXPECT_EQ(key.GetLampState(), 0);
    EXPECT_EQ(key.GetFaceState(), 0);
    EXPECT_EQ(face.margins[0], 2);
    EXPECT_EQ(face.margins[1], 2);
    EXPECT_EQ(face.margins[2], -1);
    EXPECT_EQ(face.margins[3], -1);
    EXPECT_FALSE(face.lampOn);
    EXPECT_FALSE(face.colorFace);
    EXPECT_EQ(face.lampColor, CQTPButton::kWhite);
    EXPECT_EQ(face.faceColor, CQTPButton::kWhite);
}

TEST(QTPButton, IsPlacedOnceAndOnlyInAParent)
{
    QWidget parent;
    CQTPButton key;
    // Without a parent the call is refused and leaves no trace: the id stays 0 and the key can
    // still be placed afterwards.
    EXPECT_FALSE(key.Create(QString(), QRect(0, 0, 10, 10), nullptr, 5));
    EXPECT_EQ(key.GetId(), 0);
    EXPECT_TRUE(key.Create(QStringLiteral("caption"), QRect(4, 6, 40, 30), &parent, 5));
    EXPECT_EQ(key.parentWidget(), &parent);
    EXPECT_EQ(key.geometry(), QRect(4, 6, 40, 30));
    EXPECT_EQ(key.GetId(), 5);
    // The caption passed to Create is not taken over as the button's text.
    EXPECT_TRUE(key.text().isEmpty());
    // A second placement is refused as a whole, so the id stays 5 and does not become 9.
    EXPECT_FALSE(key.Create(QString(), QRect(0, 0, 10, 10), &parent, 9));
    EXPECT_EQ(key.GetId(), 5);
    // A parent deletes the children it still has, and this key is a local object; detaching it
    // ends that ownership.
    key.setParent(nullptr);
}

TEST(QTPButton, TheLampIsOnForEveryColourButWhite)
{
    CQTPButton key;
    // A white lamp counts as off, yet the call still switches to the painted face.
    key.SetColors(CQTPButton::kWhite, kRed);
    EXPECT_FALSE(key.Face().lampOn);
    EXPECT_TRUE(key.Face().colorFace);
    key.SetColors(kGreen, kRed);
    EXPECT_TRUE(key.Face().lampOn);
    EXPECT_EQ(key.Face().lampColor, kGreen);
    EXPECT_EQ(key.Face().faceColor, kRed);
    // The comparison with white is exact: a red of 254 instead of 255 already lights the lamp.
    key.SetColors(0x00FFFFFE, kRed);
    EXPECT_TRUE(key.Face().lampOn);
}

TEST(QTPButton, StatesOutsideZeroToTwoAreRefused)
{
    CQTPButton key;
    // Values other than the initial 0 come first, so that a refused call that reset a state would
    // show.
    key.SetStates(2, 1);
    EXPECT_EQ(key.GetLampState(), 2);
    EXPECT_EQ(key.GetFaceState(), 1);
    // Each call pairs one bad state with a valid 0. Were the valid half applied, the face state
    // would drop from 1 to 0 in the first call and the lamp state from 2 to 0 in the second.
    key.SetStates(3, 0);
    key.SetStates(0, -1);
    EXPECT_EQ(key.GetLampState(), 2);
    EXPECT_EQ(key.GetFaceState(), 1);
}

// Line numbers outside 1 to 3 and state pictures outside 0 to 2 are ignored: the key keeps
// every line and picture it had, and nothing is written beside them.
TEST(QTPButton, LinesOutsideOneToThreeAndPicturesOutsideZeroToTwoAreIgnored)
{
    CQTPButton key;
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    // 0 is refused because lines count from 1, and 4 is the first number past the last line.
    for (int line : { -1, 0, 4 }) {
        key.SetLineText(line, QStringLiteral("X"));
        key.SetLineColor(line, kRed);
        key.SetLineFont(line, QStringLiteral("DejaVu Sans"), 700, 30);
    }
    for (int state : { -1, 3 }) {
        key.SetFaceBitmap(state, picture);
        key.SetLampBitmap(state, picture);
    }
    // An untouched key gives the expected values, so this test need not repeat the defaults.
    const CQTPButton blank;
    for (int i = 0; i < CQTPButton::kLineCount; ++i) {
        EXPECT_EQ(key.Face().lines[i], blank.Face().lines[i]) << i;
        EXPECT_EQ(key.Face().lineColors[i], blank.Face().lineColors[i]) << i;
        EXPECT_EQ(key.Face().lineFonts[i], blank.Face().lineFonts[i]) << i;
    }
    for (int i = 0; i < CQTPButton::kStateCount; ++i) {
        EXPECT_TRUE(key.Face().faceBitmaps[i].isNull()) << i;
        EXPECT_TRUE(key.Face().lampBitmaps[i].isNull()) << i;
    }
    EXPECT_EQ(key.Face().toolTipText, blank.Face().toolTipText);
    EXPECT_EQ(key.Face().lampState, 0);
    EXPECT_EQ(key.Face().faceState, 0);
}

// Setting the states the key already has does not redraw it; a change of either state does.
TEST_F(CKeyFixture, RedrawsOnlyWhenAStateChanges)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // Brings the key to known states and lets that repaint happen before the watch starts.
    key->SetStates(1, 2);
    QApplication::processEvents();
    CPaintWatch painted(*key);
    key->SetStates(1, 2);
    QApplication::processEvents();
    EXPECT_TRUE(painted.regions.empty());
    key->SetStates(1, 0);
    QApplication::processEvents();
    // The watch keeps its regions across the steps: one after the face state changed from 2 to 0,
    // two after the lamp state changed from 1 to 2.
    EXPECT_EQ(painted.regions.size(), 1u);
    key->SetStates(2, 0);
    QApplication::processEvents();
    EXPECT_EQ(painted.regions.size(), 2u);
}

TEST_F(CKeyFixture, TheLampLightsTheUpperHalfAndMoreWhilePressed)
{
    key->SetColors(kGreen, kRed);
    QImage image = Face();
    // Away from the bevel: lamp colour above the middle, face colour below it.
    EXPECT_EQ(image.pixelColor(60, 10), Rgb(kGreen));
    // 90 / 2 = 45 rows are lit, so row 44 is the last in the lamp colour and row 45 the first in
    // the face colour.
    EXPECT_EQ(image.pixelColor(60, 44), Rgb(kGreen));
    EXPECT_EQ(image.pixelColor(60, 45), Rgb(kRed));
    EXPECT_EQ(image.pixelColor(60, 80), Rgb(kRed));

    // Pressed: 90 / 1.8 = 50 rows are lit.
    key->setDown(true);
    image = Face();
    EXPECT_EQ(image.pixelColor(60, 49), Rgb(kGreen));
    EXPECT_EQ(image.pixelColor(60, 50), Rgb(kRed));
    key->setDown(false);

    // With the lamp off, the face colour fills the upper half too.
    key->SetColors(CQTPButton::kWhite, kBlue);
    image = Face();
    EXPECT_EQ(image.pixelColor(60, 10), Rgb(kBlue));
    EXPECT_EQ(image.pixelColor(60, 80), Rgb(kBlue));
}

// Odd heights, where the lit rows are the height / 2 and the height / 1.8, each cut to whole
// rows: 91 lights 45 and pressed 50, 37 lights 18 and pressed 20.
TEST_F(CKeyFixture, TheLitRowsAreCutToWholeRowsAtOddHeights)
{
    struct Case {
        int height, lit, litPressed;
    };
    const Case cases[] = { { 91, 45, 50 }, { 37, 18, 20 } };
    key->SetColors(kGreen, kRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // SetPosition takes the four edges, not a size: 130 - 10 gives the width of 120, and the
        // bottom edge is the top plus the height wanted.
        key->SetPosition(10, 20, 130, 20 + c.height);
        for (const bool down : { false, true }) {
            key->setDown(down);
            const int lit = down ? c.litPressed : c.lit;
            EXPECT_EQ(key->LampRect(), QRect(0, 0, 120, lit));
            const QImage image = Face();
            // The last lit row and the first unlit one together pin the boundary, so a rounded-up
            // height would fail: 91 / 1.8 is 50.6 and must give 50.
            EXPECT_EQ(image.pixelColor(60, lit - 1), Rgb(kGreen)) << down;
            EXPECT_EQ(image.pixelColor(60, lit), Rgb(kRed)) << down;
        }
        key->setDown(false);
    }
}

TEST_F(CKeyFixture, WithoutColoursTheFaceIsThePictureOfItsState)
{
    // The pictures are as large as the key, so the pixel tested does not depend on how a smaller
    // one would be placed.
    QPixmap blue(120, 90);
    blue.fill(Rgb(kBlue));
    QPixmap green(120, 90);
    green.fill(Rgb(kGreen));
    key->SetFaceBitmap(0, blue);
    key->SetFaceBitmap(1, green);
    EXPECT_EQ(Face().pixelColor(60, 45), Rgb(kBlue));
    key->SetStates(0, 1);
    EXPECT_EQ(Face().pixelColor(60, 45), Rgb(kGreen));
    // Colours switch to the painted face for good.
    key->SetColors(CQTPButton::kWhite, kRed);
    // Row 45 lies below the lamp's half, and the lamp is off as well, so the face colour must show
    // even though the picture for state 1 is still set.
    EXPECT_EQ(Face().pixelColor(60, 45), Rgb(kRed));
}

// Which lines the key shows and where: line 2 alone fills the face, three lines share it in
// thirds, lines 1 and 3 without line 2 in halves.
TEST_F(CKeyFixture, ShowsLineTwoAloneAllThreeOrLinesOneAndThree)
{
    struct Case {
        const char* lines[3];
        QRect bands[3];
    };
    const Case cases[] = {
        { { "", "Two", "" }, { QRect(), QRect(0, 0, 120, 90), QRect() } },
        { { "", "", "" }, { QRect(), QRect(0, 0, 120, 90), QRect() } },
        { { "One", "Two", "Three" }, { QRect(0, 0, 120, 30), QRect(0, 30, 120, 30), QRect(0, 60, 120, 30) } },
        { { "One", "Two", "" }, { QRect(0, 0, 120, 30), QRect(0, 30, 120, 30), QRect(0, 60, 120, 30) } },
        { { "One", "", "Three" }, { QRect(0, 0, 120, 45), QRect(), QRect(0, 45, 120, 45) } },
        { { "", "", "Three" }, { QRect(0, 0, 120, 45), QRect(), QRect(0, 45, 120, 45) } },
    };
    for (const Case& c : cases) {
        // Each case sets all three lines, so no text is left over from the case before.
        for (int line = 1; line <= 3; ++line)
            key->SetLineText(line, QString::fromLatin1(c.lines[line - 1]));
        for (int line = 1; line <= 3; ++line)
            EXPECT_EQ(key->LineRect(line), c.bands[line - 1])
                << c.lines[0] << "/" << c.lines[1] << "/" << c.lines[2] << " line " << line;
    }
}

TEST_F(CKeyFixture, DrawsEachLineInItsOwnColourAndFontInItsBand)
{
    key->SetColors(CQTPButton::kWhite, CQTPButton::kWhite);
    key->SetLineText(1, QStringLiteral("MMM"));
    key->SetLineText(3, QStringLiteral("WWW"));
    key->SetLineColor(1, kRed);
    key->SetLineColor(3, kBlue);
    key->SetLineFont(1, QStringLiteral("DejaVu Sans"), 700, 30);
    key->SetLineFont(3, QStringLiteral("DejaVu Sans"), 700, 30);
    const QImage image = Face();
    EXPECT_TRUE(HasColor(image, key->LineRect(1), Rgb(kRed)));
    EXPECT_FALSE(HasColor(image, key->LineRect(1), Rgb(kBlue)));
    EXPECT_TRUE(HasColor(image, key->LineRect(3), Rgb(kBlue)));
    EXPECT_FALSE(HasColor(image, key->LineRect(3), Rgb(kRed)));

    key->SetLineColors(kGreen);
    const QImage green = Face();
    EXPECT_TRUE(HasColor(green, key->LineRect(1), Rgb(kGreen)));
    EXPECT_TRUE(HasColor(green, key->LineRect(3), Rgb(kGreen)));
    // Searching the whole face shows that no letter kept its earlier red.
    EXPECT_FALSE(HasColor(green, QRect(0, 0, 120, 90), Rgb(kRed)));
}

TEST_F(CKeyFixture, RightPressTellsTheHalfAndLeftNeverPresses)
{
    QSignalSpy right(key, &CQTPButton::RightPressed);
    QSignalSpy clicked(key, &QAbstractButton::clicked);
    // The key is 90 high: rows 0 to 44 are its upper half.
    const struct {
        int y;
        int upper;
    } presses[] = { { 10, 1 }, { 60, 0 }, { 44, 1 }, { 45, 0 } };
    // The release follows at once, so the four signals counted below are one for each press and
    // none for a release.
    for (const auto& press : presses) {
        QTest::mousePress(key, Qt::RightButton, {}, QPoint(60, press.y));
        QTest::mouseRelease(key, Qt::RightButton, {}, QPoint(60, press.y));
    }
    ASSERT_EQ(right.count(), 4);
    for (int i = 0; i < 4; ++i) {
        // The first argument is the key's id, the second 1 for the upper half and 0 for the lower.
        EXPECT_EQ(right[i][0].toInt(), 77);
        EXPECT_EQ(right[i][1].toInt(), presses[i].upper) << presses[i].y;
    }

    // A left press must neither push the key down nor end in a click, unlike in an ordinary
    // button.
    QTest::mousePress(key, Qt::LeftButton, {}, QPoint(60, 45));
    EXPECT_FALSE(key->isDown());
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(60, 45));
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(CKeyFixture, LeftDoubleClickTellsTheId)
{
    QSignalSpy doubled(key, &CQTPButton::LeftDoubleClicked);
    griddriver::DoubleClick(key, QPoint(30, 30));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled[0][0].toInt(), 77);
    EXPECT_EQ(doubled[0][1].toInt(), 0);
    EXPECT_FALSE(key->isDown());
    // The count stays at 1, so a double click with the right button is not reported by this
    // signal.
    griddriver::DoubleClick(key, QPoint(30, 30), Qt::RightButton);
    EXPECT_EQ(doubled.count(), 1);
}

TEST_F(CKeyFixture, CopyTakesEverySettingButTheWindow)
{
    // The settings differ from a new key's, so that one left out of the copy would show.
    key->SetLineText(2, QStringLiteral("Cam"));
    key->SetLineColor(2, kRed);
    key->SetLineFont(2, QStringLiteral("DejaVu Sans"), 700, 14);
    key->SetColors(kGreen, kBlue);
    key->SetStates(1, 2);
    key->SetToolTipText(QStringLiteral("tip"), 2, true);

    CQTPButton copy;
    copy.CopyFrom(*key);
    EXPECT_EQ(copy.Face().lines[1], QStringLiteral("Cam"));
    EXPECT_EQ(copy.Face().lineColors[1], kRed);
    EXPECT_TRUE(
        copy.Face().lineFonts[1] == (CQTPButton::CLineFont { QStringLiteral("DejaVu Sans"), 700, 14 }));
    EXPECT_TRUE(copy.Face().lampOn);
    EXPECT_EQ(copy.Face().faceColor, kBlue);
    EXPECT_EQ(copy.GetLampState(), 1);
    EXPECT_EQ(copy.GetFaceState(), 2);
    EXPECT_EQ(copy.Face().toolTipText, QStringLiteral("tip"));
    EXPECT_EQ(copy.Face().toolTipMode, 2);
    // The id is copied although Create was never called on the copy, so an id other than 0 does
    // not prove that a key has been placed.
    EXPECT_EQ(copy.GetId(), 77);
    EXPECT_EQ(copy.parentWidget(), nullptr);
    // The tip's text and mode are copied, but not its active state.
    EXPECT_FALSE(copy.IsToolTipActive());
}

// The copy takes the other lines, both colours, the painted-face mark and every state picture.
TEST_F(CKeyFixture, CopyTakesTheOtherLinesTheColoursAndThePictures)
{
    QPixmap pictures[CQTPButton::kStateCount * 2];
    // Each picture gets a width of its own, which tells it apart after copying: with three states,
    // 4 to 6 for the faces and 7 to 9 for the lamps. A swapped state or a lamp picture in a face
    // slot would fail.
    for (int i = 0; i < CQTPButton::kStateCount * 2; ++i) {
        pictures[i] = QPixmap(4 + i, 4);
        pictures[i].fill(Qt::red);
    }
    for (int state = 0; state < CQTPButton::kStateCount; ++state) {
        key->SetFaceBitmap(state, pictures[state]);
        key->SetLampBitmap(state, pictures[CQTPButton::kStateCount + state]);
    }
    key->SetLineText(1, QStringLiteral("One"));
    key->SetLineText(3, QStringLiteral("Three"));
    key->SetLineColor(1, kGreen);
    key->SetLineColor(3, kBlue);
    key->SetLineFont(3, QStringLiteral("DejaVu Sans"), 700, 22);
    key->SetColors(kRed, kGreen);

    CQTPButton copy;
    copy.CopyFrom(*key);
    const CQTPButton::CFace& from = key->Face();
    const CQTPButton::CFace& to = copy.Face();
    for (int i = 0; i < CQTPButton::kLineCount; ++i) {
        EXPECT_EQ(to.lines[i], from.lines[i]) << i;
        EXPECT_EQ(to.lineColors[i], from.lineColors[i]) << i;
        EXPECT_TRUE(to.lineFonts[i] == from.lineFonts[i]) << i;
    }
    // Comparing the two keys alone would also pass if a setter had done nothing, so some values
    // are checked against what was set.
    EXPECT_EQ(to.lines[2], QStringLiteral("Three"));
    EXPECT_EQ(to.lampColor, kRed);
    EXPECT_EQ(to.faceColor, kGreen);
    EXPECT_TRUE(to.colorFace);
    EXPECT_TRUE(to.lampOn);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(to.margins[i], from.margins[i]) << i;
    for (int state = 0; state < CQTPButton::kStateCount; ++state) {
        EXPECT_EQ(to.faceBitmaps[state].width(), 4 + state) << state;
        EXPECT_EQ(to.lampBitmaps[state].width(), 4 + CQTPButton::kStateCount + state) << state;
    }
}

TEST_F(CKeyFixture, PositionMovesTheKeyBelowItsSiblings)
{
    // The parent is already visible, so the new child has to be shown explicitly.
    auto* other = new CQTPButton(&parent);
    other->show();
    // The newest child starts last in the list, on top of its siblings; without this the check at
    // the end would prove nothing.
    ASSERT_EQ(parent.children().last(), other);
    other->SetPosition(50, 60, 150, 100);
    EXPECT_EQ(other->geometry(), QRect(50, 60, 100, 40));
    // Qt keeps the children in stacking order, so the first one lies beneath the others.
    EXPECT_EQ(parent.children().first(), other);
}

TEST_F(CKeyFixture, ToolTipShowsOverTheLinesWhileActive)
{
    key->SetLineText(2, QStringLiteral("Cam"));
    QHelpEvent help(QEvent::ToolTip, QPoint(60, 45), key->mapToGlobal(QPoint(60, 45)));
    key->SetToolTipText(QStringLiteral("Inactive tip"), 1, false);
    QApplication::sendEvent(key, &help);
    // The tool tip text belongs to the whole application and may come from another tip, so the
    // check is for a different text and not for an empty one.
    EXPECT_NE(QToolTip::text(), QStringLiteral("Inactive tip"));

    key->SetToolTipText(QStringLiteral("Camera one"), 1, true);
    QApplication::sendEvent(key, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Camera one"));
    QToolTip::hideText();
}

// Every setter of what the face shows redraws the whole key at once.
TEST_F(CKeyFixture, EverySetterRedrawsTheWholeKey)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QApplication::processEvents();
    const struct {
        const char* what;
        std::function<void(CQTPButton&)> set;
    } setters[] = {
        { "line text", [](CQTPButton& k) { k.SetLineText(2, QStringLiteral("Cam")); } },
        { "line colour", [](CQTPButton& k) { k.SetLineColor(3, kBlue); } },
        { "all line colours", [](CQTPButton& k) { k.SetLineColors(kGreen); } },
        { "line font", [](CQTPButton& k) { k.SetLineFont(1, QStringLiteral("DejaVu Sans"), 700, 14); } },
        { "lamp and face colours", [](CQTPButton& k) { k.SetColors(kRed, kBlue); } },
        { "states", [](CQTPButton& k) { k.SetStates(1, 1); } },
        { "position", [](CQTPButton& k) { k.SetPosition(20, 30, 140, 120); } },
    };
    for (const auto& s : setters) {
        // A new watch for each setter, so that a paint from an earlier one cannot stand in for a
        // missing one.
        CPaintWatch painted(*key);
        s.set(*key);
        QApplication::processEvents();
        EXPECT_EQ(painted.Painted(), QRegion(key->rect())) << s.what;
    }
}

// The lines are drawn on the face without a background of their own: between the letters of
// a black line on a red face there is red and no white.
TEST_F(CKeyFixture, LinesLeaveTheFaceShowingBetweenTheirLetters)
{
    key->SetColors(CQTPButton::kWhite, kRed);
    key->SetLineText(2, QStringLiteral("WWWW"));
    key->SetLineColor(2, 0);
    key->SetLineFont(2, QStringLiteral("DejaVu Sans"), 400, 30);
    const QImage image = Face();
    int face = 0;
    int white = 0;
    for (int y = 35; y < 55; ++y) {
        for (int x = 25; x < 95; ++x) {
            // A comparison adds 1 when it holds, so both sums are pixel counts. Blended edge
            // pixels count as neither colour.
            face += image.pixelColor(x, y) == Rgb(kRed);
            white += image.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_GT(face, 0);
    EXPECT_EQ(white, 0);
}

// The tool tip covers each of the lines shown, and once deactivated no line shows one, also
// after its text changed.
TEST_F(CKeyFixture, ToolTipCoversEveryLineUntilDeactivated)
{
    // Sends a tool tip request at the middle of the line's band and reads the text before hiding
    // the tip again.
    auto tipAt = [this](int line) {
        const QPoint at = key->LineRect(line).center();
        QHelpEvent help(QEvent::ToolTip, at, key->mapToGlobal(at));
        QApplication::sendEvent(key, &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    };
    key->SetLineText(1, QStringLiteral("One"));
    key->SetLineText(2, QStringLiteral("Two"));
    key->SetLineText(3, QStringLiteral("Three"));
    key->SetToolTipText(QStringLiteral("Camera one"), 2, true);
    EXPECT_TRUE(key->IsToolTipActive());
    EXPECT_EQ(key->Face().toolTipMode, 2);
    for (int line = 1; line <= 3; ++line)
        EXPECT_EQ(tipAt(line), QStringLiteral("Camera one")) << line;

    // Deactivating still stores the new text and mode; only the showing stops.
    key->SetToolTipText(QStringLiteral("Camera two"), 1, false);
    EXPECT_FALSE(key->IsToolTipActive());
    EXPECT_EQ(key->Face().toolTipText, QStringLiteral("Camera two"));
    EXPECT_EQ(key->Face().toolTipMode, 1);
    for (int line = 1; line <= 3; ++line)
        EXPECT_NE(tipAt(line), QStringLiteral("Camera two")) << line;
}

} // namespace
