/*
 * Drives the button assignment dialog against real configuration tables and checks both what its
 * grids show and what it writes back. A fixture fills the tables and clears the document's
 * modified flag, then the dialog opens on that configuration; tests edit cells, press OK or
 * Cancel, and read the same tables again. Order matters: records and presets have to be in place
 * before the dialog opens. Tests that need extra records therefore use the plain fixture and open
 * the dialog themselves.
 */
#include "editors/ButtonAssignDlg.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AudioOnlyButtonRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/ConfigSection.h"
#include "config/KeyInputButtonRec.h"
#include "config/PanelButtonRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using griddriver::ClickCell;
using griddriver::PressKey;
using D = CButtonAssignDlg;

// The sources fixture (panel buttons CAM 1 soft, VTR 1 soft; key-input button CAM 1) with a
// fixed third panel button, audio-only sources and buttons 0 to 2.
struct CButtonsFixture : CSourcesFixture {
    CButtonsFixture()
    {
        // Added after the two inherited records, so it gets index 2 and appears in panel row 2. It
        // is the only panel record that starts out fixed.
        CPanelButtonRec fixed;
        fixed.SetName("STUDIO");
        fixed.m_nAssignMode = CPanelButtonRec::kFixed;
        Panel().Add(fixed);
        CSystemConfigTable& sources = Config().GetTable(kSectionAudioOnlySrc);
        // The inherited sources are cleared first so that the audio-only drop-down can be compared
        // with an exact list.
        sources.RemoveAll();
        for (const char* name : { "AUD1", "AUD2" }) {
            CAudioOnlySrcRec source;
            source.SetName(name);
            sources.Add(source);
        }
        AudioOnly().RemoveAll();
        // Position decides the button number: ZERO is button 0, which the grid leaves out, so AUD2
        // (button 1) is in row 0 and AUD1 (button 2) in row 1. The names run opposite to the
        // source order, which lets a test tell the two orders apart.
        for (const char* name : { "ZERO", "AUD2", "AUD1" }) {
            CAudioOnlyButtonRec button;
            button.SetName(name);
            button.m_bFixed = 1;
            AudioOnly().Add(button);
        }
        // This has to come last. Tests read the flag to learn whether the dialog changed the
        // document, so the setup must not leave it set.
        t.Doc().SetModifiedFlag(false);
    }

    CSystemConfigTable& Panel() const { return Config().GetTable(kSectionPanelButton); }
    CSystemConfigTable& AudioOnly() const { return Config().GetTable(kSectionAudioOnlyButton); }
    CSystemConfigTable& Key() const { return Config().GetTable(kSectionKeyInputButton); }
    // The index counts table records from 0. For panel and key buttons it equals the grid row, but
    // an audio-only record i is shown in row i - 1.
    const CPanelButtonRec* PanelAt(int i) const { return Panel().GetAtAs<CPanelButtonRec>(i); }
    const CAudioOnlyButtonRec* AudioOnlyAt(int i) const
    {
        return AudioOnly().GetAtAs<CAudioOnlyButtonRec>(i);
    }
    const CKeyInputButtonRec* KeyAt(int i) const { return Key().GetAtAs<CKeyInputButtonRec>(i); }
};

// The fixture with the dialog already open on it. The base constructor runs before the dialog
// member is built, so the tables are filled by then; records added in a test body come after
// opening.
struct CButtonsEditor : CButtonsFixture {
    explicit CButtonsEditor(const std::string& panelPreset = {})
        : dialog(Config(), t.Doc())
    {
        // Set before opening, because the dialog selects the preset's row as it opens.
        dialog.SetPanelPreset(panelPreset);
        dialogdriver::Open(dialog);
    }

    CZVListCtrl* PanelGrid() const { return dialog.PanelGrid(); }
    CZVListCtrl* KeyGrid() const { return dialog.KeyGrid(); }
    CZVListCtrl* AudioOnlyGrid() const { return dialog.AudioOnlyGrid(); }
    void Ok() { dialogdriver::Click(dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(dialog, QDialogButtonBox::Cancel); }

    // Belonging to the derived struct, the dialog is destroyed before the base, which holds the
    // application and document it was given.
    CButtonAssignDlg dialog;
};

} // namespace

