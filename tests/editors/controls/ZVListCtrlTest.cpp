// The grid's editors, typing rules, notifications to its parent and cell colours.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridHarness.h"

namespace {

// Shows every event a widget gets to a function, before the widget handles it.
class CEventWatch : public QObject {
public:
    CEventWatch(QObject* target, std::function<void(QEvent*)> seen)
        : m_seen(std::move(seen))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent*)> m_seen;
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.BuildStandard();
        h.events.clear();
    }
    QString EditText() const { return h.grid->InPlaceEdit()->text(); }
    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        h.Key(Qt::Key_V, Qt::ControlModifier);
    }

    // An edit of a cell of column 1: the cell's text, set by the program; what the user does
    // once the cell's editor is open; the editor's text afterwards.
    struct EditCase {
        QString cell;
        std::function<void()> edit;
        QString expected;
    };
    void ExpectEdits(std::initializer_list<EditCase> cases)
    {
        for (const EditCase& c : cases) {
            h.grid->SetCellText(0, 1, c.cell, false);
            h.Click(0, 1);
            c.edit();
            ASSERT_TRUE(h.grid->InPlaceEdit()->isVisible()) << "cell " << c.cell.toStdString();
            EXPECT_EQ(EditText(), c.expected) << "cell " << c.cell.toStdString();
            h.Key(Qt::Key_Escape);
            h.Click(1, 3);
        }
    }

    CGridHarness h;
};

TEST_F(GridTest, ClickOpensTheEditWithTheWholeTextSelected)
{
    h.Click(1, 1);
    CInPlaceEdit* edit = h.grid->InPlaceEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "SRCB");
    EXPECT_EQ(edit->selectedText(), "SRCB");
    EXPECT_EQ(edit->geometry(), h.grid->visualRect(h.grid->model()->index(1, 1)));
    EXPECT_FALSE(h.grid->IsFullRowSelect());
    EXPECT_EQ(h.grid->GetSelectedRows(), QList<int> { 1 });
}

TEST_F(GridTest, CorrectionFromInsideTheChangeNotificationStands)
{
    h.onCellChanged = [this](int row, int column, const QString&) {
        h.grid->SetCellText(row, column, QStringLiteral("FIXED"), false);
    };
    h.Click(0, 1);
    h.Type("bad");
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Cell(0, 1), "FIXED");
    EXPECT_EQ(h.events,
        (QStringList { "CurrentCellChanged 0,1", "CellChanged 0,1 'SRCA'>'BAD'", "ChoicesRequested 0,2",
            "CurrentCellChanged 0,2" }));
}

TEST_F(GridTest, ParentThatPutsTheOldTextBackKeepsIt)
{
    h.onCellChanged = [this](int row, int column, const QString& oldText) {
        h.grid->SetCellText(row, column, oldText, false);
    };
    h.Click(0, 3);
    h.Type("77");
    h.Key(Qt::Key_Return);
    EXPECT_EQ(h.Cell(0, 3), "10");
}

TEST_F(GridTest, SetCellTextNotifiesOnlyARealChangeAndIgnoresMissingCells)
{
    EXPECT_TRUE(h.grid->SetCellText(0, 1, "SRCA", true));
    EXPECT_TRUE(h.events.isEmpty());
    EXPECT_TRUE(h.grid->SetCellText(0, 1, "SRCZ", true));
    EXPECT_EQ(h.events, QStringList { "CellChanged 0,1 'SRCA'>'SRCZ'" });
    EXPECT_FALSE(h.grid->SetCellText(0, 9, "X", true));
    EXPECT_FALSE(h.grid->SetCellText(7, 1, "X", true));
    EXPECT_EQ(h.events.size(), 1);
}

TEST_F(GridTest, ItemBytesAreTheCellsTextByteForByte)
{
    EXPECT_EQ(h.grid->GetItemBytes(0, 1), "SRCA");
    h.grid->SetItemText(1, 1, QStringLiteral("CAF") + QChar(0xC9) + QChar(0xFF));
    EXPECT_EQ(h.grid->GetItemBytes(1, 1), "CAF\xC9\xFF");
    EXPECT_EQ(h.grid->GetItemBytes(0, 9), ""); // no such cell
    EXPECT_EQ(h.grid->GetItemBytes(7, 1), "");
}

TEST_F(GridTest, FocusLossCommits)
{
    h.Click(2, 3);
    h.Type("5");
    h.before->setFocus(Qt::MouseFocusReason);
    griddriver::Flush();
    EXPECT_EQ(h.Cell(2, 3), "5");
    EXPECT_EQ(h.events, (QStringList { "CurrentCellChanged 2,3", "CellChanged 2,3 '30'>'5'" }));
    EXPECT_FALSE(h.grid->InPlaceEdit()->isVisible());
}

// Merely visiting cells changes nothing: a name that name mode would pad and a combo cell whose
// text only begins an entry stay as they were, and no change is reported.
TEST_F(GridTest, EditorsClosedWithoutAChangeCommitNothing)
{
    h.grid->SetCellText(0, 1, QStringLiteral("CAM01"), false);
    h.choices[2] = QStringList { QStringLiteral("PGM 2"), QStringLiteral("PST") };
    h.Click(0, 1);
    h.Click(0, 2);
    h.Click(1, 1);
    h.grid->InPlaceEdit()->deselect(); // typed at the end, then taken back
    h.grid->InPlaceEdit()->end(false);
    h.Type("x");
    h.Key(Qt::Key_Backspace);
    h.Click(2, 3);
    h.before->setFocus(Qt::MouseFocusReason);
    griddriver::Flush();
    EXPECT_EQ(h.Cell(0, 1), "CAM01");
    EXPECT_EQ(h.Cell(0, 2), "PGM");
    EXPECT_EQ(h.Cell(1, 1), "SRCB");
    for (const QString& event : h.events)
        EXPECT_FALSE(event.startsWith(QStringLiteral("50"))) << event.toStdString();
}

