/*
 * Drives the audio mode dialogs through their grids and checks what they show, what they store and
 * when the document counts as modified. The two level dialogs share one case template, which puts
 * unusual values in a mode table before it builds the dialog, so a single set of checks serves
 * both. The tally dialog is tested through the common editor fixture, which has the dialog open
 * from the start. Its relay claims sit in a working copy that stays apart from the document until
 * OK, so those tests compare both sets. The menu test installs a hook for the next modal window
 * before it triggers an action.
 */
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "config/AudioMonitorModeRec.h"
#include "config/AudioSrcModeRec.h"
#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/SystemConfigFile.h"
#include "editors/AudioFixture.h"
#include "editors/AudioModeTalliesDlg.h"
#include "editors/AudioMonitorModeDlg.h"
#include "editors/AudioSrcModeDlg.h"
#include "editors/SourcesFixture.h"
#include "support/ui/DialogDriver.h"

namespace {

using griddriver::ClickCell;
using griddriver::PressKey;

// Reads through the base record type, so the same helper serves the source and the monitor mode
// tables.
const CAudioModeRec* Mode(const CSystemConfigFile& config, int section, int i)
{
    return config.GetTable(section).GetAtAs<CAudioModeRec>(i);
}

// A mode dialog on a mode table of six records, the first with a channel of 17 (wider than the
// cell's limit) on level 3 and a channel on level 12.
template <class Dialog> struct CModeCase : CAudioFixture {
    explicit CModeCase(int section)
        : section(section)
    {
        CSystemConfigTable& table = Config().GetTable(section);
        auto* mono = table.GetAtAs<CAudioModeRec>(0);
        // Level columns start at column 2, so index 2 shows in column 4. Index 11 has no column,
        // since the grid ends with L8 in column 9, and a value there shows whether OK keeps what
        // the user cannot see.
        mono->m_nLevels[2] = 17;
        mono->m_nLevels[11] = 5;
        // With the four standard modes these make six records, two more than the grid has rows.
        // The same record type goes into either table, as the tests read the records back through
        // their base type.
        const int32_t extra[8] = { 1, 1, 1, 1, 1, 1, 1, 1 };
        table.Add(CAudioSrcModeRec("EXTRA1", extra));
        table.Add(CAudioSrcModeRec("EXTRA2", extra));
        // Built here and not as a direct member, because a member would be constructed before this
        // body has changed the table.
        dialog = std::make_unique<Dialog>(Config(), t.Doc());
        dialogdriver::Open(*dialog);
    }

    CZVListCtrl* Grid() const { return dialog->Grid(); }
    QString Cell(int row, int column) const { return Grid()->GetItemText(row, column); }
    const CAudioModeRec* Record(int i) const { return Mode(Config(), section, i); }
    void Type(int row, int column, const QString& text) { dialogdriver::Type(Grid(), row, column, text); }
    void Ok() { dialogdriver::Click(*dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(*dialog, QDialogButtonBox::Cancel); }

    int section;
    // Destroyed before the fixture's application and document, which belong to the base class and
    // which the dialog was built on.
    std::unique_ptr<Dialog> dialog;
};

template <class Dialog> void ShowsFourModesAndKeepsWhatItDoesNotShow(int section, const char* title)
{
    CModeCase<Dialog> e(section);
    EXPECT_EQ(e.dialog->windowTitle(), title);
    dialogdriver::Grab(*e.dialog, title);
    ASSERT_EQ(e.Grid()->GetItemCount(), 4);
    ASSERT_EQ(e.Grid()->GetColumnCount(), 10);
    EXPECT_EQ(e.Grid()->GetHeaderText(1), "Name");
    EXPECT_EQ(e.Grid()->GetHeaderText(9), "L8");
    // Row number and name come first, so level n is in column n + 1: the 17 of level 3 shows in
    // column 4, and levels that are off show as empty text.
    const QStringList mono = { "1", "MONO", "0", "0", "17", "", "", "", "", "" };
    for (int c = 0; c < mono.size(); ++c)
        EXPECT_EQ(e.Cell(0, c), mono[c]) << c;
    EXPECT_EQ(e.Cell(3, 1), "DOLBY");
    EXPECT_EQ(e.Cell(3, 9), "7");

    // A click on the wide value and Tab away keep it whole; typing 8 or 9 is refused.
    ClickCell(e.Grid(), 0, 4);
    PressKey(e.Grid(), Qt::Key_Tab);
    EXPECT_EQ(e.Cell(0, 4), "17");
    // Both cells start empty, so a refused digit must leave them empty.
    e.Type(0, 5, "8");
    e.Type(0, 6, "9");
    EXPECT_EQ(e.Cell(0, 5), "");
    EXPECT_EQ(e.Cell(0, 6), "");
    e.Type(0, 7, "12"); // one digit only
    EXPECT_EQ(e.Cell(0, 7), "1");
    // Clearing a level turns it off.
    e.Type(1, 3, "");
    e.Type(1, 4, "6");
    e.Ok();
    EXPECT_EQ(e.Record(0)->m_nLevels[2], 17);
    EXPECT_EQ(e.Record(0)->m_nLevels[11], 5) << "levels after the eighth stay";
    // Column c is index c - 2: the cleared cell (1, 3) stores -1 at index 1, and the 6 typed into
    // (1, 4) arrives at index 2.
    EXPECT_EQ(e.Record(1)->m_nLevels[1], -1);
    EXPECT_EQ(e.Record(1)->m_nLevels[2], 6);
    EXPECT_EQ(e.Record(4)->GetName(), "EXTRA1");
    EXPECT_EQ(e.Record(4)->m_nLevels[0], 1) << "modes after the fourth stay";
    EXPECT_TRUE(e.t.Doc().IsModified());
}

} // namespace

TEST(AudioSrcModeDlg, ShowsFourModesAndKeepsWhatItDoesNotShow)
{
    ShowsFourModesAndKeepsWhatItDoesNotShow<CAudioSrcModeDlg>(kSectionAudioSrcMode, "Audio Source Mode");
}

TEST(AudioMonitorModeDlg, ShowsFourModesAndKeepsWhatItDoesNotShow)
{
    ShowsFourModesAndKeepsWhatItDoesNotShow<CAudioMonitorModeDlg>(
        kSectionAudioMonitorMode, "Audio Monitor Mode");
}

// Audio Source Mode marks the document only when a shown value changed, and takes a single
// space as off; Audio Monitor Mode marks it on every OK. Cancel changes nothing.
TEST(AudioSrcModeDlg, MarksTheDocumentOnlyForAChange)
{
    {
        // Every block has its own application and configuration, so the modified flag starts clear
        // and no edit carries over from the block before.
        CModeCase<CAudioSrcModeDlg> e(kSectionAudioSrcMode);
        e.Ok();
        EXPECT_FALSE(e.t.Doc().IsModified());
    }
    {
        CModeCase<CAudioSrcModeDlg> e(kSectionAudioSrcMode);
        // Column 5 is index 3, which held 3. The space stays in the cell as typed and becomes -1
        // when OK stores the row.
        e.Type(2, 5, " ");
        EXPECT_EQ(e.Cell(2, 5), " ");
        e.Ok();
        EXPECT_EQ(e.Record(2)->m_nLevels[3], -1);
        EXPECT_TRUE(e.t.Doc().IsModified());
    }
    {
        CModeCase<CAudioSrcModeDlg> e(kSectionAudioSrcMode);
        e.Type(2, 5, "");
        e.Cancel();
        EXPECT_EQ(e.Record(2)->m_nLevels[3], 3);
        EXPECT_FALSE(e.t.Doc().IsModified());
    }
    {
        CModeCase<CAudioMonitorModeDlg> e(kSectionAudioMonitorMode);
        e.Ok();
        EXPECT_TRUE(e.t.Doc().IsModified());
    }
}

TEST(AudioSrcModeDlg, ShortTableShowsItsRows)
{
    CAudioFixture f;
    CSystemConfigTable& table = f.Config().GetTable(kSectionAudioSrcMode);
    // The last record goes first; removing index 2 first would move it down and leave nothing at
    // index 3. With two records left the dialog shows two rows, and accepting it must neither read
    // past the table nor add records.
    table.RemoveAndDelete(3);
    table.RemoveAndDelete(2);
    CAudioSrcModeDlg dialog(f.Config(), f.t.Doc());
    dialog.show();
    griddriver::Flush();
    EXPECT_EQ(dialog.Grid()->GetItemCount(), 2);
    dialog.accept();
    EXPECT_EQ(table.GetSize(), 2);
}

namespace {

using TalliesEditor = CAudioEditor<CAudioModeTalliesDlg>;

// A mode's tally is stored under the mode's name with a T in front, such as TMONO. The result is
// null when there is no such record, which is how a cancelled dialog leaves a mode that had none,
// so callers check it where that can happen.
const CDeviceTallyRec* Tally(const CSystemConfigFile& config, const std::string& name)
{
    return static_cast<const CDeviceTallyRec*>(config.GetTable(kSectionDeviceTally).FindByName(name));
}

} // namespace

TEST(AudioModeTalliesDlg, OpensWithTheFourModesAndTheirTallies)
{
    TalliesEditor e;
    EXPECT_EQ(e.dialog.windowTitle(), "Audio Mode Tallies");
    dialogdriver::Grab(e.dialog, "audio_mode_tallies");
    ASSERT_EQ(e.Grid()->GetItemCount(), 4);
    const QStringList headings
        = { "", "Name", "Program Relay", "Program Type", "Preset Relay", "Preset Type" };
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(e.Grid()->GetHeaderText(c), headings[c]);
    EXPECT_EQ(e.Cell(0, 0), "1");
    EXPECT_EQ(e.Cell(0, 1), "MONO");
    EXPECT_EQ(e.Cell(3, 1), "DOLBY");
    // The SAP row finds the fixture's TSAP record by name and shows its relay 9 with PULSE; MONO
    // has no record yet, so its relay cell is empty.
    EXPECT_EQ(e.Cell(2, 2), "9");
    EXPECT_EQ(e.Cell(2, 3), "PULSE");
    EXPECT_EQ(e.Cell(0, 2), "");
    // Types offer no empty entry: an empty cell shows its own text first, a chosen type only
    // the two. Relays offer the empty entry and the free relays.
    EXPECT_EQ(e.Choices(0, 3), (QStringList { "", "LATCH", "PULSE" }));
    EXPECT_EQ(e.Choices(2, 3), (QStringList { "LATCH", "PULSE" }));
    // Relays 7 and 8 belong to records of MIC 1 and relay 9 to the SAP row, so another row must
    // not be offered them.
    const QStringList relays = e.Choices(0, 2);
    EXPECT_EQ(relays.mid(0, 3), (QStringList { "", "1", "2" }));
    for (const char* taken : { "7", "8", "9" })
        EXPECT_FALSE(relays.contains(taken)) << taken;
    EXPECT_EQ(e.Choices(2, 4).first(), "");
}

// A relay chosen frees the one the cell held and claims the new one at once, in the working
// copy; other cells then offer the freed relay and not the claimed one.
TEST(AudioModeTalliesDlg, RelayChoicesClaimInTheWorkingCopy)
{
    // The same edits end once with OK and once with Cancel, so the expectations after the dialog
    // closes are written in terms of this flag.
    for (const bool ok : { true, false }) {
        TalliesEditor e;
        e.Choose(0, 2, "3");
        // Cells and records count relays from 1 but IsRelayUsed counts from 0: relay 3 is index 2,
        // relay 5 is index 4 and relay 9 is index 8.
        EXPECT_TRUE(e.dialog.Relays().IsRelayUsed(2));
        e.Choose(0, 2, "5");
        e.Choose(0, 4, "6");
        e.Choose(0, 5, "LATCH");
        EXPECT_FALSE(e.dialog.Relays().IsRelayUsed(2));
        EXPECT_TRUE(e.dialog.Relays().IsRelayUsed(4));
        const QStringList offered = e.Choices(1, 2);
        EXPECT_TRUE(offered.contains("3"));
        EXPECT_FALSE(offered.contains("5"));
        EXPECT_FALSE(offered.contains("6"));
        e.Choose(2, 2, ""); // SAP's relay 9 freed
        EXPECT_FALSE(e.dialog.Relays().IsRelayUsed(8));
        e.Choose(0, 2, ""); // the program relay goes, the preset relay stays
        EXPECT_FALSE(e.dialog.Relays().IsRelayUsed(4));
        EXPECT_TRUE(e.dialog.Relays().IsRelayUsed(5));
        EXPECT_FALSE(e.t.Doc().m_relays.IsRelayUsed(5)) << "the document's relays change only on OK";
        ok ? e.Ok() : e.Cancel();
        EXPECT_EQ(e.t.Doc().m_relays.IsRelayUsed(5), ok);
        EXPECT_EQ(e.t.Doc().m_relays.IsRelayUsed(8), !ok);
        EXPECT_TRUE(e.t.Doc().m_relays.IsRelayUsed(6)) << "the audio-only tally keeps its relay";
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
        const CDeviceTallyRec* sap = Tally(e.Config(), "TSAP");
        ASSERT_TRUE(sap);
        // A record without a relay holds -1. Its type is a separate value and stays PULSE after
        // the relay is gone.
        EXPECT_EQ(sap->m_nPgmRelay, ok ? -1 : 9);
        EXPECT_EQ(sap->GetPgmTypeText(), "PULSE");
        const CDeviceTallyRec* mono = Tally(e.Config(), "TMONO");
        // Cancel must not create a record for MONO, so this pass has nothing further to read.
        if (!ok) {
            EXPECT_FALSE(mono);
            continue;
        }
        ASSERT_TRUE(mono);
        EXPECT_EQ(mono->m_nPgmRelay, -1);
        EXPECT_EQ(mono->m_nPstRelay, 6);
        EXPECT_EQ(mono->GetPstTypeText(), "LATCH");
    }
}

// The relays a mode's record holds belong to its cells as the dialog opens: a cell changed frees
// the record's relay.
TEST(AudioModeTalliesDlg, RelaysOfTheRecordsAreFreedWhenTheirCellsChange)
{
    TalliesEditor e;
    e.Choose(1, 4, "3");
    e.Ok();
    ASSERT_EQ(Tally(e.Config(), "TSTEREO")->m_nPstRelay, 3);
    // The second opening has to treat relay 3 as held by the cell; otherwise choosing 5 would
    // leave index 2 claimed with no cell using it.
    dialogdriver::Open(e.dialog); // opened again: STEREO's record holds preset relay 3
    e.Choose(1, 4, "5");
    EXPECT_FALSE(e.dialog.Relays().IsRelayUsed(2));
    EXPECT_TRUE(e.dialog.Relays().IsRelayUsed(4));
    e.Ok();
    EXPECT_FALSE(e.t.Doc().m_relays.IsRelayUsed(2));
    EXPECT_EQ(Tally(e.Config(), "TSTEREO")->m_nPstRelay, 5);
}

TEST(AudioModeTalliesDlg, OkStoresARecordForEveryMode)
{
    TalliesEditor e;
    e.Ok();
    std::vector<std::string> names = e.Names(kSectionDeviceTally);
    // TSAP keeps its place, and the three missing records are added behind it in the order of the
    // modes, even though nothing was assigned to them.
    EXPECT_EQ(names, (std::vector<std::string> { "MIC    1", "TSAP", "TMONO", "TSTEREO", "TDOLBY" }));
    EXPECT_FALSE(Tally(e.Config(), "TDOLBY")->IsAssigned());
    EXPECT_EQ(Tally(e.Config(), "TSAP")->m_nPgmRelay, 9);
    EXPECT_TRUE(e.t.Doc().IsModified());
}

TEST(AudioModeDialogs, MenuCommandsOpenThem)
{
    struct Case {
        int command;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        bool (*is)(QWidget*);
    };
    const Case cases[] = {
        { CMainFrame::ID_AUDIO_SOURCE_MODE,
            [](QWidget* w) { return qobject_cast<CAudioSrcModeDlg*>(w) != nullptr; } },
        { CMainFrame::ID_AUDIO_MODE_TALLIES,
            [](QWidget* w) { return qobject_cast<CAudioModeTalliesDlg*>(w) != nullptr; } },
    };
    for (const Case& c : cases) {
        CAudioFixture f;
        bool opened = false;
        // The hook must be set before the trigger, because the modal dialog runs its own event
        // loop: the callback acts while the dialog is open, and rejecting it there lets the
        // trigger return.
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            opened = c.is(w);
            qobject_cast<QDialog*>(w)->reject();
        });
        f.t.app->GetMainFrame()->GetAction(c.command)->trigger();
        EXPECT_TRUE(opened) << c.command;
        EXPECT_FALSE(f.t.Doc().IsModified());
    }
}
