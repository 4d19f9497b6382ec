/*
 * Runs a started application through its main frame and checks how commands and clicks reach their
 * targets: print actions outside the menus, a posted command left to the event loop, and a click
 * on the panel picture that opens a modal editor. The fixture gives each test its own application,
 * and a failed start in SetUp keeps the test body from running.
 */
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "editors/RouterSourcesDlg.h"
#include "panelview/DorvanteView.h"
#include "support/ui/TestApp.h"

namespace {

class PanelActionsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.Start()); }
    CMainFrame& Frame() { return *t.app->GetMainFrame(); }

    CTestApp t;
};

} // namespace

TEST_F(PanelActionsTest, CtrlPPrintsAndThePrintCommandsHaveNoMenuItem)
{
    for (int command : { CDorvanteView::ID_FILE_PRINT, CDorvanteView::ID_FILE_PRINT_DIRECT,
             CDorvanteView::ID_FILE_PRINT_PREVIEW }) {
        QAction* action = Frame().GetAction(command);
        ASSERT_TRUE(action) << command;
        for (QMenu* menu : Frame().GetMenus())
            EXPECT_FALSE(menu->actions().contains(action)) << command;
    }
    EXPECT_EQ(
        Frame().GetAction(CDorvanteView::ID_FILE_PRINT)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(PanelActionsTest, APostedCommandRunsAfterTheCurrentEvent)
{
    QSignalSpy spy(Frame().GetAction(CMainFrame::ID_ROUTER_OUTPUT_CONFIG), &QAction::triggered);
    Frame().PostCommand(CMainFrame::ID_ROUTER_OUTPUT_CONFIG);
    // Still zero because PostCommand returns before the action triggers; a direct trigger would
    // already have counted one.
    EXPECT_EQ(spy.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
    // An unknown command does nothing.
    Frame().PostCommand(1);
    QApplication::processEvents();
}

TEST_F(PanelActionsTest, TheSourceTableButtonOpensTheSourcesEditorWithoutARouterDatabase)
{
    ASSERT_FALSE(t.app->GetRouterData());
    CDorvanteView& view = *Frame().GetView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    view.repaint();
    const CRect button = view.SourceSel().GetSourceTableButton();
    ASSERT_FALSE(button.IsRectEmpty());
    bool opened = false;
    // Must be set before the click, which returns only once the modal dialog has closed. The timer
    // fires inside the dialog's own event loop and closes a dialog of any type, so a wrong one
    // fails the test instead of hanging it.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        opened = qobject_cast<CRouterSourcesDlg*>(dialog) != nullptr;
        if (dialog)
            dialog->close();
    });
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(button.left + 2, button.top + 2));
    EXPECT_TRUE(opened);
}