// EndEdit commits whichever editor is open on the current cell, and that editor closes.
TEST_F(GridTest, EndEditCommitsTheVisibleEditor)
{
    h.Click(1, 3);
    h.Type("8");
    h.grid->EndEdit();
    EXPECT_EQ(h.Cell(1, 3), "8");
    EXPECT_FALSE(h.grid->InPlaceEdit()->isVisible());
    h.Click(1, 2);
    h.Key(Qt::Key_Down);
    h.grid->EndEdit();
    EXPECT_EQ(h.Cell(1, 2), "PST");
    EXPECT_FALSE(h.grid->InPlaceCombo()->isVisible());
    EXPECT_EQ(h.Current(), "1,2");
}

// Column 0 holds the row labels: an editor opened on it commits nothing, whatever was typed.
TEST_F(GridTest, AnEditOfTheLabelColumnIsNeverCommitted)
{
    h.grid->SetColumnType(0, CZVCellInfo::kEdit, 0, 8);
    h.Click(1, 0);
    ASSERT_TRUE(h.grid->InPlaceEdit()->isVisible());
    h.Type("X");
    h.grid->EndEdit();
    EXPECT_EQ(h.Cell(1, 0), "2");
    EXPECT_EQ(h.events, QStringList { "CurrentCellChanged 1,0" }); // and no change of a cell
}

// Setting a column's type turns whole-row selection back on, also after a click opened an
// editor.
TEST_F(GridTest, SettingAColumnTypeTurnsWholeRowSelectionOn)
{
    h.Click(0, 1);
    ASSERT_FALSE(h.grid->IsFullRowSelect());
    h.grid->SetColumnType(4, CZVCellInfo::kReadOnly);
    EXPECT_TRUE(h.grid->IsFullRowSelect());
}

TEST_F(GridTest, ClosingTheDialogWithAnOpenEditorIsSafe)
{
    auto* dialog = new CGridHarness;
    dialog->BuildStandard();
    dialog->Click(0, 1);
    dialog->Type("gone");
    delete dialog; // no notification may reach the half-destroyed dialog
    SUCCEED();
}

struct LimitCase {
    const char* name;
    const char* cell;
    int column;
    std::vector<int> keys; // pressed before typing
    const char* typed;
    const char* shown;
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridTyping : public ::testing::TestWithParam<LimitCase> { };

TEST_P(GridTyping, TypingRules)
{
    const LimitCase& c = GetParam();
    CGridHarness h;
    h.BuildStandard();
    h.grid->SetCellText(0, c.column, QString::fromLatin1(c.cell), false);
    h.grid->SetColumnMax(3, 99);
    h.grid->SetColumnMin(3, 1);
    h.Click(0, c.column);
    for (int key : c.keys)
        h.Key(key);
    h.Type(QString::fromLatin1(c.typed));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    const QString shown = h.grid->InPlaceCombo() && editor == h.grid->InPlaceCombo()
        ? h.grid->InPlaceCombo()->currentText()
        : h.grid->InPlaceEdit()->text();
    EXPECT_EQ(shown, QString::fromLatin1(c.shown));
}

const LimitCase kTypingCases[] = {
    // The name column has limit 8; the level column limit 4, digits 0-9, bounds 1..99.
    { "LimitStopsTyping", "", 1, {}, "ABCDEFGHIJ", "ABCDEFGH" },
    { "LongerTextStaysWhole", "ABCDEFGHIJK", 1, { Qt::Key_End }, "", "ABCDEFGHIJK" },
    { "LongerTextTakesNoTyping", "ABCDEFGHIJK", 1, { Qt::Key_End }, "Z", "ABCDEFGHIJK" },
    { "LongerTextCanBeShortened", "ABCDEFGHIJK", 1, { Qt::Key_End, Qt::Key_Backspace }, "", "ABCDEFGHIJ" },
    { "AllowedCharactersRefuseLetters", "", 3, {}, "1a2", "12" },
    { "MaximumReplacesALargerNumber", "", 3, {}, "150", "99" },
    { "MinimumReplacesAnEmptyText", "5", 3, { Qt::Key_Backspace }, "", "1" },
    { "ListOnlyComboTakesNoTyping", "PST", 2, {}, "X", "PST" },
    { "ListOnlyComboIgnoresBackspace", "PST", 2, { Qt::Key_End, Qt::Key_Backspace }, "", "PST" },
};

INSTANTIATE_TEST_SUITE_P(Grid, GridTyping, ::testing::ValuesIn(kTypingCases),
    [](const auto& info) { return std::string(info.param.name); });

// Right and Left look for an editable cell over at most one row's worth of cells, and without
// one go to the cell reached.
TEST_F(GridTest, RightAndLeftSearchOneRowsWorthOfCells)
{
    for (int c = 1; c <= 3; ++c)
        h.grid->SetColumnType(c, CZVCellInfo::kReadOnly);
    h.Click(0, 0);
    h.grid->NextCell();
    griddriver::Flush();
    EXPECT_EQ(h.grid->CurrentRow(), 1);
    EXPECT_EQ(h.grid->CurrentColumn(), 0);
    h.grid->QueueNavigation(Qt::Key_Left);
    griddriver::Flush();
    EXPECT_EQ(h.grid->CurrentRow(), 0);
    EXPECT_EQ(h.grid->CurrentColumn(), 0);
}

// A text the bounds replaced is the one Escape goes back to.
TEST_F(GridTest, EscapeReturnsToTheTextTheBoundsPutIn)
{
    h.grid->SetColumnMax(3, 99);
    h.Click(0, 3);
    h.Type("150");
    ASSERT_EQ(EditText(), "99");
    h.Key(Qt::Key_Escape);
    EXPECT_EQ(EditText(), "99");
}

TEST_F(GridTest, AllowedCharactersPassOtherCharacters)
{
    h.grid->SetColumnType(1, CZVCellInfo::kEdit, 0, -1, QStringLiteral("0123456789"));
    h.Click(0, 1);
    h.Type("-a 1");
    EXPECT_EQ(EditText(), "- 1");
}

TEST_F(GridTest, DigitsOnlyStyleRefusesEverythingButDigits)
{
    h.grid->SetColumnType(
        1, CZVCellInfo::kEdit, CZVCellInfo::kDefaultEditStyle | CZVCellInfo::kEditDigitsOnly);
    h.Click(0, 1);
    h.Type("-a 12");
    EXPECT_EQ(EditText(), "12");
    h.grid->SetColumnType(1, CZVCellInfo::kEdit); // the shared editor forgets the rule
    h.Click(1, 1);
    h.Type("ab");
    EXPECT_EQ(EditText(), "ab");
}

TEST_F(GridTest, PasteFollowsTheTypingRules)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("4x5678"));
    h.Click(0, 3);
    h.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EditText(), "4567"); // letters dropped, cut to the limit of 4
    h.grid->SetColumnMax(3, 99);
    h.Click(1, 3);
    h.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EditText(), "99"); // and held to the maximum
}

