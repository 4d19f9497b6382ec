// What the grid keeps for each column and each cell, and how its shared editors take every
// cell's own rules: descriptors and their defaults, the list id in every notification, the
// parent's answer for a cell, bounds, name mode, allowed characters, page keys on a short grid,
// clicks outside the rows and the repainting of cell colours.
#include <QApplication>
#include <QClipboard>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/LimitEdit.h"
#include "support/ui/GridHarness.h"

namespace {

bool EditShown(const CZVListCtrl* grid)
{
    return grid->InPlaceEdit() && grid->InPlaceEdit()->isVisible();
}

bool ComboShown(const CZVListCtrl* grid)
{
    return grid->InPlaceCombo() && grid->InPlaceCombo()->isVisible();
}

void Paste(CGridHarness& h, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    h.Key(Qt::Key_V, Qt::ControlModifier);
}

// A column never described is read-only with no limit, rules or bounds; style 0 stands for the
// type's own style word, and a style given is kept as it is. Describing a column shows the grid
// lines.
TEST(GridDescriptors, ColumnsStartEmptyAndStyleZeroIsTheTypesDefault)
{
    CZVListCtrl grid;
    grid.InsertColumn(0, QString(), 40);
    grid.InsertColumn(1, QStringLiteral("A"), 40);
    CZVCellInfo info;
    info.type = CZVCellInfo::kEdit; // whatever the record held is replaced
    info.limit = 9;
    info.nameMode = 1;
    info.allowed = QStringLiteral("X");
    info.hasMax = info.hasMin = true;
    EXPECT_EQ(grid.GetCellInfo(0, 1, &info), CZVCellInfo::kReadOnly);
    EXPECT_EQ(info.type, CZVCellInfo::kReadOnly);
    EXPECT_EQ(info.style, 0u);
    EXPECT_EQ(info.limit, -1);
    EXPECT_EQ(info.nameMode, 0);
    EXPECT_TRUE(info.allowed.isEmpty());
    EXPECT_FALSE(info.hasMax);
    EXPECT_FALSE(info.hasMin);

    struct Case {
        int type;
        uint32_t style;
        uint32_t stored;
    };
    const Case cases[] = {
        { CZVCellInfo::kDropDown, 0, 0x50200002 },
        { CZVCellInfo::kEdit, 0, 0x008001C0 },
        { CZVCellInfo::kDropDown, 0x54B10003, 0x54B10003 },
        { CZVCellInfo::kEdit, 0x008021C0, 0x008021C0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        grid.setShowGrid(false);
        grid.SetColumnType(1, c.type, c.style, 6, QStringLiteral("0123456789"), 22, 1);
        EXPECT_TRUE(grid.showGrid()) << "every column type turns the grid lines on";
        EXPECT_EQ(grid.GetCellInfo(0, 1, &info), c.type);
        EXPECT_EQ(info.style, c.stored);
        EXPECT_EQ(info.limit, 6);
        EXPECT_EQ(info.allowed, QStringLiteral("0123456789"));
        EXPECT_EQ(info.nameMode, 1);
    }
    grid.SetColumnMax(1, 50);
    grid.SetColumnMin(1, -3);
    grid.GetCellInfo(0, 1, &info);
    EXPECT_TRUE(info.hasMax);
    EXPECT_EQ(info.max, 50);
    EXPECT_TRUE(info.hasMin);
    EXPECT_EQ(info.min, -3);
    grid.SetColumnMax(100, 5); // past the descriptors: nothing is kept
    grid.SetColumnMin(100, 5);
    EXPECT_FALSE(grid.GetCellInfo(0, 100, &info) != CZVCellInfo::kReadOnly || info.hasMax || info.hasMin);
}

// Each editor is made on its first use, in the grid's font, then moved from cell to cell and
// never made again; both go with the grid.
TEST(GridEditors, AreMadeOnFirstUseReusedAndFreedWithTheGrid)
{
    auto* h = new CGridHarness;
    h->BuildStandard();
    QFont font = h->grid->font();
    font.setPointSize(font.pointSize() + 5);
    h->grid->setFont(font);
    EXPECT_EQ(h->grid->InPlaceEdit(), nullptr);
    EXPECT_EQ(h->grid->InPlaceCombo(), nullptr);
    h->Click(0, 1);
    QPointer<CInPlaceEdit> edit = h->grid->InPlaceEdit();
    ASSERT_FALSE(edit.isNull());
    EXPECT_EQ(h->grid->InPlaceCombo(), nullptr);
    h->Click(1, 2);
    QPointer<CInPlaceCombo> combo = h->grid->InPlaceCombo();
    ASSERT_FALSE(combo.isNull());
    const QRect cell = h->grid->visualRect(h->grid->model()->index(1, 2));
    EXPECT_EQ(combo->geometry().topLeft(), cell.topLeft());
    EXPECT_EQ(combo->width(), cell.width());
    EXPECT_EQ(edit->font(), font) << "the editors take the grid's font";
    EXPECT_EQ(combo->font(), font);
    for (const auto& [row, column] : { std::pair { 2, 3 }, { 0, 2 }, { 1, 1 }, { 2, 2 } }) {
        h->Click(row, column);
        EXPECT_EQ(h->grid->InPlaceEdit(), edit.data());
        EXPECT_EQ(h->grid->InPlaceCombo(), combo.data());
    }
    delete h->grid;
    EXPECT_TRUE(edit.isNull());
    EXPECT_TRUE(combo.isNull());
    delete h;
}

// The list id stands in bits 8-15 of every cell code and of the second argument of the posted
// notifications, the row in bits 16-31 and the column in bits 0-7.
TEST(GridListId, EveryNotificationCarriesTheListId)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SetColumnType(4, CZVCellInfo::kAskParent);
    h.answerCellInfo = [](CZVCellInfo& info, int, int) { info.type = CZVCellInfo::kReadOnly; };
    h.grid->SetListId(7);
    QStringList seen;
    auto code = [](uint32_t c) { return QStringLiteral("0x%1").arg(c, 0, 16); };
    QObject::connect(h.grid, &CZVListCtrl::CellChanged, &h,
        [&](uint32_t c, const QString&) { seen << QStringLiteral("50 ") + code(c); });
    QObject::connect(h.grid, &CZVListCtrl::ChoicesRequested, &h,
        [&](uint32_t c, QStringList&) { seen << QStringLiteral("51 ") + code(c); });
    QObject::connect(h.grid, &CZVListCtrl::CurrentCellChanged, &h,
        [&](int row, int idColumn) { seen << QStringLiteral("52 %1 ").arg(row) + code(uint32_t(idColumn)); });
    QObject::connect(h.grid, &CZVListCtrl::CellInfoRequested, &h,
        [&](uint32_t c, CZVCellInfo&) { seen << QStringLiteral("53 ") + code(c); });
    QObject::connect(h.grid, &CZVListCtrl::ShiftClicked, &h,
        [&](int row, int idColumn) { seen << QStringLiteral("54 %1 ").arg(row) + code(uint32_t(idColumn)); });
    h.Click(1, 2);
    h.Key(Qt::Key_Down);
    h.Click(2, 4);
    h.Click(2, 3, Qt::ShiftModifier);
    EXPECT_EQ(seen,
        (QStringList { "51 0x10702", "52 1 0x702", "52 1 0x702", "50 0x10702", "53 0x20704", "52 2 0x704",
            "54 2 0x703" }));
    EXPECT_EQ(h.grid->GetListId(), 7);
}

// A parent asked about a cell decides its type: GetCellInfo gives the parent's answer, and any
// type other than read-only counts as editable for the moves from cell to cell, even one that
// opens no editor when the cell is clicked.
TEST(GridAskParent, TheParentsAnswerIsTheCellsType)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SetColumnType(4, CZVCellInfo::kAskParent, 0, 5);
    h.answerCellInfo = [](CZVCellInfo& info, int row, int) {
        info.type = row == 0 ? 5 : CZVCellInfo::kEdit;
        info.limit = 2;
    };
    h.events.clear();
    CZVCellInfo info;
    EXPECT_EQ(h.grid->GetCellInfo(1, 4, &info), CZVCellInfo::kEdit);
    EXPECT_EQ(info.limit, 2);
    EXPECT_EQ(h.grid->GetCellInfo(0, 4), 5);
    EXPECT_EQ(h.events, (QStringList { "CellInfoRequested 1,4", "CellInfoRequested 0,4" }));