TEST(ButtonAssignDlg, OpensWithTheThreeButtonTables)
{
    CButtonsEditor e;
    EXPECT_EQ(e.dialog.windowTitle(), QStringLiteral("Button Assignments"));
    // The grid has a fixed 30 rows although the table holds three records. Row 29 carries label
    // 30, and row 3 is the first without a record, so its name is empty.
    ASSERT_EQ(e.PanelGrid()->GetItemCount(), 30);
    EXPECT_EQ(e.PanelGrid()->GetItemText(29, 0), QStringLiteral("30"));
    EXPECT_EQ(e.PanelGrid()->GetItemText(1, D::kColName), QStringLiteral("VTR    1"));
    EXPECT_EQ(e.PanelGrid()->GetItemText(2, D::kColAssignment), QStringLiteral("Fixed"));
    EXPECT_EQ(e.PanelGrid()->GetItemText(3, D::kColName), QString());
    EXPECT_EQ(e.PanelGrid()->GetHeaderText(D::kColName), QStringLiteral("Name"));
    EXPECT_EQ(e.PanelGrid()->GetHeaderText(D::kColAssignment), QStringLiteral("Assignment"));
    // Audio-only buttons 1 and 2 in rows labelled 2 to 4; button 0 is not shown.
    ASSERT_EQ(e.AudioOnlyGrid()->GetItemCount(), 3);
    EXPECT_EQ(e.AudioOnlyGrid()->GetItemText(0, 0), QStringLiteral("2"));
    EXPECT_EQ(e.AudioOnlyGrid()->GetItemText(0, D::kColName), QStringLiteral("AUD2"));
    EXPECT_EQ(e.AudioOnlyGrid()->GetItemText(1, D::kColAssignment), QStringLiteral("Fixed"));
    EXPECT_EQ(e.AudioOnlyGrid()->GetItemText(2, D::kColName), QString());
    ASSERT_EQ(e.KeyGrid()->GetItemCount(), 4);
    EXPECT_EQ(e.KeyGrid()->GetItemText(0, D::kColName), QStringLiteral("CAM    1"));
    EXPECT_EQ(e.KeyGrid()->GetItemText(0, D::kColAssignment), QStringLiteral("Soft"));
    dialogdriver::Grab(e.dialog, "button_assign");
}

// Column widths in units of the grid's width: 12 and 55 in every grid, then the assignment
// column 43 in the Panel grid and 34 in the other two. The columns take more than ninety units,
// so each grid's width is divided into their 110 or 101 units and they fit it whole.
TEST(ButtonAssignDlg, ColumnsTakeTheirShareOfTheGridsWidth)
{
    CButtonsEditor e;
    EXPECT_TRUE(columnwidths::HaveUnits(e.PanelGrid(), { 12, 55, 43 }, 110));
    EXPECT_TRUE(columnwidths::HaveUnits(e.KeyGrid(), { 12, 55, 34 }, 101));
    EXPECT_TRUE(columnwidths::HaveUnits(e.AudioOnlyGrid(), { 12, 55, 34 }, 101));
}

TEST(ButtonAssignDlg, DropDownsOfferTheSourcesAndAssignments)
{
    CButtonsEditor e;
    // Row 5 lies past the three panel records, so its cell starts out empty. The list is the empty
    // entry followed by the named router sources.
    EXPECT_EQ(Choices(e.PanelGrid(), 5, D::kColName),
        (QStringList {
            QString(), QStringLiteral("CAM    1"), QStringLiteral("VTR    1"), QStringLiteral("STUDIO") }));
    EXPECT_EQ(Choices(e.PanelGrid(), 0, D::kColAssignment),
        (QStringList { QStringLiteral("Soft"), QStringLiteral("Fixed"), QStringLiteral("Auto") }));
    // Row 2 stands for button 3, which has no record. AUD1 comes before AUD2 here, as in the
    // source table, although the buttons hold them the other way round.
    EXPECT_EQ(Choices(e.AudioOnlyGrid(), 2, D::kColName),
        (QStringList { QString(), QStringLiteral("AUD1"), QStringLiteral("AUD2") }));
    // Key buttons store only a fixed flag, so there is no Auto as there is for panel buttons.
    EXPECT_EQ(Choices(e.KeyGrid(), 0, D::kColAssignment),
        (QStringList { QStringLiteral("Soft"), QStringLiteral("Fixed") }));
}

