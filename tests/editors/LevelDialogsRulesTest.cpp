/*
 * Approaches the mapping dialog in two ways. One test loads a generated router database, opens the
 * dialog through its menu command and inspects the grid while it is up. The other constructs the
 * dialog with no router data and, without opening it, works on its setter and getter alone.
 */
#include <QDialog>

#include <gtest/gtest.h>

#include <array>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "editors/LogToPhysDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

// Logical to Physical Device Mapping: the built-in level names of a router database without a
// level table, and the mapping values SetMapping takes.
namespace {

TEST(LevelDialogsRules, ARouterDatabaseWithoutLevelsNamesThemVideoAudioAndLevelN)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    const std::string path = t.WriteProgramFile("levels.txt", CTestApp::RouterDatabase(1));
    ASSERT_TRUE(t.app->LoadRouterConfig(path, "MCR1"));
    const QStringList names { "Video", "Audio", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7",
        "Level 8" };
    EXPECT_TRUE(mainwindow::RunDialog(
        t, CMainFrame::ID_LOGICAL_TO_PHYSICAL,
        [&names](QDialog& dialog) {
            auto* mapping = qobject_cast<CLogToPhysDlg*>(&dialog);
            ASSERT_NE(mapping, nullptr);
            QStringList shown;
            // Column 0 is the label column, so column N stands for logical level N.
            for (int column = 1; column <= 8; ++column) {
                shown << mapping->Grid()->GetItemText(0, column);
                EXPECT_EQ(gridchoice::Choices(mapping->Grid(), 0, column), QStringList { "" } + names)
                    << "column " << column;
            }
            // The default mapping shows each logical level on the physical level of its number.
            EXPECT_EQ(shown, names);
        },
        false));
}

TEST(LevelDialogsRules, SetMappingTakesUnmappedButNoIndexOutOfRange)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CLogToPhysDlg dialog(t.app->Config(), t.Doc(), nullptr);
    // A real value goes in first, so the -1 read back must come from the second call and not from
    // the starting state.
    dialog.SetMapping(3, 9);
    dialog.SetMapping(3, -1);
    EXPECT_EQ(dialog.GetMapping(3), -1);
    // All sixteen values are recorded so that a write for -1 or 16 landing in some other level
    // would be noticed. 16 is the first index past the end.
    std::array<int, 16> before {};
    for (int logical = 0; logical < 16; ++logical)
        before[size_t(logical)] = dialog.GetMapping(logical);
    dialog.SetMapping(-1, 5);
    dialog.SetMapping(16, 5);
    for (int logical = 0; logical < 16; ++logical)
        EXPECT_EQ(dialog.GetMapping(logical), before[size_t(logical)]) << "logical level " << logical + 1;
}

} // namespace
