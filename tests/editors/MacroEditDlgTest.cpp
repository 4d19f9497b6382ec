/*
 * Drives the macro editor dialog through its buttons, keys and cells, then checks both grids, the
 * cursor and the records left in the configuration table. Most tests build a CMacroEditor, which
 * fills the table, opens the dialog on it and offers short readers for the grids; tests that need
 * another format or must fill the tables themselves use the fixture and build the dialog by hand.
 * Edits live in the grids until OK verifies them and rewrites the table, so a test of stored
 * results presses OK before it reads MacroLines. Many expectations are row numbers, counted from
 * 0, that follow from the fixture's six statements: three in macro 1, two in macro 2 and one in
 * macro 5.
 */
#include "editors/MacroEditDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/MacroFormat.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/MacroEditorFixture.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using griddriver::ClickCell;
using griddriver::PressKey;
using Lines = std::vector<std::string>;
using D = CMacroEditDlg;

// The fixture's macro table as it stands before any edit.
const Lines& kFixtureMacros = CMacroEditorFixture::InitialMacros();

// The base class is constructed before the dialog member and destroyed after it, so the document
// and configuration outlive the dialog that works on them.
struct CMacroEditor : CMacroEditorFixture {
    // The editor opened on the fixture's macros, or on the macros given.
    explicit CMacroEditor(const Lines& macros = kFixtureMacros)
        : dialog(WithMacros(macros), t.Doc(), t.app->MacroFormat())
    {
        // Opening waits for the constructor's body because it needs the finished dialog member.
        dialogdriver::Open(dialog);
    }
    // Fills the table and hands back the configuration in one expression. The initializer list can
    // then use it as an argument, and the records are in place before the dialog's constructor
    // runs.
    CSystemConfigFile& WithMacros(const Lines& macros)
    {
        SetMacros(macros);
        return Config();
    }

    CZVListCtrl* List() const { return dialog.MacroList(); }
    CZVListCtrl* Details() const { return dialog.Details(); }
    // Looks the button up by its object name, not its caption: two buttons share the caption
    // "&New", so the caption could not tell them apart.
    QPushButton* Button(const char* name) const { return dialogdriver::Button(dialog, name); }
    QLineEdit* Status() const { return dialogdriver::Child<QLineEdit>(dialog, "statusLine"); }
    // Reads the texts as displayed, one per column, so a whole row can be compared with one
    // literal list. An empty cell gives an empty string and still counts as a column.
    QStringList Row(const CZVListCtrl* grid, int row) const
    {
        QStringList cells;
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            cells << grid->GetItemText(row, c);
        return cells;
    }
    // Gives column 0 of each row from top to bottom. For the details this shows which macro owns
    // each row: the fixture reads 1, 1, 1, 2, 2, 5.
    QStringList Ids(const CZVListCtrl* grid) const
    {
        QStringList ids;
        for (int r = 0; r < grid->GetItemCount(); ++r)
            ids << grid->GetItemText(r, 0);
        return ids;
    }
    // Formats the cursor as "row,column", both from 0: "2,1" in the list is the third macro's
    // description.
    QString CurrentCell(const CZVListCtrl* grid) const
    {
        return QStringLiteral("%1,%2").arg(grid->CurrentRow()).arg(grid->CurrentColumn());
    }
    // Selects details rows first..last as a user does: a click on the first row's ID, a
    // Shift+click on the last one's.
    void SelectDetails(int first, int last)
    {
        // The click goes to the ID column because a click there selects the row, while a click on
        // an editable cell such as Action starts an edit and selects no row.
        ClickCell(Details(), first, D::kDetailsId);
        if (last != first)
            ClickCell(Details(), last, D::kDetailsId, Qt::ShiftModifier);
    }
    void Ok() { dialogdriver::Ok(dialog); }
    void Cancel() { dialogdriver::Cancel(dialog); }

    // Initialized from the base class's table, document and format, so it relies on those being
    // ready first.
    CMacroEditDlg dialog;
};

// The fixture's table as OK writes it: a macro without a description gets an empty one.
Lines Rewritten()
{
    // Works on a copy, since kFixtureMacros refers to the table that other tests compare with.
    Lines lines = kFixtureMacros;
    // Macro 1 takes records 0 to 3, its description and three statements, so macro 2 starts at
    // record 4. With the added record macro 2 takes 4 to 6 and macro 5 starts at 7, which is where
    // later tests insert a macro 3.
    lines.insert(lines.begin() + 4, "2|DESC||||||");
    return lines;
}

} // namespace

TEST(MacroEditDlg, OpensWithTheMacroListAndEveryStatement)
{
    CMacroEditor e;
    EXPECT_EQ(e.dialog.windowTitle(), "Macro Edit");
    EXPECT_EQ(e.List()->GetHeaderText(1), "Description");
    const QStringList headers = { "ID", "Action", "Area", "Function", "Value", "State", "Text" };
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(e.Details()->GetHeaderText(c), headers[c]);
    // Three macros but six statements: a description record shows up in the list and gets no row
    // in the details.
    ASSERT_EQ(e.List()->GetItemCount(), 3);
    EXPECT_EQ(e.Row(e.List(), 0), (QStringList { "1", "Start show" }));
    EXPECT_EQ(e.Row(e.List(), 1), (QStringList { "2", "" }));
    EXPECT_EQ(e.Row(e.List(), 2), (QStringList { "5", "Late" }));
    ASSERT_EQ(e.Details()->GetItemCount(), 6);
    EXPECT_EQ(
        e.Row(e.Details(), 0), (QStringList { "1", "ON", "SOURCE_SEL", "SELECT", "CAM    1", "PGM", "12" }));
    // The format does not define this function, yet its parameters are displayed as stored.
    EXPECT_EQ(e.Row(e.Details(), 3), (QStringList { "2", "ON", "OLDAREA", "OLDFCN", "X", "Y", "Z" }));
    EXPECT_FALSE(e.Status()->isVisible());
    // Nothing is selected: only the list's New.
    EXPECT_TRUE(e.Button("listNewButton")->isEnabled());
    // The name is streamed into each expectation because the loop would otherwise not tell which
    // button failed.
    for (const char* name : { "listCopyButton", "listPasteButton", "listDeleteButton", "detailsNewButton",
             "detailsCutButton", "detailsCopyButton", "detailsPasteButton", "detailsDeleteButton" })
        EXPECT_FALSE(e.Button(name)->isEnabled()) << name;
}

TEST(MacroEditDlg, OkRewritesTheTableAndKeepsWhatTheFormatDoesNotKnow)
{
    // Both ways of closing run on a fresh editor, so the change made by OK cannot leak into the
    // Cancel case.
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CMacroEditor e;
        const Lines before = e.MacroLines();
        // Confirms that merely opening the dialog has changed nothing; any later difference then
        // comes from the closing button.
        ASSERT_EQ(before, kFixtureMacros);
        ok ? e.Ok() : e.Cancel();
        EXPECT_TRUE(e.dialog.isHidden());
        // The one difference OK makes is the empty description for macro 2. The OLDAREA statement
        // comes back with X, Y and Z intact.
        EXPECT_EQ(e.MacroLines(), ok ? Rewritten() : before);
        EXPECT_EQ(e.t.Doc().IsModified(), ok) << "OK marks the document even without a change";
    }
}

