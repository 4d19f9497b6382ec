/*
 * Drives the editor of the audio monitor sources through its grid, message list and buttons, and
 * checks what reaches the configuration. Edits stay in the grid until OK, so the tests read the
 * table before and after the dialog ends. Verifying checks the grid for bad and repeated levels
 * and for clashes with the audio-only sources, and a selected message colours its cells and
 * decides where the other editor opens. Tests that open a second dialog register a callback first,
 * which inspects that dialog and closes it. The column widths of both source editors are checked
 * here too.
 */
#include "editors/AudioMonitorSrcDlg.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/MainFrame.h"
#include "config/AudioMonitorSrcRec.h"
#include "config/ConfigSection.h"
#include "config/SystemConfigFile.h"
#include "editors/AudioFixture.h"
#include "editors/AudioMonitorModeDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/InPlaceEdit.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"

namespace {

using griddriver::ClickCell;
using Editor = CAudioEditor<CAudioMonitorSrcDlg>;

// The index counts from 0 and equals the grid row, so the fixture's row 4, MON1, is index 3.
const CAudioMonitorSrcRec* Monitor(const CSystemConfigFile& config, int i)
{
    return config.GetTable(kSectionAudioMonitorSrc).GetAtAs<CAudioMonitorSrcRec>(i);
}

} // namespace

// The columns take more than the grid's 210 units (272 and 252), so the grid's width is divided
// into theirs and they fit it whole.
TEST(AudioSourceGrids, ColumnsTakeTheirWidthUnits)
{
    // Row number, Name, Input Group, L1 to L16 (and Properties for the audio-only sources).
    std::vector<int> audioOnly { 9, 36, 27 };
    // 9 + 36 + 27, sixteen times 11 and a last 24 make the 272 units passed below.
    audioOnly.insert(audioOnly.end(), 16, 11);
    audioOnly.push_back(24);
    std::vector<int> monitor { 9, 32, 19 };
    // 9 + 32 + 19 and sixteen times 12 make 252 units.
    monitor.insert(monitor.end(), 16, 12);
    {
        // The inner scope ends the first editor, and the test application inside it, before the
        // second one is created.
        CAudioEditor<CAudioOnlySrcDlg> e;
        EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), audioOnly, 272)) << "audio only sources";
    }
    CAudioEditor<CAudioMonitorSrcDlg> e;
    EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), monitor, 252)) << "audio monitor sources";
}

TEST(AudioMonitorSrcDlg, OpensWithTheMonitorSourcesAndTheFixedThreeLocked)
{
    Editor e;
    EXPECT_EQ(e.dialog.windowTitle(), "Edit Audio Monitor Sources");
    dialogdriver::Grab(e.dialog, "audio_monitor_sources");
    ASSERT_EQ(e.Grid()->GetItemCount(), 12);
    EXPECT_EQ(e.Grid()->GetColumnCount(), 19);
    EXPECT_EQ(e.Grid()->GetHeaderText(2), "Input Group");
    const QStringList row0 = { "1", "PGM", "PGM", "0", "1", "2", "3", "4", "5", "6", "7", "" };
    for (int c = 0; c < row0.size(); ++c)
        EXPECT_EQ(e.Cell(0, c), row0[c]) << c;
    EXPECT_EQ(e.Cell(3, 1), "MON1");
    // Name, input group, first level and last level are tried on both sides of the boundary: row 2
    // is the last fixed source and row 3 the first free one.
    for (int column : { 1, 2, 3, 18 }) {
        EXPECT_FALSE(e.Editable(2, column)) << column;
        EXPECT_TRUE(e.Editable(3, column)) << column;
    }
    EXPECT_EQ(e.Choices(3, 2), (QStringList { "PGM", "PST", "PVW", "EXT1", "EXT2", "EXT3" }));
}

// The grid holds the edits; OK rebuilds the table from every row, the fixed ones included.
TEST(AudioMonitorSrcDlg, OkRebuildsTheTableFromTheGrid)
{
    for (const bool ok : { true, false }) {
        Editor e;
        // Names are put in capitals and filled up to eight characters with the number at the end,
        // so this becomes "ROOM   2".
        e.Edit(3, 1, "room2");
        e.Choose(3, 2, "EXT3");
        e.Edit(3, 4, "9");
        e.Edit(4, 3, "");
        // The grid already shows the new name, but the record must stay as it was until OK.
        ASSERT_EQ(Monitor(e.Config(), 3)->GetName(), "MON1");
        ok ? e.Ok() : e.Cancel();
        const CAudioMonitorSrcRec* edited = Monitor(e.Config(), 3);
        EXPECT_EQ(edited->GetName(), ok ? "ROOM   2" : "MON1");
        EXPECT_EQ(edited->GetXpnt(), ok ? "EXT3" : "PST");
        // Level n is in column n + 2 and at index n - 1. The 9 typed into column 4 therefore goes
        // to index 1, while index 0 keeps the 4 of the untouched cell.
        EXPECT_EQ(edited->m_nLevels[0], 4);
        EXPECT_EQ(edited->m_nLevels[1], ok ? 9 : -1);
        EXPECT_EQ(Monitor(e.Config(), 4)->m_nLevels[0], ok ? -1 : 3);
        EXPECT_EQ(e.Config().GetTable(kSectionAudioMonitorSrc).GetSize(), 12);
        EXPECT_EQ(Monitor(e.Config(), 1)->GetName(), "PST");
        EXPECT_EQ(Monitor(e.Config(), 1)->m_nLevels[7], 7);
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
    }
}

