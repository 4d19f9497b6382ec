/*
 * Checks the view as a whole: how it divides the client rectangle among its thirteen areas for a
 * panel type, and how it paints, prints, invalidates and passes mouse input on to them. A test
 * sets the type in the document, causes a layout through LayoutAreas, Record or a real paint, then
 * compares rectangles, operations or recorded actions. Areas keep their rectangles from one layout
 * to the next, so tests that need untouched ones build a new fixture and view for each case. The
 * dialog tests queue a timer before the call that blocks, and act from inside the dialog's event
 * loop.
 */
#include "panelview/DorvanteView.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "panelview/DC.h"
#include "panelview/PanelFixture.h"
#include "panelview/RecordingTarget.h"
#include "support/ui/PaintWatch.h"

namespace {

// The order of the fields is shared with LayoutOf, with the names in ExpectLayout and with the
// expected values in the tests. A new area has to go into the same place in all of them, and the
// count of 13 has to follow.
struct Layout {
    CRect audio, lcd, channel, source, keyer, transition, breakaway, machine, take, keypad, automation,
        utility, utility2;
};

// The result is a snapshot of copied rectangles, so it can be kept and compared after another
// layout has changed the areas.
Layout LayoutOf(CDorvanteView& v)
{
    return { v.AudioSelect().GetOuterRect(), v.LCDArea().GetOuterRect(), v.ChannelSelArea().GetOuterRect(),
        v.SourceSel().GetOuterRect(), v.KeyerArea().GetOuterRect(), v.TransitionArea().GetOuterRect(),
        v.BreakawayArea().GetOuterRect(), v.MachineCtrlArea().GetOuterRect(), v.TakeArea().GetOuterRect(),
        v.Keypad().GetOuterRect(), v.AutomationSel().GetOuterRect(), v.UtilityArea().GetOuterRect(),
        v.Utility2Area().GetOuterRect() };
}

// This follows the order of the Layout fields, not the order of drawing; the test that compares
// drawings lists the areas in the view's order itself.
std::vector<CPanelArea*> Areas(CDorvanteView& v)
{
    return { &v.AudioSelect(), &v.LCDArea(), &v.ChannelSelArea(), &v.SourceSel(), &v.KeyerArea(),
        &v.TransitionArea(), &v.BreakawayArea(), &v.MachineCtrlArea(), &v.TakeArea(), &v.Keypad(),
        &v.AutomationSel(), &v.UtilityArea(), &v.Utility2Area() };
}

void ExpectLayout(const Layout& got, const Layout& want, const std::string& what)
{
    const char* names[]
        = { "audio select", "LCD", "channel select", "source select", "keyer", "transition", "breakaway",
              "machine control", "take", "keypad", "automation select", "utility", "advanced utility" };
    const CRect* g = &got.audio;
    const CRect* w = &want.audio;
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(g[i], w[i]) << what << ": " << names[i];
}

class DorvanteViewTest : public ::testing::Test {
protected:
    // Shows the view at 1000 x 700 and lets it draw, so that its areas have their rectangles.
    bool ShowView()
    {
        view.resize(1000, 700);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        QApplication::processEvents();
        return true;
    }

    // The fixture is declared before the view because the view is built from its context; it is
    // also destroyed after the view for the same reason. Its document starts as a QT7731 panel,
    // which the tests that set no type rely on.
    CPanelFixture f;
    CDorvanteView view { f.context };
};

} // namespace

TEST_F(DorvanteViewTest, LaysOutTheQT7731Panel)
{
    // 99 is a marker: the seven-type layout would replace it with 17 at this size, so finding it
    // again shows that the QT7731 layout does not write the field.
    f.doc.m_nFrameLineY = 99;
    view.LayoutAreas(CRect(0, 0, 1000, 700));
    const CRect none;
    // The bands meet without gaps: audio ends at 342 where the LCD begins, and the LCD ends at
    // 770, which is 342 + 428. The four areas at the end have no place in this layout and stay
    // empty.
    ExpectLayout(LayoutOf(view),
        { CRect(0, 0, 342, 350), CRect(342, 0, 770, 350), CRect(770, 0, 1000, 276), CRect(0, 350, 714, 600),
            CRect(714, 350, 1000, 609), CRect(714, 609, 1000, 700), CRect(0, 600, 254, 700),
            CRect(254, 600, 418, 700), CRect(418, 600, 714, 700), none, none, none, none },
        "QT7731_PANEL");
    // Areas without a place keep an empty unit too, so they are passed over; all the placed ones
    // share one unit.
    for (CPanelArea* area : Areas(view)) {
        if (!area->GetOuterRect().IsRectEmpty()) {
            EXPECT_EQ(area->GetUnitRect(), CRect(0, 0, 37, 37));
        }
    }
    EXPECT_EQ(f.doc.m_nFrameLineY, 99) << "the QT7731 layout leaves the frame line";
}