struct NameCase {
    const char* name;
    const char* typed;
    const char* committed;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridNames : public ::testing::TestWithParam<NameCase> { };

TEST_P(GridNames, NameModeNormalisesWhenTheEditEnds)
{
    CGridHarness h;
    h.BuildStandard();
    h.Click(0, 1);
    h.Type(QString::fromLatin1(GetParam().typed));
    h.Key(Qt::Key_Return);
    EXPECT_EQ(h.Cell(0, 1), QString::fromLatin1(GetParam().committed));
}

INSTANTIATE_TEST_SUITE_P(Grid, GridNames,
    ::testing::Values(NameCase { "trimmedAndPadded", " vtr1 ", "VTR    1" },
        NameCase { "upperCased", "studio", "STUDIO" }, NameCase { "twoDigitsPadded", "cam12", "CAM   12" },
        NameCase { "fullWidthKept", "abcdefg1", "ABCDEFG1" },
        NameCase { "innerBlankPadded", "cam 1", "CAM    1" },
        NameCase { "digitsOnlyRightAligned", "12", "      12" },
        NameCase { "digitsInsideKeptAsTyped", "a1b", "A1B" }));

TEST_F(GridTest, ComboPutsAnUnknownCellTextFirstAndSelectsTheExactEntry)
{
    h.choices[2] = QStringList { "CAM 10", "CAM 1", "VTR" };
    h.grid->SetCellText(0, 2, "CAM 1", false);
    h.grid->SetCellText(1, 2, "OLD", false);
    h.Click(0, 2);
    CInPlaceCombo* combo = h.grid->InPlaceCombo();
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "CAM 1");
    EXPECT_EQ(combo->currentIndex(), 1);
    h.Click(1, 2);
    EXPECT_EQ(combo->itemText(0), "OLD");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->count(), 4);
}

TEST_F(GridTest, SortedComboOrdersItsEntriesWithTheEmptyOneFirst)
{
    h.grid->SetColumnType(2, CZVCellInfo::kDropDown, 0x54B10103);
    h.choices[2] = QStringList { "vtr", "", "CAM", "Bars" };
    h.grid->SetCellText(0, 2, "", false);
    h.Click(0, 2);
    CInPlaceCombo* combo = h.grid->InPlaceCombo();
    EXPECT_EQ(dialogdriver::Entries(combo), (QStringList { "", "Bars", "CAM", "vtr" }));
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(GridTest, SortedComboPutsAnUnknownCellTextInFrontOfItsSortedEntries)
{
    // "On" is no choice (choices compare exactly): it stands first, the choices sorted after it.
    h.grid->SetColumnType(2, CZVCellInfo::kDropDown, 0x54B10103);
    h.choices[2] = QStringList { "", "ON", "OFF", "BOTH" };
    h.grid->SetCellText(0, 2, "On", false);
    h.Click(0, 2);
    CInPlaceCombo* combo = h.grid->InPlaceCombo();
    EXPECT_EQ(dialogdriver::Entries(combo), (QStringList { "On", "", "BOTH", "OFF", "ON" }));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->currentText(), "On");
}