    h.Click(0, 3);
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Current(), "0,4");
    EXPECT_FALSE(EditShown(h.grid));
    EXPECT_FALSE(ComboShown(h.grid));
}

// The parent's answer carries the cell's bounds and name mode as well.
TEST(GridAskParent, BoundsAndNameModeOfTheAnswerApply)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SetColumnType(4, CZVCellInfo::kAskParent);
    h.answerCellInfo = [](CZVCellInfo& info, int row, int) {
        info.type = CZVCellInfo::kEdit;
        if (row == 0) {
            info.max = 40;
            info.hasMax = true;
        } else {
            info.limit = 8;
            info.nameMode = 1;
        }
    };
    h.Click(0, 4);
    h.Type("75");
    EXPECT_EQ(h.grid->InPlaceEdit()->text(), "40");
    h.Click(1, 4);
    h.Type("vtr7");
    h.grid->EndEdit();
    EXPECT_EQ(h.Cell(0, 4), "40");
    EXPECT_EQ(h.Cell(1, 4), "VTR    7");
}

// The one edit editor serves every cell, and takes each cell's limit, allowed characters,
// bounds and name mode afresh: nothing of the column it was open on before stays with it.
TEST(GridSharedEditor, EachCellsRulesReplaceThePreviousOnes)
{
    CGridHarness h;
    h.BuildStandard(6);
    h.grid->SetColumnType(1, CZVCellInfo::kEdit, 0, 2, QStringLiteral("0123456789"));
    h.grid->SetColumnMax(1, 50);
    h.grid->SetColumnType(3, CZVCellInfo::kEdit); // no limit, no rules, no bounds
    h.grid->SetColumnType(4, CZVCellInfo::kEdit, 0, 4, QString(), 22, 1);
    struct Case {
        int row;
        int column;
        const char* typed;
        const char* shown;
        const char* committed;
    };
    const Case cases[] = {
        { 0, 1, "7a9", "50", "50" },
        { 1, 3, "hello1234567", "hello1234567", "hello1234567" },
        { 2, 1, "x3", "3", "3" },
        { 3, 4, "c1", "c1", "C  1" },
        { 4, 3, "c1", "c1", "c1" },
        { 5, 3, "150", "150", "150" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        h.Click(c.row, c.column);
        ASSERT_TRUE(EditShown(h.grid));
        h.Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(h.grid->InPlaceEdit()->text(), QString::fromLatin1(c.shown));
        h.grid->EndEdit();
        EXPECT_EQ(h.Cell(c.row, c.column), QString::fromLatin1(c.committed));
    }
}

struct NameModeCase {
    const char* name;
    int limit;
    int nameMode;
    const char* typed;
    const char* committed;
};

void PrintTo(const NameModeCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridNameMode : public ::testing::TestWithParam<NameModeCase> { };

// Name mode pads the stem to the editor's own limit (a short name's 4 as well as a long name's
// 8); only mode 1 normalises, any other mode leaves the text as typed.
TEST_P(GridNameMode, TextAsItIsCommitted)
{
    const NameModeCase& c = GetParam();
    CGridHarness h;
    h.BuildStandard();
    h.grid->SetColumnType(1, CZVCellInfo::kEdit, 0, c.limit, QString(), 22, c.nameMode);
    h.Click(0, 1);
    h.Type(QString::fromLatin1(c.typed));
    h.grid->EndEdit();
    EXPECT_EQ(h.Cell(0, 1), QString::fromLatin1(c.committed));
}

INSTANTIATE_TEST_SUITE_P(Grid, GridNameMode,
    ::testing::Values(NameModeCase { "shortNamePadded", 4, 1, "c1", "C  1" },
        NameModeCase { "shortNameTrimmedAndPadded", 4, 1, " v2 ", "V  2" },
        NameModeCase { "shortNameFull", 4, 1, "cam1", "CAM1" },
        NameModeCase { "shortNameWithoutDigits", 4, 1, "ab", "AB" },
        NameModeCase { "sixWide", 6, 1, "x12", "X   12" },
        NameModeCase { "modeZeroAsTyped", 8, 0, " cam1 ", " cam1 " },
        NameModeCase { "modeTwoAsTyped", 8, 2, " cam1 ", " cam1 " }),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundsCase {
    std::optional<int> max;
    std::optional<int> min;
    const char* pasted;
    const char* shown;
};

// The bounds compare the text's leading integer (leading blanks, a sign, digits; 0 when there
// is none) and write a bound as a plain number.
TEST(GridBounds, TheLeadingIntegerIsHeldToTheBounds)
{
    const BoundsCase cases[] = {
        { 99, 10, "150", "99" },
        { 99, 10, "+150", "99" },
        { 99, 10, "  120abc", "99" },
        { 99, 10, " 42x", " 42x" },
        { 99, 10, "abc", "10" },
        { 99, 10, "-5", "10" },
        { 99, 10, "0099", "0099" },
        { 99, 10, "10", "10" },
        { 99, {}, "abc", "abc" },
        { 99, {}, "-5", "-5" },
        { -5, {}, "3", "-5" },
        { {}, -20, "-30", "-20" },
        { {}, -20, "-", "-" },
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.pasted);
        CGridHarness h;
        h.BuildStandard();
        h.grid->SetColumnType(4, CZVCellInfo::kEdit);
        if (c.max)
            h.grid->SetColumnMax(4, *c.max);
        if (c.min)
            h.grid->SetColumnMin(4, *c.min);
        h.Click(0, 4);
        Paste(h, QString::fromLatin1(c.pasted));
        EXPECT_EQ(h.grid->InPlaceEdit()->text(), QString::fromLatin1(c.shown));
    }
}

// Allowed characters are matched as they are written: a letter in the other case is not among
// them. The edit, an editable drop-down and the limited edit field follow the same rule.
TEST(AllowedCharacters, LettersAreMatchedInTheirOwnCase)
{
    struct Case {
        const char* allowed;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        { "ABC", "aAbB1-", "AB-" },
        { "a1", "Aa11b!", "a11!" },
        // Only A-Z, a-z and 0-9 are held to the set: other letters and number signs pass.
        { "0123456789",
            "\xe9\xb2\xf1"
            "5x",
            "\xe9\xb2\xf1"
            "5" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowed);
        const QString allowed = QString::fromLatin1(c.allowed);
        const QString typed = QString::fromLatin1(c.typed);
        const QString shown = QString::fromLatin1(c.shown);
        CGridHarness h;
        h.BuildStandard();
        h.grid->SetColumnType(4, CZVCellInfo::kEdit, 0, -1, allowed);
        h.grid->SetColumnType(2, CZVCellInfo::kDropDown, 0, -1, allowed);
        h.Click(0, 4);
        h.Type(typed);
        EXPECT_EQ(h.grid->InPlaceEdit()->text(), shown) << "edit";
        h.Click(1, 2);
        h.grid->InPlaceCombo()->lineEdit()->clear();
        h.Type(typed);
        EXPECT_EQ(h.grid->InPlaceCombo()->currentText(), shown) << "drop-down";
        CLimitEdit field;
        field.SetAllowedChars(allowed);
        field.show();
        QApplication::setActiveWindow(&field);
        field.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &field);
        griddriver::TypeText(typed);
        EXPECT_EQ(field.text(), shown) << "limited edit";
    }
}

// A drop-down that can take typing (its style is not list-only) but has no allowed characters
// takes none: neither characters nor Backspace change its text, and the cell keeps it.
TEST(GridDropDown, AnEditableDropDownWithoutAllowedCharactersTakesNoTyping)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SetColumnType(2, CZVCellInfo::kDropDown); // the default style: an edit field
    h.events.clear();
    h.Click(0, 2);
    ASSERT_TRUE(ComboShown(h.grid));
    h.Type("X1 ");
    h.grid->InPlaceCombo()->lineEdit()->end(false);
    h.Key(Qt::Key_Backspace);
    EXPECT_EQ(h.grid->InPlaceCombo()->currentText(), "PGM");
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(h.Cell(0, 2), "PGM");
    EXPECT_EQ(h.events,
        (QStringList { "ChoicesRequested 0,2", "CurrentCellChanged 0,2", "CurrentCellChanged 0,3" }));
}