TEST_F(DorvanteViewTest, TheSevenTypesShareOneLayout)
{
    const CRect none;
    // The button row at the bottom is built from the 40 x 51 unit: utility runs from 56 to 216,
    // four units, advanced utility from 411 to 531, three units, and the row is one unit high, 611
    // to 662.
    const Layout seven { CRect(0, 0, 465, 350), none, none, CRect(0, 350, 569, 606), CRect(669, 0, 1000, 350),
        CRect(569, 350, 754, 606), none, CRect(232, 611, 392, 662), CRect(562, 611, 1000, 662),
        CRect(465, 0, 669, 350), CRect(754, 350, 1000, 606), CRect(56, 611, 216, 662),
        CRect(411, 611, 531, 662) };
    for (const char* type : { "ZQTR_PANEL", "917b", "DLN_PANEL", "DLN_AUTO_PANEL", "RWK_AUTO_PANEL",
             "RWK_AUTO_REV2", "RWK_AUTO_EXTEND" }) {
        // A new view for each type keeps one type's rectangles from standing in for another's,
        // which would hide a type that laid nothing out.
        CPanelFixture g;
        CDorvanteView v(g.context);
        g.doc.m_strPanelType = type;
        v.LayoutAreas(CRect(0, 0, 1000, 700));
        ExpectLayout(LayoutOf(v), seven, type);
        EXPECT_EQ(v.SourceSel().GetUnitRect(), CRect(0, 0, 40, 51)) << type;
        EXPECT_EQ(v.GetKeypadRect(), CRect(465, 0, 669, 350)) << type;
        EXPECT_EQ(g.doc.m_nFrameLineY, 17) << type;
    }
}

// Odd client sizes, where the order of the integer divisions shows: the QT7731 units come
// from a and m, not from W and H; d from H - m, not m; k from b; the LCD's right edge is a + c;
// the seven-type middle band adds (2 uh) / 3 and the button rows are x(n) + units.
TEST_F(DorvanteViewTest, LayoutsTruncateEachDivisionAsWritten)
{
    const CRect none;
    struct Case {
        const char* type;
        int w, h;
        Layout layout;
        CRect unit;
        int frameLine; // -1: left as it was
    };
    // The odd height 997 gives m = 498 but H - m = 499, so a division that starts from the wrong
    // half can come out one pixel off. In the 1499 x 975 case the unit is 61 x 71, so utility
    // spans 84 + 4 * 61 = 328 and advanced utility 617 + 3 * 61 = 800. The frame lines are a third
    // of the unit height: 71 / 3 = 23 and 38 / 3 = 12.
    const Case cases[] = {
        { "QT7731_PANEL", 1481, 997,
            { CRect(0, 0, 507, 498), CRect(507, 0, 1141, 498), CRect(1141, 0, 1481, 392),
                CRect(0, 498, 1057, 854), CRect(1057, 498, 1481, 869), CRect(1057, 869, 1481, 997),
                CRect(0, 854, 382, 997), CRect(382, 854, 625, 997), CRect(625, 854, 1057, 997), none, none,
                none, none },
            CRect(0, 0, 54, 53), -1 },
        { "QT7731_PANEL", 717, 517,
            { CRect(0, 0, 245, 258), CRect(245, 0, 552, 258), CRect(552, 0, 717, 204),
                CRect(0, 258, 512, 443), CRect(512, 258, 717, 447), CRect(512, 447, 717, 517),
                CRect(0, 443, 186, 517), CRect(186, 443, 304, 517), CRect(304, 443, 512, 517), none, none,
                none, none },
            CRect(0, 0, 26, 27), -1 },
        { "RWK_AUTO_EXTEND", 1499, 975,
            { CRect(0, 0, 697, 487), none, none, CRect(0, 487, 853, 843), CRect(1004, 0, 1499, 487),
                CRect(853, 487, 1131, 843), none, CRect(348, 852, 592, 923), CRect(843, 852, 1499, 923),
                CRect(697, 0, 1004, 487), CRect(1131, 487, 1499, 843), CRect(84, 852, 328, 923),
                CRect(617, 852, 800, 923) },
            CRect(0, 0, 61, 71), 23 },
        { "917b", 717, 517,
            { CRect(0, 0, 333, 258), none, none, CRect(0, 258, 408, 447), CRect(480, 0, 717, 258),
                CRect(408, 258, 541, 447), none, CRect(166, 451, 282, 489), CRect(403, 451, 717, 489),
                CRect(333, 0, 480, 258), CRect(541, 258, 717, 447), CRect(40, 451, 156, 489),
                CRect(295, 451, 382, 489) },
            CRect(0, 0, 29, 38), 12 },
    };
    for (const Case& c : cases) {
        CPanelFixture g;
        CDorvanteView v(g.context);
        g.doc.m_strPanelType = c.type;
        g.doc.m_nFrameLineY = -1;
        v.LayoutAreas(CRect(0, 0, c.w, c.h));
        const std::string what
            = std::string(c.type) + " " + std::to_string(c.w) + " x " + std::to_string(c.h);
        ExpectLayout(LayoutOf(v), c.layout, what);
        for (CPanelArea* area : Areas(v)) {
            if (!area->GetOuterRect().IsRectEmpty()) {
                EXPECT_EQ(area->GetUnitRect(), c.unit) << what;
            }
        }
        // The view's keypad rectangle must agree with the keypad area's own. For the QT7731 cases
        // both are empty, because this view has had no other layout.
        EXPECT_EQ(v.GetKeypadRect(), c.layout.keypad) << what;
        EXPECT_EQ(g.doc.m_nFrameLineY, c.frameLine) << what;
    }
}

