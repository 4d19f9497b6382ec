/*
 * Checks the source macro editor from the stored records, through the grid rows that show them, to
 * the records that OK writes back. The CSrcMacroEditor fixture seeds three records and opens the
 * dialog; tests then change cells with Choose and compare the grid through Row and the table
 * through Records. A test that needs other records refills the table, then hides and reopens the
 * dialog so that the grid is loaded again. OK rebuilds the table from what the rows show, so a
 * stored value that the grid cannot show is lost even without an edit.
 */
#include "editors/SrcMacroDlg.h"

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/RouterSrcMacroRec.h"
#include "config/SystemConfigFile.h"
#include "editors/MacroEditorFixture.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using Lines = std::vector<std::string>;
using D = CSrcMacroDlg;

// Mind the argument order: the macro number comes before the state, while the grid has the State
// column before Macro. The texts are stored as given, with no change of case, so tests can seed
// lower-case or unknown values.
CRouterSrcMacroRec Record(
    const char* source, const char* bus, const char* action, const char* number, const char* state)
{
    CRouterSrcMacroRec record;
    record.SetName(source);
    record.m_strBus = bus;
    record.m_strAction = action;
    record.m_strMacroNumber = number;
    record.m_strMacroState = state;
    return record;
}

// The macro editor's fixture (macros 1 "Start show", 2, 5 "Late"; sources CAM 1 and VTR 1)
// with three source macros, the second naming a macro that does not exist and the third
// stored in lower case.
struct CSrcMacroEditor : CMacroEditorFixture {
    // The dialog is constructed before the table is filled, so it is the Open at the end that has
    // to bring the records into the grid. Keep Open last.
    CSrcMacroEditor()
        : dialog(Config(), t.Doc())
    {
        CSystemConfigTable& table = Config().GetTable(kSectionRouterSrcMacro);
        table.RemoveAll();
        table.Add(Record("CAM    1", "PGM", "ON", "5", "OFF"));
        table.Add(Record("VTR    1", "PST", "BOTH", "9", "ON"));
        table.Add(Record("CAM    1", "PVW", "off", "1", "both"));
        dialogdriver::Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }
    // Includes column 0, the row number, so an expected row starts with "1" for row 0.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int c = 0; c < Grid()->GetColumnCount(); ++c)
            cells << Grid()->GetItemText(row, c);
        return cells;
    }
    // Reads the table and not the grid, so edits show here only once they are stored. The fields
    // are joined as source|bus|action|number|state, and an empty one leaves two bars together, as
    // in "VTR    1|PST|BOTH||ON".
    Lines Records() const
    {
        Lines lines;
        const CSystemConfigTable& table = Config().GetTable(kSectionRouterSrcMacro);
        for (int i = 0; i < table.GetSize(); ++i) {
            const auto* r = table.GetAtAs<CRouterSrcMacroRec>(i);
            lines.push_back(r->GetName() + "|" + r->m_strBus + "|" + r->m_strAction + "|"
                + r->m_strMacroNumber + "|" + r->m_strMacroState);
        }
        return lines;
    }

    // As a member it is destroyed before the base fixture, so the configuration and document it
    // was given outlive it.
    CSrcMacroDlg dialog;
};

} // namespace

TEST(SrcMacroDlg, ShowsEveryRecordInAGridOfFixedRows)
{
    CSrcMacroEditor e;
    EXPECT_EQ(e.dialog.windowTitle(), "Router Source Macro Definitions");
    const QStringList headers = { "", "Source", "Bus", "Acrion", "State", "Macro" };
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(e.Grid()->GetHeaderText(c), headers[c]);
    // The row count is fixed and does not follow the three records; unused rows show only their
    // number.
    ASSERT_EQ(e.Grid()->GetItemCount(), 128);
    EXPECT_EQ(e.Grid()->GetItemText(127, 0), "128");
    // The stored keywords ON and OFF are shown as "On" and "Off", and macro number 5 is shown
    // together with its description.
    EXPECT_EQ(e.Row(0), (QStringList { "1", "CAM    1", "PGM", "On", "Off", "5 - Late" }));
    EXPECT_EQ(e.Row(1), (QStringList { "2", "VTR    1", "PST", "Both", "On", "" }))
        << "macro 9 does not exist";
    EXPECT_EQ(e.Row(2), (QStringList { "3", "CAM    1", "PVW", "", "", "1 - Start show" }))
        << "lower case shows empty";
    EXPECT_EQ(e.Row(3), (QStringList { "4", "", "", "", "", "" }));
}