// On a grid with fewer rows than a page, Page Down goes to the last row; Page Up from there goes
// to the top row. Each first tells the parent of the cell it leaves.
TEST(GridPages, PageKeysOnAShortGridStopAtItsEnds)
{
    CGridHarness h;
    h.BuildStandard();
    ASSERT_GT(h.grid->GetCountPerPage(), 3);
    h.Click(0, 3);
    h.events.clear();
    h.Key(Qt::Key_PageDown);
    EXPECT_EQ(h.Current(), "2,3");
    EXPECT_TRUE(EditShown(h.grid));
    h.Key(Qt::Key_PageUp);
    EXPECT_EQ(h.Current(), "0,3");
    EXPECT_EQ(h.events,
        (QStringList { "CurrentCellChanged 0,3", "CurrentCellChanged 2,3", "CurrentCellChanged 2,3",
            "CurrentCellChanged 0,3" }));
}

// GotoCell without a column goes to that row in the current column.
TEST(GridGoto, WithoutAColumnItKeepsTheCurrentColumn)
{
    CGridHarness h;
    h.BuildStandard();
    h.Click(0, 3);
    h.grid->GotoCell(2);
    griddriver::Flush();
    EXPECT_EQ(h.Current(), "2,3");
    EXPECT_TRUE(EditShown(h.grid));
}