TEST_F(DorvanteViewTest, AnUnknownTypeLaysNothingOutAndAreasKeepTheirRectangles)
{
    // Each name is near to a known one, with other case, a space, a tab, a missing ending or an
    // extra digit, to show that the type must match in full.
    for (const char* type : { "qt7731_panel", "", "ZQTR_PANEL ", " ZQTR_PANEL", "917B", "DLN_PANEL\t",
             "RWK_AUTO", "RWK_AUTO_PANEL2" }) {
        CPanelFixture g;
        CDorvanteView v(g.context);
        g.doc.m_strPanelType = type;
        v.LayoutAreas(CRect(0, 0, 1000, 700));
        for (CPanelArea* area : Areas(v))
            EXPECT_TRUE(area->GetOuterRect() == CRect() && area->GetUnitRect() == CRect()) << type;
    }
    view.LayoutAreas(CRect(0, 0, 1000, 700));
    const Layout before = LayoutOf(view);
    f.doc.m_strPanelType = "QT7731";
    f.doc.m_nFrameLineY = 5;
    // The second layout uses another size on purpose: if the unknown type laid anything out, the
    // rectangles would no longer equal the snapshot.
    view.LayoutAreas(CRect(0, 0, 500, 300));
    ExpectLayout(LayoutOf(view), before, "after an unknown type");
    EXPECT_EQ(f.doc.m_nFrameLineY, 5);
}

