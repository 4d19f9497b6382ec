/*
 * Drives real mouse presses and releases on a shown view and checks the background colour of a
 * command button's text at three moments: while held, while its editor is being opened, and
 * afterwards. The middle moment is caught by a callback that the recording actions run during the
 * call, which redraws the view from inside the release.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "panelview/DorvanteView.h"
#include "panelview/PanelFixture.h"

namespace {

// The background of the command button's text as the view draws it now.
COLORREF LookOf(CDorvanteView& view, const std::string& text)
{
    // Drawing at the view's own size keeps the layout that the window has, so the button
    // rectangles taken earlier stay valid. A missing text gives 0, which is black and matches
    // neither of the two greys expected below.
    const std::vector<CDrawOp> ops = Record(view, view.width(), view.height());
    const CDrawOp* op = FindText(ops, text);
    return op ? op->bkColor : 0;
}

} // namespace

// A command button held down looks pressed; released on it, it is drawn normal again before
// its editor runs, so the editor never opens over a pressed button.
TEST(CommandButtonLook, ReleasedButtonsAreNormalAgainWhileTheirEditorRuns)
{
    struct Case {
        const char* type;
        bool fullList;
        const char* text;
        const char* opened;
    };
    const Case cases[] = {
        { "QT7731_PANEL", false, "Open Source Table", "sources" },
        { "QT7731_PANEL", true, "Open Full Button List", "buttons" },
        { "ZQTR_PANEL", false, "Open Source Table", "sources" },
        { "ZQTR_PANEL", true, "Open Full Button List", "buttons" },
    };
    for (const Case& c : cases) {
        CDocumentData doc;
        CSystemConfigFile config;
        CRecordingActions actions;
        const CPanelContext context { doc, config, {}, actions, false };
        CDorvanteView view(context);
        doc.m_strPanelType = c.type;
        view.resize(1000, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The areas get their rectangles when the view paints, so the pending events must run
        // before a button's rectangle is read.
        QApplication::processEvents();
        const CRect button
            = c.fullList ? view.SourceSel().GetFullListButton() : view.SourceSel().GetSourceTableButton();
        ASSERT_FALSE(button.IsRectEmpty()) << c.type << " " << c.text;
        const QPoint at(button.left + 2, button.top + 2);
        COLORREF lookWhileOpen = 0;
        // The callback must be set before the release, the event that opens the editor.
        // lookWhileOpen starts at 0, so an editor that never opens fails the check too.
        actions.whileCalled = [&](const std::string&) { lookWhileOpen = LookOf(view, c.text); };
        QTest::mousePress(&view, Qt::LeftButton, {}, at);
        EXPECT_EQ(LookOf(view, c.text), RGB(180, 180, 180)) << c.type << " " << c.text;
        QTest::mouseRelease(&view, Qt::LeftButton, {}, at);
        EXPECT_EQ(actions.Take(), std::vector<std::string> { c.opened }) << c.type << " " << c.text;
        EXPECT_EQ(lookWhileOpen, RGB(230, 230, 230)) << c.type << " " << c.text;
        EXPECT_EQ(LookOf(view, c.text), RGB(230, 230, 230)) << c.type << " " << c.text;
    }
}
