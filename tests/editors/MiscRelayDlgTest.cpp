/*
 * Tests the miscellaneous relays dialog, where the grid rows and the separate take relay draw on
 * one pool of relays. A relay chosen in one place disappears from the other lists, and one given
 * up is offered again. These claims stay in the dialog's own tables until OK copies them to the
 * document and the records; Cancel drops them. The tests therefore compare three views: the
 * offered choices, the dialog's Tables(), and the configuration and document. Relays are numbered
 * from 1, but IsRelayUsed on the dialog's tables counts from 0, so index 6 means relay 7.
 */
#include "editors/MiscRelayDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/MachCtrlRec.h"
#include "config/MiscRelayRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RelayFixture.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

// Opens the dialog on the relay fixture's configuration and document. Grid, Cell and the take
// relay helpers look at the dialog, while Records and TakeSlot read the configuration, which lets
// a test tell a pending edit from a stored one.
struct CMiscRelayEditor : CRelayFixture {
    CMiscRelayEditor()
        : dialog(Config(), Doc())
    {
        Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }
    QString Cell(int row, int column) const { return Grid()->GetItemText(row, column); }
    QCheckBox* EnableTake() const { return dialogdriver::Child<QCheckBox>(dialog, "enableTakeRelay"); }
    CRelayChoiceCombo* TakeRelay() const { return dialog.findChild<CRelayChoiceCombo*>("takeRelay"); }
    // Drops the take relay's list down and returns its entries.
    QStringList TakeChoices() const { return dialogdriver::DroppedEntries(TakeRelay()); }
    void ChooseTake(const QString& text) const { dialogdriver::Choose(TakeRelay(), text); }
    std::vector<std::string> Records() const
    {
        std::vector<std::string> lines;
        const CSystemConfigTable& misc = Config().GetTable(kSectionMiscRelay);
        for (int i = 0; i < misc.GetSize(); ++i) {
            const auto* r = misc.GetAtAs<CMiscRelayRec>(i);
            lines.push_back(r->GetName() + "|" + r->GetRelayText() + "|" + r->GetTypeText());
        }
        return lines;
    }
    int TakeSlot() const
    {
        // Gives -2 when there is no take relay record, -1 when the record exists but has no relay
        // set, and otherwise the relay number in its first slot.
        const CMachCtrlRec* take = CMiscRelayTables::FindTakeRelay(Config());
        return take ? take->m_slots[0].relay : -2;
    }

    CMiscRelayDlg dialog;
};

using Lines = std::vector<std::string>;
// Relays 3 to 7, 9 and 10 are missing because they are taken when the fixture starts: 7 by the
// take relay, 9 by FAN and 10 by LAMP among them.
const QStringList kFreeRelays = { "1", "2", "8", "11", "12", "13", "14", "15", "16" };

} // namespace

TEST(MiscRelayDlg, OpensWithTheRecordsAndTheTakeRelay)
{
    CMiscRelayEditor e;
    dialogdriver::Grab(e.dialog, "MiscRelayDlg");
    EXPECT_EQ(e.dialog.windowTitle(), "Miscellaneous Relays");
    // The grid has 32 rows however few records there are; the rows without a record are blank.
    ASSERT_EQ(e.Grid()->GetItemCount(), 32);
    EXPECT_EQ(e.Cell(31, 0), "32");
    const QStringList headers = { "", "Name", "Relay", "Type" };
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(e.Grid()->GetHeaderText(c), headers[c]);
    EXPECT_EQ(
        (QStringList { e.Cell(0, 1), e.Cell(0, 2), e.Cell(0, 3) }), (QStringList { "FAN", "9", "LATCH" }));
    // The second record exists but is empty, so its row looks the same as one without a record.
    EXPECT_EQ((QStringList { e.Cell(1, 1), e.Cell(1, 2), e.Cell(1, 3) }), (QStringList { "", "", "" }));
    EXPECT_EQ(e.Cell(2, 2), "10");
    EXPECT_TRUE(e.EnableTake()->isChecked());
    EXPECT_TRUE(e.TakeRelay()->isEnabled());
    EXPECT_EQ(e.TakeRelay()->currentText(), "7");
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 3, CMiscRelayDlg::kColRelay), QStringList { "" } + kFreeRelays);
    EXPECT_EQ(
        gridchoice::Choices(e.Grid(), 3, CMiscRelayDlg::kColType), (QStringList { "", "LATCH", "PULSE" }));
}

