/*
 * Drives the editor of the audio-only sources and the properties dialog opened from it, and
 * follows each change until it reaches the configuration or is dropped. The editor works on its
 * own copy of the tables and relays: accepted properties go into that copy, and the editor's OK
 * hands it to the document while Cancel discards it. A source's attributes, machine control,
 * device tally and button are separate records tied to it by name, so many tests check that
 * renaming carries them along. Modal dialogs are handled in callbacks that must be registered
 * before the click that opens them. The last test runs the properties dialog alone, without an
 * editor or a configuration.
 */
#include "editors/AudioOnlySrcDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "config/AudioOnlySrcAttrRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/MachCtrlRec.h"
#include "config/SystemConfigFile.h"
#include "editors/AudioFixture.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlyPropDlg.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/InPlaceEdit.h"
#include "support/ui/DialogDriver.h"

namespace {

using griddriver::ClickCell;
using Names = std::vector<std::string>;
using Editor = CAudioEditor<CAudioOnlySrcDlg>;

// The index equals the grid row, so the fixture's row 1, MIC 1, is index 0.
const CAudioOnlySrcRec* Source(const CSystemConfigFile& config, int i)
{
    return config.GetTable(kSectionAudioOnlySrc).GetAtAs<CAudioOnlySrcRec>(i);
}

// Picks a relay in one of the properties dialog's relay lists as a user does.
void PickRelay(QWidget* dialog, const char* list, const QString& relay)
{
    // A missing list ends this helper at the assertion, before the null pointer could reach
    // Choose. Such an assertion needs a function that returns void.
    auto* combo = dialog->findChild<QComboBox*>(list);
    ASSERT_TRUE(combo) << list;
    dialogdriver::Choose(combo, relay);
}

} // namespace

TEST(AudioOnlySrcDlg, OpensWithEverySourceAndItsProperties)
{
    Editor e;
    EXPECT_EQ(e.dialog.windowTitle(), "Edit Audio Only Sources");
    ASSERT_EQ(e.Grid()->GetItemCount(), 16);
    const QStringList headings = { "", "Name", "Input Group", "L1", "L2" };
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(e.Grid()->GetHeaderText(c), headings[c]);
    EXPECT_EQ(e.Grid()->GetHeaderText(18), "L16");
    EXPECT_EQ(e.Grid()->GetHeaderText(19), "Properties");
    const QStringList row0 = { "1", "MIC    1", "PGM", "5", "6", "" };
    for (int c = 0; c < row0.size(); ++c)
        EXPECT_EQ(e.Cell(0, c), row0[c]) << c;
    // A is for an attributes record, M for machine control and T for a device tally. MIC 1 also
    // has an audio-only button, which adds no letter.
    EXPECT_EQ(e.Cell(0, 19), "AMT");
    EXPECT_EQ(e.Cell(1, 19), "");
    EXPECT_EQ(e.Cell(13, 1), "PGME_ALL");
    EXPECT_EQ(e.Cell(13, 2), "PGME");
    // Level n is in column n + 2, so column 10 is L8.
    EXPECT_EQ(e.Cell(13, 10), "7");
    EXPECT_EQ(e.Cell(15, 0), "16");
    // No row is selected on opening, so there is no source whose properties could be shown.
    EXPECT_FALSE(e.Button("propertiesButton")->isEnabled());
    dialogdriver::Grab(e.dialog, "audio_only_sources");
    EXPECT_TRUE(e.MessageList()->count() == 0);
}