TEST(ButtonAssignDlg, OkWithoutChangesKeepsEveryValueAndWritesTheFixedCounts)
{
    CButtonsEditor e;
    e.Ok();
    // OK marks the document modified even when no cell was edited, since it rewrites the tables at
    // their full length.
    EXPECT_TRUE(e.t.Doc().IsModified());
    ASSERT_EQ(e.Panel().GetSize(), 30);
    // Three visible rows plus the hidden button 0 make four records.
    ASSERT_EQ(e.AudioOnly().GetSize(), 4);
    ASSERT_EQ(e.Key().GetSize(), 4);
    EXPECT_EQ(e.PanelAt(0)->GetName(), "CAM    1");
    EXPECT_EQ(e.PanelAt(0)->GetShortName(), "C  1");
    EXPECT_EQ(e.PanelAt(2)->m_nAssignMode, CPanelButtonRec::kFixed);
    // A location is the record's index from 0 in two digits, not the row label: the row labelled 3
    // is stored as 02, and the row labelled 30 as 29.
    EXPECT_EQ(e.PanelAt(2)->GetLocation(), "02");
    EXPECT_EQ(e.AudioOnlyAt(0)->GetName(), ""); // button 0 is emptied
    EXPECT_EQ(e.AudioOnlyAt(0)->m_bFixed, 0);
    EXPECT_EQ(e.AudioOnlyAt(1)->GetName(), "AUD2");
    EXPECT_EQ(e.AudioOnlyAt(1)->m_bFixed, 1);
    EXPECT_EQ(e.KeyAt(0)->GetName(), "CAM    1");
    // Rows that had no record are written empty and soft.
    EXPECT_EQ(e.PanelAt(29)->GetName(), "");
    EXPECT_EQ(e.PanelAt(29)->m_nAssignMode, CPanelButtonRec::kSoft);
    EXPECT_EQ(e.PanelAt(29)->GetLocation(), "29");
    EXPECT_EQ(e.AudioOnlyAt(3)->GetName(), "");
    EXPECT_EQ(e.AudioOnlyAt(3)->m_bFixed, 0);
    EXPECT_EQ(e.KeyAt(3)->GetName(), "");
    EXPECT_EQ(e.KeyAt(3)->m_bFixed, 0);
    EXPECT_TRUE(e.t.messages.m_shown.empty());
}

TEST(ButtonAssignDlg, EditsReachTheTablesOnOk)
{
    CButtonsEditor e;
    // Row 4 had no record, and row 3 before it stays empty, so this also checks that a row keeps
    // its position when an earlier one is blank.
    ASSERT_TRUE(Choose(e.PanelGrid(), 4, D::kColName, QStringLiteral("STUDIO")));
    ASSERT_TRUE(Choose(e.PanelGrid(), 4, D::kColAssignment, QStringLiteral("Auto")));
    ASSERT_TRUE(Choose(e.AudioOnlyGrid(), 2, D::kColName, QStringLiteral("AUD1")));
    ASSERT_TRUE(Choose(e.KeyGrid(), 1, D::kColAssignment, QStringLiteral("Fixed")));
    // The key name is typed: upper-cased, its number right-aligned, and no comma or quote.
    dialogdriver::Type(e.KeyGrid(), 1, D::kColName, QStringLiteral("c,a\"m1"));
    // The comma and the quote drop out, leaving cam1, which becomes CAM, four spaces and 1: eight
    // characters in all. The cell shows this form before OK is pressed.
    EXPECT_EQ(e.KeyGrid()->GetItemText(1, D::kColName), QStringLiteral("CAM    1"));
    e.Ok();
    EXPECT_EQ(e.PanelAt(4)->GetName(), "STUDIO");
    // The grid has no column for short names, so the dialog itself has to supply this one along
    // with the chosen name.
    EXPECT_EQ(e.PanelAt(4)->GetShortName(), "ST");
    EXPECT_EQ(e.PanelAt(4)->m_nAssignMode, CPanelButtonRec::kAuto);
    // Grid row 2 is written to record 3, because record 0 has no row. Its assignment was not
    // touched, so the fixed flag stays 0.
    EXPECT_EQ(e.AudioOnlyAt(3)->GetName(), "AUD1");
    EXPECT_EQ(e.AudioOnlyAt(3)->m_bFixed, 0);
    EXPECT_EQ(e.KeyAt(1)->GetName(), "CAM    1");
    EXPECT_EQ(e.KeyAt(1)->m_bFixed, 1);
}

