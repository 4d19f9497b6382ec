/*
 * Shows each listed dialog in turn and checks its actual width against the width its title bar
 * reports.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/AboutDlg.h"
#include "app/TargetIPDlg.h"
#include "support/ui/DialogDriver.h"

// A dialog is wide enough for its whole title in the title bar.
TEST(DialogTitle, TheTitleFitsTheDialogsWidth)
{
    const std::function<std::unique_ptr<CModalDialog>()> makers[] = {
        [] { return std::make_unique<CTargetIPDlg>(); },
        [] { return std::make_unique<CAboutDlg>(); },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<CModalDialog> dialog = make();
        dialog->show();
        // Lets pending show and layout events run before the width is read below.
        QCoreApplication::processEvents();
        dialogdriver::Grab(*dialog, dialog->metaObject()->className());
        EXPECT_GE(dialog->width(), dialog->TitleBarWidth()) << dialog->windowTitle().toStdString();
        // Keeps the check above meaningful: a TitleBarWidth() of 0 would pass there but fails
        // here.
        EXPECT_GT(dialog->TitleBarWidth(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()));
    }
}