TEST(MacroEditDlg, CancelAfterEditsLeavesTheTable)
{
    CMacroEditor e;
    const Lines before = e.MacroLines();
    // Two kinds of edit are made before Cancel, a changed cell in an existing macro and a whole
    // new macro, as both have to stay out of the table.
    ASSERT_TRUE(Choose(e.Details(), 1, D::kDetailsValue, QStringLiteral("7")));
    e.Button("listNewButton")->click();
    griddriver::Flush();
    e.Cancel();
    EXPECT_EQ(e.MacroLines(), before);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(MacroEditDlg, VerifyShowsTheFirstFaultAndMovesToItsCell)
{
    struct Case {
        const char* name;
        // A record has eight fields split by bars: number, action, area, function, value, state,
        // text and description. In "1|ON|CONTROL|WAIT|3|||" the value is 3 and the last three are
        // empty.
        Lines macros;
        const char* message;
        const char* cell; // the details cell the cursor moves to
    };
    // The expected cell tells which rule spoke. Action faults point to column 1, faults about
    // CONTROL DONE to the row's ID in column 0, and an empty field to its own column. In
    // EmptyState the value is CAM    1 and the text is 5 but the state between them is empty,
    // hence "0,5". A null cell means that the macros pass.
    const Case cases[] = {
        { "Passes", { "1|ON|CONTROL|WAIT|3|||", "1||CONTROL|DONE||||", "2|ON|CONTROL|DONE||||" },
            "Verification completed with no errors.", nullptr },
        { "FirstNotOn", { "1|OFF|CONTROL|WAIT|3|||", "1||CONTROL|DONE||||" },
            "Error: The first statement of a macro must have Action = ON.", "0,1" },
        { "LastNotDone", { "1|ON|CONTROL|WAIT|3|||", "1||CONTROL|WAIT|4|||" },
            "Error: The last statement of a macro must be CONTROL DONE.", "1,0" },
        { "SecondOn", { "1|ON|CONTROL|WAIT|3|||", "1|ON|CONTROL|WAIT|3|||", "1||CONTROL|DONE||||" },
            "Error: You may only have one ON action per macro.", "1,1" },
        { "SecondOff",
            { "1|ON|CONTROL|WAIT|3|||", "1|OFF|CONTROL|WAIT|3|||", "1|OFF|CONTROL|WAIT|3|||",
                "1||CONTROL|DONE||||" },
            "Error: You may only have one OFF action per macro.", "2,1" },
        { "DoneInTheMiddle", { "1|ON|CONTROL|WAIT|3|||", "1||CONTROL|DONE||||", "1||CONTROL|DONE||||" },
            "Error: You cannot have a CONTROL DONE in the middle of a macro.", "1,0" },
        { "EmptyValue", { "1|ON|CONTROL|WAIT||||", "1||CONTROL|DONE||||" }, "Error: Field can not be empty.",
            "0,4" },
        { "EmptyState", { "1|ON|SOURCE_SEL|SELECT|CAM    1||5|", "1||CONTROL|DONE||||" },
            "Error: Field can not be empty.", "0,5" },
        { "UnknownFunctionPasses", { "1|ON|OLDAREA|OLDFCN||||", "1||CONTROL|DONE||||" },
            "Verification completed with no errors.", nullptr },
        // Several faults at once: the first row's, and within a row the statement rules first,
        // then the empty fields from left to right.
        { "FirstNotOnWithEmptyArea", { "1|OFF||WAIT|3|||", "1||CONTROL|DONE||||" },
            "Error: The first statement of a macro must have Action = ON.", "0,1" },
        { "EarlierMacroFirst", { "1|ON|CONTROL|WAIT|3|||", "1||CONTROL|WAIT|4|||", "2|OFF|CONTROL|DONE||||" },
            "Error: The last statement of a macro must be CONTROL DONE.", "1,0" },
        { "SecondOnWithEmptyFunction",
            { "1|ON|CONTROL|WAIT|3|||", "1|ON|CONTROL|||||", "1||CONTROL|DONE||||" },
            "Error: You may only have one ON action per macro.", "1,1" },
        { "EmptyAreaBeforeEmptyFunction", { "1|ON||||||", "1||CONTROL|DONE||||" },
            "Error: Field can not be empty.", "0,2" },
        { "EmptyValueBeforeASecondOn",
            { "1|ON|CONTROL|WAIT||||", "1|ON|CONTROL|WAIT|3|||", "1||CONTROL|DONE||||" },
            "Error: Field can not be empty.", "0,4" },
        // A statement that is both first and last is judged by its action alone; a last one
        // that passes is still checked for empty fields, and a first OFF in the middle does not
        // let a DONE there pass.
        { "SingleStatementNotOn", { "1|OFF|CONTROL|DONE||||" },
            "Error: The first statement of a macro must have Action = ON.", "0,1" },
        { "LastAreaEmpty", { "1|ON|CONTROL|WAIT|3|||", "1|||DONE||||" }, "Error: Field can not be empty.",
            "1,2" },
        { "DoneInTheMiddleAfterItsOff",
            { "1|ON|CONTROL|WAIT|3|||", "1|OFF|CONTROL|DONE||||", "1||CONTROL|DONE||||" },
            "Error: You cannot have a CONTROL DONE in the middle of a macro.", "1,0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain fixture is used with a dialog of its own; each case gets a new pair, as a
        // passing case goes on to rewrite the table.
        CMacroEditorFixture f;
        f.SetMacros(c.macros);
        CMacroEditDlg dialog(f.Config(), f.t.Doc(), f.t.app->MacroFormat());
        dialogdriver::Open(dialog);
        dialogdriver::Button(dialog, "verifyButton")->click();
        griddriver::Flush();
        const QLineEdit* status = dialog.findChild<QLineEdit*>(QStringLiteral("statusLine"));
        // The status line starts hidden, so its visibility shows that verification has reported,
        // also when there is no fault.
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(status->text(), QString::fromLatin1(c.message));
        // A passing case has no cell to check, and building a string from its null pointer must be
        // avoided here.
        if (c.cell) {
            const CZVListCtrl* details = dialog.Details();
            EXPECT_EQ(QStringLiteral("%1,%2").arg(details->CurrentRow()).arg(details->CurrentColumn()),
                QString::fromLatin1(c.cell));
        }
        // OK verifies too: a fault keeps the dialog open and the table as it was.
        dialogdriver::Ok(dialog);
        // The same null cell decides the outcome of OK: without a fault the dialog closes and the
        // document is marked modified, with one neither happens.
        EXPECT_EQ(dialog.isVisible(), c.cell != nullptr);
        EXPECT_EQ(f.t.Doc().IsModified(), c.cell == nullptr);
    }
}

TEST(MacroEditDlg, ChangingACellEmptiesTheCellsAfterIt)
{
    CMacroEditor e;
    // The new area empties columns 3 to 6 and leaves ID and Action alone. The function has to be
    // chosen next, since what the value cell offers depends on it.
    ASSERT_TRUE(Choose(e.Details(), 0, D::kDetailsArea, QStringLiteral("CONTROL")));
    EXPECT_EQ(e.Row(e.Details(), 0), (QStringList { "1", "ON", "CONTROL", "", "", "", "" }));
    ASSERT_TRUE(Choose(e.Details(), 0, D::kDetailsFunction, QStringLiteral("WAIT")));
    ASSERT_TRUE(Choose(e.Details(), 0, D::kDetailsValue, QStringLiteral("10")));
    // Function and value are filled from left to right, so neither choice wipes out the other; in
    // the reverse order choosing WAIT would clear the 10.
    EXPECT_EQ(e.Row(e.Details(), 0), (QStringList { "1", "ON", "CONTROL", "WAIT", "10", "", "" }));

    // A new value empties state and text; a new action empties nothing.
    e.SetMacros({ "1|ON|SOURCE_SEL|SELECT|CAM    1|PGM|12|", "1||CONTROL|DONE||||" });
    // Opening the dialog again loads the table anew. The row edited above to CONTROL WAIT 10 is
    // dropped and replaced by the SELECT statement just set.
    e.dialog.hide();
    dialogdriver::Open(e.dialog);
    ASSERT_TRUE(Choose(e.Details(), 0, D::kDetailsAction, QStringLiteral("OFF")));
    EXPECT_EQ(
        e.Row(e.Details(), 0), (QStringList { "1", "OFF", "SOURCE_SEL", "SELECT", "CAM    1", "PGM", "12" }));
    // PGM and 12 were kept by the change of action but belong to the old value, so they go with
    // it.
    ASSERT_TRUE(Choose(e.Details(), 0, D::kDetailsValue, QStringLiteral("VTR    1")));
    EXPECT_EQ(
        e.Row(e.Details(), 0), (QStringList { "1", "OFF", "SOURCE_SEL", "SELECT", "VTR    1", "", "" }));
}

TEST(MacroEditDlg, CellsOfferWhatTheFormatDefines)
{
    CMacroEditor e;
    // The fixture rows used here are 0 for SOURCE_SEL SELECT, 1 for CONTROL WAIT and 3 for the
    // unknown OLDAREA OLDFCN.
    CZVListCtrl* d = e.Details();
    EXPECT_EQ(Choices(d, 0, D::kDetailsAction), (QStringList { "", "ON", "OFF" })) << "TOGGLE does not fit";
    EXPECT_EQ(Choices(d, 1, D::kDetailsArea), (QStringList { "CONTROL", "SOURCE_SEL" }));
    // The functions offered are those of the row's own area, here CONTROL, and not of the whole
    // format.
    EXPECT_EQ(Choices(d, 1, D::kDetailsFunction), (QStringList { "DONE", "WAIT", "HOLD" }));
    // The values of SELECT are source names, so the padding inside "CAM    1" is part of the text
    // and has to match.
    EXPECT_EQ(Choices(d, 0, D::kDetailsValue), (QStringList { "CAM    1", "VTR    1" }));
    EXPECT_EQ(Choices(d, 0, D::kDetailsState), (QStringList { "", "PGM", "PST" }));
    // WAIT takes a number from a range, which the cell offers as a list of the single values 1 to
    // 10.
    QStringList oneToTen;
    for (int i = 1; i <= 10; ++i)
        oneToTen << QString::number(i);
    EXPECT_EQ(Choices(d, 1, D::kDetailsValue), oneToTen);
    // An unknown function's cells are shown, kept and read-only; so is a parameter of NONE.
    EXPECT_EQ(Choices(d, 3, D::kDetailsFunction), (QStringList { "OLDFCN" })) << "its own text only";
    for (int column : { D::kDetailsValue, D::kDetailsState, D::kDetailsText }) {
        ClickCell(d, 3, column);
        // The in-place editor may not exist yet, so the pointer is tested before its visibility. A
        // full row selection after the click is the second sign that no cell went into editing.
        EXPECT_FALSE(d->InPlaceEdit() && d->InPlaceEdit()->isVisible());
        EXPECT_TRUE(d->IsFullRowSelect()) << column;
    }
    // Compared after the three clicks, to show that visiting the cells did not change their texts
    // either.
    EXPECT_EQ(e.Row(d, 3), (QStringList { "2", "ON", "OLDAREA", "OLDFCN", "X", "Y", "Z" }));
    ClickCell(d, 1, D::kDetailsState);
    EXPECT_TRUE(d->IsFullRowSelect()) << "WAIT has no state";
}

TEST(MacroEditDlg, NumberCellsTakeDigitsAndNothingThatSplitsTheLine)
{
    // Holds what is typed and what the cell should show once the typing is done; the two differ
    // when characters are dropped, cut off or held to a range.
    struct Case {
        const char* name;
        int row;
        int column;
        const char* typed;
        const char* shown;
    };
    // Rows count the statements set below: 0 is SELECT, 6 is HOLD, 7 is COUNT and 9 is PAIR. For
    // the text cell "1234567890" stops after eight digits. In "1a2345678901234" the letter is
    // dropped before counting, so the twelve digits kept are 123456789012. HOLD shows 2000000000
    // for a larger number.
    const Case cases[] = {
        { "TextOfANumberTakesEightDigits", 0, D::kDetailsText, "1234567890", "12345678" },
        { "LettersAreDropped", 0, D::kDetailsText, "4a2", "42" },
        { "CommaAndQuoteAreRefused", 0, D::kDetailsText, "1,2\"3", "123" },
        { "AHugeRangeIsEditedWithinItsBounds", 6, D::kDetailsValue, "2999999999", "2000000000" },
        { "ValueOfANumberTakesTwelveDigits", 7, D::kDetailsValue, "1a2345678901234", "123456789012" },
        { "StateOfANumberTakesFourDigits", 9, D::kDetailsState, "12a3456", "1234" },
    };
    // The program's format with a function whose value is a number without a range.
    std::string text = kSmallMacroFormat;
    // The functions have to go in before the end marker. If the marker were not found, find would
    // return npos and insert would throw. Without COUNT and PAIR in the format, rows 7 and 9 would
    // hold unknown functions, whose cells are read-only.
    text.insert(text.find("[END_CONFIG_FILE]"),
        "[FCN]\nTYPE=COUNT\nNAME=Count\nVALUE=NUMBER\nSTATE=NONE\nTEXT8=NONE\n"
        "[FCN]\nTYPE=PAIR\nNAME=Pair\nVALUE=NONE\nSTATE=NUMBER\nTEXT8=NONE\n");
    // Parsed once and declared outside the loop, so it outlives each dialog that is given it.
    CMacroFormat format;
    format.Parse(text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMacroEditorFixture f;
        // None of these records is a description, so record and details row have the same index.
        // Some macros would not verify, such as macro 2 with DONE in its first of two statements;
        // that does not matter here because OK is not pressed.
        f.SetMacros({ "1|ON|SOURCE_SEL|SELECT|CAM    1|PGM|12|", "1||CONTROL|WAIT|5|||",
            "1||CONTROL|DONE||||", "2|ON|CONTROL|DONE||||", "2||CONTROL|DONE||||", "3|ON|CONTROL|DONE||||",
            "3||CONTROL|HOLD||||", "4|ON|CONTROL|COUNT||||", "4||CONTROL|DONE||||", "5|ON|CONTROL|PAIR||||",
            "5||CONTROL|DONE||||" });
        CMacroEditDlg dialog(f.Config(), f.t.Doc(), format);
        dialogdriver::Open(dialog);
        dialogdriver::Type(dialog.Details(), c.row, c.column, QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.Details()->GetItemText(c.row, c.column), QString::fromLatin1(c.shown));
    }
}

TEST(MacroEditDlg, NewMacroTakesTheFirstFreeNumber)
{
    CMacroEditor e;
    // The fixture has macros 1, 2 and 5, so the first free number is 3 and the new macro goes
    // between 2 and 5.
    e.Button("listNewButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "3", "5" }));
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "2", "2", "3", "3", "5" }));
    // The two rows of a new macro already meet the rules for its ends: ON in the first statement,
    // CONTROL DONE in the last. Area and function of the first are empty, so it would not verify
    // yet.
    EXPECT_EQ(e.Row(e.Details(), 5), (QStringList { "3", "ON", "", "", "", "", "" }));
    EXPECT_EQ(e.Row(e.Details(), 6), (QStringList { "3", "", "CONTROL", "DONE", "", "", "" }));
    // The cursor waits in the new macro's description.
    EXPECT_EQ(e.CurrentCell(e.List()), "2,1");
    // Asserted before typing, as the text would go elsewhere if the description's editor did not
    // have the focus.
    ASSERT_TRUE(e.List()->InPlaceEdit() && e.List()->InPlaceEdit()->hasFocus());
    griddriver::TypeText(QStringLiteral("Third \"one\""));
    // Return ends the edit and stores the text in the cell.
    PressKey(e.List(), Qt::Key_Return);
    EXPECT_EQ(e.List()->GetItemText(2, 1), "Third one") << "quotes would not read back";
    // The empty fields are filled from the area onwards; OK would otherwise stop at the empty area
    // and keep the dialog open.
    ASSERT_TRUE(Choose(e.Details(), 5, D::kDetailsArea, QStringLiteral("CONTROL")));
    ASSERT_TRUE(Choose(e.Details(), 5, D::kDetailsFunction, QStringLiteral("WAIT")));
    ASSERT_TRUE(Choose(e.Details(), 5, D::kDetailsValue, QStringLiteral("2")));
    e.Ok();
    ASSERT_TRUE(e.dialog.isHidden());
    // Starts from the rewritten table because macro 2 gets its empty description here too. The new
    // macro's three records go in at 7, right before macro 5.
    Lines expected = Rewritten();
    expected.insert(
        expected.begin() + 7, { "3|DESC||||||Third one", "3|ON|CONTROL|WAIT|2|||", "3||CONTROL|DONE||||" });
    EXPECT_EQ(e.MacroLines(), expected);
}