TEST(SrcMacroDlg, OkWritesTheRowsBackAndCancelNothing)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CSrcMacroEditor e;
        // Taken before the button is pressed, as the state that Cancel must leave behind.
        const Lines before = e.Records();
        ok ? dialogdriver::Ok(e.dialog) : dialogdriver::Cancel(e.dialog);
        // OK alone, with no edit, already alters two records: the second loses macro number 9, and
        // the third loses "off" and "both", which its row shows as empty. The first goes from "On"
        // and "Off" back to ON and OFF.
        EXPECT_TRUE(e.dialog.isHidden());
        // Macro 9 does not exist: its row shows no macro, and OK stores no macro number.
        EXPECT_EQ(e.Records(),
            ok ? (Lines { "CAM    1|PGM|ON|5|OFF", "VTR    1|PST|BOTH||ON", "CAM    1|PVW||1|" }) : before);
        // OK marks the document although no cell was edited.
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
    }
}

// A macro chosen in a row replaces the number the record had, the empty entry included.
TEST(SrcMacroDlg, AChosenMacroReplacesTheRecordsNumber)
{
    CSrcMacroEditor e;
    ASSERT_TRUE(Choose(e.Grid(), 0, D::kColMacro, "1 - Start show"));
    // Choosing the empty entry clears number 1. The third record then keeps just its source and
    // bus, since its lower-case action and state were shown empty.
    ASSERT_TRUE(Choose(e.Grid(), 2, D::kColMacro, ""));
    dialogdriver::Ok(e.dialog);
    EXPECT_EQ(e.Records(), (Lines { "CAM    1|PGM|ON|1|OFF", "VTR    1|PST|BOTH||ON", "CAM    1|PVW|||" }));
}

TEST(SrcMacroDlg, ListsAreSortedAndOfferTheSourcesAndMacros)
{
    CSrcMacroEditor e;
    // Row 3 is the first row without a record, so its cells add no text of their own to the lists.
    EXPECT_EQ(Choices(e.Grid(), 3, D::kColSource), (QStringList { "", "CAM    1", "VTR    1" }));
    EXPECT_EQ(Choices(e.Grid(), 3, D::kColBus), (QStringList { "", "PGM", "PST", "PVW" }));
    EXPECT_EQ(Choices(e.Grid(), 3, D::kColAction), (QStringList { "", "BOTH", "OFF", "ON" }));
    EXPECT_EQ(Choices(e.Grid(), 3, D::kColState), (QStringList { "", "BOTH", "OFF", "ON" }));
    // Macro 2 has no description, and its entry keeps the separator with nothing behind it. Tests
    // that choose it must pass "2 - " with the trailing blank.
    EXPECT_EQ(Choices(e.Grid(), 3, D::kColMacro), (QStringList { "", "1 - Start show", "2 - ", "5 - Late" }));
    // A cell's own text that is no choice comes first, then the list sorted.
    EXPECT_EQ(Choices(e.Grid(), 0, D::kColAction), (QStringList { "On", "", "BOTH", "OFF", "ON" }));
    // A filled cell still offers the empty entry, which clears it.
    EXPECT_EQ(Choices(e.Grid(), 0, D::kColBus), (QStringList { "", "PGM", "PST", "PVW" }));
}

// The list of a filled cell offers both the shown form "On" and the keyword "ON", so either can be
// picked and both must end up as the same stored text.
TEST(SrcMacroDlg, AShownActionAndItsKeywordAreBothStoredUpperCased)
{
    struct Case {
        const char* chosen;
        const char* stored;
    };
    for (const Case& c : { Case { "On", "ON" }, Case { "ON", "ON" }, Case { "BOTH", "BOTH" } }) {
        SCOPED_TRACE(c.chosen);
        CSrcMacroEditor e;
        ASSERT_TRUE(Choose(e.Grid(), 0, D::kColAction, QString::fromLatin1(c.chosen)));
        dialogdriver::Ok(e.dialog);
        EXPECT_EQ(e.Records()[0], "CAM    1|PGM|" + std::string(c.stored) + "|5|OFF");
    }
}

TEST(SrcMacroDlg, RowsWithoutASourceAreDroppedAndTheRestCloseUp)
{
    CSrcMacroEditor e;
    // Clears the source of the second record. Its bus, action and state are still in the row, but
    // without a source the whole record is dropped.
    ASSERT_TRUE(Choose(e.Grid(), 1, D::kColSource, QString()));
    // A row with a bus and a macro but no source is not written.
    ASSERT_TRUE(Choose(e.Grid(), 5, D::kColBus, QStringLiteral("PST")));
    ASSERT_TRUE(Choose(e.Grid(), 5, D::kColMacro, QStringLiteral("2 - ")));
    // A new row.
    ASSERT_TRUE(Choose(e.Grid(), 9, D::kColSource, QStringLiteral("VTR    1")));
    ASSERT_TRUE(Choose(e.Grid(), 9, D::kColAction, QStringLiteral("ON")));
    ASSERT_TRUE(Choose(e.Grid(), 9, D::kColMacro, QStringLiteral("1 - Start show")));
    dialogdriver::Ok(e.dialog);
    // Rows 0, 2 and 9 are left and become records 0, 1 and 2, in grid order. The new record has an
    // empty bus and state because those cells were never chosen.
    EXPECT_EQ(e.Records(), (Lines { "CAM    1|PGM|ON|5|OFF", "CAM    1|PVW||1|", "VTR    1||ON|1|" }));
}

