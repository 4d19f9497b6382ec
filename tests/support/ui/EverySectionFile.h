#pragma once

#include <QAction>

#include <gtest/gtest.h>

#include "app/DorvanteApp.h"
#include "app/MainFrame.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/TestApp.h"

// Starts the program with the macro format that the fixture's macros follow in the program
// directory, and a router database of a few sources in groups when asked, then opens the file
// that fills every section with unusual values through File Open.
inline void OpenEverySectionFile(CTestApp& t, bool routerDatabase)
{
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    EXPECT_TRUE(t.Start());
    if (routerDatabase) {
        EXPECT_TRUE(t.LoadSourcesTreeDatabase());
    }
    t.files.Answer(t.WriteProgramFile("in.confqtp", FixtureBytes("config/working/every-section.confqtp")));
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
}