TEST(AudioOnlySrcDlg, WhichCellsCanBeEdited)
{
    Editor e;
    struct Case {
        int row, column;
        bool editable;
    };
    // The cases sit on the borders between three groups of rows. Up to row 9 the name can be
    // edited; rows 10 to 12 have a fixed name but open their other cells; from row 13 on the row
    // is locked. The row number and the Properties column cannot be typed into.
    const Case cases[] = {
        { 0, 1, true },
        { 9, 1, true },
        { 10, 1, false },
        { 12, 1, false },
        { 12, 2, true },
        { 12, 18, true },
        { 13, 1, false },
        { 13, 2, false },
        { 15, 3, false },
        { 0, 19, false },
        { 0, 0, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.Editable(c.row, c.column), c.editable) << c.row << "," << c.column;
    EXPECT_EQ(e.Choices(0, 2), (QStringList { "PVWE", "PGM", "PST", "PVW", "EXT1", "EXT2", "EXT3", "MP3" }));
    // A level takes two digits.
    e.Edit(0, 3, QStringLiteral("123"));
    EXPECT_EQ(e.Cell(0, 3), "12");
}

TEST(AudioOnlySrcDlg, EditsReachTheTablesOnOkOnly)
{
    for (const bool ok : { true, false }) {
        Editor e;
        // The name is brought into its eight-character form as the cell is left, not at OK, so the
        // grid shows "VOX    1" at once.
        e.Edit(0, 1, "vox1");
        EXPECT_EQ(e.Cell(0, 1), "VOX    1");
        e.Choose(0, 2, "EXT2");
        e.Edit(0, 4, "");
        e.Edit(0, 5, "12");
        ASSERT_EQ(Source(e.Config(), 0)->GetName(), "MIC    1") << "nothing changes before OK";
        ok ? e.Ok() : e.Cancel();
        EXPECT_FALSE(e.dialog.isVisible());
        const std::string name = ok ? "VOX    1" : "MIC    1";
        const CAudioOnlySrcRec* source = Source(e.Config(), 0);
        EXPECT_EQ(source->GetName(), name);
        EXPECT_EQ(source->GetXpnt(), ok ? "EXT2" : "PGM");
        // The cleared column 4 is index 1, which becomes -1, and the 12 typed into column 5 is
        // index 2.
        EXPECT_EQ(source->m_nLevels[1], ok ? -1 : 6);
        EXPECT_EQ(source->m_nLevels[2], ok ? 12 : -1);
        // Renaming changes the name in all four dependent tables and leaves each record in its
        // place. DEFAULT, TSAP and the button without a name belong to no renamed source and stay
        // as they are. Were one table missed, its record would still carry the old name and be
        // lost to the source.
        EXPECT_EQ(e.Names(kSectionAudioOnlySrcAttr), (Names { name, "DEFAULT" }));
        EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { name }));
        EXPECT_EQ(e.Names(kSectionDeviceTally), (Names { name, "TSAP" }));
        EXPECT_EQ(e.Names(kSectionAudioOnlyButton), (Names { name, "" }));
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
    }
}

// Naming an unnamed source takes over none of the unassigned records.
TEST(AudioOnlySrcDlg, NamingAnEmptyRowTakesNothingOver)
{
    Editor e;
    // The row's old name is empty, and so is the name of the unassigned button. Matching records
    // by the old name alone would hand that button to the new source.
    e.Edit(5, 1, "new");
    EXPECT_EQ(e.Cell(5, 19), "");
    e.Ok();
    EXPECT_EQ(Source(e.Config(), 5)->GetName(), "NEW");
    EXPECT_EQ(e.Names(kSectionAudioOnlyButton), (Names { "MIC    1", "" }));
}