TEST(MacroEditDlg, AnEmptyTableStartsAtMacroOne)
{
    CMacroEditorFixture f;
    f.SetMacros({});
    CMacroEditDlg dialog(f.Config(), f.t.Doc(), f.t.app->MacroFormat());
    dialogdriver::Open(dialog);
    EXPECT_EQ(dialog.MacroList()->GetItemCount(), 0);
    EXPECT_EQ(dialog.Details()->GetItemCount(), 0);
    // With no statement selected, Insert means a new macro, and an empty table gives it number 1
    // with the usual two statements.
    PressKey(dialog.MacroList(), Qt::Key_Insert);
    EXPECT_EQ(dialog.MacroList()->GetItemText(0, 0), "1");
    EXPECT_EQ(dialog.Details()->GetItemCount(), 2);
    // Both grids are cleared directly, without the delete commands, to bring back an empty table
    // after a macro has existed.
    dialog.Details()->DeleteAllItems();
    dialog.MacroList()->DeleteAllItems();
    dialogdriver::Ok(dialog);
    EXPECT_TRUE(dialog.isHidden()) << "an empty grid passes verification";
    // OK on empty grids writes no record at all, not even a description.
    EXPECT_EQ(f.MacroLines(), Lines {});
}

TEST(MacroEditDlg, SelectingAMacroSelectsItsStatements)
{
    CMacroEditor e;
    ClickCell(e.List(), 0, D::kListId);
    // The statements are highlighted along with their macro, but the commands that are on remain
    // the list's.
    EXPECT_EQ(e.Details()->GetSelectedRows(), (QList<int> { 0, 1, 2 }));
    EXPECT_TRUE(e.Button("listCopyButton")->isEnabled());
    EXPECT_TRUE(e.Button("listDeleteButton")->isEnabled());
    EXPECT_FALSE(e.Button("detailsCopyButton")->isEnabled());
    // A click in the details clears the list's selection and enables the details commands.
    ClickCell(e.Details(), 4, D::kDetailsId);
    // The two grids do not hold a selection of the user at the same time; this decides which one
    // Copy, Paste and Delete act on.
    EXPECT_EQ(e.List()->GetSelectedCount(), 0);
    EXPECT_TRUE(e.Button("detailsCopyButton")->isEnabled());
    EXPECT_FALSE(e.Button("detailsPasteButton")->isEnabled()) << "nothing copied yet";
    EXPECT_FALSE(e.Button("listCopyButton")->isEnabled());
    // Editing a cell is no row selection.
    ClickCell(e.Details(), 1, D::kDetailsAction);
    EXPECT_FALSE(e.Button("detailsCopyButton")->isEnabled());
}