// A click where no row is changes nothing: the open editor stays open with what was typed, the
// current cell and the selected row stay, and the parent hears nothing.
TEST(GridClick, AClickBelowTheRowsChangesNothing)
{
    CGridHarness h;
    h.BuildStandard();
    h.Click(0, 1);
    h.Type("ab");
    h.events.clear();
    QWidget* viewport = h.grid->viewport();
    const QPoint below(20, viewport->height() - 3);
    ASSERT_EQ(h.grid->HitTestRow(below), -1);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, below);
    griddriver::Flush();
    EXPECT_TRUE(EditShown(h.grid));
    EXPECT_EQ(h.grid->InPlaceEdit()->text(), "ab");
    EXPECT_EQ(h.Current(), "0,1");
    EXPECT_EQ(h.grid->GetSelectedRows(), QList<int> { 0 });
    EXPECT_TRUE(h.events.isEmpty()) << h.events.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(h.Cell(0, 1), "SRCA");
}

// A click selects the clicked row alone, whatever was selected; on a read-only cell the rows
// are selected whole again.
TEST(GridClick, AClickSelectsItsRowAlone)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SelectRows(0, 2);
    h.Click(1, 3);
    EXPECT_EQ(h.grid->GetSelectedRows(), QList<int> { 1 });
    EXPECT_FALSE(h.grid->IsFullRowSelect());
    h.Click(2, 4);
    EXPECT_EQ(h.grid->GetSelectedRows(), QList<int> { 2 });
    EXPECT_TRUE(h.grid->IsFullRowSelect());
    EXPECT_FALSE(EditShown(h.grid));
    EXPECT_EQ(h.Cell(1, 3), "20");
}