TEST(MiscRelayDlg, ColumnsAreTheirUnitsWide)
{
    CMiscRelayEditor e;
    // The columns take 69 units, more than the sixty of the grid's width: they fit it whole.
    EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), { 6, 25, 18, 20 }, 69));
}

TEST(MiscRelayDlg, OkWithoutChangesWritesTheSameRecords)
{
    CMiscRelayEditor e;
    e.Ok(e.dialog);
    // The empty record in the middle is kept, as it holds the place of the third row, while the
    // blank rows after the last filled one add no records.
    EXPECT_EQ(e.Records(), (Lines { "FAN|9|LATCH", "||", "LAMP|10|PULSE" }));
    EXPECT_EQ(e.TakeSlot(), 7);
    EXPECT_TRUE(e.RelayUsed(7));
    EXPECT_TRUE(e.RelayUsed(9));
    EXPECT_TRUE(e.Doc().IsModified());
}

TEST(MiscRelayDlg, RelayClaimsReachTheDocumentOnOkOnly)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CMiscRelayEditor e;
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 0, CMiscRelayDlg::kColRelay, "12"));
        // 9 is offered again, 12 no longer.
        EXPECT_EQ(gridchoice::Choices(e.Grid(), 4, CMiscRelayDlg::kColRelay),
            (QStringList { "", "1", "2", "8", "9", "11", "13", "14", "15", "16" }));
        // Relay 9 can be chosen here just because row 0 gave it up above; the order of these two
        // choices matters.
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 4, CMiscRelayDlg::kColRelay, "9"));
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 4, CMiscRelayDlg::kColType, "PULSE"));
        EXPECT_TRUE(e.RelayUsed(9));
        EXPECT_FALSE(e.RelayUsed(12)) << "nothing reaches the document before OK";
        ok ? e.Ok(e.dialog) : e.Cancel(e.dialog);
        // Row 4 is now filled, so OK also writes row 3 as an empty record to keep row 4 in its
        // place. A row needs no name to be stored.
        EXPECT_EQ(e.Records(),
            ok ? (Lines { "FAN|12|LATCH", "||", "LAMP|10|PULSE", "||", "|9|PULSE" })
               : (Lines { "FAN|9|LATCH", "||", "LAMP|10|PULSE" }));
        // Used in both cases, but by different owners: after OK by row 4, after Cancel still by
        // FAN.
        EXPECT_TRUE(e.RelayUsed(9));
        EXPECT_EQ(e.RelayUsed(12), ok);
        EXPECT_EQ(e.Doc().IsModified(), ok);
    }
}

// A relay a row gives up is offered again by the take relay's list too, and the one it took
// no longer.
TEST(MiscRelayDlg, ARowsNewRelayMovesInTheTakeRelaysListToo)
{
    CMiscRelayEditor e;
    ASSERT_TRUE(gridchoice::Choose(e.Grid(), 0, CMiscRelayDlg::kColRelay, "12"));
    // The take relay's own 7 leads the list, followed by the free relays in ascending order.
    EXPECT_EQ(e.TakeChoices(), (QStringList { "7", "1", "2", "8", "9", "11", "13", "14", "15", "16" }));
    // Index 11 is relay 12, which the row took, and index 8 is relay 9, which it gave up.
    EXPECT_TRUE(e.dialog.Tables().m_relays.IsRelayUsed(11));
    EXPECT_FALSE(e.dialog.Tables().m_relays.IsRelayUsed(8));
}

TEST(MiscRelayDlg, NameCellsTakeEightCharactersWithoutCommas)
{
    CMiscRelayEditor e;
    griddriver::ClickCell(e.Grid(), 1, CMiscRelayDlg::kColName);
    // The comma and the quote are dropped as they are typed, which leaves "HEATING ROOM"; the
    // limit of eight characters then cuts it to "HEATING " with a blank at its end.
    griddriver::TypeText("HEAT,\"ING ROOM");
    griddriver::PressKey(e.Grid(), Qt::Key_Return);
    EXPECT_EQ(e.Cell(1, 1), "HEATING ");
    e.Ok(e.dialog);
    EXPECT_EQ(e.Records()[1], "HEATING||")
        << "stored as the file gives it back, without the blank at its end";
}