TEST(AudioOnlySrcDlg, VerifyListsTheProblemsAndColoursTheSelectedOnesCells)
{
    Editor e;
    // The cell accepts 16 because it has two digits, but the range ends at 15, so verifying has to
    // catch it. Row 3 is item 4 and column 5 is level 3.
    e.Edit(3, 5, "16");
    // Row 0 already has level 5 on PGM, so this row makes a repeat within the grid.
    e.Choose(4, 2, "PGM");
    e.Edit(4, 3, "5");
    e.Button("verifyButton")->click();
    griddriver::Flush();
    // Range errors are listed first, then repeats, then the clashes with the monitor sources that
    // the fixture brings along.
    EXPECT_EQ(e.Messages(),
        (QStringList { "Item 4: level 3 is out of range.", "PGM: level 5 is used more than once.",
            "PST: level 4 is also used by an Audio Monitor Source.",
            "EXT1: level 3 is also used by an Audio Monitor Source." }));
    // Verifying selects the first message by itself, and its cell is coloured without a click.
    EXPECT_EQ(e.MessageList()->currentRow(), 0);
    EXPECT_TRUE(e.Grid()->IsCellColored(3, 5));
    EXPECT_EQ(e.Grid()->GetColorItemCount(), 1);
    EXPECT_EQ(e.Grid()->GetSelectedCount(), 0);
    uint32_t background = 0, text = 0;
    e.Grid()->GetCellColors(3, 5, background, text);
    EXPECT_EQ(background, 0xC8C8FFu);
    EXPECT_EQ(text, 0u);

    e.ClickMessage(1); // both cells on PGM with level 5
    // Selecting another message replaces the colours of the one before; they do not add up.
    EXPECT_FALSE(e.Grid()->IsCellColored(3, 5));
    EXPECT_TRUE(e.Grid()->IsCellColored(0, 3));
    EXPECT_TRUE(e.Grid()->IsCellColored(4, 3));
    EXPECT_EQ(e.Grid()->GetColorItemCount(), 2);
    e.ClickMessage(2); // the clash colours the cell on PST with level 4
    EXPECT_TRUE(e.Grid()->IsCellColored(1, 3));
    EXPECT_EQ(e.Grid()->GetColorItemCount(), 1);
}

TEST(AudioOnlySrcDlg, NoProblemsLeaveTheColoursAlone)
{
    Editor e;
    // Emptying these two levels removes both clashes that the fixture contains, which leaves the
    // 16 typed below as the one problem.
    e.Edit(1, 3, "");
    e.Edit(2, 3, "");
    e.Edit(2, 4, "16");
    e.Button("verifyButton")->click();
    griddriver::Flush();
    ASSERT_TRUE(e.Grid()->IsCellColored(2, 4));
    e.Edit(2, 4, "");
    e.Button("verifyButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Messages(), (QStringList { "Verification completed with no errors." }));
    // The success message is listed but not selected, and the colour set by the run before stays
    // on the cell although the cell is now empty.
    EXPECT_TRUE(e.Grid()->IsCellColored(2, 4));
    EXPECT_TRUE(e.MessageList()->selectedItems().isEmpty());
}

// Out-of-range numbers refuse OK: the dialog stays open and changes nothing. Duplicates and
// clashes do not stop OK.
TEST(AudioOnlySrcDlg, OutOfRangeRefusesOk)
{
    Editor e;
    // A valid rename goes along with the bad level, to show that OK checks the whole grid before
    // it stores anything: the name must not be saved either.
    e.Edit(0, 1, "vox1");
    e.Edit(3, 5, "16");
    // MIC 2 already has level 4 in its first level, so the source repeats its own level.
    e.Edit(1, 4, "4"); // twice on PST
    e.Ok();
    EXPECT_TRUE(e.dialog.isVisible());
    // The repeat and the fixture's clashes are left out of this list, since they do not stop OK.
    EXPECT_EQ(e.Messages(), (QStringList { "Item 4: level 3 is out of range." }));
    EXPECT_TRUE(e.Grid()->IsCellColored(3, 5));
    EXPECT_EQ(Source(e.Config(), 0)->GetName(), "MIC    1");
    EXPECT_EQ(Source(e.Config(), 3)->m_nLevels[2], -1);
    EXPECT_FALSE(e.t.Doc().IsModified());

    // 15 is the highest level accepted, one below the value just refused.
    e.Edit(3, 5, "15");
    e.Ok();
    EXPECT_FALSE(e.dialog.isVisible());
    EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Source(e.Config(), 0)->GetName(), "VOX    1");
    EXPECT_EQ(Source(e.Config(), 3)->m_nLevels[2], 15);
    // The repeated level is stored as typed.
    EXPECT_EQ(Source(e.Config(), 1)->m_nLevels[1], 4);
    EXPECT_TRUE(e.t.Doc().IsModified());
}