TEST_F(GridTest, ComboWithAllowedCharactersTakesTyping)
{
    h.grid->SetColumnType(2, CZVCellInfo::kDropDown, 0, 3, QStringLiteral("0123456789"));
    h.Click(0, 2);
    h.Type("12a34");
    EXPECT_EQ(h.grid->InPlaceCombo()->currentText(), "123");
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Cell(0, 2), "123");
}

TEST_F(GridTest, ChoiceAfterEscapeIsTheNewValue)
{
    h.Click(0, 2);
    h.Key(Qt::Key_Escape);
    h.Key(Qt::Key_Down);
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Cell(0, 2), "PST");
}

// Escape after a choice in a combo whose cell was empty leaves the cell empty, although a choice
// is still selected behind the emptied field.
TEST_F(GridTest, EscapeAfterAChoiceInAnEmptyComboKeepsTheCellEmpty)
{
    h.grid->SetCellText(0, 2, QString(), false);
    h.Click(0, 2);
    h.Key(Qt::Key_Down);
    ASSERT_EQ(h.grid->InPlaceCombo()->currentText(), "PGM");
    h.Key(Qt::Key_Escape);
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Cell(0, 2), "");
}

// A list-only drop-down takes no typing, even where its column names allowed characters.
TEST_F(GridTest, ListOnlyComboTakesNoTypingWhateverItsAllowedCharacters)
{
    h.grid->SetColumnType(2, CZVCellInfo::kDropDown, 0x54B10003, 3, QStringLiteral("0123456789"));
    h.Click(0, 2);
    h.Type("12");
    EXPECT_EQ(h.grid->InPlaceCombo()->currentText(), "PGM");
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Cell(0, 2), "PGM");
}

TEST(GridCombo, DroppedRectangleGrowsWithTheChoicesUpToElevenRows)
{
    const QRect cell(10, 44, 80, 22);
    EXPECT_EQ(CInPlaceCombo::DroppedRect(cell, 3).height(), 22 * 5);
    EXPECT_EQ(CInPlaceCombo::DroppedRect(cell, 30).height(), 22 * 12);
    EXPECT_EQ(CInPlaceCombo::DroppedRect(cell, 30).top(), 44);
}

TEST_F(GridTest, AskParentColumnsAskBeforeTheCurrentCellArrives)
{
    h.grid->SetColumnType(4, CZVCellInfo::kAskParent);
    h.answerCellInfo = [](CZVCellInfo& info, int row, int) {
        info.type = row == 1 ? CZVCellInfo::kEdit : CZVCellInfo::kReadOnly;
        info.limit = 2;
    };
    h.Click(1, 4);
    EXPECT_EQ(h.events, (QStringList { "CellInfoRequested 1,4", "CurrentCellChanged 1,4" }));
    ASSERT_TRUE(h.grid->InPlaceEdit() && h.grid->InPlaceEdit()->isVisible());
    h.Type("abc");
    EXPECT_EQ(EditText(), "ab");
    // Tab from row 0's level asks the parent about (0,4), which it makes read-only.
    h.events.clear();
    h.Click(0, 3);
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.events,
        (QStringList { "CellChanged 1,4 ''>'ab'", "CurrentCellChanged 0,3", "CellInfoRequested 0,4",
            "CurrentCellChanged 1,1" }));
}

TEST_F(GridTest, ShiftClickOutsideTheLabelOnlyNotifies)
{
    h.Click(0, 1);
    h.events.clear();
    h.Click(2, 3, Qt::ShiftModifier);
    EXPECT_EQ(h.events, QStringList { "ShiftClicked 2,3" }); // the open editor stays as it is
    EXPECT_TRUE(h.grid->InPlaceEdit()->isVisible());
    EXPECT_EQ(h.Current(), "0,1");
}

TEST_F(GridTest, GotoCellIsAQueuedClick)
{
    h.grid->GotoCell(2, 3);
    EXPECT_TRUE(h.events.isEmpty());
    int seenRow = -1;
    QObject::connect(
        h.grid, &CZVListCtrl::CurrentCellChanged, &h, [&](int, int) { seenRow = h.grid->CurrentRow(); });
    griddriver::Flush();
    EXPECT_EQ(h.events, QStringList { "CurrentCellChanged 2,3" });
    EXPECT_EQ(seenRow, 2);
    int row = -1, column = -1;
    h.grid->GetCurrentCell(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 3);
    EXPECT_TRUE(h.grid->InPlaceEdit()->isVisible());
}

TEST(GridLarge, CellCodeCarriesRowsAbove255)
{
    CGridHarness h;
    h.BuildStandard(400);
    h.grid->SetListId(2);
    uint32_t code = 0;
    QObject::connect(h.grid, &CZVListCtrl::CellChanged, &h, [&](uint32_t c, const QString&) { code = c; });
    h.Click(300, 3);
    h.Type("4");
    h.Key(Qt::Key_Return);
    EXPECT_EQ(CZVListCtrl::RowOf(code), 300);
    EXPECT_EQ(CZVListCtrl::ListIdOf(code), 2);
    EXPECT_EQ(CZVListCtrl::ColumnOf(code), 3);
    EXPECT_EQ(h.Cell(300, 3), "4");
    EXPECT_EQ(h.Current(), "301,3");
}

