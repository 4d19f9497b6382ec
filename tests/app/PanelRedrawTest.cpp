// The main window's commands that replace or change what the panel picture shows have the view
// repaint the parts that show it: the button assignment regions after New, Open, a retrieval
// and the Button Assignments dialog's OK, the keypad after the Keypad Settings dialog's OK.

#include <QApplication>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "panelview/DorvanteView.h"
#include "panelview/PainterTarget.h"
#include "support/core/ConfigText.h"
#include "support/core/SourceLines.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/PaintWatch.h"
#include "support/ui/SwitcherScript.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

// A file with one source on the first panel button.
std::string SmallConfig()
{
    // Both sections name CAM1 and C1, so the button line refers to a source that the same text
    // defines.
    return ConfigText(Section("[ROUTER_SOURCE_DEFINITIONS_START]", { Src("CAM1", "C1", { 1 }) })
        + Section("[PANEL_BUTTON_DEFINITIONS_START]", { "CAM1    ,C1  ,0 ,N" }));
}

// Unites the assignment regions of the three button areas, so a command that repaints just one or
// two of them fails the comparison.
QRegion AssignmentRegions(CDorvanteView& view)
{
    QRegion region;
    // The casts give the list one element type; pointers to different classes would not deduce.
    for (const CPanelArea* area : { static_cast<CPanelArea*>(&view.SourceSel()),
             static_cast<CPanelArea*>(&view.AudioSelect()), static_cast<CPanelArea*>(&view.KeyerArea()) })
        region += ToQRect(area->GetAssignmentRegion());
    return region;
}

QRegion KeypadRegion(CDorvanteView& view)
{
    return QRegion(ToQRect(view.GetKeypadRect()));
}

} // namespace

TEST(PanelRedraw, CommandsThatChangeThePictureRepaintItsParts)
{
    // One row of the table: the panel type to show first, the command to run and the function that
    // gives the region it must repaint.
    struct Case {
        const char* what;
        const char* panelType;
        std::function<void(CTestApp&, CFakeSwitcher&)> run;
        std::function<QRegion(CDorvanteView&)> region;
    };
    const Case cases[] = {
        { "New", "QT7731_PANEL",
            [](CTestApp& t, CFakeSwitcher&) { mainwindow::Trigger(t, F::ID_FILE_NEW_CONFIG); },
            AssignmentRegions },
        { "Open", "QT7731_PANEL",
            [](CTestApp& t, CFakeSwitcher&) { mainwindow::Open(t, "small.confqtp", SmallConfig()); },
            AssignmentRegions },
        { "Retrieve", "QT7731_PANEL",
            [](CTestApp& t, CFakeSwitcher& target) {
                CSwitcherScript script;
                script.configuration = SmallConfig();
                // The reply is queued and the document pointed at the fake switcher before the
                // command is triggered, since the retrieval needs both.
                target.Queue(script);
                t.Doc().SetTarget1(target.Address(), target.Port());
                mainwindow::Trigger(t, F::ID_RETRIEVE_CONFIG);
            },
            AssignmentRegions },
        { "Button Assignments OK", "QT7731_PANEL",
            [](CTestApp& t, CFakeSwitcher&) {
                EXPECT_TRUE(mainwindow::OkDialog(t, F::ID_BUTTON_ASSIGNMENTS));
            },
            AssignmentRegions },
        { "Keypad Settings OK", "ZQTR_PANEL",
            [](CTestApp& t, CFakeSwitcher&) { EXPECT_TRUE(mainwindow::OkDialog(t, F::ID_KEYPAD_SETTINGS)); },
            KeypadRegion },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew in each pass, so no document or message carries over from the case before.
        CTestApp t;
        ASSERT_TRUE(t.Start());
        CFakeSwitcher target;
        mainwindow::ShowPanel(t, c.panelType);
        CDorvanteView& view = *t.app->GetMainFrame()->GetView();
        const QRegion expected = c.region(view);
        // An empty region would equal its empty intersection below and pass without any painting.
        ASSERT_FALSE(expected.isEmpty());
        // Starts after the panel is shown and just before the command, to record the painting that
        // the command causes.
        CPaintWatch painted(view);
        c.run(t, target);
        // Qt queues and merges update requests, so they are painted here, before the comparison.
        QApplication::processEvents();
        for (const std::string& m : t.messages.Texts())
            ADD_FAILURE() << m;
        // Painting more than expected is allowed, less is not: with 10 by 10 pixels expected, a
        // painted 20 by 20 around them passes, but a painted 10 by 5 leaves a smaller intersection
        // and fails.
        EXPECT_EQ(painted.Painted().intersected(expected), expected);
    }
}