// Each layout leaves the areas it has no place for alone: they keep what the other layout gave
// them, the keypad rectangle too.
TEST_F(DorvanteViewTest, AreasALayoutLeavesOutKeepTheOtherLayoutsRectangles)
{
    f.doc.m_strPanelType = "ZQTR_PANEL";
    view.LayoutAreas(CRect(0, 0, 1000, 700));
    f.doc.m_strPanelType = "QT7731_PANEL";
    view.LayoutAreas(CRect(0, 0, 1000, 700));
    // These are the seven-type values for 1000 x 700, still there after the QT7731 layout. The
    // units are kept along with them, so the view holds 40 x 51 for the keypad and 37 x 37 for
    // source select at the same time.
    EXPECT_EQ(view.Keypad().GetOuterRect(), CRect(465, 0, 669, 350));
    EXPECT_EQ(view.GetKeypadRect(), CRect(465, 0, 669, 350));
    EXPECT_EQ(view.AutomationSel().GetOuterRect(), CRect(754, 350, 1000, 606));
    EXPECT_EQ(view.UtilityArea().GetOuterRect(), CRect(56, 611, 216, 662));
    EXPECT_EQ(view.Utility2Area().GetOuterRect(), CRect(411, 611, 531, 662));
    EXPECT_EQ(view.Keypad().GetUnitRect(), CRect(0, 0, 40, 51));
    EXPECT_EQ(view.SourceSel().GetUnitRect(), CRect(0, 0, 37, 37));

    f.doc.m_strPanelType = "DLN_PANEL";
    // Half the size makes the two layouts easy to tell apart: source select gets the unit 20 x 25,
    // while the LCD, channel select and breakaway areas keep what they had at 1000 x 700.
    view.LayoutAreas(CRect(0, 0, 500, 350));
    EXPECT_EQ(view.LCDArea().GetOuterRect(), CRect(342, 0, 770, 350));
    EXPECT_EQ(view.ChannelSelArea().GetOuterRect(), CRect(770, 0, 1000, 276));
    EXPECT_EQ(view.BreakawayArea().GetOuterRect(), CRect(0, 600, 254, 700));
    EXPECT_EQ(view.LCDArea().GetUnitRect(), CRect(0, 0, 37, 37));
    EXPECT_EQ(view.SourceSel().GetUnitRect(), CRect(0, 0, 20, 25));
}

TEST_F(DorvanteViewTest, ATinyWindowGivesEmptyUnitsAndNothingFails)
{
    f.AddPanelButton("CAM1");
    for (const char* type : { "QT7731_PANEL", "ZQTR_PANEL", "917b" }) {
        f.doc.m_strPanelType = type;
        // Recording the view at 10 x 10 also lays it out at that size, which is what makes the
        // unit empty here.
        Record(view, 10, 10);
        EXPECT_EQ(view.SourceSel().GetUnitRect(), CRect()) << type;
        // Points inside the source select area's button region: no button is hit.
        ASSERT_TRUE(view.SourceSel().GetOuterRect().PtInRect(CPoint(2, 7))) << type;
        // The handlers are called directly with points in view coordinates, so no window has to be
        // shown at this size. The point is asserted to lie in the area first; otherwise an empty
        // list of actions would prove nothing about the empty unit.
        view.OnLButtonDown(0, CPoint(2, 7));
        view.OnLButtonUp(0, CPoint(2, 7));
        view.OnLButtonUp(0, CPoint(0, 5));
        EXPECT_TRUE(f.actions.Take().empty()) << type;
    }

    // The window itself can be made that small: its paint lays the areas out for 10 x 10.
    f.doc.m_strPanelType = "ZQTR_PANEL";
    view.resize(10, 10);
    // The size is asserted because the window might not accept one this small, and the rectangles
    // expected below hold for 10 x 10 only.
    ASSERT_EQ(view.size(), QSize(10, 10));
    // grab paints the widget without showing it, so the layout here comes from the view's real
    // paint and not from Record.
    view.grab();
    EXPECT_EQ(view.Keypad().GetOuterRect(), CRect(4, 0, 6, 5));
    EXPECT_EQ(view.Keypad().GetUnitRect(), CRect());
}

TEST_F(DorvanteViewTest, EveryPaintLaysTheAreasOutForTheClientRectangle)
{
    Record(view, 1000, 700);
    EXPECT_EQ(view.SourceSel().GetOuterRect(), CRect(0, 350, 714, 600));
    // Only the document changes, and nothing tells the view about it. The next drawing has to pick
    // the new type up by laying the areas out again: the right edge moves from 714 to 569.
    f.doc.m_strPanelType = "ZQTR_PANEL";
    Record(view, 1000, 700, true);
    EXPECT_EQ(view.SourceSel().GetOuterRect(), CRect(0, 350, 569, 606));
    EXPECT_EQ(f.doc.m_nFrameLineY, 17);
}

TEST_F(DorvanteViewTest, StartsTheStartupDiscoveryOnlyWhenStartedWithARouterFile)
{
    view.OnInitialUpdate();
    EXPECT_TRUE(f.actions.Take().empty());
    // The copied context still refers to the fixture's recording actions, so what the second view
    // starts is found in f.actions as well.
    CPanelContext withRouterFile = f.context;
    withRouterFile.startedWithRouterFile = true;
    CDorvanteView started(withRouterFile);
    started.OnInitialUpdate();
    EXPECT_EQ(f.actions.Take(), (std::vector<std::string> { "discovery" }));
}