TEST(AudioMonitorSrcDlg, VerifyAndOkRules)
{
    Editor e;
    // Messages count from 1: row 5 is item 6, and column 3 is level 1.
    e.Edit(5, 3, "20");
    e.Choose(6, 2, "PST");
    e.Edit(6, 4, "4"); // with MON1 on PST
    e.Button("verifyButton")->click();
    griddriver::Flush();
    // Range errors come first, then repeats within the grid, then clashes with the other table in
    // row order. PST level 4 clashes twice because rows 3 and 6 both hold it, with row 4's EXT1
    // clash between them.
    EXPECT_EQ(e.Messages(),
        (QStringList { "Item 6: level 1 is out of range.", "PST: level 4 is used more than once.",
            "PST: level 4 is also used by an Audio Only Source.",
            "EXT1: level 3 is also used by an Audio Only Source.",
            "PST: level 4 is also used by an Audio Only Source." }));
    e.ClickMessage(1);
    EXPECT_TRUE(e.Grid()->IsCellColored(3, 3));
    EXPECT_TRUE(e.Grid()->IsCellColored(6, 4));

    e.Ok();
    EXPECT_TRUE(e.dialog.isVisible());
    // A refused OK replaces the earlier list with the range errors alone, since these are what
    // stop it.
    EXPECT_EQ(e.Messages(), (QStringList { "Item 6: level 1 is out of range." }));
    EXPECT_TRUE(e.Grid()->IsCellColored(5, 3));
    EXPECT_EQ(Monitor(e.Config(), 5)->m_nLevels[0], -1);
    EXPECT_FALSE(e.t.Doc().IsModified());

    e.Edit(5, 3, "2");
    e.Ok();
    EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Monitor(e.Config(), 6)->m_nLevels[1], 4) << "a clash does not stop OK";
}

TEST(AudioMonitorSrcDlg, OpensTheAudioOnlySourcesAndTheModes)
{
    Editor e;
    e.Button("verifyButton")->click();
    griddriver::Flush();
    // The selected message supplies the connector and level on which the other editor opens.
    e.ClickMessage(0); // PST, level 4
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* audioOnly = qobject_cast<CAudioOnlySrcDlg*>(w);
        ASSERT_TRUE(audioOnly);
        opened = true;
        // The editor opened from here hides its button back, so the two cannot keep opening each
        // other.
        EXPECT_TRUE(dialogdriver::Child<QPushButton>(*w, "audioMonitorButton")->isHidden());
        auto* list = w->findChild<QListWidget*>("messageList");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentRow(), 0);
        // MIC 2 is on PST with level 4 in its first level column, so its cell is the one coloured.
        EXPECT_TRUE(audioOnly->Grid()->IsCellColored(1, 3));
        audioOnly->reject();
    });
    e.Button("audioOnlyButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(opened);

    opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = qobject_cast<CAudioMonitorModeDlg*>(w) != nullptr;
        qobject_cast<QDialog*>(w)->reject();
    });
    e.Button("audioMonitorModeButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(opened);
}

// Opened without a connector (nothing selected yet) the other editor opens unverified.
TEST(AudioMonitorSrcDlg, OpensTheAudioOnlySourcesUnverifiedWithoutAConnector)
{
    Editor e;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = true;
        // The same clashes exist as in the test above, so an empty list shows that no verification
        // ran on opening.
        EXPECT_EQ(dialogdriver::Child<QListWidget>(*w, "messageList")->count(), 0);
        EXPECT_TRUE(dialogdriver::Child<QPushButton>(*w, "audioMonitorButton")->isHidden());
        qobject_cast<QDialog*>(w)->reject();
    });
    e.Button("audioOnlyButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(opened);
}

TEST(AudioMonitorSrcDlg, EditAudioMonitorSourcesCommandOpensTheEditor)
{
    CAudioFixture f;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = qobject_cast<CAudioMonitorSrcDlg*>(w) != nullptr;
        qobject_cast<QDialog*>(w)->reject();
    });
    // The trigger returns after the callback has rejected the editor, so the checks below see the
    // document as a cancelled editor leaves it.
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_AUDIO_MONITOR_SOURCES)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(f.t.Doc().IsModified());
}
