// Key and mouse sequences on the grid inside a dialog: where the current cell ends, which
// notifications arrive in which order, what the cells hold, and that the dialog stays open.
#include <QApplication>

#include <gtest/gtest.h>

#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "support/ui/GridHarness.h"

namespace {

// Replays short scripts of clicks, key presses and typed text on a newly built grid and compares
// what is left afterwards with a table. A script is a list of steps made by three small helpers,
// and a row of the table joins it to the expected notifications, current cell, focus and cell
// texts. The parameterised test builds the grid, forgets what building it recorded, performs the
// steps in order and checks only after the last one. A row therefore describes the end state and
// the whole notification history, not what held between two steps.
struct Step {
    // The kind decides which of the other fields the test reads: a click uses a and b, a key uses
    // a and modifiers, typing uses text alone.
    enum Kind { kClick, kKey, kType } kind;
    int a = 0; // row or key
    int b = 0; // column
    // Reaches the grid for key steps only; the test does not pass it on for a click, so setting it
    // there would have no effect.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

Step Click(int row, int column)
{
    // The values are matched to the fields by position, so reordering the fields of Step means
    // changing all three helpers.
    return { Step::kClick, row, column, Qt::NoModifier, {} };
}
// Takes a Qt::Key value. Shift+Tab is written as Key_Tab with ShiftModifier; Key_Backtab without a
// modifier is a separate case in the table, and both have to move backwards.
Step Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return { Step::kKey, key, 0, modifiers, {} };
}
Step Type(const char* text)
{
    // Latin-1 turns each byte of the literal into one character, so a letter outside ASCII written
    // in a UTF-8 source would arrive as several characters.
    return { Step::kType, 0, 0, Qt::NoModifier, QString::fromLatin1(text) };
}

// One script with its expected outcome. The char pointers are not copied, so they must point to
// text that outlives the tests, as string literals do.
struct KeyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, which is why the names are written without blanks.
    const char* name;
    std::vector<Step> steps;
    // The complete history in order: a notification that is missing, extra or repeated fails the
    // case.
    QStringList events;
    // Row and column as "row,column", both counted from 0. It stays on the last current cell even
    // when the focus has left the grid.
    const char* current;
    const char* focus; // object name of the focused widget
    // Row, column and text of the cells worth checking. Cells not listed are not looked at, and an
    // empty list checks none.
    std::vector<std::tuple<int, int, const char*>> cells;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridKeys : public ::testing::TestWithParam<KeyCase> { };

TEST_P(GridKeys, Sequence)
{
    const KeyCase& c = GetParam();
    // A new dialog for each case, so that a text committed by one script cannot change the
    // starting cells of another.
    CGridHarness h;
    h.BuildStandard();
    // Must come after building and before the first step, so that the expected list starts with
    // what the first step causes.
    h.events.clear();
    for (const Step& step : c.steps) {
        // The last branch takes whatever is neither a click nor a key, so a new kind of step needs
        // its own branch or it would be typed as text.
        if (step.kind == Step::kClick)
            h.Click(step.a, step.b);
        else if (step.kind == Step::kKey)
            h.Key(step.a, step.modifiers);
        else
            h.Type(step.text);
    }
    EXPECT_EQ(h.events, c.events);
    EXPECT_EQ(h.Current(), QString::fromLatin1(c.current));
    // Has to be an ASSERT: it ends the test here, while an EXPECT would go on to call objectName()
    // through a null pointer.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The focus is checked apart from the current cell because they can part: Tab on 2,3 leaves
    // the current cell at 2,3 but puts the focus on "ok".
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
    // Reads the cells, not an open editor: after "abc" and Escape in 0,1 the editor is still open
    // and the cell must hold SRCA.
    for (const auto& [row, column, text] : c.cells)
        EXPECT_EQ(h.Cell(row, column), QString::fromLatin1(text)) << row << "," << column;
    // This catches a key that rejects the dialog, which the result below cannot show, since a
    // rejected dialog also has the result 0.
    EXPECT_TRUE(h.isVisible()) << "the dialog was closed";
    // 0 is also the result of a dialog nobody has finished; an accepted one would give 1.
    EXPECT_EQ(h.result(), 0);
}

// In these rows a drop-down cell asks for its choices before it is announced as current, and a
// commit is reported before the next cell is. Take DownInTheComboThenTabCommitsTheChoice: the
// click gives ChoicesRequested 0,2 and CurrentCellChanged 0,2, Down picks PST and announces 0,2 a
// second time, and Tab reports 'PGM'>'PST' and then 0,3. Tab passes cells that cannot be edited:
// from 0,3 it goes to 1,1, past 0,4 and 1,0.
const KeyCase kKeyCases[] = {
    { "TabCommitsAndOpensTheNextEditableCell", { Click(0, 1), Type("cam12"), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 0,1", "CellChanged 0,1 'SRCA'>'CAM   12'", "ChoicesRequested 0,2",
            "CurrentCellChanged 0,2" },
        "0,2", "inPlaceCombo", { { 0, 1, "CAM   12" } } },
    { "TabWithoutChangeSendsNoChange", { Click(0, 3), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 0,3", "CurrentCellChanged 1,1" }, "1,1", "inPlaceEdit", { { 0, 3, "10" } } },
    { "ReturnMovesToTheCellBelow", { Click(0, 1), Type("x"), Press(Qt::Key_Return) },
        { "CurrentCellChanged 0,1", "CellChanged 0,1 'SRCA'>'X'", "CurrentCellChanged 1,1" }, "1,1",
        "inPlaceEdit", { { 0, 1, "X" } } },
    { "ShiftReturnMovesToTheCellAbove", { Click(1, 1), Press(Qt::Key_Return, Qt::ShiftModifier) },
        { "CurrentCellChanged 1,1", "CurrentCellChanged 0,1" }, "0,1", "inPlaceEdit", {} },
    { "AltWithALetterTypesNothing", { Click(0, 1), Press(Qt::Key_X, Qt::AltModifier), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 0,1", "ChoicesRequested 0,2", "CurrentCellChanged 0,2" }, "0,2", "inPlaceCombo",
        { { 0, 1, "SRCA" } } },
    { "EscapeInTheEditRestoresAndKeepsItOpen", { Click(0, 1), Type("abc"), Press(Qt::Key_Escape) },
        { "CurrentCellChanged 0,1" }, "0,1", "inPlaceEdit", { { 0, 1, "SRCA" } } },
    { "EscapeThenTabKeepsTheCell", { Click(0, 1), Type("abc"), Press(Qt::Key_Escape), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 0,1", "ChoicesRequested 0,2", "CurrentCellChanged 0,2" }, "0,2", "inPlaceCombo",
        { { 0, 1, "SRCA" } } },
    { "DownInTheComboThenTabCommitsTheChoice", { Click(0, 2), Press(Qt::Key_Down), Press(Qt::Key_Tab) },
        { "ChoicesRequested 0,2", "CurrentCellChanged 0,2", "CurrentCellChanged 0,2",
            "CellChanged 0,2 'PGM'>'PST'", "CurrentCellChanged 0,3" },
        "0,3", "inPlaceEdit", { { 0, 2, "PST" } } },
    { "EscapeInTheComboEndsWithTheCellsText",
        { Click(0, 2), Press(Qt::Key_Down), Press(Qt::Key_Escape), Press(Qt::Key_Tab) },
        { "ChoicesRequested 0,2", "CurrentCellChanged 0,2", "CurrentCellChanged 0,2",
            "CurrentCellChanged 0,3" },
        "0,3", "inPlaceEdit", { { 0, 2, "PGM" } } },
    { "ReturnInTheComboMovesDown", { Click(0, 2), Press(Qt::Key_Down), Press(Qt::Key_Return) },
        { "ChoicesRequested 0,2", "CurrentCellChanged 0,2", "CurrentCellChanged 0,2",
            "CellChanged 0,2 'PGM'>'PST'", "ChoicesRequested 1,2", "CurrentCellChanged 1,2" },
        "1,2", "inPlaceCombo", { { 0, 2, "PST" } } },
    { "DropDownsOwnKeysKeepTheDialogOpen",
        { Click(0, 2), Press(Qt::Key_F4), Press(Qt::Key_Down), Press(Qt::Key_Escape), Press(Qt::Key_F4),
            Press(Qt::Key_Return), Press(Qt::Key_Return) },
        { "ChoicesRequested 0,2", "CurrentCellChanged 0,2", "ChoicesRequested 1,2",
            "CurrentCellChanged 1,2" },
        "1,2", "inPlaceCombo", { { 0, 2, "PGM" } } },
    { "TabOnTheLastEditableCellLeavesTheGrid", { Click(2, 3), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 2,3" }, "2,3", "ok", {} },
    { "ShiftTabOnTheFirstCellLeavesTheGridBackwards", { Click(0, 0), Press(Qt::Key_Tab, Qt::ShiftModifier) },
        { "CurrentCellChanged 0,0" }, "0,0", "before", {} },
    { "ShiftTabInTheFirstRowMovesBack", { Click(0, 2), Press(Qt::Key_Tab, Qt::ShiftModifier) },
        { "ChoicesRequested 0,2", "CurrentCellChanged 0,2", "CurrentCellChanged 0,1" }, "0,1", "inPlaceEdit",
        {} },
    { "BacktabMovesToThePreviousEditableCell", { Click(1, 1), Press(Qt::Key_Backtab) },
        { "CurrentCellChanged 1,1", "CurrentCellChanged 0,3" }, "0,3", "inPlaceEdit", {} },
    { "TabTakesTheRowTheListMovedTo", { Click(0, 4), Press(Qt::Key_Down), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 0,4", "CurrentCellChanged 0,4", "CurrentCellChanged 2,1" }, "2,1",
        "inPlaceEdit", {} },
    { "ReturnAndEscapeInTheGridItselfAreConsumed",
        { Click(0, 4), Press(Qt::Key_Return), Press(Qt::Key_Escape), Press(Qt::Key_Enter) },
        { "CurrentCellChanged 0,4" }, "0,4", "grid", {} },
    { "RightAtTheEndOfTheTextMovesOn", { Click(0, 3), Press(Qt::Key_Right) },
        { "CurrentCellChanged 0,3", "CurrentCellChanged 1,1" }, "1,1", "inPlaceEdit", {} },
    { "HomeInAnEditorGoesToTheRowLabel", { Click(1, 3), Press(Qt::Key_Home) },
        { "CurrentCellChanged 1,3", "CurrentCellChanged 1,0" }, "1,0", "grid", {} },
    { "HomeInTheGridGoesToTheFirstCell", { Click(2, 4), Press(Qt::Key_Home) },
        { "CurrentCellChanged 2,4", "CurrentCellChanged 0,0" }, "0,0", "grid", {} },
    { "LeftAndRightInsideTheTextStay",
        { Click(0, 3), Press(Qt::Key_End), Press(Qt::Key_Left), Press(Qt::Key_Right) },
        { "CurrentCellChanged 0,3" }, "0,3", "inPlaceEdit", {} },
    { "ShiftTabOnTheFirstEditableCellStopsOnTheFirstLabel",
        { Click(0, 1), Press(Qt::Key_Tab, Qt::ShiftModifier) },
        { "CurrentCellChanged 0,1", "CurrentCellChanged 0,0" }, "0,0", "grid", {} },
    { "RightAtTheEndOfTheLastEditableCellStopsOnTheLastCell", { Click(2, 3), Press(Qt::Key_Right) },
        { "CurrentCellChanged 2,3", "CurrentCellChanged 2,4" }, "2,4", "grid", {} },
    { "RightInTheComboAtTheEndMovesOn", { Click(0, 2), Press(Qt::Key_Right) },
        { "ChoicesRequested 0,2", "CurrentCellChanged 0,2", "CurrentCellChanged 0,3" }, "0,3", "inPlaceEdit",
        {} },
    { "LeftInsideTheComboTextStays", { Click(0, 2), Press(Qt::Key_End), Press(Qt::Key_Left) },
        { "ChoicesRequested 0,2", "CurrentCellChanged 0,2" }, "0,2", "inPlaceCombo", {} },
    { "LeftAtTheStartMovesBack", { Click(1, 1), Press(Qt::Key_Left) },
        { "CurrentCellChanged 1,1", "CurrentCellChanged 0,3" }, "0,3", "inPlaceEdit", {} },
    { "LeftInTheComboAtTheStartMovesBack", { Click(1, 2), Press(Qt::Key_Left) },
        { "ChoicesRequested 1,2", "CurrentCellChanged 1,2", "CurrentCellChanged 1,1" }, "1,1", "inPlaceEdit",
        {} },
    { "DownInTheEditMovesToTheCellBelow", { Click(0, 3), Press(Qt::Key_Down) },
        { "CurrentCellChanged 0,3", "CurrentCellChanged 0,3", "CurrentCellChanged 1,3" }, "1,3",
        "inPlaceEdit", {} },
    { "DownOnTheLastRowCommitsAndStays", { Click(2, 1), Type("z"), Press(Qt::Key_Down) },
        { "CurrentCellChanged 2,1", "CellChanged 2,1 'SRCC'>'Z'", "CurrentCellChanged 2,1" }, "2,1", "grid",
        { { 2, 1, "Z" } } },
    { "ClickOnAnotherCellCommitsFirst", { Click(0, 1), Type("new"), Click(1, 3) },
        { "CurrentCellChanged 0,1", "CellChanged 0,1 'SRCA'>'NEW'", "CurrentCellChanged 1,3" }, "1,3",
        "inPlaceEdit", { { 0, 1, "NEW" } } },
    { "HomeInTheComboGoesToTheRowLabel", { Click(1, 2), Press(Qt::Key_Home) },
        { "ChoicesRequested 1,2", "CurrentCellChanged 1,2", "CurrentCellChanged 1,0" }, "1,0", "grid", {} },
    { "ShiftReturnInTheComboMovesUp", { Click(1, 2), Press(Qt::Key_Return, Qt::ShiftModifier) },
        { "ChoicesRequested 1,2", "CurrentCellChanged 1,2", "ChoicesRequested 0,2",
            "CurrentCellChanged 0,2" },
        "0,2", "inPlaceCombo", {} },
    { "KeypadEnterInTheEditMovesDown", { Click(0, 3), Type("5"), Press(Qt::Key_Enter, Qt::KeypadModifier) },
        { "CurrentCellChanged 0,3", "CellChanged 0,3 '10'>'5'", "CurrentCellChanged 1,3" }, "1,3",
        "inPlaceEdit", { { 0, 3, "5" } } },
    { "ShiftTabTakesTheRowTheListMovedTo",
        { Click(2, 4), Press(Qt::Key_Up), Press(Qt::Key_Tab, Qt::ShiftModifier) },
        { "CurrentCellChanged 2,4", "CurrentCellChanged 2,4", "CurrentCellChanged 1,3" }, "1,3",
        "inPlaceEdit", {} },
    { "TabOnTheLastCellOfTheLastRowLeavesTheGrid", { Click(2, 4), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 2,4" }, "2,4", "ok", {} },
    { "DownAfterTypingCommitsBeforeTheCellItLeavesIsReported",
        { Click(0, 3), Type("5"), Press(Qt::Key_Down) },
        { "CurrentCellChanged 0,3", "CellChanged 0,3 '10'>'5'", "CurrentCellChanged 0,3",
            "CurrentCellChanged 1,3" },
        "1,3", "inPlaceEdit", { { 0, 3, "5" } } },
    { "PageDownAfterTypingCommitsBeforeTheCellItLeavesIsReported",
        { Click(0, 3), Type("5"), Press(Qt::Key_PageDown) },
        { "CurrentCellChanged 0,3", "CellChanged 0,3 '10'>'5'", "CurrentCellChanged 0,3",
            "CurrentCellChanged 2,3" },
        "2,3", "inPlaceEdit", { { 0, 3, "5" } } },
    { "PageDownInTheGridMovesOnlyTheListsRow", { Click(0, 4), Press(Qt::Key_PageDown), Press(Qt::Key_Tab) },
        { "CurrentCellChanged 0,4", "CurrentCellChanged 0,4" }, "2,4", "ok", {} },
    { "TypingInTheGridItselfDoesNothing", { Click(1, 4), Type("2x") }, { "CurrentCellChanged 1,4" }, "1,4",
        "grid", {} },
};

// The lambda names each test after its case instead of its index, so a single one can be filtered,
// as in Grid/GridKeys.Sequence/LeftAtTheStartMovesBack, and adding a row does not rename the
// others.
INSTANTIATE_TEST_SUITE_P(Grid, GridKeys, ::testing::ValuesIn(kKeyCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