TEST(MacroEditDlg, CopyAndPasteMacroMakesANewMacroWithTheSameStatements)
{
    CMacroEditor e;
    ClickCell(e.List(), 0, D::kListId);
    e.Button("listCopyButton")->click();
    griddriver::Flush();
    // Paste was off until something was copied, so this confirms that the copy took place.
    EXPECT_TRUE(e.Button("listPasteButton")->isEnabled());
    e.Button("listPasteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "3", "5" }));
    EXPECT_EQ(e.List()->GetItemText(2, 1), "Start show");
    // The pasted macro becomes the selected one, so its three statements, now rows 5 to 7, are
    // selected as well.
    EXPECT_EQ(e.Details()->GetSelectedRows(), (QList<int> { 5, 6, 7 }));
    EXPECT_EQ(e.CurrentCell(e.List()), "2,0") << "the new macro's ID";
    e.Ok();
    Lines expected = Rewritten();
    // The copy carries the description and every field of the statements; the number alone
    // changes, from 1 to 3.
    expected.insert(expected.begin() + 7,
        { "3|DESC||||||Start show", "3|ON|SOURCE_SEL|SELECT|CAM    1|PGM|12|", "3||CONTROL|WAIT|5|||",
            "3||CONTROL|DONE||||" });
    EXPECT_EQ(e.MacroLines(), expected);
}

namespace {

// Pastes a macro after the second statement of the first macro was copied: the new macro 5
// holds that statement and no description.
void PasteMacroOfTheCopiedStatement(CMacroEditor& e)
{
    // Pasting through the list makes a new macro out of whatever statements were copied, even if
    // they came from the details and not from a whole macro.
    e.Button("listPasteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "3", "5" }));
    EXPECT_EQ(e.List()->GetItemText(2, 1), QString());
    // Only one row is added, at index 5 with number 3. Unlike New, Paste supplies no CONTROL DONE
    // of its own.
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "2", "2", "3", "5" }));
    EXPECT_EQ(e.Row(e.Details(), 5), (QStringList { "3", "", "CONTROL", "WAIT", "5", "", "" }));
}

} // namespace