TEST(AudioOnlySrcDlg, PropertiesButtonFollowsTheSelectedRow)
{
    Editor e;
    struct Case {
        int row;
        bool enabled;
    };
    // Row 0 has records of its own and row 2 has a name but no records, and both enable the
    // button. Row 5 has no name, and row 10 has a fixed name that cannot be edited, so neither
    // does.
    for (const Case c : { Case { 0, true }, Case { 2, true }, Case { 5, false }, Case { 10, false } }) {
        ClickCell(e.Grid(), c.row, 0);
        EXPECT_EQ(e.Button("propertiesButton")->isEnabled(), c.enabled) << c.row;
    }
}

// The properties open on the selected source; a relay chosen there reaches the document only
// through the editor's OK.
TEST(AudioOnlySrcDlg, PropertiesShowTheSourceAndClaimInTheWorkingCopy)
{
    for (const bool ok : { true, false }) {
        Editor e;
        ClickCell(e.Grid(), 0, 0);
        bool checked = false;
        // The callback runs while the button's click is still being handled, so it must be
        // registered before the click and has to close the dialog itself.
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            auto* properties = qobject_cast<CAudioOnlyPropDlg*>(w);
            ASSERT_TRUE(properties);
            EXPECT_EQ(properties->windowTitle(), "Audio Only Properties");
            auto* source = w->findChild<QComboBox*>("source");
            // The list holds rows 0 to 12 and leaves out the locked ones. Unnamed rows keep their
            // empty entry, so an entry's index equals its grid row.
            ASSERT_EQ(source->count(), 13);
            EXPECT_EQ(source->itemText(2), "MIC    3");
            EXPECT_EQ(source->itemText(3), "");
            EXPECT_EQ(source->itemText(10), "PGMA_ALL");
            EXPECT_EQ(source->currentText(), "MIC    1");
            EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "audioMode")->currentText(), "SAP");
            // The slider position is the level in dB plus 48: -10 dB is position 38, and position
            // 50 set further down reads as 2 dB.
            EXPECT_EQ(dialogdriver::Child<QSlider>(*w, "audioLevel")->value(), 38);
            EXPECT_EQ(dialogdriver::Child<QLabel>(*w, "audioLevelText")->text(), "-10");
            EXPECT_EQ(dialogdriver::Child<QSlider>(*w, "levelProcessing")->value(), 2);
            auto* pgm = w->findChild<QComboBox*>("pgmRelay");
            EXPECT_EQ(pgm->currentText(), "7");
            // The source's own relay is offered first although it is claimed, then the empty
            // entry, then the free relays.
            EXPECT_EQ(dialogdriver::Entries(pgm).mid(0, 4), (QStringList { "7", "", "1", "2" }));
            EXPECT_FALSE(dialogdriver::Entries(pgm).contains("8")) << "taken by the play relay";
            EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "pgmType")->currentText(), "LATCH");
            for (const char* type : { "pgmType", "pstType" })
                EXPECT_EQ(dialogdriver::Entries(w->findChild<QComboBox*>(type)),
                    (QStringList { "", "LATCH", "PULSE" }))
                    << type;
            EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "pstRelay")->currentText(), "");
            EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "playRelay")->currentText(), "8");
            EXPECT_FALSE(dialogdriver::Child<QCheckBox>(*w, "mp3")->isChecked());
            dialogdriver::Grab(*w, "audio_only_properties");
            PickRelay(w, "pgmRelay", "3");
            dialogdriver::Child<QSlider>(*w, "audioLevel")->setValue(50);
            EXPECT_EQ(dialogdriver::Child<QLabel>(*w, "audioLevelText")->text(), "2");
            checked = true;
            properties->accept();
        });
        e.Button("propertiesButton")->click();
        griddriver::Flush();
        ASSERT_TRUE(checked);
        EXPECT_EQ(e.Cell(0, 19), "AMT");
        // Indexes count from 0, so index 2 is the new relay 3 and index 6 the released relay 7.
        // The accepted properties have changed the editor's working copy, while the document still
        // has the old claim.
        EXPECT_TRUE(e.dialog.Tables().m_relays.IsRelayUsed(2));
        EXPECT_FALSE(e.dialog.Tables().m_relays.IsRelayUsed(6));
        EXPECT_TRUE(e.t.Doc().m_relays.IsRelayUsed(6)) << "the document keeps its relays until OK";
        ok ? e.Ok() : e.Cancel();
        EXPECT_EQ(e.t.Doc().m_relays.IsRelayUsed(2), ok);
        EXPECT_EQ(e.t.Doc().m_relays.IsRelayUsed(6), !ok);
        const auto* tally = static_cast<const CDeviceTallyRec*>(
            e.Config().GetTable(kSectionDeviceTally).FindByName("MIC    1"));
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->m_nPgmRelay, ok ? 3 : 7);
        const auto* attrs = static_cast<const CAudioOnlySrcAttrRec*>(
            e.Config().GetTable(kSectionAudioOnlySrcAttr).FindByName("MIC    1"));
        EXPECT_EQ(attrs->m_nLevelDb, ok ? 2 : -10);
        // Storing the properties puts the source's record behind the others, so the order changes
        // on OK; after Cancel the old order is still there.
        EXPECT_EQ(e.Names(kSectionAudioOnlySrcAttr),
            ok ? (Names { "DEFAULT", "MIC    1" }) : (Names { "MIC    1", "DEFAULT" }));
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
    }
}

