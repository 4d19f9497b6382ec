// The multi-selection tree: clicks with and without modifiers, drags, band selection, keys and
// collapsing, driven with real mouse and key events on the tree's viewport.
#include "editors/controls/MultiTree.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "editors/controls/MultiTreeFixture.h"
#include "support/ui/GridDriver.h"

namespace {

class MultiTreeTest : public CMultiTreeFixture {
protected:
    void SetUp() override
    {
        Build({ "G1", "G2", "G3" }, 400);
        QObject::connect(&tree, &CMultiTree::BeginDrag, &tree,
            [this](QTreeWidgetItem* item, const QPoint&, bool) { log << "drag " + item->text(0); });
    }

    QPoint LabelPoint(const char* name) const
    {
        const QRect rect = tree.visualItemRect(Item(name));
        return QPoint(rect.left() + 3, rect.center().y());
    }
    QPoint EmptyPoint(const char* name) const { return QPoint(190, LabelPoint(name).y()); }
    void Press(const char* name, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, mods, LabelPoint(name));
        griddriver::Flush();
    }
    QStringList Selected() const
    {
        QStringList names;
        for (QTreeWidgetItem* item = tree.GetFirstSelectedItem(); item; item = tree.GetNextSelectedItem(item))
            names << item->text(0);
        return names;
    }
};

TEST_F(MultiTreeTest, ShiftClickSelectsTheRangeAndCtrlClickTogglesOne)
{
    Press("B");
    Press("E", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "B", "C", "D", "E" }));
    Press("C", Qt::ControlModifier);
    EXPECT_EQ(Selected(), (QStringList { "B", "D", "E" }));
    EXPECT_EQ(tree.Caret(), Item("C"));
    EXPECT_EQ(log.first(), "+B");
    EXPECT_EQ(log.last(), "click");
}

// Shift+click extends from the anchor: a plain or Ctrl press clears it (the caret then stands in),
// a Ctrl+right press sets it, and further Shift presses keep it.
TEST_F(MultiTreeTest, ShiftClickExtendsFromTheAnchor)
{
    Press("B");
    Press("E", Qt::ShiftModifier);
    Press("C", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "B", "C" }));
    Press("A", Qt::ShiftModifier | Qt::ControlModifier); // Ctrl keeps the others
    EXPECT_EQ(Selected(), (QStringList { "A", "B", "C" }));
    Press("F", Qt::ControlModifier);
    Press("G", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "F", "G" }));
    QTest::mouseClick(tree.viewport(), Qt::RightButton, Qt::ControlModifier, LabelPoint("C"));
    Press("E", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "C", "D", "E" }));
}

// The right button selects on press as the left one does, but its release toggles nothing.
TEST_F(MultiTreeTest, RightClickSelectsOnPressAndReportsARightClick)
{
    Press("A");
    Press("C", Qt::ControlModifier);
    log.clear();
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, LabelPoint("E"));
    EXPECT_EQ(Selected(), QStringList { "E" });
    EXPECT_EQ(log, (QStringList { "-A", "-C", "+E", "rclick" }));
    Press("D", Qt::ControlModifier);
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, LabelPoint("E"));
    EXPECT_EQ(Selected(), (QStringList { "D", "E" })) << "a press on a selected item keeps the others";
    // With Shift the right button changes no selection; the parent still hears of the click.
    log.clear();
    QTest::mouseClick(tree.viewport(), Qt::RightButton, Qt::ShiftModifier, LabelPoint("A"));
    EXPECT_EQ(Selected(), (QStringList { "D", "E" }));
    EXPECT_EQ(log, QStringList { "rclick" });
}

TEST_F(MultiTreeTest, PlainClickSelectsOnlyTheClickedItem)
{
    Press("B");
    Press("D", Qt::ShiftModifier);
    Press("F");
    EXPECT_EQ(Selected(), QStringList { "F" });
}

TEST_F(MultiTreeTest, DraggingASelectedItemKeepsTheWholeSelection)
{
    Press("B");
    Press("D", Qt::ShiftModifier);
    log.clear();
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, LabelPoint("C"));
    QTest::mouseMove(tree.viewport(), LabelPoint("C") + QPoint(0, 30));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, LabelPoint("C") + QPoint(0, 30));
    griddriver::Flush();
    EXPECT_EQ(Selected(), (QStringList { "B", "C", "D" }));
    EXPECT_EQ(log, QStringList { "drag C" });
}

// Where drags are disabled, moving beyond the drag distance still ends the press as a drag: the
// item is selected (a Ctrl press does not toggle it) and nothing is announced.
TEST_F(MultiTreeTest, DragWhereDragsAreDisabledSelectsTheItemSilently)
{
    tree.SetDragDropDisabled(true);
    Press("B");
    Press("D", Qt::ControlModifier);
    log.clear();
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, LabelPoint("D"));
    QTest::mouseMove(tree.viewport(), LabelPoint("D") + QPoint(0, 30));
    QTest::mouseRelease(
        tree.viewport(), Qt::LeftButton, Qt::ControlModifier, LabelPoint("D") + QPoint(0, 30));
    griddriver::Flush();
    EXPECT_EQ(Selected(), (QStringList { "B", "D" }));
    EXPECT_EQ(tree.Caret(), Item("D"));
    EXPECT_TRUE(log.isEmpty()) << log.join(QStringLiteral(", ")).toStdString();
}