TEST(GridLarge, PageDownGoesToTheBottomRowThenAPageOn)
{
    CGridHarness h;
    h.BuildStandard(100);
    h.Click(0, 3);
    const int perPage = h.grid->GetCountPerPage();
    h.Key(Qt::Key_PageDown);
    EXPECT_EQ(h.grid->CurrentRow(), perPage - 1);
    h.Key(Qt::Key_PageDown);
    EXPECT_EQ(h.grid->CurrentRow(), 2 * perPage - 2);
    h.Key(Qt::Key_PageUp);
    EXPECT_EQ(h.grid->CurrentRow(), h.grid->GetTopIndex());
    // From the top row Page Up goes a page up.
    const int top = h.grid->CurrentRow();
    ASSERT_GT(perPage, 1);
    h.Key(Qt::Key_PageUp);
    EXPECT_EQ(h.grid->CurrentRow(), std::max(0, top + 1 - perPage));
}

TEST_F(GridTest, ColoursAreBgrValuesAndListedInTheOrderSet)
{
    h.grid->SetCellColor(2, 3, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText);
    h.grid->SetCellColor(0, 1, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
    h.grid->SetCellColor(1, 1, CZVListCtrl::kNoColor, 0); // uncoloured: nothing changes
    EXPECT_EQ(h.grid->GetColorItemCount(), 2);
    // A cell has one colour item: setting it again replaces its colours.
    h.grid->SetCellColor(0, 1, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText);
    h.grid->SetCellColor(0, 1, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
    EXPECT_EQ(h.grid->GetColorItemCount(), 2);
    uint32_t background = 0, text = 0;
    h.grid->GetCellColors(0, 1, background, text);
    EXPECT_EQ(background, CZVListCtrl::kMarkBackground);
    EXPECT_EQ(text, CZVListCtrl::kMarkText);
    int row = -1, column = -1;
    ASSERT_TRUE(h.grid->GetColorItem(0, row, column));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 3);
    EXPECT_FALSE(h.grid->GetColorItem(2, row, column));

    h.grid->SelectRows(-1, -1);
    griddriver::Flush();
    const QImage image = h.grid->viewport()->grab().toImage();
    const QRect error = h.grid->visualRect(h.grid->model()->index(2, 3));
    const QRect mark = h.grid->visualRect(h.grid->model()->index(0, 1));
    EXPECT_EQ(image.pixelColor(error.left() + 2, error.top() + 2), QColor(255, 200, 200));
    EXPECT_EQ(image.pixelColor(mark.left() + 2, mark.top() + 2), QColor(0, 0, 160));

    h.grid->SetCellColor(2, 3, CZVListCtrl::kNoColor, 0);
    EXPECT_FALSE(h.grid->IsCellColored(2, 3));
    h.grid->ClearCellColors();
    EXPECT_EQ(h.grid->GetColorItemCount(), 0);
}

TEST_F(GridTest, SortItemsMovesTextsAndDataTogether)
{
    for (int r = 0; r < 3; ++r)
        h.grid->SetItemData(r, 10 - r); // 10, 9, 8
    h.grid->SortItems([](qint64 a, qint64 b) { return a < b ? -1 : a > b ? 1 : 0; });
    EXPECT_EQ(h.Cell(0, 1), "SRCC");
    EXPECT_EQ(h.grid->GetItemData(0), 8);
    EXPECT_EQ(h.Cell(2, 1), "SRCA");
    EXPECT_EQ(h.grid->GetItemData(2), 10);
}

// The selection is the rows', as their texts are: a selected row stays selected where it goes.
TEST_F(GridTest, SortItemsMovesTheSelectionWithItsRows)
{
    for (int r = 0; r < 3; ++r)
        h.grid->SetItemData(r, 10 - r); // 10, 9, 8
    h.grid->SelectRows(0, 1);
    h.grid->SortItems([](qint64 a, qint64 b) { return a < b ? -1 : a > b ? 1 : 0; });
    EXPECT_EQ(h.grid->GetSelectedRows(), (QList<int> { 1, 2 }));
    EXPECT_EQ(h.Cell(2, 1), "SRCA");
}

// A row filled at once holds what InsertItem and SetCellText would give it, and tells nothing.
TEST_F(GridTest, InsertRowFillsAWholeRowWithoutNotifying)
{
    h.Click(1, 1); // an open editor is closed, as InsertItem closes it
    h.events.clear();
    EXPECT_EQ(h.grid->InsertRow(1, "new", { "SRCX", "", "70", "I", "past the last column" }, 42), 1);
    EXPECT_FALSE(h.grid->InPlaceEdit()->isVisible());
    EXPECT_EQ(h.grid->GetItemCount(), 4);
    const QStringList shown = { "new", "SRCX", "", "70", "I" };
    for (int c = 0; c < shown.size(); ++c)
        EXPECT_EQ(h.Cell(1, c), shown[c]) << c;
    EXPECT_EQ(h.grid->item(1, 2), nullptr) << "an empty cell is left as SetCellText leaves it";
    EXPECT_EQ(h.grid->GetItemData(1), 42);
    EXPECT_EQ(h.Cell(2, 1), "SRCB") << "the rows below move down";
    EXPECT_EQ(h.grid->InsertRow(99, "end", { "SRCZ" }), 4) << "past the end appends";
    EXPECT_EQ(h.Cell(4, 1), "SRCZ");
    EXPECT_EQ(h.Cell(4, 3), "");
    EXPECT_EQ(h.grid->GetItemData(4), 0);
    EXPECT_EQ(h.grid->InsertRow(0, "only the label", {}), 0);
    EXPECT_EQ(h.Cell(0, 0), "only the label");
    griddriver::Flush();
    EXPECT_TRUE(h.events.isEmpty()) << h.events.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(CZVListCtrl().InsertRow(0, "1", { "A" }), -1) << "a grid without columns";
}

// A row inserted into a grid on screen is painted with its texts.
TEST_F(GridTest, InsertRowRepaintsTheNewRow)
{
    griddriver::Flush();
    QRegion painted;
    CEventWatch watch(h.grid->viewport(), [&](QEvent* event) {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
    });
    h.grid->InsertRow(1, "new", { "SRCX", "PGM", "70" });
    griddriver::Flush();
    for (int c = 0; c < 4; ++c) {
        const QRect cell = h.grid->visualRect(h.grid->model()->index(1, c));
        EXPECT_TRUE(painted.contains(cell)) << c;
    }
}

// Shift+click on a row label extends the row selection only while the current cell is a label;
// elsewhere it does nothing at all (no notification either).
TEST_F(GridTest, ShiftClickOnARowLabelExtendsRowsOnlyFromALabel)
{
    h.Click(0, 0);
    h.Click(2, 0, Qt::ShiftModifier);
    EXPECT_EQ(h.grid->GetSelectedRows(), (QList<int> { 0, 1, 2 }));
    EXPECT_EQ(h.Current(), "0,0");
    h.Click(1, 1);
    h.Click(2, 0, Qt::ShiftModifier);
    EXPECT_EQ(h.grid->GetSelectedRows(), QList<int> { 1 });
    EXPECT_EQ(h.Current(), "1,1");
    EXPECT_TRUE(h.grid->InPlaceEdit()->isVisible());
    EXPECT_EQ(h.events, (QStringList { "CurrentCellChanged 0,0", "CurrentCellChanged 1,1" }));
}

TEST_F(GridTest, TabPastTheLastEditableCellSelectsItsRow)
{
    h.Click(2, 2);
    h.Key(Qt::Key_Tab); // on to the level cell
    h.Key(Qt::Key_Tab); // nothing editable right of it on the last row
    EXPECT_EQ(h.grid->GetSelectedRows(), QList<int> { 2 });
    EXPECT_TRUE(h.grid->IsFullRowSelect());
    EXPECT_FALSE(h.grid->InPlaceEdit()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), h.ok);
}