// Choosing another source stores the shown one; a source without records shows "DEFAULT"; with
// MP3 checked the play relay is greyed but kept.
TEST(AudioOnlySrcDlg, PropertiesStoreEachSourceVisited)
{
    Editor e;
    ClickCell(e.Grid(), 0, 0);
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* source = w->findChild<QComboBox*>("source");
        auto* mp3 = w->findChild<QCheckBox*>("mp3");
        // MP3 is a setting of the source shown, so it must be stored with MIC 1 before MIC 2
        // replaces it, and the box must then show MIC 2's own state.
        mp3->click();
        EXPECT_FALSE(dialogdriver::Child<QComboBox>(*w, "playRelay")->isEnabled());
        source->setCurrentIndex(1);
        // Qt sends activated for a user's choice and not for setCurrentIndex, so the test sends it
        // itself to make the dialog switch sources.
        emit source->activated(1);
        // MIC 2 has no attributes record, so DOLBY, -6 dB and 8 come from the fixture's DEFAULT
        // record.
        EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "audioMode")->currentText(), "DOLBY");
        EXPECT_EQ(dialogdriver::Child<QLabel>(*w, "audioLevelText")->text(), "-6");
        EXPECT_EQ(dialogdriver::Child<QSlider>(*w, "levelProcessing")->value(), 8);
        EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "pgmRelay")->currentText(), "");
        EXPECT_FALSE(mp3->isChecked());
        EXPECT_TRUE(dialogdriver::Child<QComboBox>(*w, "playRelay")->isEnabled());
        dialogdriver::Child<QSpinBox>(*w, "prerollFrames")->setValue(12);
        qobject_cast<QDialog*>(w)->accept();
    });
    e.Button("propertiesButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Cell(0, 19), "AMT");
    // MIC 2 gains an attributes record and, with its pre-roll set, a machine control record. It
    // was given no tally relay, so the T is absent.
    EXPECT_EQ(e.Cell(1, 19), "AM");
    e.Ok();
    const CSystemConfigTable& machines = e.Config().GetTable(kSectionMachCtrl);
    ASSERT_EQ(e.Names(kSectionMachCtrl), (Names { "MIC    1", "MIC    2" }));
    const auto* first = machines.GetAtAs<CMachCtrlRec>(0);
    EXPECT_EQ(first->m_nInterface, CMachCtrlRec::kMp3);
    // The play relay was greyed for MP3 but its number is kept in the record, and its claim at
    // index 7 is kept in the document too.
    EXPECT_EQ(first->m_slots[0].relay, 8);
    EXPECT_EQ(machines.GetAtAs<CMachCtrlRec>(1)->m_nPrerollFields, 12);
    EXPECT_EQ(machines.GetAtAs<CMachCtrlRec>(1)->GetMachineTypeText(), "AUD_ONLY");
    // The defaults shown for MIC 2 were DEFAULT's, which differ from the built-in ones.
    EXPECT_EQ(e.Names(kSectionAudioOnlySrcAttr), (Names { "DEFAULT", "MIC    1", "MIC    2" }));
    EXPECT_TRUE(e.t.Doc().m_relays.IsRelayUsed(7));
}