TEST(ButtonAssignDlg, CancelAfterEditingChangesNothing)
{
    CButtonsEditor e;
    ASSERT_TRUE(Choose(e.PanelGrid(), 0, D::kColName, QStringLiteral("STUDIO")));
    dialogdriver::Type(e.KeyGrid(), 0, D::kColName, QStringLiteral("vtr2"));
    e.Cancel();
    // The sizes are still 3, 1 and 3 rather than 30, 4 and 4: filling up the tables is part of OK,
    // not of opening or editing.
    EXPECT_EQ(e.Panel().GetSize(), 3);
    EXPECT_EQ(e.PanelAt(0)->GetName(), "CAM    1");
    EXPECT_EQ(e.Key().GetSize(), 1);
    EXPECT_EQ(e.KeyAt(0)->GetName(), "CAM    1");
    EXPECT_EQ(e.AudioOnly().GetSize(), 3);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(ButtonAssignDlg, ThePanelPresetSelectsItsRow)
{
    // The preset is the full stored name, including the four padding spaces.
    CButtonsEditor e("VTR    1");
    EXPECT_EQ(e.PanelGrid()->CurrentRow(), 1);
    EXPECT_TRUE(e.PanelGrid()->IsRowSelected(1));
    EXPECT_EQ(e.PanelGrid()->GetSelectedCount(), 1);
    // The row is selected by its label: no cell editor opens on it.
    EXPECT_EQ(e.PanelGrid()->CurrentColumn(), 0);
    EXPECT_TRUE(e.PanelGrid()->IsFullRowSelect());
}

// OK takes a key name that is still being typed, its editor open.
TEST(ButtonAssignDlg, OkTakesTheKeyNameStillBeingTyped)
{
    CButtonsEditor e;
    // The click opens the cell's editor and the text goes into it. No Return follows, so the name
    // reaches the table only if OK closes the editor and takes its text first.
    ClickCell(e.KeyGrid(), 2, D::kColName);
    griddriver::TypeText(QStringLiteral("vtr3"));
    e.Ok();
    // The table held one record before OK, so its size is asserted before record 2 is read.
    ASSERT_EQ(e.Key().GetSize(), 4);
    EXPECT_EQ(e.KeyAt(2)->GetName(), "VTR    3");
}

TEST(ButtonAssignDlg, TheMenuCommandOpensTheDialogAndOkRewritesTheTables)
{
    CButtonsFixture f;
    bool opened = false;
    // Registered before the trigger, because the handler has to be waiting when the command opens
    // its modal dialog. It notes the title and then accepts, which ends the dialog; if it did not
    // run, opened would stay false.
    CSourcesFixture::OnNextModal([&opened](QWidget* dialog) {
        opened = dialog->windowTitle() == QStringLiteral("Button Assignments");
        static_cast<QDialog*>(dialog)->accept();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_BUTTON_ASSIGNMENTS)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(f.Panel().GetSize(), 30);
    EXPECT_TRUE(f.t.Doc().IsModified());
}

// The audio-only and key presets are empty unless set, and an empty preset matches a record
// with an empty name: those grids open on the last such row. The panel grid needs a name.
TEST(ButtonAssignDlg, EmptyPresetsSelectTheLastRowOfAnUnnamedRecord)
{
    CButtonsFixture f;
    f.AudioOnly().Add(CAudioOnlyButtonRec()); // button 3, shown in row 2
    // With CAM 1 at index 0, the two unnamed records take indexes 1 and 2. Both match the empty
    // preset, and the later one, row 2, is selected.
    f.Key().Add(CKeyInputButtonRec());
    f.Key().Add(CKeyInputButtonRec());
    CPanelButtonRec unnamed;
    // This record is panel row 3. It would be selected if an empty panel preset were matched as
    // well, hence the check for no selection below.
    f.Panel().Add(unnamed);
    CButtonAssignDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    EXPECT_EQ(dialog.AudioOnlyGrid()->CurrentRow(), 2);
    EXPECT_TRUE(dialog.AudioOnlyGrid()->IsRowSelected(2));
    EXPECT_EQ(dialog.KeyGrid()->CurrentRow(), 2);
    EXPECT_TRUE(dialog.KeyGrid()->IsRowSelected(2));
    EXPECT_EQ(dialog.PanelGrid()->GetSelectedCount(), 0);
}

// Sources without a name are not offered (the one empty entry stands for none), and a panel
// button of a mode other than soft, fixed and auto shows an empty assignment and is written soft.
TEST(ButtonAssignDlg, UnnamedSourcesAreNotOfferedAndAnUnknownModeIsWrittenSoft)
{
    CButtonsFixture f;
    CRouterSrcRec unnamed;
    f.Config().GetTable(kSectionRouterSrc).Add(unnamed);
    CAudioOnlySrcRec unnamedAudio;
    f.Config().GetTable(kSectionAudioOnlySrc).Add(unnamedAudio);
    f.Panel().GetAt(1)->SetName("VTR    1");
    // 5 is none of the three modes that have a word in the grid. OK is expected to replace the
    // mode and keep the name.
    f.Panel().GetAtAs<CPanelButtonRec>(1)->m_nAssignMode = 5;
    CButtonAssignDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    // An offered unnamed source would show up as a second empty entry in this list.
    EXPECT_EQ(Choices(dialog.PanelGrid(), 5, D::kColName),
        (QStringList {
            QString(), QStringLiteral("CAM    1"), QStringLiteral("VTR    1"), QStringLiteral("STUDIO") }));
    EXPECT_EQ(Choices(dialog.AudioOnlyGrid(), 2, D::kColName),
        (QStringList { QString(), QStringLiteral("AUD1"), QStringLiteral("AUD2") }));
    // The empty cell is what OK reads back, and it is stored as soft, just like a row that had no
    // record.
    EXPECT_EQ(dialog.PanelGrid()->GetItemText(1, D::kColAssignment), QString());
    dialogdriver::Click(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(f.PanelAt(1)->GetName(), "VTR    1");
    EXPECT_EQ(f.PanelAt(1)->m_nAssignMode, CPanelButtonRec::kSoft);
}
