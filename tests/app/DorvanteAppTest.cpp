#include <gtest/gtest.h>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigContext.h"
#include "panelview/DorvanteView.h"
#include "support/ui/TestApp.h"

namespace {

TEST(DorvanteAppTest, StartsWithANewUntitledDocumentInTheMainWindow)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CDorvanteApp& app = *t.app;
    EXPECT_EQ(CDorvanteApp::Instance(), &app);
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->isVisible());
    EXPECT_EQ(app.GetMainFrame()->centralWidget(), app.GetMainFrame()->GetView());
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), QStringLiteral("Untitled - Dorvante"));
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(t.Doc().m_nPort1, 6749);
    EXPECT_EQ(t.Doc().m_strPanelType, "QT7731_PANEL");
    EXPECT_EQ(app.m_strProgramDir, t.programDir);
    EXPECT_GT(app.m_config.GetTable(0).GetSize(), 0) << "the default configuration";
    EXPECT_TRUE(t.messages.Texts().empty());
}

TEST(DorvanteAppTest, ContextReachesTheDocumentTablesAndTheConfiguration)
{
    CTestApp t;
    CConfigContext& c = CConfigContext::Current();
    EXPECT_EQ(&c, &t.app->GetContext());
    EXPECT_EQ(c.relays, &t.Doc().m_relays);
    EXPECT_EQ(c.serialPorts, &t.Doc().m_serialPorts);
    EXPECT_EQ(c.keypad, &t.Doc().m_keypad);
    EXPECT_EQ(c.config, &t.app->m_config);
    EXPECT_EQ(c.messages, &t.messages);
    EXPECT_EQ(c.routerData, nullptr);
}

}  // namespace