// A grid without rows has no cell to edit: Tab and Shift+Tab go on to the dialog's controls.
TEST(GridWithoutRows, TabAndShiftTabLeaveIt)
{
    CGridHarness h;
    h.BuildStandard(0);
    h.grid->setFocus();
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.ok);
    h.grid->setFocus();
    h.Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), h.before);
}

// A text set into the cell being edited shows in the editor and becomes what Escape returns to.
TEST_F(GridTest, SetCellTextReachesTheOpenEditor)
{
    h.Click(0, 1);
    h.Type("xy");
    h.grid->SetCellText(0, 1, QStringLiteral("NEWT"), false);
    EXPECT_EQ(EditText(), "NEWT");
    h.Type("q");
    h.Key(Qt::Key_Escape);
    EXPECT_EQ(EditText(), "NEWT");
    h.grid->SetCellText(1, 1, QStringLiteral("OTHER"), false); // another cell: the editor keeps its text
    EXPECT_EQ(EditText(), "NEWT");
}

// A drop-down whose edit field the user emptied ends with the entry selected in its list.
TEST_F(GridTest, ComboWithAnEmptiedFieldEndsWithTheSelectedChoice)
{
    h.Click(0, 2);
    h.Key(Qt::Key_Down);
    h.grid->InPlaceCombo()->lineEdit()->selectAll();
    h.Key(Qt::Key_Delete);
    ASSERT_EQ(h.grid->InPlaceCombo()->currentText(), "");
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Cell(0, 2), "PST");
}

TEST_F(GridTest, SelectRowsHidesTheEditorsAndSelectsTheRange)
{
    h.Click(0, 1);
    h.grid->SelectRows(1, 2);
    EXPECT_FALSE(h.grid->InPlaceEdit()->isVisible());
    EXPECT_TRUE(h.grid->IsFullRowSelect());
    EXPECT_EQ(h.grid->GetSelectedRows(), (QList<int> { 1, 2 }));
    h.grid->SelectRows(-1, -1);
    EXPECT_EQ(h.grid->GetSelectedCount(), 0);
}

TEST_F(GridTest, RefusedCharactersAreNeitherTypedNorPasted)
{
    h.grid->SetColumnRefusedChars(1, CZVListCtrl::kCommaFieldRefused);
    h.Click(0, 1);
    h.Type("a,b\"c");
    EXPECT_EQ(EditText(), "abc");
    QGuiApplication::clipboard()->setText(QStringLiteral("x,y"));
    h.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EditText(), "abcxy");
    // A pasted line break or tab would start a new line or shift a column in the saved file.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\t3\n"));
    h.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EditText(), "abcxy123");
}