// A name typed into the selected row and left by a click on Properties renames the source first;
// the properties then open on the source under its new name, and what they store goes to it.
TEST(AudioOnlySrcDlg, PropertiesOpenOnTheNameJustTypedIntoTheSelectedRow)
{
    Editor e;
    // The click opens the cell's editor and the typed text stays in it, so the new name is still
    // pending when the button is pressed.
    ClickCell(e.Grid(), 0, 1);
    griddriver::TypeText(QStringLiteral("vox1"));
    bool checked = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        // The rename has to be finished before the properties open. Otherwise the list would still
        // offer MIC 1, and the values stored would go to a name that the grid is about to replace.
        EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "source")->currentText(), "VOX    1");
        auto* mode = w->findChild<QComboBox*>("audioMode");
        EXPECT_EQ(mode->currentText(), "SAP");
        EXPECT_EQ(dialogdriver::Child<QLabel>(*w, "audioLevelText")->text(), "-10");
        EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "pgmRelay")->currentText(), "7");
        EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "playRelay")->currentText(), "8");
        mode->setCurrentIndex(mode->findText(QStringLiteral("DOLBY")));
        checked = true;
        qobject_cast<QDialog*>(w)->accept();
    });
    // A real click: the edit ends as the button takes the focus, before the button acts.
    QTest::mouseClick(e.Button("propertiesButton"), Qt::LeftButton);
    griddriver::Flush();
    ASSERT_TRUE(checked);
    EXPECT_EQ(e.Cell(0, 1), "VOX    1");
    EXPECT_EQ(e.Cell(0, 19), "AMT");
    e.Ok();
    // A rename alone leaves a record in its place. Here the properties were stored as well, so the
    // record moves behind DEFAULT, and the tally likewise behind TSAP.
    EXPECT_EQ(e.Names(kSectionAudioOnlySrcAttr), (Names { "DEFAULT", "VOX    1" }));
    const auto* attrs = static_cast<const CAudioOnlySrcAttrRec*>(
        e.Config().GetTable(kSectionAudioOnlySrcAttr).FindByName("VOX    1"));
    ASSERT_TRUE(attrs);
    EXPECT_EQ(attrs->GetModeText(), "DOLBY");
    // Only the mode was changed in the dialog, so the level must come through the rename and the
    // store unaltered.
    EXPECT_EQ(attrs->m_nLevelDb, -10);
    EXPECT_EQ(e.Names(kSectionDeviceTally), (Names { "TSAP", "VOX    1" }));
    EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { "VOX    1" }));
}

TEST(AudioOnlySrcDlg, CancelledPropertiesChangeNothing)
{
    Editor e;
    ClickCell(e.Grid(), 0, 0);
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        // These choices release relay 7 and claim relay 4 inside the properties dialog, and
        // rejecting it must undo both.
        PickRelay(w, "pgmRelay", "");
        PickRelay(w, "pstRelay", "4");
        qobject_cast<QDialog*>(w)->reject();
    });
    e.Button("propertiesButton")->click();
    griddriver::Flush();
    // Relay 7 is index 6 and relay 4 is index 3 in the editor's working copy, which the rejected
    // dialog must leave as it found it.
    EXPECT_TRUE(e.dialog.Tables().m_relays.IsRelayUsed(6));
    EXPECT_FALSE(e.dialog.Tables().m_relays.IsRelayUsed(3));
    e.Ok();
    // The record is still first in the table, as nothing was stored that would move it, and it
    // keeps relay 7.
    EXPECT_EQ(
        static_cast<const CDeviceTallyRec*>(e.Config().GetTable(kSectionDeviceTally).GetAt(0))->m_nPgmRelay,
        7);
}

