// How the EAS, miscellaneous parameters and miscellaneous relays editors pick what they show
// and what they store in the cases their users rarely see: a value that only begins a list
// entry, an iteration count without a crawl display, buttons that do nothing, a text that names
// a keyer mode in a row of another keyword, and grid rows that hold only a type.

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/MiscRec.h"
#include "config/MiscRelayRec.h"
#include "config/SystemConfigFile.h"
#include "editors/EASConfigDlg.h"
#include "editors/MiscParamDlg.h"
#include "editors/MiscRelayDlg.h"
#include "editors/RelayFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

CMiscRec* MiscRecord(CSystemConfigFile& config, const char* keyword)
{
    return config.GetTable(kSectionMisc).FindByNameAs<CMiscRec>(keyword);
}

} // namespace

// The relay fixture's macros are 12, 2 and 10: the audio macro list holds them in that order,
// the live audio macro list sorted as text (10, 12, 2). A stored number is looked for from the
// second entry on, wrapping to the first, as the first entry that begins with it; OK stores
// what was found.
TEST(EASConfigDlg, AMacroNumberIsFoundFromTheSecondEntryOn)
{
    struct Case {
        const char* value;
        const char* audio; // selected in the list 12, 2, 10
        const char* live; // selected in the list 10, 12, 2
    };
    const Case cases[] = {
        { "1", "10", "12" },
        { "2", "2", "2" },
        { "12", "12", "12" },
        { "10", "10", "10" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CRelayFixture f;
        MiscRecord(f.Config(), "EAS_AUTOMATIC_ACTION")->m_strValue = c.value;
        MiscRecord(f.Config(), "EAS_LIVE_AUDIO_MACRO_NUMBER")->m_strValue = c.value;
        CEASConfigDlg dialog(f.Config(), f.Doc());
        CRelayFixture::Open(dialog);
        QComboBox* audio = dialogdriver::Child<QComboBox>(dialog, "audioMacro");
        QComboBox* live = dialogdriver::Child<QComboBox>(dialog, "liveAudioMacro");
        ASSERT_EQ(dialogdriver::Entries(audio), (QStringList { "12", "2", "10" }));
        ASSERT_EQ(dialogdriver::Entries(live), (QStringList { "10", "12", "2" }));
        EXPECT_EQ(audio->currentText(), c.audio);
        EXPECT_EQ(live->currentText(), c.live);
        CRelayFixture::Ok(dialog);
        EXPECT_EQ(MiscRecord(f.Config(), "EAS_AUTOMATIC_ACTION")->GetValue(), c.audio);
        EXPECT_EQ(MiscRecord(f.Config(), "EAS_LIVE_AUDIO_MACRO_NUMBER")->GetValue(), c.live);
    }
}

// The crawl's iteration count is a miscellaneous value of its own: it is shown and kept also
// when the configuration has no crawl display, which OK then adds with its defaults.
TEST(EASConfigDlg, TheIterationCountDoesNotWaitForTheCrawlDisplay)
{
    CRelayFixture f;
    CSystemConfigTable& displays = f.Config().GetTable(kSectionEASDisplayConfig);
    displays.RemoveByName("EAS_CRAWL", true);
    ASSERT_EQ(displays.FindByName("EAS_CRAWL"), nullptr);
    MiscRecord(f.Config(), "EAS_CRAWL_ITERATION_COUNT")->m_strValue = "5";
    CEASConfigDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    EXPECT_EQ(dialogdriver::Child<QLineEdit>(dialog, "iterations")->text(), QStringLiteral("5"));
    CRelayFixture::Ok(dialog);
    EXPECT_EQ(MiscRecord(f.Config(), "EAS_CRAWL_ITERATION_COUNT")->GetValue(), "5");
    EXPECT_NE(displays.FindByName("EAS_CRAWL"), nullptr);
}

// The EAS dialog's Default and Help buttons do nothing: the dialog stays open, shows what it
// showed, asks nothing, and the configuration keeps its values.
TEST(EASConfigDlg, DefaultAndHelpDoNothing)
{
    CRelayFixture f;
    CEASConfigDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    const std::string shown = dialogediting::Describe(dialog);
    for (const char* name : { "defaultButton", "helpButton" }) {
        SCOPED_TRACE(name);
        const QString opened
            = dialogdriver::ModalOpenedBy([&] { dialogdriver::Button(dialog, name)->click(); });
        EXPECT_TRUE(opened.isEmpty()) << opened.toStdString();
        griddriver::Flush();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialogediting::Describe(dialog), shown);
    }
    EXPECT_TRUE(f.t.messages.Texts().empty());
    EXPECT_FALSE(f.Doc().IsModified());
    CRelayFixture::Cancel(dialog);
}

// OK upper-cases every row's value and turns the two keyer mode texts into their numbers in
// whichever row they stand, not only in the keyer mode's own.
TEST(MiscParamDlg, OkTurnsAKeyerModeTextIntoItsNumberInAnyRow)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        { "keyers 4 up", "2" },
        { "Keyers 2 Up 2 Down", "1" },
        { "keyers 4 upper", "KEYERS 4 UPPER" },
        { "my keyers 4 up", "MY KEYERS 4 UP" },
    };
    const int syslogRow = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        CMiscParamDlg dialog(t.app->Config(), t.Doc(), t.programDir);
        dialogdriver::Open(dialog);
        ASSERT_EQ(dialog.Grid()->GetItemText(syslogRow, CMiscParamDlg::kColName), "Syslog Server ID");
        dialogdriver::Type(dialog.Grid(), syslogRow, CMiscParamDlg::kColValue, QString::fromLatin1(c.typed));
        ASSERT_EQ(dialog.Grid()->GetItemText(syslogRow, CMiscParamDlg::kColValue), c.typed);
        dialogdriver::Ok(dialog);
        EXPECT_EQ(MiscRecord(t.app->Config(), "SYSLOG_SERVER_ID")->GetValue(), c.stored);
    }
}

// The relay fixture's miscellaneous relays are FAN 9 LATCH, an empty one and LAMP 10 PULSE. A
// row counts as used when its name or relay is filled; a type alone does not make it used, but
// a row with only a type before the last used one is written with its type.
TEST(MiscRelayDlg, ARowWithOnlyATypeIsNotUsed)
{
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        int typeRow;
        int nameRow; // -1: no name typed
        Lines records;
    };
    const Case cases[] = {
        { "only a type after the last row", 5, -1, { "FAN|9|LATCH", "||", "LAMP|10|PULSE" } },
        { "a type before a named row", 4, 6,
            { "FAN|9|LATCH", "||", "LAMP|10|PULSE", "||", "||PULSE", "||", "BELL||" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRelayFixture f;
        CMiscRelayDlg dialog(f.Config(), f.Doc());
        CRelayFixture::Open(dialog);
        ASSERT_TRUE(gridchoice::Choose(dialog.Grid(), c.typeRow, CMiscRelayDlg::kColType, "PULSE"));
        if (c.nameRow >= 0)
            dialogdriver::Type(dialog.Grid(), c.nameRow, CMiscRelayDlg::kColName, QStringLiteral("BELL"));
        CRelayFixture::Ok(dialog);
        Lines records;
        const CSystemConfigTable& table = f.Config().GetTable(kSectionMiscRelay);
        for (int i = 0; i < table.GetSize(); ++i) {
            const auto* r = table.GetAtAs<CMiscRelayRec>(i);
            records.push_back(r->GetName() + "|" + r->GetRelayText() + "|" + r->GetTypeText());
        }
        EXPECT_EQ(records, c.records);
    }
}