// Copying statements forgets the description a macro's copy kept: a macro pasted afterwards has
// those statements and no description.
TEST(MacroEditDlg, CopiedStatementsReplaceACopiedMacroAndItsDescription)
{
    CMacroEditor e;
    ClickCell(e.List(), 0, D::kListId);
    // This first copy keeps the description "Start show", which would show up in the pasted macro
    // if the second copy did not clear it.
    e.Button("listCopyButton")->click();
    griddriver::Flush();
    // Selecting a statement clears the list's selection, which is what makes the next Copy one of
    // statements.
    e.SelectDetails(1, 1);
    e.Button("detailsCopyButton")->click();
    griddriver::Flush();
    ASSERT_TRUE(e.Button("listPasteButton")->isEnabled());
    PasteMacroOfTheCopiedStatement(e);
}

// Copy with no macro selected in the list (and no statements to copy) copies nothing: what was
// copied before stays, and Paste makes a macro of it.
TEST(MacroEditDlg, CopyWithoutASelectedMacroKeepsWhatWasCopied)
{
    CMacroEditor e;
    e.SelectDetails(1, 1);
    // Copies the WAIT statement; this is the content that has to survive the copy further down.
    PressKey(e.Details(), Qt::Key_C, Qt::ControlModifier);
    ClickCell(e.Details(), 3, D::kDetailsAction); // a cell of another macro: the details' Copy is off
    ASSERT_FALSE(e.Button("detailsCopyButton")->isEnabled());
    ASSERT_EQ(e.List()->GetSelectedCount(), 0);
    // Takes the focus out of the cell being edited, so the next key is a command and not input to
    // the cell.
    e.Button("verifyButton")->setFocus();
    // Neither grid has a row selected at this point, so there is nothing to copy and the earlier
    // content has to stay.
    PressKey(e.List(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(e.Button("listPasteButton")->isEnabled());
    PasteMacroOfTheCopiedStatement(e);
}

TEST(MacroEditDlg, PasteStatementsGoesAboveTheLastSelectedRowWithItsNumber)
{
    CMacroEditor e;
    e.SelectDetails(1, 1);
    PressKey(e.Details(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(e.Button("detailsPasteButton")->isEnabled());
    // Two rows are selected so that the place of the paste tells the first from the last: the copy
    // goes to index 4, above the last one, and takes number 2 from it.
    e.SelectDetails(3, 4);
    ASSERT_EQ(e.Details()->GetSelectedRows(), (QList<int> { 3, 4 }));
    PressKey(e.Details(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "2", "2", "2", "5" }));
    EXPECT_EQ(e.Row(e.Details(), 4), (QStringList { "2", "", "CONTROL", "WAIT", "5", "", "" }));
    // The former row 4 has moved down by one, which shows that it was neither replaced nor
    // changed.
    EXPECT_EQ(e.Row(e.Details(), 5), (QStringList { "2", "", "CONTROL", "DONE", "", "", "" }));
}

TEST(MacroEditDlg, NewStatementGoesAboveTheSelection)
{
    CMacroEditor e;
    e.SelectDetails(2, 2);
    // With a statement selected, Insert adds a statement and not a macro. It takes number 1 from
    // row 2, leaves the other cells empty and gets the cursor.
    PressKey(e.Details(), Qt::Key_Insert);
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "1", "2", "2", "5" }));
    EXPECT_EQ(e.Row(e.Details(), 2), (QStringList { "1", "", "", "", "", "", "" }));
    EXPECT_EQ(e.CurrentCell(e.Details()), "2,0");
}

TEST(MacroEditDlg, DeletingTheLastStatementsOfAMacroRemovesItFromTheList)
{
    struct Case {
        const char* name;
        int first;
        int last;
        QStringList listIds;
        QStringList detailIds;
        const char* current;
    };
    // The cursor goes to the row that moved up into the first deleted place, or to the last row if
    // none did. Deleting rows 3 and 4 leaves it on 3, now macro 5. Deleting 4 and 5 leaves rows 0
    // to 3, so it ends on 3. A macro stays in the list while it has a statement:
    // TailOfOneAndAllOfTheNext keeps macro 1 for its row 0.
    const Case cases[] = {
        { "OneStatement", 1, 1, { "1", "2", "5" }, { "1", "1", "2", "2", "5" }, "1,0" },
        { "WholeMacro", 3, 4, { "1", "5" }, { "1", "1", "1", "5" }, "3,0" },
        { "TailOfOneAndAllOfTheNext", 1, 4, { "1", "5" }, { "1", "5" }, "1,0" },
        { "ToTheEnd", 4, 5, { "1", "2" }, { "1", "1", "1", "2" }, "3,0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMacroEditor e;
        e.SelectDetails(c.first, c.last);
        PressKey(e.Details(), Qt::Key_Delete);
        EXPECT_EQ(e.Ids(e.List()), c.listIds);
        EXPECT_EQ(e.Ids(e.Details()), c.detailIds);
        EXPECT_EQ(e.CurrentCell(e.Details()), c.current);
    }
}

// With the last statement gone no row is selected: the details commands are off again, so
// Insert and Paste make a new macro, as on an empty table.
TEST(MacroEditDlg, DeletingEveryStatementLeavesTheListCommandsToTheKeys)
{
    CMacroEditor e;
    e.SelectDetails(0, 5);
    // Cut copies all six statements before it removes them, which is why the list's Paste is on
    // although both grids are empty.
    PressKey(e.Details(), Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(e.Details()->GetItemCount(), 0);
    ASSERT_EQ(e.List()->GetItemCount(), 0);
    for (const char* name : { "detailsNewButton", "detailsCutButton", "detailsCopyButton",
             "detailsPasteButton", "detailsDeleteButton", "listCopyButton", "listDeleteButton" })
        EXPECT_FALSE(e.Button(name)->isEnabled()) << name;
    EXPECT_TRUE(e.Button("listPasteButton")->isEnabled());
    PressKey(e.List(), Qt::Key_Insert);
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1" }));
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1" }));
    // The new macro's description is open for editing after Insert; moving the focus away lets
    // Ctrl+V reach the dialog as a command.
    e.Button("verifyButton")->setFocus();
    PressKey(e.List(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2" }));
    // The six statements came from three macros, yet all get number 2: Paste makes a single macro
    // of what was copied and does not bring back the old division.
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "2", "2", "2", "2", "2", "2" }));
}

TEST(MacroEditDlg, DeleteAndCutMacroThroughTheList)
{
    CMacroEditor e;
    // Deleting through the list takes the macro's statements with it, here rows 3 and 4.
    ClickCell(e.List(), 1, D::kListId);
    PressKey(e.List(), Qt::Key_Delete);
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "5" }));
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "5" }));

    // Cut with its key copies, then deletes; the statements paste back into another macro.
    e.SelectDetails(2, 2);
    PressKey(e.Details(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "5" }));
    // Row 2 was macro 1's DONE; after the cut the same index is macro 5's statement, so the paste
    // goes above that one and is renumbered to 5.
    e.SelectDetails(2, 2);
    PressKey(e.Details(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "5", "5" }));
    EXPECT_EQ(e.Row(e.Details(), 2), (QStringList { "5", "", "CONTROL", "DONE", "", "", "" }));
    // Macro 1 now ends in WAIT: OK shows the fault and writes nothing.
    e.Ok();
    EXPECT_TRUE(e.dialog.isVisible());
    EXPECT_EQ(e.Status()->text(), "Error: The last statement of a macro must be CONTROL DONE.");
    // Macro 5 is faulty too, since its first statement now has no ON, but row 1 of macro 1 comes
    // earlier and is the one reported.
    EXPECT_EQ(e.CurrentCell(e.Details()), "1,0");
    // Macro 2 is gone from the grids, yet the table still has it, because verification failed
    // before anything was written.
    EXPECT_EQ(e.MacroLines(), kFixtureMacros);
    dialogdriver::Grab(e.dialog, "macro_edit_fault");
}