// The two source editors open each other with the connector and level of the selected message;
// the one opened hides the button back and opens verified, on that message.
TEST(AudioOnlySrcDlg, OpensTheMonitorSourcesOnTheSelectedClash)
{
    Editor e;
    e.Button("verifyButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Messages(),
        (QStringList { "PST: level 4 is also used by an Audio Monitor Source.",
            "EXT1: level 3 is also used by an Audio Monitor Source." }));
    // The second message is chosen on purpose. An editor that ignored the connector and level
    // passed to it would open on the first message, and the check for row 1 below would fail.
    e.ClickMessage(1);
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* monitor = qobject_cast<CAudioMonitorSrcDlg*>(w);
        ASSERT_TRUE(monitor);
        opened = true;
        EXPECT_TRUE(dialogdriver::Child<QPushButton>(*w, "audioOnlyButton")->isHidden());
        auto* list = w->findChild<QListWidget*>("messageList");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "PST: level 4 is also used by an Audio Only Source.");
        EXPECT_EQ(list->item(1)->text(), "EXT1: level 3 is also used by an Audio Only Source.");
        EXPECT_EQ(list->currentRow(), 1);
        // MON2 in row 4 is on EXT1 with level 3 in its first level column, so that cell is
        // coloured.
        EXPECT_TRUE(monitor->Grid()->IsCellColored(4, 3));
        monitor->reject();
    });
    e.Button("audioMonitorButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(opened);
}

TEST(AudioOnlySrcDlg, EditAudioOnlySourcesCommandOpensTheEditor)
{
    CAudioFixture f;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = qobject_cast<CAudioOnlySrcDlg*>(w) != nullptr;
        // Opened from the menu, the editor shows its button to the monitor sources; it is hidden
        // when the monitor editor opened it.
        EXPECT_FALSE(dialogdriver::Child<QPushButton>(*w, "audioMonitorButton")->isHidden());
        qobject_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_AUDIO_ONLY_SOURCES)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(f.t.Doc().IsModified());
}

// The properties' fixed list and the pre-roll ranges; the Source list offers the names it is
// given, empty ones included, in their order.
TEST(AudioOnlyPropDlg, ListsAndRanges)
{
    CAudioOnlyPropDlg dialog;
    // The name and the list are set before the dialog is shown, as the Source list is filled from
    // them and the name decides which entry is current.
    dialog.m_strSourceName = "AUD    2";
    dialog.m_sourceNames = { "AUD    1", "", "AUD    2" };
    dialog.show();
    griddriver::Flush();
    EXPECT_EQ(dialogdriver::Entries(dialogdriver::Child<QComboBox>(dialog, "audioMode")),
        (QStringList { "MONO", "STEREO", "SAP", "DOLBY", "DOLBY E" }));
    EXPECT_EQ(dialogdriver::Entries(dialogdriver::Child<QComboBox>(dialog, "source")),
        (QStringList { "AUD    1", "", "AUD    2" }));
    EXPECT_EQ(dialogdriver::Child<QComboBox>(dialog, "source")->currentText(), "AUD    2");
    auto* seconds = dialogdriver::Child<QSpinBox>(dialog, "prerollSeconds");
    auto* frames = dialogdriver::Child<QSpinBox>(dialog, "prerollFrames");
    EXPECT_EQ(std::make_pair(seconds->minimum(), seconds->maximum()), std::make_pair(0, 9));
    EXPECT_EQ(std::make_pair(frames->minimum(), frames->maximum()), std::make_pair(0, 29));
    auto* level = dialogdriver::Child<QSlider>(dialog, "audioLevel");
    // With position 0 at -48 dB, this range ends at 12 dB.
    EXPECT_EQ(std::make_pair(level->minimum(), level->maximum()), std::make_pair(0, 60));
    auto* processing = dialogdriver::Child<QSlider>(dialog, "levelProcessing");
    EXPECT_EQ(std::make_pair(processing->minimum(), processing->maximum()), std::make_pair(0, 8));
    // No record, no DEFAULT: the built-in defaults.
    EXPECT_EQ(dialogdriver::Child<QLabel>(dialog, "audioLevelText")->text(), "0");
    // With neither a record nor a DEFAULT to read, the dialog falls back to STEREO, 0 dB and 4
    // levels.
    EXPECT_EQ(dialogdriver::Child<QComboBox>(dialog, "audioMode")->currentText(), "STEREO");
    EXPECT_EQ(processing->value(), 4);
    dialog.reject();
}
