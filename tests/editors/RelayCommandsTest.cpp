/*
 * Triggers seven menu commands one after another on a single relay fixture and cancels every
 * dialog they open. A handler set before each trigger notes the window title and rejects the
 * dialog. After the loop the test checks that just one message appeared, that the document is
 * unmodified, and that the relays, optos and port owner of the opened file are still in place.
 */
#include <QDialog>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "editors/RelayFixture.h"
#include "editors/SourcesFixture.h"
#include "support/ui/GridDriver.h"

// Each command of the Relay/Opto, Communication and EAS menus opens its dialog; Cancel leaves
// the configuration as it was.
TEST(RelayCommands, EachCommandOpensItsDialog)
{
    // The menu text and the window title are checked apart because they can differ: "View Relay
    // Table" opens "Relay Information".
    struct Case {
        int command;
        const char* menuText;
        const char* title;
    };
    const Case cases[] = {
        { CMainFrame::ID_MISC_RELAYS, "Miscellaneous Relays", "Miscellaneous Relays" },
        { CMainFrame::ID_GPI_OPTOS, "GPI Optos", "GPI Optos" },
        { CMainFrame::ID_VIEW_RELAY_TABLE, "View Relay Table", "Relay Information" },
        { CMainFrame::ID_HARDWARE_TYPE, "Hardware Type", "Relay Properties" },
        { CMainFrame::ID_SERIAL_PORT_SETUP, "Serial Port Setup", "Serial Port Setup" },
        { CMainFrame::ID_LOCAL_MACHINE, "Local Machine", "Local Machine" },
        { CMainFrame::ID_EAS, "EAS", "EAS Configuration" },
    };
    CRelayFixture f;
    CMainFrame* frame = f.t.app->GetMainFrame();
    // Relay Properties sets the card's type as it opens and asks to free VTR1's optos 5 and 6.
    f.t.messages.Answer(kAnswerNo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QAction* action = frame->GetAction(c.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), c.menuText);
        QString title;
        // Set anew in each round and before the trigger; it fills the title that is compared
        // afterwards.
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            title = w->windowTitle();
            static_cast<QDialog*>(w)->reject();
        });
        action->trigger();
        griddriver::Flush();
        EXPECT_EQ(title, c.title);
    }
    EXPECT_EQ(f.t.messages.m_shown.size(), 1u);
    EXPECT_FALSE(f.Doc().IsModified());
    for (int relay : { 3, 4, 7, 9, 10 })
        EXPECT_TRUE(f.RelayUsed(relay)) << relay;
    for (int opto : { 5, 6, 17, 18 })
        EXPECT_TRUE(f.OptoUsed(opto)) << opto;
    // Ports are counted from 0 here, so index 2 is port 3.
    EXPECT_EQ(f.Doc().m_serialPorts.GetOwner(2), "PINDRO 1");
}