// A click on another cell ends the drop-down's edit first, with its choice; an Escape in one
// opening of the drop-down does not reach the next one.
TEST(GridDropDown, AClickElsewhereCommitsTheChoiceAndEscapeStaysWithItsOpening)
{
    CGridHarness h;
    h.BuildStandard();
    h.Click(0, 2);
    h.Key(Qt::Key_Escape);
    h.Click(1, 2);
    h.events.clear();
    h.Key(Qt::Key_Down);
    h.Click(2, 3);
    EXPECT_EQ(h.Cell(0, 2), "PGM");
    EXPECT_EQ(h.Cell(1, 2), "PST");
    EXPECT_EQ(h.events,
        (QStringList { "CurrentCellChanged 1,2", "CellChanged 1,2 'PGM'>'PST'", "CurrentCellChanged 2,3" }));
    EXPECT_TRUE(EditShown(h.grid));
    EXPECT_FALSE(ComboShown(h.grid));
}

// Ctrl held changes nothing of a click on an editable cell: the clicked row alone is selected
// and its editor opens. (On a read-only cell the list's own click handling runs after, with
// what Ctrl means to it.)
TEST(GridClick, CtrlClickIsAPlainClick)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SelectRows(0, 1);
    h.events.clear();
    h.Click(2, 3, Qt::ControlModifier);
    EXPECT_EQ(h.grid->GetSelectedRows(), QList<int> { 2 });
    EXPECT_EQ(h.Current(), "2,3");
    EXPECT_TRUE(EditShown(h.grid));
    EXPECT_EQ(h.events, QStringList { "CurrentCellChanged 2,3" });
}