TEST_F(MultiTreeTest, ClickOnEmptySpaceClearsTheSelectionButNotWithCtrl)
{
    Press("B");
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, EmptyPoint("D"));
    EXPECT_EQ(Selected(), QStringList { "B" });
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, EmptyPoint("D"));
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(log.last(), "click");
}

// A press beside a label that moves less than the drag distance is a click on empty space: no
// band is drawn over the row under the pointer.
TEST_F(MultiTreeTest, APressThatBarelyMovesIsAClickNotABand)
{
    Press("B");
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, EmptyPoint("D"));
    QTest::mouseMove(tree.viewport(), EmptyPoint("D") + QPoint(1, 0));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, EmptyPoint("D") + QPoint(1, 0));
    EXPECT_EQ(Selected(), QStringList { "B" });
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, EmptyPoint("D"));
    QTest::mouseMove(tree.viewport(), EmptyPoint("D") + QPoint(1, 0));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, EmptyPoint("D") + QPoint(1, 0));
    EXPECT_TRUE(Selected().isEmpty());
}

TEST_F(MultiTreeTest, BandSelectsTheItemsItCovers)
{
    Press("A");
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, EmptyPoint("B"));
    QTest::mouseMove(tree.viewport(), EmptyPoint("C") - QPoint(20, 0));
    EXPECT_EQ(Selected(), (QStringList { "B", "C" }));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, EmptyPoint("C") - QPoint(20, 0));
    EXPECT_EQ(Selected(), (QStringList { "B", "C" }));
}

TEST_F(MultiTreeTest, CtrlBandTogglesSelectedItemsWhileInside)
{
    Press("C");
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, EmptyPoint("B"));
    QTest::mouseMove(tree.viewport(), EmptyPoint("C") - QPoint(20, 0));
    EXPECT_EQ(Selected(), QStringList { "B" }); // C was selected: inside the band it is not
    QTest::mouseMove(tree.viewport(), EmptyPoint("B") - QPoint(20, 6));
    EXPECT_EQ(Selected(), (QStringList { "B", "C" }));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, EmptyPoint("B"));
}

// With Shift a band adds the items it meets, and the items selected before stay selected.
TEST_F(MultiTreeTest, ShiftBandAddsToTheSelection)
{
    Press("C");
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::ShiftModifier, EmptyPoint("A"));
    QTest::mouseMove(tree.viewport(), EmptyPoint("C") - QPoint(20, 0));
    EXPECT_EQ(Selected(), (QStringList { "A", "B", "C" }));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::ShiftModifier, EmptyPoint("C") - QPoint(20, 0));
    EXPECT_EQ(Selected(), (QStringList { "A", "B", "C" }));
}

TEST_F(MultiTreeTest, EscapeDuringABandDeselectsEverything)
{
    Press("A");
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, EmptyPoint("B"));
    QTest::mouseMove(tree.viewport(), EmptyPoint("D") - QPoint(20, 0));
    log.clear();
    QTest::keyClick(&tree, Qt::Key_Escape);
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(log, (QStringList { "-A", "-B", "-C", "-D", "click" })) << "the band ends with a click";
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, EmptyPoint("D"));
    EXPECT_EQ(log.size(), 5) << "the release after Escape starts nothing new";
}

TEST_F(MultiTreeTest, BandBelowTheTreeKeepsScrolling)
{
    for (int i = 0; i < 60; ++i)
        tree.addTopLevelItem(new QTreeWidgetItem(QStringList { QString::number(i) }));
    tree.resize(200, 150);
    griddriver::Flush();
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, EmptyPoint("A"));
    QTest::mouseMove(tree.viewport(), QPoint(150, tree.viewport()->height() + 20));
    const int first = tree.verticalScrollBar()->value();
    QTest::qWait(400); // the band's own timer scrolls on while the pointer stays outside
    EXPECT_GT(tree.verticalScrollBar()->value(), first);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, QPoint(150, tree.viewport()->height() + 20));
}

// A band whose pointer leaves the tree scrolls the tree that way: up, down, left or right.
TEST_F(MultiTreeTest, BandOutsideTheTreeScrollsTowardsThePointer)
{
    for (int i = 0; i < 60; ++i)
        tree.addTopLevelItem(new QTreeWidgetItem(QStringList { QString::number(i) }));
    tree.header()->setStretchLastSection(false);
    tree.setColumnWidth(0, 800);
    tree.resize(200, 150);
    griddriver::Flush();
    QScrollBar* vertical = tree.verticalScrollBar();
    QScrollBar* horizontal = tree.horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    ASSERT_GT(horizontal->maximum(), 0);
    const QRect client = tree.viewport()->rect();
    struct Case {
        const char* side;
        QPoint pointer;
        QScrollBar* bar;
        int direction;
    };
    const Case cases[] = {
        { "above", QPoint(100, -10), vertical, -1 },
        { "below", QPoint(100, client.bottom() + 10), vertical, 1 },
        { "left", QPoint(-10, 50), horizontal, -1 },
        { "right", QPoint(client.right() + 10, 50), horizontal, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        vertical->setValue(vertical->maximum() / 2);
        horizontal->setValue(horizontal->maximum() / 2);
        const int before = c.bar->value();
        QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, QPoint(100, 50)); // right of the labels
        QTest::mouseMove(tree.viewport(), c.pointer);
        EXPECT_GT((c.bar->value() - before) * c.direction, 0)
            << "from " << before << " to " << c.bar->value();
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, c.pointer);
    }
}