TEST(MacroEditDlg, DescriptionsLongerThanTheLimitAreShownWhole)
{
    CMacroEditorFixture f;
    // Well over the eighty characters that can be typed, so a cut on loading, editing or saving
    // would change the length.
    const std::string longText(120, 'D');
    f.SetMacros({ "1|DESC||||||" + longText, "1|ON|CONTROL|DONE||||" });
    CMacroEditDlg dialog(f.Config(), f.t.Doc(), f.t.app->MacroFormat());
    dialogdriver::Open(dialog);
    EXPECT_EQ(dialog.MacroList()->GetItemText(0, 1).size(), 120);
    ClickCell(dialog.MacroList(), 0, D::kListDescription);
    // The caret has to be at the end with nothing selected; typing over a selection would replace
    // text and free room for the character.
    PressKey(dialog.MacroList(), Qt::Key_End);
    griddriver::TypeText(QStringLiteral("X"));
    PressKey(dialog.MacroList(), Qt::Key_Return);
    EXPECT_EQ(dialog.MacroList()->GetItemText(0, 1).size(), 120) << "no typing past the limit, no cut";
    dialogdriver::Ok(dialog);
    EXPECT_EQ(f.MacroLines()[0], "1|DESC||||||" + longText);
}

TEST(MacroEditDlg, EditMacrosCommandOpensTheEditorOnTheProgramsFormat)
{
    CMacroEditorFixture f;
    QStringList areas;
    // Registered before the command is triggered, because a modal dialog holds up the code after
    // trigger until it is closed. The callback closes it with reject.
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CMacroEditDlg*>(w);
        ASSERT_TRUE(dialog);
        // Stored in a variable outside the callback, since the dialog is closed by the time it is
        // compared.
        areas = Choices(dialog->Details(), 0, D::kDetailsArea);
        dialogdriver::Grab(*dialog, "macro_edit");
        dialog->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_EDIT_MACROS)->trigger();
    EXPECT_EQ(areas, (QStringList { "CONTROL", "SOURCE_SEL" }));
    EXPECT_FALSE(f.t.Doc().IsModified());
}

TEST(MacroEditDlg, CommandKeysActOnceWhereverTheFocusIs)
{
    CMacroEditor e;
    // On a button: the dialog's own key, not the mnemonic of one of the two "&New" buttons.
    e.Button("verifyButton")->setFocus();
    PressKey(e.List(), Qt::Key_N, Qt::AltModifier);
    // Exactly one macro is added, number 3. Had the key acted a second time, a 4 would be there as
    // well.
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "3", "5" }));
    // In the grid: once, although the key goes on after its action.
    ClickCell(e.List(), 0, D::kListId);
    PressKey(e.List(), Qt::Key_N, Qt::AltModifier);
    // The gap at 4 is filled once; a second run of the command would have added a 6 too.
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "3", "4", "5" }));
    // Alt+C copies the selected macro; Alt+P pastes it as a new one.
    ClickCell(e.List(), 0, D::kListId);
    PressKey(e.List(), Qt::Key_C, Qt::AltModifier);
    // Copy and paste are sent with the focus in different places, the grid and then a button, to
    // show that what was copied does not depend on the focus.
    e.Button("verifyButton")->setFocus();
    PressKey(e.List(), Qt::Key_P, Qt::AltModifier);
    // The numbers 1 to 5 are all taken, so the pasted macro gets 6 and goes to the end of the
    // list.
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "3", "4", "5", "6" }));
    EXPECT_EQ(e.List()->GetItemText(5, 1), "Start show");
}

