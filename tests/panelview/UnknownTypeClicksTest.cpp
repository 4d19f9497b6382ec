#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "panelview/DorvanteView.h"
#include "panelview/PanelFixture.h"

namespace {

// The view shown offscreen at 1000 x 700, clicked with real mouse events.
class UnknownTypeClicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.AddPanelButton("CAM1");
        f.AddPanelButton("VTR2");
        view.resize(1000, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Paints the view for type, so that every area records its rectangles.
    void Show(const std::string& type)
    {
        f.doc.m_strPanelType = type;
        view.repaint();
        QApplication::processEvents();
    }
    std::vector<std::string> ClickAt(int x, int y)
    {
        f.actions.Take();
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(x, y));
        QApplication::processEvents();
        return f.actions.Take();
    }

    CPanelFixture f;
    CDorvanteView view { f.context };
};

struct ClickCase {
    const char* type;
    int x;
    int y;
    std::vector<std::string> calls;
    const char* what;
};

} // namespace

// A keyword that is none of the eight lays nothing out: the areas keep the rectangles of the
// last layout, here the seven-type one (source select (0, 350, 569, 606), uw = 40, uh = 51).
// The source select area then draws its sixteen-column picture and, like "917b", opens the
// dialog without a preset for any point of its button region (0, 401, 569, 606), row labels
// included; above that region only its command buttons act.
TEST_F(UnknownTypeClicks, AnUnknownTypeOpensButtonAssignmentsWithoutPresetInTheSourceButtons)
{
    const ClickCase cases[] = {
        { "Qt7731_PANEL", 40, 420, { "buttons" }, "source select, first column, which has a record" },
        { "Qt7731_PANEL", 20, 420, { "buttons" }, "source select, PVW label box" },
        { "Qt7731_PANEL", 20, 400, {}, "source select, above the button region" },
        { "Qt7731_PANEL", 568, 605, { "buttons" }, "source select, last pixel" },
        { "qt7731_panel", 85, 500, { "buttons" }, "source select, second column, which has a record" },
        { "", 300, 500, { "buttons" }, "source select, a column without a record" },
        { "Qt7731_PANEL", 500, 380, {}, "source select, right of the command buttons" },
    };
    for (const ClickCase& c : cases) {
        Show("ZQTR_PANEL");
        Show(c.type);
        ASSERT_EQ(view.SourceSel().GetOuterRect(), CRect(0, 350, 569, 606));
        EXPECT_EQ(ClickAt(c.x, c.y), c.calls) << c.what << " at " << c.x << "," << c.y;
    }
}
