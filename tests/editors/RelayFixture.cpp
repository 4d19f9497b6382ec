/*
 * Starts the application on the relay configuration file and translates point numbers for the
 * tests.
 */
#include "editors/RelayFixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/SystemConfigFile.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

CRelayFixture::CRelayFixture()
{
    EXPECT_TRUE(t.Start());
    // The file name is answered in advance because OnFileOpen asks for it.
    t.files.Answer(std::string(DORVANTE_TEST_DATA) + "/config/relays/relays.confqtp");
    t.app->GetMainFrame()->OnFileOpen();
    EXPECT_TRUE(t.messages.m_shown.empty());
    EXPECT_EQ(Doc().m_relays.GetHardwareType(), CRelayTable::kTypeRelaysOptos);
    Doc().SetModifiedFlag(false);
}

CSystemConfigFile& CRelayFixture::Config() const
{
    return t.app->Config();
}

bool CRelayFixture::RelayUsed(int number) const
{
    // Callers count points from 1, the table from 0: relay 7 is index 6.
    return Doc().m_relays.IsRelayUsed(number - 1);
}

bool CRelayFixture::OptoUsed(int number) const
{
    return Doc().m_relays.IsOptoUsed(number - 1);
}

void CRelayFixture::Open(QDialog& dialog)
{
    dialogdriver::Open(dialog);
}