TEST_F(DorvanteViewTest, MouseButtonsReachTheAreasThroughTheWindow)
{
    f.AddPanelButton("CAM1");
    ASSERT_TRUE(ShowView());
    // The source table button of the QT7731 picture, then its first source button.
    const CRect table = view.SourceSel().GetSourceTableButton();
    ASSERT_FALSE(table.IsRectEmpty());
    // Held down, the button looks pressed; released, normal again.
    auto look = [&] {
        const std::vector<CDrawOp> ops = Record(view, 1000, 700);
        const CDrawOp* text = FindText(ops, "Open Source Table");
        return text ? text->bkColor : 0;
    };
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(table.left + 2, table.top + 2));
    EXPECT_EQ(look(), RGB(180, 180, 180));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(table.left + 2, table.top + 2));
    EXPECT_EQ(look(), RGB(230, 230, 230));
    // The button is found from the preview row's top left corner; one pixel inside lands on the
    // first source button, which shows CAM1.
    const CRect pvw = view.SourceSel().GetPvwRow();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(pvw.left + 1, pvw.top + 1));
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(pvw.left + 1, pvw.top + 1));
    // The list holds two entries for three releases: the right click on the source button adds
    // nothing. The order also shows that the table button acted before the source button.
    EXPECT_EQ(f.actions.Take(), (std::vector<std::string> { "sources", "buttons:CAM1" }));
}

// The release decides, where it happens: a press elsewhere does not keep a release on a button
// from acting, and a press on a button does not make a release elsewhere act.
TEST_F(DorvanteViewTest, ReleasesActWhereTheyHappenWhereverThePressWas)
{
    f.AddPanelButton("CAM1");
    ASSERT_TRUE(ShowView());
    const CRect table = view.SourceSel().GetSourceTableButton();
    const CRect pvw = view.SourceSel().GetPvwRow();
    const QPoint onTable(table.left + 2, table.top + 2);
    const QPoint onPvw(pvw.left + 1, pvw.top + 1);
    // Inside the breakaway frame, which no click opens anything from.
    const QPoint elsewhere(5, 695);
    ASSERT_TRUE(view.BreakawayArea().GetOuterRect().PtInRect(CPoint(elsewhere.x(), elsewhere.y())));
    struct Case {
        const char* what;
        QPoint press, release;
        std::vector<std::string> calls;
    };
    // The four cases pair a press and a release in different places, and the expected calls depend
    // on the release alone. In the last one both points are buttons, yet only the source button
    // acts.
    const Case cases[] = {
        { "pressed elsewhere, released on the table button", elsewhere, onTable, { "sources" } },
        { "pressed elsewhere, released on a source button", elsewhere, onPvw, { "buttons:CAM1" } },
        { "pressed on the table button, released elsewhere", onTable, elsewhere, {} },
        { "pressed on the table button, released on a source button", onTable, onPvw, { "buttons:CAM1" } },
    };
    for (const Case& c : cases) {
        QTest::mousePress(&view, Qt::LeftButton, {}, c.press);
        // The move puts the pointer where the release happens, as a real drag would, while the
        // button is still held.
        QTest::mouseMove(&view, c.release);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, c.release);
        QApplication::processEvents();
        EXPECT_EQ(f.actions.Take(), c.calls) << c.what;
    }
}