TEST(SrcMacroDlg, RecordsBeyondTheGridAreDropped)
{
    CSrcMacroEditor e;
    CSystemConfigTable& table = e.Config().GetTable(kSectionRouterSrcMacro);
    table.RemoveAll();
    // Records 0 to 127 fill the grid exactly; the two named "VTR    1", at 128 and 129, have no
    // row. The differing name shows which end was cut off.
    for (int i = 0; i < 130; ++i)
        table.Add(Record(i < 128 ? "CAM    1" : "VTR    1", "PGM", "ON", "", "ON"));
    // The fixture opened the dialog on its own three records, so it is opened again to load these
    // 130.
    e.dialog.hide();
    dialogdriver::Open(e.dialog);
    EXPECT_EQ(e.Grid()->GetItemCount(), 128);
    dialogdriver::Ok(e.dialog);
    ASSERT_EQ(table.GetSize(), 128);
    // The last record kept is still a "CAM    1", so the first 128 survived and the two behind
    // them went.
    EXPECT_EQ(table.GetAt(127)->GetName(), "CAM    1");
}

TEST(SrcMacroDlg, EditSourceMacrosCommandOpensTheEditor)
{
    // The fixture's own dialog is not the one under test here: the menu command opens a second
    // one, which the callback receives.
    CSrcMacroEditor f;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CSrcMacroDlg*>(w);
        opened = dialog != nullptr;
        if (dialog)
            dialogdriver::Grab(*dialog, "source_macros");
        // Goes through QDialog, so that a modal dialog of another type is closed as well and
        // trigger() can return.
        qobject_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_EDIT_SOURCE_MACROS)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(f.t.Doc().IsModified());
}

TEST(SrcMacroDlg, ColumnsAreTheirUnitsWide)
{
    CSrcMacroEditor e;
    // One width for each column in header order, starting with the row number.
    EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), { 6, 18, 15, 15, 15, 89 }, 150));
}

// The bus is shown and stored as the record holds it; only the action and the macro state are
// upper-cased.
TEST(SrcMacroDlg, TheBusIsKeptAsTheRecordHoldsIt)
{
    CSrcMacroEditor e;
    CSystemConfigTable& table = e.Config().GetTable(kSectionRouterSrcMacro);
    table.RemoveAll();
    // The lists offer "PGM" and not "pgm", yet the bus cell shows the stored text. An action or
    // state in lower case would show as empty instead.
    table.Add(Record("CAM    1", "pgm", "ON", "5", "ON"));
    e.dialog.hide();
    dialogdriver::Open(e.dialog);
    EXPECT_EQ(e.Row(0), (QStringList { "1", "CAM    1", "pgm", "On", "On", "5 - Late" }));
    dialogdriver::Ok(e.dialog);
    EXPECT_EQ(e.Records(), (Lines { "CAM    1|pgm|ON|5|ON" }));
}

// A description may hold " - " itself: the number is what stands before the first one.
TEST(SrcMacroDlg, TheMacroNumberEndsAtTheFirstSeparator)
{
    CSrcMacroEditor e;
    // Cutting at the last separator would take "3 - News - late" for the number, so this
    // description tells the two ways apart.
    e.SetMacros({ "3|DESC||||||News - late - 2", "3|ON|CONTROL|DONE||||" });
    CSystemConfigTable& table = e.Config().GetTable(kSectionRouterSrcMacro);
    table.RemoveAll();
    table.Add(Record("CAM    1", "PGM", "ON", "3", "ON"));
    e.dialog.hide();
    dialogdriver::Open(e.dialog);
    EXPECT_EQ(e.Grid()->GetItemText(0, D::kColMacro), "3 - News - late - 2");
    // Row 0 covers a macro loaded from a record and left alone, row 1 the same macro chosen from
    // the list; both must store the bare "3".
    ASSERT_TRUE(Choose(e.Grid(), 1, D::kColSource, QStringLiteral("VTR    1")));
    ASSERT_TRUE(Choose(e.Grid(), 1, D::kColMacro, QStringLiteral("3 - News - late - 2")));
    dialogdriver::Ok(e.dialog);
    EXPECT_EQ(e.Records(), (Lines { "CAM    1|PGM|ON|3|ON", "VTR    1|||3|" }));
}