// A text that begins its file line may not come to begin, after any blanks, with "#" (the line
// would be read as a comment) or "[" or "{" (it would end the section), whichever way the user
// would put one there: typed, pasted, or by deleting or cutting what stood before it. Elsewhere
// in the text the characters stand, and a text the program set keeps them.
TEST_F(GridTest, ALineStartTextNeverComesToBeginWithACommentOrHeaderCharacter)
{
    h.grid->SetColumnRefusedChars(1, CZVListCtrl::kCommaFieldRefused, CZVListCtrl::kLineStartRefused);
    ExpectEdits({
        { "SRCA", [this] { h.Type("#CAM"); }, "CAM" },
        { "SRCA", [this] { h.Type(" [{A#["); }, " A#[" },
        { "SRCA", [this] { Paste("#[{ CAM#123"); }, " CAM#123" },
        { "SRCA", [this] { Paste("  ##CAM"); }, "  CAM" },
        { "SRCA", [this] { Paste("# [ {CAM"); }, "  CAM" },
        { "SRCA",
            [this] {
                h.Key(Qt::Key_End);
                Paste("#1");
            },
            "SRCA#1" },
        // The cursor is moved with End and Left: Home is the grid's own key.
        { "A#B",
            [this] {
                h.Key(Qt::Key_End);
                for (int i = 0; i < 3; ++i)
                    h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Delete);
            },
            "A#B" },
        { "A[B",
            [this] {
                h.Key(Qt::Key_End);
                h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Backspace);
            },
            "A[B" },
        { "A{B",
            [this] {
                h.Key(Qt::Key_End);
                h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Left, Qt::ShiftModifier);
                h.Key(Qt::Key_X, Qt::ControlModifier);
            },
            "A{B" },
        { " A#",
            [this] {
                h.Key(Qt::Key_End);
                h.Key(Qt::Key_Backspace);
                h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Delete);
            },
            "A" },
        { "#OLD",
            [this] {
                h.Key(Qt::Key_End);
                h.Type("1");
            },
            "#OLD1" },
    });
}

// A text written into its file line as typed may not come to hold "Version_" (the line would be
// read as its section's version line), whichever way the user would make it: typed, pasted, or
// by deleting what stood between its parts. Other texts around it stand, the refusal is exact in
// its letter case, and a text the program set keeps it until the user edits it away.
TEST_F(GridTest, ATextNeverComesToHoldTheVersionLineMark)
{
    h.grid->SetColumnRefusedChars(1, CZVListCtrl::kCommaFieldRefused, {}, CZVListCtrl::kVersionMarkRefused);
    ExpectEdits({
        { "SRCA", [this] { h.Type("Version_2"); }, "Version2" },
        { "SRCA", [this] { h.Type("version_"); }, "version_" },
        { "SRCA", [this] { h.Type("VERSION_"); }, "VERSION_" },
        { "SRCA", [this] { Paste("Version_2"); }, "SRCA" },
        { "SRCA", [this] { Paste("Version2"); }, "Version2" },
        { "VersionX_",
            [this] {
                h.Key(Qt::Key_End);
                h.Key(Qt::Key_Left);
                h.Key(Qt::Key_Backspace);
            },
            "VersionX_" },
        { "Version_",
            [this] {
                h.Key(Qt::Key_End);
                h.Key(Qt::Key_Backspace);
            },
            "Version" },
    });
}