TEST_F(DorvanteViewTest, InvalidatesTheKeypadForZQTROnlyAndTheAssignmentRegions)
{
    ASSERT_TRUE(ShowView());
    // The watcher is created after the view has been shown and painted, so the paints of showing
    // it are not counted.
    CPaintWatch watcher(view);

    view.InvalidateKeypad();
    QApplication::processEvents();
    EXPECT_TRUE(watcher.regions.empty()) << "QT7731_PANEL";

    view.InvalidateButtonAreas();
    QApplication::processEvents();
    // Three areas are invalidated but one paint is expected, because Qt gathers updates until
    // events are processed. The single region must equal the three assignment regions put
    // together, no more and no less.
    ASSERT_EQ(watcher.regions.size(), 1u);
    QRegion assignments;
    for (CPanelArea* area : { static_cast<CPanelArea*>(&view.SourceSel()),
             static_cast<CPanelArea*>(&view.AudioSelect()), static_cast<CPanelArea*>(&view.KeyerArea()) }) {
        const CRect a = area->GetAssignmentRegion();
        // QRegion takes a width and a height where CRect holds right and bottom edges, hence the
        // conversion.
        assignments += QRegion(a.left, a.top, a.Width(), a.Height());
    }
    EXPECT_FALSE(view.SourceSel().GetAssignmentRegion().IsRectEmpty());
    EXPECT_EQ(watcher.regions[0], assignments);
    watcher.regions.clear();

    f.doc.m_strPanelType = "ZQTR_PANEL";
    // The keypad has no rectangle until a ZQTR layout has run, so the view is repainted once with
    // the new type. That paint is then dropped from the list, leaving only what InvalidateKeypad
    // causes.
    view.update();
    QApplication::processEvents();
    watcher.regions.clear();
    view.InvalidateKeypad();
    QApplication::processEvents();
    ASSERT_EQ(watcher.regions.size(), 1u);
    EXPECT_EQ(watcher.regions[0], QRegion(465, 0, 669 - 465, 350));

    watcher.regions.clear();
    // The view is not repainted after this change, so the keypad still has the rectangle from the
    // ZQTR layout. That no paint follows is therefore due to the type and not to an empty
    // rectangle.
    f.doc.m_strPanelType = "DLN_PANEL";
    view.InvalidateKeypad();
    QApplication::processEvents();
    EXPECT_TRUE(watcher.regions.empty()) << "DLN_PANEL";
}

TEST_F(DorvanteViewTest, PrintsThePictureToAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("panel.pdf"));
    view.resize(1000, 700);
    for (const char* type : { "QT7731_PANEL", "ZQTR_PANEL" }) {
        f.doc.m_strPanelType = type;
        // A printer for each type, both writing to the same path, so the second printout replaces
        // the first and is read afresh.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        ASSERT_TRUE(view.PrintTo(printer)) << type;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << type;
        const QByteArray bytes = file.readAll();
        // The bytes are not compared in detail: the PDF signature shows that the file is of the
        // right kind, and the size that it holds more than a bare start.
        EXPECT_TRUE(bytes.startsWith("%PDF")) << type;
        EXPECT_GT(bytes.size(), 1000) << type;
        // The printout is laid out for the window's size.
        EXPECT_EQ(view.SourceSel().GetOuterRect().right, type == std::string("ZQTR_PANEL") ? 569 : 714);
    }
}

TEST_F(DorvanteViewTest, PrintAndPreviewShowTheirWindowsOverTheView)
{
    view.resize(1000, 700);
    // The class of the window that opens; it is closed at once.
    auto nextModal = [](std::string* seen) {
        QTimer::singleShot(0, [seen] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (qobject_cast<QPrintPreviewDialog*>(dialog))
                *seen = "preview";
            else if (qobject_cast<QPrintDialog*>(dialog))
                *seen = "print";
            if (dialog)
                dialog->close();
        });
    };
    std::string seen;
    nextModal(&seen);
    view.OnFilePrintPreview();
    EXPECT_EQ(seen, "preview");
    // Cleared so that a print dialog that fails to open cannot pass on the text left by the
    // preview.
    seen.clear();
    nextModal(&seen);
    view.OnFilePrint();
    EXPECT_EQ(seen, "print");
}

// Print with its dialog accepted prints the picture where the dialog says: to a file here, the
// dialog's own entry for that, never to a printer of the machine's.
TEST_F(DorvanteViewTest, PrintAcceptedInItsDialogPrintsThePicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accepted.pdf"));
    view.resize(1000, 700);
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // The controls are looked up by the object names that the Qt dialog gives them. A dialog
        // built in another way has none of these, gives null here and ends in the failure branch
        // below.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        const int toFile
            = printers ? printers->findText(QStringLiteral("Print to File"), Qt::MatchStartsWith) : -1;
        if (!file || toFile < 0) {
            // The dialog must be closed before FAIL, which returns from this lambda only; left
            // open, it would keep OnFilePrint waiting and the test would never end.
            dialog->reject();
            FAIL() << "the print dialog offers no printing to a file";
        }
        printers->setCurrentIndex(toFile);
        file->setText(path);
        dialog->accept();
    });
    view.OnFilePrint();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
}

