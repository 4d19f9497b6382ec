/*
 * Checks that typing into a drop-down cell leaves its text alone, across four dialogs. A table of
 * cases pairs a menu command with a function that fetches the grid from the dialog it opens. For
 * each case a new application is started and filled, the dialog is run, keys are sent to one cell,
 * and its text before and after is compared.
 */
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/KeyMarrySrcRec.h"
#include "config/PanelButtonRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/KeyMarryDlg.h"
#include "editors/LogToPhysDlg.h"
#include "editors/PanelConfigDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

// The drop-down cells of Button Assignments, Key Marry Definitions, Panel Configuration and
// Logical to Physical take no typing: what such a cell holds is always one of its choices (or the
// text it had).
namespace {

using F = CMainFrame;

// The command and the grid function must belong to the same dialog class. Row and column count
// from 0, and column 0 is the row label, so the cases start at column 1.
struct Case {
    const char* what;
    int command;
    std::function<CZVListCtrl*(QDialog&)> grid;
    int row;
    int column;
};

// Turns a dialog's grid getter into a function that takes a plain QDialog, so that one table can
// hold cases for different classes. D is deduced from the getter. If the command opened another
// class, the cast gives null, the failure names the class found, and the caller receives a null
// grid.
template <class D> std::function<CZVListCtrl*(QDialog&)> GridOf(CZVListCtrl* (D::*get)() const)
{
    return [get](QDialog& dialog) {
        auto* d = qobject_cast<D*>(&dialog);
        EXPECT_NE(d, nullptr) << dialog.metaObject()->className();
        return d ? (d->*get)() : nullptr;
    };
}

// A started application with a source, a panel button and a key marry pair on it.
void Fill(CTestApp& t)
{
    ASSERT_TRUE(t.Start());
    CSystemConfigFile& config = t.app->Config();
    CRouterSrcRec source;
    source.SetName("CAM    1");
    // Each table is emptied first so that the new record lands in row 0, the row used by all the
    // cases.
    config.GetTable(kSectionRouterSrc).RemoveAll();
    config.GetTable(kSectionRouterSrc).Add(source);
    CPanelButtonRec button;
    button.SetName("CAM    1");
    config.GetTable(kSectionPanelButton).RemoveAll();
    config.GetTable(kSectionPanelButton).Add(button);
    CKeyMarrySrcRec pair;
    // Both names match the one router source, so the pair's cells start with a value that the
    // drop-downs offer.
    pair.SetName("CAM    1");
    pair.SetMarrySource("CAM    1");
    config.GetTable(kSectionKeyMarrySrc).RemoveAll();
    config.GetTable(kSectionKeyMarrySrc).Add(pair);
    // No control panels, every serial port free: every Panel Configuration cell is a drop-down.
    config.GetTable(kSectionControlPanelType).RemoveAll();
    t.Doc().m_serialPorts.ResetAll();
}

TEST(ChoiceCellsTyping, DropDownCellsKeepTheirTextWhateverIsTyped)
{
    const Case cases[] = {
        { "panel button name", F::ID_BUTTON_ASSIGNMENTS, GridOf(&CButtonAssignDlg::PanelGrid), 0, 1 },
        { "panel button assignment", F::ID_BUTTON_ASSIGNMENTS, GridOf(&CButtonAssignDlg::PanelGrid), 0, 2 },
        { "key button assignment", F::ID_BUTTON_ASSIGNMENTS, GridOf(&CButtonAssignDlg::KeyGrid), 0, 2 },
        { "audio-only button name", F::ID_BUTTON_ASSIGNMENTS, GridOf(&CButtonAssignDlg::AudioOnlyGrid), 0,
            1 },
        { "key video", F::ID_KEY_MARRY, GridOf(&CKeyMarryDlg::Grid), 0, 1 },
        { "key signal", F::ID_KEY_MARRY, GridOf(&CKeyMarryDlg::Grid), 0, 2 },
        { "panel device type", F::ID_CONFIGURE_PANELS, GridOf(&CPanelConfigDlg::Grid), 0, 1 },
        { "panel port", F::ID_CONFIGURE_PANELS, GridOf(&CPanelConfigDlg::Grid), 0, 2 },
        { "panel baud rate", F::ID_CONFIGURE_PANELS, GridOf(&CPanelConfigDlg::Grid), 0, 3 },
        { "logical level 1", F::ID_LOGICAL_TO_PHYSICAL, GridOf(&CLogToPhysDlg::Grid), 0, 1 },
    };
    for (const Case& c : cases) {
        // A new application for each case, so no edit or port claim carries over into the next
        // one.
        CTestApp t;
        Fill(t);
        // Declared outside the lambda because they are compared after the dialog has closed.
        QString before;
        QString after;
        EXPECT_TRUE(mainwindow::RunDialog(
            t, c.command,
            [&](QDialog& dialog) {
                CZVListCtrl* grid = c.grid(dialog);
                ASSERT_NE(grid, nullptr);
                before = grid->GetItemText(c.row, c.column);
                griddriver::ClickCell(grid, c.row, c.column);
                // These are the keys that would alter a text cell: End and Backspace remove the
                // last character, 3Z is appended and Return commits. An editable cell holding CAM
                // 1 would end up as CAM    3Z.
                griddriver::PressKey(grid, Qt::Key_End);
                griddriver::PressKey(grid, Qt::Key_Backspace);
                griddriver::TypeText(QStringLiteral("3Z"));
                griddriver::PressKey(grid, Qt::Key_Return);
                after = grid->GetItemText(c.row, c.column);
            },
            false))
            << c.what;
        EXPECT_EQ(after, before) << c.what;
    }
}

} // namespace