// A grid wider than its window: moving to a cell out of sight at either side scrolls it into
// view before it is clicked, and a sideways scroll closes the open editor with its text.
TEST(GridWide, CellsOutOfSightAreScrolledToAndASidewaysScrollCommits)
{
    CGridHarness h;
    h.BuildStandard();
    for (int c = 1; c <= 4; ++c)
        h.grid->SetColumnWidth(c, 260);
    h.grid->SetColumnType(4, CZVCellInfo::kEdit);
    griddriver::Flush();
    QScrollBar* bar = h.grid->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const QRect client = h.grid->viewport()->rect();
    auto inSight = [&](int row, int column) {
        const QRect cell = h.grid->visualRect(h.grid->model()->index(row, column));
        return cell.left() >= client.left() && cell.right() <= client.right();
    };
    h.grid->GotoCell(1, 4);
    griddriver::Flush();
    EXPECT_EQ(h.Current(), "1,4");
    EXPECT_TRUE(inSight(1, 4));
    EXPECT_TRUE(EditShown(h.grid));
    h.grid->GotoCell(0, 1);
    griddriver::Flush();
    EXPECT_EQ(h.Current(), "0,1");
    EXPECT_TRUE(inSight(0, 1));
    h.Type("wide");
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    griddriver::Flush();
    EXPECT_FALSE(EditShown(h.grid));
    EXPECT_EQ(h.Cell(0, 1), "WIDE");
}

// The dropped list reaches one row more than the parent offers choices, at most eleven.
TEST(GridDropDown, TheDroppedListGrowsWithTheChoicesUpToElevenRows)
{
    CGridHarness h;
    h.BuildStandard();
    struct Case {
        int choices;
        int rows;
    };
    const Case cases[] = { { 3, 4 }, { 9, 10 }, { 10, 11 }, { 30, 11 } };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices);
        QStringList choices;
        for (int i = 0; i < c.choices; ++i)
            choices << QStringLiteral("S%1").arg(i);
        h.choices[2] = choices;
        h.Click(row, 2);
        ASSERT_TRUE(ComboShown(h.grid));
        EXPECT_EQ(h.grid->InPlaceCombo()->maxVisibleItems(), c.rows);
        row = (row + 1) % 3;
    }
}

// A scroll closes an open drop-down too, with its choice.
TEST(GridDropDown, AScrollCommitsTheChoice)
{
    CGridHarness h;
    h.BuildStandard(200);
    h.Click(1, 2);
    h.Key(Qt::Key_Down);
    h.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    griddriver::Flush();
    EXPECT_FALSE(ComboShown(h.grid));
    EXPECT_EQ(h.Cell(1, 2), "PST");
}

// SelectRows brings the rows it selects into view.
TEST(GridSelectRows, TheSelectedRowsAreMadeVisible)
{
    CGridHarness h;
    h.BuildStandard(200);
    h.grid->SelectRows(150, 152);
    griddriver::Flush();
    EXPECT_EQ(h.grid->GetSelectedRows(), (QList<int> { 150, 151, 152 }));
    const QRect client = h.grid->viewport()->rect();
    for (int row = 150; row <= 152; ++row)
        EXPECT_TRUE(client.intersects(h.grid->visualRect(h.grid->model()->index(row, 1)))) << row;
}