// The picture is each area's own drawing, one after the other in the view's order, all in one
// context: an area that left a pen, a brush, a font or a colour of its own behind would change
// the drawing of the areas after it.
TEST_F(DorvanteViewTest, ThePictureIsTheAreasDrawingsInTheirOrder)
{
    f.AddPanelButton("CAM1");
    f.AddSource("CAM1", "C1");
    for (const char* type : { "QT7731_PANEL", "ZQTR_PANEL", "917b" }) {
        SCOPED_TRACE(type);
        f.doc.m_strPanelType = type;
        // The whole view is recorded first because that lays the areas out for this type and size;
        // the single drawings below then use the same rectangles.
        const std::vector<CDrawOp> whole = Record(view, 1000, 700);
        std::vector<CDrawOp> parts;
        // The list must follow the view's own drawing order, source select first and audio select
        // last, since the operations are compared position by position. It covers all thirteen
        // areas, including those that the type gives no place.
        for (CPanelArea* area : std::initializer_list<CPanelArea*> { &view.SourceSel(), &view.TakeArea(),
                 &view.MachineCtrlArea(), &view.BreakawayArea(), &view.LCDArea(), &view.ChannelSelArea(),
                 &view.KeyerArea(), &view.TransitionArea(), &view.Keypad(), &view.AutomationSel(),
                 &view.UtilityArea(), &view.Utility2Area(), &view.AudioSelect() }) {
            const std::vector<CDrawOp> ops = Record(*area);
            parts.insert(parts.end(), ops.begin(), ops.end());
        }
        // The last area, too, leaves the context as it found it.
        CRecordingTarget target;
        CDC dc(target);
        view.OnDraw(dc, CRect(0, 0, 1000, 700));
        // Comparing the operations cannot show what the last area leaves behind, as nothing is
        // drawn after it. These checks compare the context with its starting state: default pen,
        // brush and font, black on an opaque white background.
        EXPECT_EQ(dc.GetCurrentPen(), CPen());
        EXPECT_EQ(dc.GetCurrentBrush(), CBrush());
        EXPECT_EQ(dc.GetCurrentFont(), CDC::DefaultFont());
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
        EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
        EXPECT_EQ(dc.GetBkMode(), CDC::kOpaque);
        // Equal lengths are asserted first, since the loop indexes both lists with the same
        // counter.
        ASSERT_EQ(whole.size(), parts.size());
        for (size_t i = 0; i < whole.size(); ++i) {
            const CDrawOp& a = whole[i];
            const CDrawOp& b = parts[i];
            EXPECT_TRUE(a.kind == b.kind && a.rect == b.rect && a.text == b.text && a.pen == b.pen
                && a.brush == b.brush && a.font == b.font && a.textColor == b.textColor
                && a.bkColor == b.bkColor && a.from == b.from && a.to == b.to && a.bitmapId == b.bitmapId)
                << "operation " << i << ": " << a.text << " / " << b.text;
        }
    }
}

TEST_F(DorvanteViewTest, AreasDrawInTheirOrder)
{
    // A text of each area that draws one, in the order in which the view asks the areas to draw.
    const struct {
        const char* type;
        std::vector<std::string> texts;
    } cases[] = {
        { "QT7731_PANEL",
            { "Source Select", "Pre-Roll", "Machine Control", "Breakaway", "Channel Select", "Keyer", "Cut",
                "Audio Only" } },
        { "ZQTR_PANEL",
            { "Source Select", "Pre-Roll", "STOP", "Keyer", "Cut", "Router Select", "Video", "Adv",
                "Audio Only" } },
    };
    for (const auto& c : cases) {
        f.doc.m_strPanelType = c.type;
        const auto texts = Texts(Record(view, 1000, 700));
        ASSERT_FALSE(texts.empty()) << c.type;
        // Source select draws first, and either its button text or its title may be its first
        // text.
        EXPECT_EQ(texts.front() == "Open Source Table" || texts.front() == "Source Select", true) << c.type;
        // The areas that draw these texts (not all may be there) keep their order.
        size_t last = 0;
        for (const std::string& text : c.texts) {
            // find gives the first place of a text, so each listed text has to stand for the
            // earliest place where it is drawn. A text that is not found is skipped and leaves
            // last as it was, so the next one is compared with the last text that was found.
            const auto it = std::find(texts.begin(), texts.end(), text);
            if (it == texts.end())
                continue;
            const size_t at = size_t(it - texts.begin());
            EXPECT_GE(at, last) << c.type << ": " << text;
            last = at;
        }
    }
}