TEST(MacroEditDlg, NoNewMacroPastTheWidestNumberTheFileHolds)
{
    CMacroEditorFixture f;
    Lines macros;
    // Each number from 1 to 9999 gets one statement, which leaves no gap to fill and makes the row
    // counts of both grids equal.
    for (int n = 1; n <= 9999; ++n)
        macros.push_back(std::to_string(n) + "|ON|CONTROL|DONE||||");
    f.SetMacros(macros);
    CMacroEditDlg dialog(f.Config(), f.t.Doc(), f.t.app->MacroFormat());
    dialogdriver::Open(dialog);
    ASSERT_EQ(dialog.MacroList()->GetItemCount(), 9999);
    dialogdriver::Button(dialog, "listNewButton")->click();
    griddriver::Flush();
    // The command gives up as a whole: it adds neither a row to the list nor statements to the
    // details.
    EXPECT_EQ(dialog.MacroList()->GetItemCount(), 9999);
    EXPECT_EQ(dialog.Details()->GetItemCount(), 9999);
    // Nor a pasted one.
    ClickCell(dialog.MacroList(), 0, D::kListId);
    dialogdriver::Button(dialog, "listCopyButton")->click();
    // Paste remains enabled although it will add nothing, so the limit takes effect when the
    // command runs and not through the button's state.
    ASSERT_TRUE(dialogdriver::Button(dialog, "listPasteButton")->isEnabled());
    dialogdriver::Button(dialog, "listPasteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(dialog.MacroList()->GetItemCount(), 9999);
    EXPECT_EQ(dialog.Details()->GetItemCount(), 9999);
}

TEST(MacroEditDlg, ColumnsAreTheirUnitsWide)
{
    CMacroEditor e;
    // The units of each grid add up to the total given last: 3 + 63 for the list, and 3 + 6 + 15 +
    // 15 + 8 + 8 + 11 for the details, both 66.
    EXPECT_TRUE(columnwidths::HaveUnits(e.List(), { 3, 63 }, 66));
    EXPECT_TRUE(columnwidths::HaveUnits(e.Details(), { 3, 6, 15, 15, 8, 8, 11 }, 66));
    EXPECT_EQ(e.List()->GetHeaderText(D::kListId), "ID");
}

TEST(MacroEditDlg, ChangingAFunctionOrAStateEmptiesTheCellsAfterIt)
{
    struct Case {
        const char* name;
        int row;
        int column;
        const char* chosen;
        QStringList after;
    };
    // Cells to the left of the change stay. HOLD empties value, state and text, whereas PST leaves
    // the value CAM    1 and empties the text 12.
    const Case cases[] = {
        { "Function", 1, D::kDetailsFunction, "HOLD", { "1", "", "CONTROL", "HOLD", "", "", "" } },
        { "State", 0, D::kDetailsState, "PST", { "1", "ON", "SOURCE_SEL", "SELECT", "CAM    1", "PST", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // WAIT is given a state X and a text Y, which it does not use, so that the test can see
        // both being emptied.
        CMacroEditor e(
            { "1|ON|SOURCE_SEL|SELECT|CAM    1|PGM|12|", "1||CONTROL|WAIT|5|X|Y|", "1||CONTROL|DONE||||" });
        ASSERT_TRUE(Choose(e.Details(), c.row, c.column, QString::fromLatin1(c.chosen)));
        EXPECT_EQ(e.Row(e.Details(), c.row), c.after);
    }
}

// New takes the number after the first run of numbers that follow each other from the top, and
// puts the macro where that run ends.
TEST(MacroEditDlg, NewMacroFillsTheFirstGapInTheNumbers)
{
    struct Case {
        const char* name;
        std::vector<int> numbers;
        QStringList listIds;
        QStringList detailIds;
    };
    // With 2 and 3 the run from 1 has no members, so the new macro is 1 and goes to the top. With
    // 1, 2 and 3 the run ends at the bottom, so it is 4 and goes last. The new number appears
    // twice in the details because New adds two statements.
    const Case cases[] = {
        { "GapAtTheTop", { 2, 3 }, { "1", "2", "3" }, { "1", "1", "2", "3" } },
        { "NoGap", { 1, 2, 3 }, { "1", "2", "3", "4" }, { "1", "2", "3", "4", "4" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines macros;
        for (int n : c.numbers)
            macros.push_back(std::to_string(n) + "|ON|CONTROL|DONE||||");
        CMacroEditor e(macros);
        e.Button("listNewButton")->click();
        griddriver::Flush();
        EXPECT_EQ(e.Ids(e.List()), c.listIds);
        EXPECT_EQ(e.Ids(e.Details()), c.detailIds);
    }
}

TEST(MacroEditDlg, NewStatementGoesAboveTheFirstOfSeveralSelectedRows)
{
    CMacroEditor e;
    // Rows 1 and 2 are selected and the new one lands at index 1. New goes by the first selected
    // row, whereas Paste goes by the last.
    e.SelectDetails(1, 2);
    e.Button("detailsNewButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "1", "2", "2", "5" }));
    EXPECT_EQ(e.Row(e.Details(), 1), (QStringList { "1", "", "", "", "", "", "" }));
    // The former row 1 follows unchanged, so the blank row was inserted and not written over it.
    EXPECT_EQ(e.Row(e.Details(), 2), (QStringList { "1", "", "CONTROL", "WAIT", "5", "", "" }));
    EXPECT_EQ(e.CurrentCell(e.Details()), "1,0");
}

TEST(MacroEditDlg, PastedStatementsKeepTheirOrderAndTakeTheRowsMacro)
{
    CMacroEditor e;
    e.SelectDetails(0, 2);
    e.Button("detailsCopyButton")->click();
    griddriver::Flush();
    // Macro 5's single statement is the target: the three copies go to rows 5 to 7 in their old
    // order, and the target moves to row 8.
    e.SelectDetails(5, 5);
    e.Button("detailsPasteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "2", "2", "5", "5", "5", "5" }));
    EXPECT_EQ(
        e.Row(e.Details(), 5), (QStringList { "5", "ON", "SOURCE_SEL", "SELECT", "CAM    1", "PGM", "12" }));
    EXPECT_EQ(e.Row(e.Details(), 6), (QStringList { "5", "", "CONTROL", "WAIT", "5", "", "" }));
    EXPECT_EQ(e.Row(e.Details(), 7), (QStringList { "5", "", "CONTROL", "DONE", "", "", "" }));
    EXPECT_EQ(e.Row(e.Details(), 8), (QStringList { "5", "ON", "CONTROL", "DONE", "", "", "" }));
    // Pasting in the details extends an existing macro, so the list gains no entry.
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "5" }));
}

// Ctrl+X cuts statements only: with a macro selected in the list it changes nothing.
TEST(MacroEditDlg, CtrlXLeavesASelectedMacro)
{
    CMacroEditor e;
    ClickCell(e.List(), 1, D::kListId);
    // The macro's statements are selected in the details too, so a cut that looked at those rows
    // alone would wrongly remove them.
    ASSERT_EQ(e.Details()->GetSelectedRows(), (QList<int> { 3, 4 }));
    PressKey(e.List(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "5" }));
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "2", "2", "5" }));
    EXPECT_FALSE(e.Button("listPasteButton")->isEnabled()) << "nothing was copied";
}

TEST(MacroEditDlg, DescriptionsTakeEightyCharacters)
{
    CMacroEditor e;
    // Macro 2 has no description, so the cell ends up with the typed characters alone and the
    // limit can be read from its length.
    ClickCell(e.List(), 1, D::kListDescription);
    griddriver::TypeText(QString(85, QLatin1Char('d')));
    PressKey(e.List(), Qt::Key_Return);
    EXPECT_EQ(e.List()->GetItemText(1, D::kListDescription), QString(80, QLatin1Char('d')));
}