// Cells are drawn in their colour item's colours, text and background, and uncoloured cells
// black on white, also under a dark desktop palette.
TEST(GridColours, CellsAreDrawnInTheirColoursWhateverThePalette)
{
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    {
        CGridHarness h;
        h.BuildStandard();
        h.grid->SetCellColor(0, 1, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
        h.grid->SetCellColor(1, 1, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText);
        h.grid->SelectRows(-1, -1);
        griddriver::Flush();
        const QImage image = h.grid->viewport()->grab().toImage();
        struct Case {
            int row;
            QColor background;
            bool whiteText;
        };
        const Case cases[] = {
            { 0, QColor(0, 0, 160), true },
            { 1, QColor(255, 200, 200), false },
            { 2, QColor(255, 255, 255), false },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.row);
            const QRect cell = h.grid->visualRect(h.grid->model()->index(c.row, 1)).adjusted(2, 2, -2, -2);
            EXPECT_EQ(image.pixelColor(cell.topLeft()), c.background);
            bool textSeen = false;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    const int low = std::min({ pixel.red(), pixel.green(), pixel.blue() });
                    const int high = std::max({ pixel.red(), pixel.green(), pixel.blue() });
                    textSeen = textSeen || (c.whiteText ? low > 180 : high < 100);
                }
            EXPECT_TRUE(textSeen) << (c.whiteText ? "white" : "black") << " text";
        }
    }
    QApplication::setPalette(before);
}

// Taking one colour out leaves the others in the order they were set.
TEST(GridColours, RemovingOneKeepsTheOrderOfTheOthers)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SetCellColor(2, 3, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText);
    h.grid->SetCellColor(0, 1, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
    h.grid->SetCellColor(1, 1, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
    h.grid->SetCellColor(0, 1, CZVListCtrl::kNoColor, 0);
    QStringList cells;
    int row = -1, column = -1;
    for (int i = 0; h.grid->GetColorItem(i, row, column); ++i)
        cells << QStringLiteral("%1,%2").arg(row).arg(column);
    EXPECT_EQ(cells, (QStringList { "2,3", "1,1" }));
    EXPECT_FALSE(h.grid->IsCellColored(0, 1));
}

// Giving a cell a colour, taking it away and clearing every colour repaint the cells at once.
TEST(GridColours, ChangesAreRepainted)
{
    CGridHarness h;
    h.BuildStandard();
    h.grid->SelectRows(-1, -1);
    griddriver::Flush();
    QRegion painted;
    struct Watch : QObject {
        QRegion* region;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                *region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } watch;
    watch.region = &painted;
    h.grid->viewport()->installEventFilter(&watch);
    const QRect cell = h.grid->visualRect(h.grid->model()->index(1, 3));
    const std::function<void()> changes[] = {
        [&] { h.grid->SetCellColor(1, 3, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText); },
        [&] { h.grid->SetCellColor(1, 3, CZVListCtrl::kNoColor, 0); },
        [&] {
            h.grid->SetCellColor(1, 3, CZVListCtrl::kMarkBackground, CZVListCtrl::kMarkText);
            griddriver::Flush();
            painted = QRegion();
            h.grid->ClearCellColors();
        },
    };
    int step = 0;
    for (const auto& change : changes) {
        painted = QRegion();
        change();
        griddriver::Flush();
        EXPECT_TRUE(painted.contains(cell)) << "change " << step;
        ++step;
    }
    h.grid->viewport()->removeEventFilter(&watch);
}

// The limited edit field holds a text the program sets to its bounds by the same leading
// integer; an empty text stays empty.
TEST(LimitEditBounds, TheLeadingIntegerOfASetTextIsHeldToTheBounds)
{
    const BoundsCase cases[] = {
        { 999, {}, " +1500", "999" },
        { 5, {}, "12abc", "5" },
        { 5, {}, "abc", "abc" },
        { {}, 10, "abc", "10" },
        { {}, 10, "  7", "10" },
        { 20, 10, "25", "20" },
        { 20, 10, "5", "10" },
        { {}, 0, "-", "-" },
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.pasted);
        CLimitEdit field;
        if (c.max)
            field.SetMax(*c.max);
        if (c.min)
            field.SetMin(*c.min);
        field.setText(QString::fromLatin1(c.pasted));
        EXPECT_EQ(field.text(), QString::fromLatin1(c.shown));
    }
}

} // namespace