TEST(MiscRelayDlg, UncheckingTheTakeRelayFreesItAndOkRemovesTheRecord)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CMiscRelayEditor e;
        e.EnableTake()->click();
        EXPECT_FALSE(e.TakeRelay()->isEnabled());
        // Unchecking frees relay 7 in the dialog's tables at once, so the rows can take it before
        // OK is pressed.
        EXPECT_FALSE(e.dialog.Tables().m_relays.IsRelayUsed(6));
        EXPECT_EQ(gridchoice::Choices(e.Grid(), 3, CMiscRelayDlg::kColRelay),
            (QStringList { "", "1", "2", "7", "8", "11", "12", "13", "14", "15", "16" }));
        ok ? e.Ok(e.dialog) : e.Cancel(e.dialog);
        EXPECT_EQ(e.TakeSlot(), ok ? -2 : 7);
        EXPECT_EQ(e.RelayUsed(7), !ok);
        // The machine control table starts with two records; OK removes the take relay's and must
        // leave the other.
        EXPECT_EQ(e.Config().GetTable(kSectionMachCtrl).GetSize(), ok ? 1 : 2);
    }
}

TEST(MiscRelayDlg, TheTakeRelayListOffersFreeRelaysWithoutAnEmptyEntry)
{
    CMiscRelayEditor e;
    EXPECT_EQ(e.TakeChoices(), QStringList { "7" } + kFreeRelays);
    e.ChooseTake("8");
    // Index 7 is relay 8, now claimed, and index 6 is relay 7, given up by the same choice.
    EXPECT_TRUE(e.dialog.Tables().m_relays.IsRelayUsed(7));
    EXPECT_FALSE(e.dialog.Tables().m_relays.IsRelayUsed(6));
    // The grid no longer offers 8; the take relay's list offers 7 again.
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 3, CMiscRelayDlg::kColRelay),
        (QStringList { "", "1", "2", "7", "11", "12", "13", "14", "15", "16" }));
    EXPECT_EQ(e.TakeChoices(), (QStringList { "8", "1", "2", "7", "11", "12", "13", "14", "15", "16" }));
    e.Ok(e.dialog);
    EXPECT_EQ(e.TakeSlot(), 8);
    EXPECT_TRUE(e.RelayUsed(8));
    EXPECT_FALSE(e.RelayUsed(7));
}

// A relay typed into the take relay's field is claimed when it is free, and dropped when
// another record holds it, so that no relay is used twice.
TEST(MiscRelayDlg, ATypedTakeRelayIsCheckedBeforeItIsClaimed)
{
    struct Case {
        const char* typed;
        int stored;
    };
    // Relay 13 is free and is stored. Relay 9 belongs to FAN, and 30 lies beyond the relays that
    // the lists offer, so both leave the record without a relay (-1).
    for (const Case& k : { Case { "13", 13 }, Case { "9", -1 }, Case { "30", -1 } }) {
        SCOPED_TRACE(k.typed);
        CMiscRelayEditor e;
        QLineEdit* edit = e.TakeRelay()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(k.typed));
        // OK follows the typing directly, with no Return in the field, so the check must also
        // cover a text that was not confirmed.
        e.Ok(e.dialog);
        EXPECT_EQ(e.TakeSlot(), k.stored);
        // The old relay is given up even when the typed one is dropped; the take relay does not
        // fall back to 7.
        EXPECT_FALSE(e.RelayUsed(7));
        EXPECT_TRUE(e.RelayUsed(9));
        // The value -1 stands for no relay, so there is no claim to look up.
        if (k.stored > 0) {
            EXPECT_TRUE(e.RelayUsed(k.stored));
        }
    }
}