TEST_F(MultiTreeTest, CollapsingDeselectsTheChildrenAndDropsTheCaret)
{
    Press("G1");
    Press("G3", Qt::ControlModifier);
    ASSERT_EQ(Selected(), (QStringList { "G1", "G3" }));
    group->setExpanded(false);
    griddriver::Flush();
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(tree.GetFirstSelectedItem(), nullptr);
    EXPECT_EQ(tree.Caret(), nullptr);
}

TEST_F(MultiTreeTest, CollapsingASelectedItemTakesTheCaretFromItsChildren)
{
    Press("G");
    Press("G2", Qt::ControlModifier);
    ASSERT_EQ(tree.Caret(), Item("G2"));
    group->setExpanded(false);
    griddriver::Flush();
    EXPECT_EQ(Selected(), QStringList { "G" });
    EXPECT_EQ(tree.Caret(), Item("G")) << "no caret is left on a hidden item";
}

// The tree's own keys move the caret and the selection with it; other selected items stay.
TEST_F(MultiTreeTest, OtherKeysMoveTheSelectionWithTheCaret)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QStringList selected;
        const char* caret;
    };
    const Case cases[] = {
        { Qt::Key_Home, Qt::NoModifier, { "A", "C" }, "A" },
        { Qt::Key_End, Qt::NoModifier, { "C", "G3" }, "G3" },
        { Qt::Key_Home, Qt::ControlModifier, { "C", "E" }, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        Press("C");
        Press("E", Qt::ControlModifier);
        QTest::keyClick(&tree, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(Selected(), c.selected);
        if (c.caret) {
            EXPECT_EQ(tree.Caret(), Item(c.caret));
        }
    }
    // Left on a child goes to its parent, which takes the child's place in the selection.
    Press("G2");
    QTest::keyClick(&tree, Qt::Key_Left);
    EXPECT_EQ(Selected(), QStringList { "G" });
    EXPECT_EQ(tree.Caret(), Item("G"));
}

TEST_F(MultiTreeTest, ShiftDownExtendsFromTheCaret)
{
    Press("B");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "B", "C", "D", "E" }));
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(Selected(), QStringList { "F" });
    QTest::keyClick(&tree, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList { "F" });
    EXPECT_EQ(tree.Caret(), Item("E"));
    // The plain Down let go of the anchor: the next Shift range runs from F, where Ctrl+Up began.
    QTest::keyClick(&tree, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "D", "E", "F" }));
}

// On the last item Shift+Down finds no item below: the range ends there.
TEST_F(MultiTreeTest, ShiftDownOnTheLastItemKeepsTheRange)
{
    Press("G2");
    QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "G2", "G3" }));
    EXPECT_EQ(tree.Caret(), Item("G3"));
}

TEST_F(MultiTreeTest, FocusingAnItemDoesNotSelectItAndParentsCanRefuse)
{
    EXPECT_TRUE(tree.SetItemState(Item("C"), CMultiTree::kFocused, CMultiTree::kFocused));
    EXPECT_EQ(tree.Caret(), Item("C"));
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(
        tree.GetItemState(Item("C"), CMultiTree::kFocused | CMultiTree::kSelected), CMultiTree::kFocused);
    QObject::connect(&tree, &CMultiTree::SelChanging, &tree,
        [](QTreeWidgetItem* item, bool, bool& cancel) { cancel = item->text(0) == "D"; });
    EXPECT_FALSE(tree.SetItemState(Item("D"), CMultiTree::kSelected, CMultiTree::kSelected));
    EXPECT_TRUE(tree.SetItemState(Item("E"), CMultiTree::kSelected, CMultiTree::kSelected));
    EXPECT_EQ(Selected(), QStringList { "E" });
    // Taking the focus from the caret leaves the tree without one; the item stays selected.
    EXPECT_TRUE(tree.SetItemState(Item("E"), CMultiTree::kFocused, CMultiTree::kFocused));
    EXPECT_TRUE(tree.SetItemState(Item("E"), 0, CMultiTree::kFocused));
    EXPECT_EQ(tree.Caret(), nullptr);
    EXPECT_EQ(
        tree.GetItemState(Item("E"), CMultiTree::kFocused | CMultiTree::kSelected), CMultiTree::kSelected);
    tree.SelectItem(nullptr);
    EXPECT_EQ(tree.Caret(), nullptr);
    EXPECT_EQ(tree.GetSelectedCount(), 1);
}

} // namespace