// A cell's text becomes one byte per character: a character beyond Latin-1 would be saved as
// '?', so it is neither typed nor pasted; Latin-1 letters are taken as they are.
TEST_F(GridTest, ACharacterNoByteHoldsIsNeitherTypedNorPasted)
{
    h.Click(0, 1);
    h.Type(QStringLiteral("\u00dc\u20ac\u00e9\u0100"));
    EXPECT_EQ(EditText(), QStringLiteral("\u00dc\u00e9"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x\u20acy\u00ff"));
    h.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EditText(), QStringLiteral("\u00dc\u00e9xy\u00ff"));
    h.Key(Qt::Key_Return);
    EXPECT_EQ(h.Cell(0, 1), QStringLiteral("\u00dc\u00e9XY\u00ff")) << "ASCII letters alone are upper-cased";
}

TEST_F(GridTest, ParentSeesKeysTheGridLeavesAloneAndMayConsumeThem)
{
    QStringList seen;
    QObject::connect(h.grid, &CZVListCtrl::PreviewKey, &h, [&](QKeyEvent* key, bool& consumed) {
        if (key->key() != Qt::Key_Control)
            seen << QKeySequence(key->keyCombination()).toString();
        consumed = key->matches(QKeySequence::Paste);
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    h.Click(0, 3);
    h.Key(Qt::Key_V, Qt::ControlModifier);
    h.Key(Qt::Key_Return); // the grid's own key: the parent never sees it
    EXPECT_EQ(seen, QStringList { "Ctrl+V" });
    EXPECT_EQ(h.Cell(0, 3), "10"); // the parent took the paste
}

TEST_F(GridTest, ScrollingCommitsAndHidesTheEditor)
{
    CGridHarness big;
    big.BuildStandard(200);
    big.Click(1, 3);
    big.Type("7");
    big.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    griddriver::Flush();
    EXPECT_FALSE(big.grid->InPlaceEdit()->isVisible());
    EXPECT_EQ(big.Cell(1, 3), "7");
}

TEST_F(GridTest, SortImageShowsOnOneColumnOnly)
{
    h.grid->SetSortImage(2, CZVListCtrl::kSortAscendingImage);
    QHeaderView* header = h.grid->horizontalHeader();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    h.grid->SetSortImage(3, CZVListCtrl::kSortDescendingImage);
    EXPECT_EQ(header->sortIndicatorSection(), 3);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST(GridSize, ClientWidthFollowsAResizeBeforeTheGridIsShown)
{
    CZVListCtrl grid;
    grid.resize(452, 200);
    EXPECT_EQ(grid.ClientWidth(), 452 - 2 * grid.frameWidth());
    grid.SetColumnType(1, CZVCellInfo::kEdit, 0, -1, QString(), 18);
    grid.InsertColumn(0, "", 10);
    grid.InsertItem(0, "1");
    EXPECT_EQ(grid.rowHeight(0), 18);
}

TEST(GridEmpty, GridWithoutColumnsIgnoresEverything)
{
    CZVListCtrl grid;
    EXPECT_EQ(grid.InsertItem(0, "1"), -1);
    grid.RunNavigation(Qt::Key_Down);
    grid.GotoCell(0, 0);
    EXPECT_FALSE(grid.SetCellText(0, 0, "x"));
    CZVCellInfo info;
    EXPECT_EQ(grid.GetCellInfo(0, 150, &info), CZVCellInfo::kReadOnly);
    grid.SetColumnType(150, CZVCellInfo::kEdit); // ignored, but the row height is set
    EXPECT_EQ(grid.GetCellInfo(0, 150), CZVCellInfo::kReadOnly);
}

} // namespace

// Up and Down go to the first editable cell above or below in the same column, past cells the
// parent makes read-only; with none, the current cell stays.
TEST(GridVertical, UpAndDownSkipReadOnlyCells)
{
    CGridHarness h;
    h.BuildStandard(5);
    h.grid->SetColumnType(4, CZVCellInfo::kAskParent);
    h.answerCellInfo = [](CZVCellInfo& info, int row, int) {
        info.type = row == 1 || row == 3 ? CZVCellInfo::kReadOnly : CZVCellInfo::kEdit;
    };
    h.Click(2, 4);
    ASSERT_EQ(h.Current(), "2,4");
    h.Key(Qt::Key_Up);
    EXPECT_EQ(h.Current(), "0,4");
    h.Key(Qt::Key_Up); // nothing above: the edit ends and the editor closes
    EXPECT_EQ(h.Current(), "0,4");
    EXPECT_FALSE(h.grid->InPlaceEdit()->isVisible());
    h.Click(0, 4);
    h.Key(Qt::Key_Down);
    EXPECT_EQ(h.Current(), "2,4");
    h.Key(Qt::Key_Down);
    EXPECT_EQ(h.Current(), "4,4");
    h.Key(Qt::Key_Down);
    EXPECT_EQ(h.Current(), "4,4");
    EXPECT_FALSE(h.grid->InPlaceEdit()->isVisible());
}

// SetColumnType sets every row's height, also for a column it otherwise ignores; hit tests
// outside the cells give -1.
TEST_F(GridTest, RowHeightAndHitTests)
{
    h.grid->SetColumnType(150, CZVCellInfo::kEdit, 0, -1, QString(), 30);
    for (int r = 0; r < h.grid->GetItemCount(); ++r)
        EXPECT_EQ(h.grid->rowHeight(r), 30) << r;
    EXPECT_EQ(h.grid->GetCellInfo(0, 150), CZVCellInfo::kReadOnly);
    const QPoint below(5, h.grid->viewport()->height() - 2);
    EXPECT_EQ(h.grid->HitTestRow(below), -1);
    const QRect cell = h.grid->visualRect(h.grid->model()->index(1, 3));
    EXPECT_EQ(h.grid->HitTestRow(cell.center()), 1);
    EXPECT_EQ(h.grid->HitTestColumn(cell.center()), 3);
    const QPoint right(h.grid->viewport()->width() - 2, cell.center().y());
    ASSERT_GT(right.x(), h.grid->visualRect(h.grid->model()->index(1, 4)).right());
    EXPECT_EQ(h.grid->HitTestColumn(right), -1);
}

// End as a navigation command does nothing, and the End key in the grid itself leaves the
// current cell where it is (it changes only by clicks, Tab and the navigation commands).
TEST_F(GridTest, EndLeavesTheCurrentCell)
{
    h.Click(1, 4);
    h.grid->RunNavigation(Qt::Key_End);
    griddriver::Flush();
    EXPECT_EQ(h.Current(), "1,4");
    h.Key(Qt::Key_End);
    EXPECT_EQ(h.Current(), "1,4");
    h.Click(1, 3);
    h.grid->RunNavigation(Qt::Key_End);
    griddriver::Flush();
    EXPECT_EQ(h.Current(), "1,3");
}

// A parent asked about a cell finds the column's own description filled in: what it leaves
// alone (here the limit and the allowed characters) applies to the cell's editor.
TEST_F(GridTest, TheParentIsAskedWithTheColumnsDescriptionFilledIn)
{
    h.grid->SetColumnType(4, CZVCellInfo::kAskParent, 0, 3, QStringLiteral("0123456789"));
    CZVCellInfo seen;
    h.answerCellInfo = [&seen](CZVCellInfo& info, int, int) {
        seen = info;
        info.type = CZVCellInfo::kEdit;
    };
    h.Click(1, 4);
    EXPECT_EQ(seen.type, CZVCellInfo::kAskParent);
    EXPECT_EQ(seen.limit, 3);
    EXPECT_EQ(seen.allowed, QStringLiteral("0123456789"));
    ASSERT_TRUE(h.grid->InPlaceEdit() && h.grid->InPlaceEdit()->isVisible());
    h.Type("a12345");
    EXPECT_EQ(EditText(), "123");
}
