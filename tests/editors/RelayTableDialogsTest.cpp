/*
 * Checks the list of points in use and the dialog that chooses the type of relay card, both on the
 * opened relay fixture. Relay Information is compared cell by cell with the points the file
 * claims. Relay Properties can change the document's hardware type merely by opening, since it
 * follows the configured card type, and it asks before optos in use are freed. Tests therefore
 * prepare the table, the card type and the message answers before they open the dialog, and
 * compare the type afterwards.
 */
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/GPIRec.h"
#include "config/MiscRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RelayFixture.h"
#include "editors/RelayInfoDlg.h"
#include "editors/RelayPropDlg.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace {

// Collects a row's cells as text, so that a failed comparison shows the whole row; it serves the
// header item too.
QStringList RowOf(const QTreeWidgetItem* item)
{
    QStringList cells;
    for (int c = 0; c < item->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

// Changes the card type in the configuration only, not in the relay table. The record must exist,
// as the result of the search is used directly; the fixture's file supplies it.
void SetCardType(CSystemConfigFile& config, const std::string& value)
{
    static_cast<CMiscRec*>(config.GetTable(kSectionMisc).FindByName("DAUGHTER_CARD_TYPE"))->m_strValue
        = value;
}

} // namespace

TEST(RelayInfoDlg, ListsEveryPointInUseWithItsUser)
{
    CRelayFixture f;
    CRelayInfoDlg dialog(f.Doc().m_relays);
    CRelayFixture::Open(dialog);
    dialogdriver::Grab(dialog, "RelayInfoDlg");
    EXPECT_EQ(dialog.windowTitle(), "Relay Information");
    QTreeWidget* list = dialog.List();
    ASSERT_EQ(list->columnCount(), 4);
    EXPECT_EQ(RowOf(list->headerItem()), (QStringList { "Relay", "Source Name", "Type", "Description" }));
    // The rows run by point number, with relays and optos mixed. GPI optos have no source name,
    // and the empty relay record of the file gives no row.
    const std::vector<QStringList> rows = {
        { "3", "VTR1", "Relay", "Machine Control Function 1" },
        { "4", "VTR1", "Relay", "Machine Control Function 2" },
        { "5", "VTR1", "Opto", "Machine Control Function 1" },
        { "6", "VTR1", "Opto", "Machine Control Function 3" },
        { "7", "TAKE RLY", "Relay", "Take Relay Function" },
        { "9", "FAN", "Relay", "Miscelaneous Relay" },
        { "10", "LAMP", "Relay", "Miscelaneous Relay" },
        { "17", "", "Opto", "GPI Opto" },
        { "18", "", "Opto", "GPI Opto" },
    };
    // Checked first because topLevelItem() returns null for a row that does not exist.
    ASSERT_EQ(list->topLevelItemCount(), int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i)
        EXPECT_EQ(RowOf(list->topLevelItem(i)), rows[size_t(i)]) << i;
}

TEST(RelayInfoDlg, ColumnsAreTheirUnitsWide)
{
    // The four columns take 8 + 20 + 15 + 40 = 83 of the 90 units, which leaves 7 free.
    CRelayFixture f;
    CRelayInfoDlg dialog(f.Doc().m_relays);
    CRelayFixture::Open(dialog);
    // Ninetieths of the list's width; the columns leave room at the right.
    EXPECT_TRUE(columnwidths::HaveUnits(dialog.List(), { 8, 20, 15, 40 }, 90));
}

TEST(RelayInfoDlg, WithNoPointInUseTheListHasNoColumns)
{
    CRelayFixture f;
    // A new document claims no points, so the list has nothing to show.
    f.t.app->GetMainFrame()->OnFileNew();
    CRelayInfoDlg dialog(f.Doc().m_relays);
    CRelayFixture::Open(dialog);
    EXPECT_EQ(dialog.List()->columnCount(), 0);
    EXPECT_TRUE(dialog.List()->isHeaderHidden());
    EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
}

TEST(RelayPropDlg, OpensOnTheCardTypeOfTheConfiguration)
{
    struct Case {
        const char* cardType;
        int typeBefore;
        bool allRelays;
        bool relaysOptos;
        bool fixed;
        int typeAfter;
    };
    // The card type decides first: "RELAY" turns type 3 into 1 and checks "21 Relays", while
    // "NOT_INSTALLED" checks neither button and leaves 3. With "NOT CONFIGURED" the type already
    // set decides: 0 gives the fixed label, 1 gives the buttons.
    const Case cases[] = {
        { "16/5_MIX", 2, false, true, false, 2 }, { "RELAY", 3, true, false, false, 1 },
        { "NOT_INSTALLED", 3, false, false, false, 3 }, { "NOT CONFIGURED", 0, false, false, true, 0 },
        { "NOT CONFIGURED", 1, true, false, false, 1 }, // not fixed: "21 Relays" is checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardType);
        CRelayFixture f;
        // Frees every point as well, so opening finds no opto in use to ask about; the check for
        // no messages below depends on it.
        f.Doc().m_relays.FreeAllAndSetType(c.typeBefore);
        SetCardType(f.Config(), c.cardType);
        CRelayPropDlg dialog(f.Config(), f.Doc());
        CRelayFixture::Open(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Relay Properties");
        auto* all = dialog.findChild<QRadioButton*>("allRelays");
        auto* mixed = dialog.findChild<QRadioButton*>("relaysOptos");
        EXPECT_EQ(all->text(), "21 Relays");
        EXPECT_EQ(mixed->text(), "16 Relays, 5 Optos");
        EXPECT_EQ(all->isChecked(), c.allRelays);
        EXPECT_EQ(mixed->isChecked(), c.relaysOptos);
        // isVisible() is true only once the dialog itself is shown, so these checks have to follow
        // Open().
        EXPECT_EQ(all->isVisible(), !c.fixed);
        EXPECT_EQ(dialogdriver::Child<QLabel>(dialog, "prompt")->isVisible(), !c.fixed);
        EXPECT_EQ(dialogdriver::Child<QLabel>(dialog, "prompt")->text(),
            "Select the type of relays installed in your system. ")
            << "the blank at the end is the text's own";
        auto* fixedLabel = dialog.findChild<QLabel*>("fixedTypeLabel");
        EXPECT_EQ(fixedLabel->isVisible(), c.fixed);
        EXPECT_EQ(fixedLabel->text(), "8 Relays/Optos are available");
        EXPECT_EQ(f.Doc().m_relays.GetHardwareType(), c.typeAfter);
        dialogdriver::Grab(dialog, c.fixed ? "RelayPropDlgFixed" : "RelayPropDlg");
        // OK with nothing chosen keeps the type: a fixed type, or the one that opening set.
        if (c.allRelays || c.relaysOptos || c.fixed) {
            // Left out for "NOT_INSTALLED", where neither button is checked and the type is not
            // fixed.
            CRelayFixture::Ok(dialog);
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(f.Doc().m_relays.GetHardwareType(), c.typeAfter);
            EXPECT_FALSE(f.Doc().IsModified());
            EXPECT_TRUE(f.t.messages.m_shown.empty());
        }
    }
}

// "21 Relays" takes the optos away: the relay table asks, and the dialog stays open on No.
TEST(RelayPropDlg, ChangingTheTypeAsksFirstAndAnswerNoKeepsTheDialogOpen)
{
    CRelayFixture f;
    // The file left VTR1's optos on points 5 and 6, which "16/5_MIX" does not allow: opening
    // asks already. No keeps them.
    f.t.messages.Answer(kAnswerNo);
    CRelayPropDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    // Only 5 and 6 are named: the mixed card has its optos after the 16 relays, so the GPI optos
    // 17 and 18 may stay.
    ASSERT_EQ(f.t.messages.Texts(),
        std::vector<std::string> {
            "The following Opto(s) must be freed in order to change the Relay properties. "
            "\n\tOpto \t Source\n\t  5\tVTR1\n\t  6\tVTR1\nMake this change?" });
    EXPECT_TRUE(f.OptoUsed(5));
    // Drops the question asked on opening, so that the count below covers only what OK brings.
    f.t.messages.Clear();

    // Checking the button asks nothing yet; the question comes with OK.
    dialogdriver::Child<QRadioButton>(dialog, "allRelays")->click();
    f.t.messages.Answer(kAnswerNo);
    CRelayFixture::Ok(dialog);
    ASSERT_EQ(f.t.messages.m_shown.size(), 1u);
    // With relays only, no opto can stay, so 17 and 18 join the list. Their source is blank
    // because GPI optos have no name.
    EXPECT_EQ(f.t.messages.m_shown[0].text,
        "The following Opto(s) must be freed in order to change the Relay properties. \n\tOpto \t Source\n"
        "\t  5\tVTR1\n\t  6\tVTR1\n\t  17\t\n\t  18\t\nMake this change?");
    EXPECT_EQ(f.t.messages.m_shown[0].style, kMsgYesNo);
    EXPECT_TRUE(dialog.isVisible());
    // After No the type is still 2, all optos are still claimed and the document is unmodified, so
    // OK can be tried again in the same dialog.
    EXPECT_EQ(f.Doc().m_relays.GetHardwareType(), 2);
    EXPECT_TRUE(f.OptoUsed(17));
    EXPECT_FALSE(f.Doc().IsModified());

    f.t.messages.Answer(kAnswerYes);
    CRelayFixture::Ok(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(f.Doc().m_relays.GetHardwareType(), 1);
    for (int opto : { 5, 6, 17, 18 })
        EXPECT_FALSE(f.OptoUsed(opto)) << opto;
    EXPECT_EQ(f.Config().GetTable(kSectionGPI).GetSize(), 0) << "the GPI records lose their optos";
    // Only the optos are given up; VTR1 keeps its relays.
    EXPECT_TRUE(f.RelayUsed(3));
    EXPECT_TRUE(f.Doc().IsModified());
}

TEST(RelayPropDlg, CancelKeepsWhatOpeningSet)
{
    CRelayFixture f;
    // Gives a type that differs from the configured "16/5_MIX" and frees all points, so opening
    // has a type to set and nothing to ask.
    f.Doc().m_relays.FreeAllAndSetType(CRelayTable::kTypeAllEither);
    CRelayPropDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    dialogdriver::Child<QRadioButton>(dialog, "allRelays")->click();
    CRelayFixture::Cancel(dialog);
    // Opening set type 2 and Cancel does not take that back; it only discards the click on "21
    // Relays". The document does not count as modified by it.
    EXPECT_EQ(f.Doc().m_relays.GetHardwareType(), 2);
    EXPECT_FALSE(f.Doc().IsModified());
    EXPECT_TRUE(f.t.messages.m_shown.empty());
}

// Relay Information only shows: it closes with OK and has no Cancel.
TEST(RelayInfoDlg, ClosesWithOkOnly)
{
    CRelayFixture f;
    CRelayInfoDlg dialog(f.Doc().m_relays);
    CRelayFixture::Open(dialog);
    QStringList buttons;
    // Searches all levels of the dialog, so a button inside a button box is found too. The '&'
    // that marks the shortcut letter is removed before comparing.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        buttons << button->text().remove(QLatin1Char('&'));
    EXPECT_EQ(buttons, QStringList { "OK" });
    CRelayFixture::Ok(dialog);
    EXPECT_FALSE(dialog.isVisible());
}