// OK first ends the edit of a cell in either grid, so what is being typed is stored.
TEST(MacroEditDlg, OkTakesTheTextStillBeingTyped)
{
    struct Case {
        const char* name;
        bool inList;
        int row;
        int column;
        // Index of the record to read after OK, counted in the rewritten table, where description
        // records count as well.
        size_t record;
        const char* stored;
    };
    // Record 4 is the description OK adds for macro 2, here with the typed text. Record 1 is macro
    // 1's first statement, after its description at 0; the typed 34 has replaced the old 12.
    const Case cases[] = {
        { "Description", true, 1, D::kListDescription, 4, "2|DESC||||||Opening" },
        { "Text", false, 0, D::kDetailsText, 1, "1|ON|SOURCE_SEL|SELECT|CAM    1|PGM|34|" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMacroEditor e;
        ClickCell(c.inList ? e.List() : e.Details(), c.row, c.column);
        griddriver::TypeText(QString::fromLatin1(c.inList ? "Opening" : "34"));
        // No Return is pressed before this, so the text is still in the cell's editor when OK
        // starts.
        e.Ok();
        ASSERT_TRUE(e.dialog.isHidden());
        EXPECT_EQ(e.MacroLines().at(c.record), c.stored);
    }
}

TEST(MacroEditDlg, SourceValuesFollowTheSourceTable)
{
    CMacroEditorFixture f;
    // A reference to the table itself, so the changes below reach the configuration that the
    // dialog is given.
    CSystemConfigTable& sources = f.Config().GetTable(kSectionRouterSrc);
    sources.RemoveAll();
    // The names are deliberately neither in alphabetical order nor the fixture's pair; the cell
    // has to offer them in the table's order.
    for (const char* name : { "VTR    1", "CAM    1", "ANN    1" }) {
        CRouterSrcRec source;
        source.SetName(name);
        sources.Add(source);
    }
    CMacroEditDlg dialog(f.Config(), f.t.Doc(), f.t.app->MacroFormat());
    dialogdriver::Open(dialog);
    EXPECT_EQ(
        Choices(dialog.Details(), 0, D::kDetailsValue), (QStringList { "VTR    1", "CAM    1", "ANN    1" }));
}

// The description is the run's "DESC" record wherever it stands; OK puts it in front.
TEST(MacroEditDlg, ADescriptionAnywhereInItsRunDescribesTheMacro)
{
    // The description stands between the two statements. It must neither split the run into two
    // macros nor appear as a statement.
    CMacroEditor e({ "1|ON|CONTROL|WAIT|3|||", "1|DESC||||||Late desc", "1||CONTROL|DONE||||" });
    ASSERT_EQ(e.List()->GetItemCount(), 1);
    EXPECT_EQ(e.Row(e.List(), 0), (QStringList { "1", "Late desc" }));
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1" }));
    e.Ok();
    EXPECT_EQ(
        e.MacroLines(), (Lines { "1|DESC||||||Late desc", "1|ON|CONTROL|WAIT|3|||", "1||CONTROL|DONE||||" }));
}

// Two runs of one number are one macro to the list's selection: its rows from the first to the
// last of that number.
TEST(MacroEditDlg, SelectingAMacroOfTwoRunsSelectsFromItsFirstToItsLastRow)
{
    CMacroEditor e({ "1|ON|CONTROL|DONE||||", "2|ON|CONTROL|DONE||||", "1|ON|CONTROL|DONE||||" });
    // The list has one entry per run, so number 1 appears twice.
    ASSERT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "1" }));
    ClickCell(e.List(), 0, D::kListId);
    // Row 1 belongs to macro 2 but lies between the two rows of macro 1, so it is selected with
    // them.
    EXPECT_EQ(e.Details()->GetSelectedRows(), (QList<int> { 0, 1, 2 }));
}

// Copy leaves the keyboard focus on the grid it acted on, whatever had it before.
TEST(MacroEditDlg, CommandsLeaveTheFocusOnTheirGrid)
{
    struct Case {
        const char* button;
        bool listRow; // a macro selected in the list, else a statement in the details
        bool focusOnList;
    };
    const Case cases[] = {
        { "detailsCopyButton", false, false },
        { "listCopyButton", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CMacroEditor e;
        // Each button needs a selection in its own grid, as it would be disabled otherwise and the
        // click would do nothing.
        if (c.listRow)
            ClickCell(e.List(), 1, D::kListId);
        else
            e.SelectDetails(1, 1);
        // The focus starts on a button outside both grids, so finding it on a grid afterwards is
        // the work of the command.
        e.Button("verifyButton")->setFocus();
        e.Button(c.button)->click();
        griddriver::Flush();
        EXPECT_EQ(QApplication::focusWidget(), c.focusOnList ? e.List() : e.Details());
    }
}

// The list selects one macro at a time; a Shift+click or an arrow key moves its selection, and
// the commands on a macro act on the statements of the macro selected, never on others.
TEST(MacroEditDlg, MacroCommandsActOnTheSelectedMacrosStatements)
{
    struct Case {
        const char* name;
        bool shiftClick; // else the Down key, from the first macro to the second
        const char* button;
        QStringList listRows; // ID and description of each macro afterwards
        QStringList detailIds;
    };
    // The Shift+click moves the selection to row 2, macro 5. Delete then leaves macros 1 and 2,
    // and a copy pastes as macro 3 with the description "Late" and one statement. With Down the
    // second macro is deleted. An entry "2 " ends in a space because macro 2 has no description.
    const Case cases[] = {
        { "DeleteAfterShiftClick", true, "listDeleteButton", { "1 Start show", "2 " },
            { "1", "1", "1", "2", "2" } },
        { "CopyAfterShiftClick", true, "listCopyButton", { "1 Start show", "2 ", "3 Late", "5 Late" },
            { "1", "1", "1", "2", "2", "3", "5" } },
        { "DeleteAfterDown", false, "listDeleteButton", { "1 Start show", "5 Late" },
            { "1", "1", "1", "5" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMacroEditor e;
        ClickCell(e.List(), 0, D::kListId);
        if (c.shiftClick)
            ClickCell(e.List(), 2, D::kListId, Qt::ShiftModifier);
        else
            PressKey(e.List(), Qt::Key_Down);
        // Exactly one row is selected: the Shift+click has not extended the selection from row 0.
        EXPECT_EQ(e.List()->GetSelectedRows(), (QList<int> { c.shiftClick ? 2 : 1 }));
        e.Button(c.button)->click();
        griddriver::Flush();
        // A copy alone changes nothing that can be seen in the grids, so it is pasted to show
        // which macro was taken.
        if (QString::fromLatin1(c.button) == "listCopyButton") {
            e.Button("listPasteButton")->click();
            griddriver::Flush();
        }
        QStringList rows;
        for (int r = 0; r < e.List()->GetItemCount(); ++r)
            rows << e.List()->GetItemText(r, D::kListId) + " "
                    + e.List()->GetItemText(r, D::kListDescription);
        EXPECT_EQ(rows, c.listRows);
        EXPECT_EQ(e.Ids(e.Details()), c.detailIds);
    }
}

TEST(MacroEditDlg, EditingADescriptionIsNoRowSelection)
{
    CMacroEditor e;
    // Selects the macro first, so the commands are on and the next click has something to turn
    // off.
    ClickCell(e.List(), 0, D::kListId);
    ClickCell(e.List(), 0, D::kListDescription);
    EXPECT_FALSE(e.Button("listCopyButton")->isEnabled());
    EXPECT_FALSE(e.Button("listDeleteButton")->isEnabled());
}

// While a description is edited no command is on, so Delete reaches the text.
TEST(MacroEditDlg, DeleteInADescriptionBeingEditedRemovesACharacter)
{
    CMacroEditor e;
    ClickCell(e.List(), 0, D::kListId);
    ClickCell(e.List(), 0, D::kListDescription);
    // End and then Left put the caret before the final "w" of "Start show"; Delete removes that
    // letter.
    PressKey(e.List(), Qt::Key_End);
    PressKey(e.List(), Qt::Key_Left);
    PressKey(e.List(), Qt::Key_Delete);
    PressKey(e.List(), Qt::Key_Return);
    EXPECT_EQ(e.List()->GetItemText(0, D::kListDescription), "Start sho");
    // The macro was selected before the edit began, so a Delete taken as a command would have
    // removed it from both grids.
    EXPECT_EQ(e.Ids(e.List()), (QStringList { "1", "2", "5" }));
    EXPECT_EQ(e.Ids(e.Details()), (QStringList { "1", "1", "1", "2", "2", "5" }));
}