TEST(MiscRelayDlg, CheckingTheBoxWithoutATakeRelayAddsAnUnsetOne)
{
    CMiscRelayEditor setup;
    // Both the record and its claim on relay 7 are removed, or the relay would stay in use without
    // an owner. The second dialog is built afterwards, so that it starts from this state; the one
    // opened by setup is not confirmed and writes nothing.
    setup.Config().GetTable(kSectionMachCtrl).RemoveByName("TAKE RLY", true);
    setup.Doc().m_relays.FreeRelay(7);
    CMiscRelayDlg dialog(setup.Config(), setup.Doc());
    CRelayFixture::Open(dialog);
    auto* enable = dialog.findChild<QCheckBox*>("enableTakeRelay");
    EXPECT_FALSE(enable->isChecked());
    EXPECT_FALSE(dialogdriver::Child<QComboBox>(dialog, "takeRelay")->isEnabled());
    enable->click();
    EXPECT_TRUE(dialogdriver::Child<QComboBox>(dialog, "takeRelay")->isEnabled());
    CRelayFixture::Ok(dialog);
    // The value is -1 and not -2: OK has added a record, although no relay was chosen for it.
    EXPECT_EQ(setup.TakeSlot(), -1);
    const CMachCtrlRec* take = CMiscRelayTables::FindTakeRelay(setup.Config());
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->GetMachineTypeText(), "TAKE_RLY");
}

// Checked again after it was unchecked, the take relay starts from an empty entry; its list then
// offers the relay it gave up, and the one chosen is stored.
TEST(MiscRelayDlg, TheTakeRelayCheckedAgainStartsEmpty)
{
    // The first click gives up relay 7 and the second does not claim it back. That is why the
    // entry is empty and 7 stands among the free relays instead of at the head of the list.
    CMiscRelayEditor e;
    e.EnableTake()->click();
    e.EnableTake()->click();
    EXPECT_TRUE(e.TakeRelay()->isEnabled());
    EXPECT_EQ(e.TakeRelay()->currentText(), "");
    EXPECT_EQ(e.TakeChoices(), (QStringList { "1", "2", "7", "8", "11", "12", "13", "14", "15", "16" }));
    e.ChooseTake("11");
    e.Ok(e.dialog);
    EXPECT_EQ(e.TakeSlot(), 11);
    EXPECT_TRUE(e.RelayUsed(11));
    EXPECT_FALSE(e.RelayUsed(7));
}

TEST(MiscRelayDlg, ATakeRelayRecordWithoutARelayShowsAnEmptyEntry)
{
    CMiscRelayEditor setup;
    CMachCtrlRec* take = setup.Config().GetTable(kSectionMachCtrl).FindByNameAs<CMachCtrlRec>("TAKE RLY");
    ASSERT_NE(take, nullptr);
    // Keeps the record but takes its relay away, together with the document's claim on it. The box
    // must still be checked, since it follows the existence of the record and not whether a relay
    // is set.
    take->m_slots[0].relay = -1;
    setup.Doc().m_relays.FreeRelay(7);
    CMiscRelayDlg dialog(setup.Config(), setup.Doc());
    CRelayFixture::Open(dialog);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("enableTakeRelay")->isChecked());
    auto* relay = dialogdriver::Child<QComboBox>(dialog, "takeRelay");
    EXPECT_TRUE(relay->isEnabled());
    EXPECT_EQ(relay->currentText(), "");
    CRelayFixture::Ok(dialog);
    // OK keeps the record unset and does not pick a relay for it.
    EXPECT_EQ(setup.TakeSlot(), -1);
    EXPECT_FALSE(setup.RelayUsed(7));
}

// A filled cell's own text comes first in its list when it is no choice: a row's relay, which no
// other row may take, and then the empty entry; a type has no empty entry to go back to.
TEST(MiscRelayDlg, AFilledRowOffersItsOwnRelayFirst)
{
    CMiscRelayEditor e;
    // Relay 9 is in use, by this very row, so it is not among the free relays and has to be put in
    // front of them.
    EXPECT_EQ(
        gridchoice::Choices(e.Grid(), 0, CMiscRelayDlg::kColRelay), (QStringList { "9", "" } + kFreeRelays));
    // LATCH and PULSE are choices themselves, so a filled type cell adds no entry and the order is
    // the same for row 0 (LATCH) and row 2 (PULSE).
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 0, CMiscRelayDlg::kColType), (QStringList { "LATCH", "PULSE" }));
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 2, CMiscRelayDlg::kColType), (QStringList { "LATCH", "PULSE" }));
}
