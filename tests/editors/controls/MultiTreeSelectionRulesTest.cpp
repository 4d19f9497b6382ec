// The multi-selection tree's rules that its parent sees: a click on one item of a selection,
// refused selection changes, what a drag reports, bands that shrink or run with the right
// button, the caret moved by SetItemState, and the item shown after an expansion.
#include <QApplication>
#include <QLineEdit>
#include <QRubberBand>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "editors/controls/MultiTree.h"
#include "editors/controls/MultiTreeFixture.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TreeDriver.h"

namespace {

class MultiTreeRules : public CMultiTreeFixture {
protected:
    void SetUp() override
    {
        Build({ "G1", "G2" }, 300);
        QObject::connect(&tree, &CMultiTree::BeginDrag, &tree,
            [this](QTreeWidgetItem* item, const QPoint& point, bool right) {
                log << QStringLiteral("%1 %2 %3,%4")
                           .arg(right ? "rdrag" : "drag", item->text(0))
                           .arg(point.x())
                           .arg(point.y());
            });
    }

    QPoint At(const char* name) { return treedriver::ItemPoint(&tree, QString::fromLatin1(name)); }
    // A point of the item's row right of its label: a press there starts a band.
    QPoint Beside(const char* name) { return QPoint(180, At(name).y()); }
    void Click(const char* name, Qt::KeyboardModifiers modifiers = {})
    {
        treedriver::ClickItem(&tree, QString::fromLatin1(name), modifiers);
    }
    void Band(Qt::MouseButton button, const char* from, std::initializer_list<const char*> through)
    {
        QTest::mousePress(tree.viewport(), button, {}, Beside(from));
        QPoint last = Beside(from);
        for (const char* name : through) {
            last = Beside(name) + QPoint(-30, 3); // a band of some height within the row
            QTest::mouseMove(tree.viewport(), last);
            moves << treedriver::SelectedItems(&tree).join(QString());
        }
        QTest::mouseRelease(tree.viewport(), button, {}, last);
        griddriver::Flush();
    }
    QStringList Selected() { return treedriver::SelectedItems(&tree); }

    QStringList moves; // the selection after each move of a band
};

// A press on an item of a selection keeps the others (so that a drag takes them all), but the
// click it ends in leaves the clicked item alone selected.
TEST_F(MultiTreeRules, AClickOnOneItemOfASelectionLeavesItAlone)
{
    Click("B");
    Click("D", Qt::ShiftModifier);
    ASSERT_EQ(Selected(), (QStringList { "B", "C", "D" }));
    log.clear();
    Click("C");
    EXPECT_EQ(Selected(), QStringList { "C" });
    EXPECT_EQ(tree.Caret(), Item("C"));
    EXPECT_EQ(log, (QStringList { "-B", "-D", "click" }));
}

// The parent may refuse any single item's change: that item stays as it was, the others change.
TEST_F(MultiTreeRules, ARefusedChangeKeepsThatItemAsItWas)
{
    QStringList asked;
    QObject::connect(
        &tree, &CMultiTree::SelChanging, &tree, [&](QTreeWidgetItem* item, bool selecting, bool& cancel) {
            asked << QStringLiteral("%1%2").arg(selecting ? "+" : "-", item->text(0));
            cancel = (item == Item("D") && selecting) || (item == Item("B") && !selecting);
        });
    Click("B");
    Click("E", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "B", "C", "E" }));
    EXPECT_TRUE(asked.contains("+D"));
    EXPECT_FALSE(log.contains("+D"));
    Click("A");
    EXPECT_EQ(Selected(), (QStringList { "A", "B" }));
    EXPECT_FALSE(log.contains("-B"));
    EXPECT_FALSE(tree.SetItemState(Item("B"), 0, CMultiTree::kSelected));
    EXPECT_EQ(Selected(), (QStringList { "A", "B" }));
}

// A drag reports its item, the point where the button went down, and which button it was; the
// pressed item is selected and becomes the caret.
TEST_F(MultiTreeRules, ADragReportsItsItemPressPointAndButton)
{
    struct Case {
        Qt::MouseButton button;
        const char* item;
        const char* kind;
    };
    const Case cases[] = {
        { Qt::LeftButton, "C", "drag" },
        { Qt::RightButton, "E", "rdrag" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Click("A");
        log.clear();
        const QPoint press = At(c.item);
        QTest::mousePress(tree.viewport(), c.button, {}, press);
        const QPoint away = press + QPoint(0, QApplication::startDragDistance() + 25);
        QTest::mouseMove(tree.viewport(), away);
        QTest::mouseRelease(tree.viewport(), c.button, {}, away);
        griddriver::Flush();
        EXPECT_EQ(log,
            (QStringList { "-A", QStringLiteral("+%1").arg(c.item),
                QStringLiteral("%1 %2 %3,%4").arg(c.kind, c.item).arg(press.x()).arg(press.y()) }));
        EXPECT_EQ(Selected(), QStringList { c.item });
        EXPECT_EQ(tree.Caret(), Item(c.item));
    }
}

// A band selects what it covers as it moves: items it leaves again are deselected, and the
// band is erased and ends in the click notification of its button. The right button draws bands as well.
TEST_F(MultiTreeRules, ABandFollowsThePointerBothWaysAndEndsInAClick)
{
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton }) {
        SCOPED_TRACE(button);
        Click("A");
        log.clear();
        moves.clear();
        Band(button, "B", { "D", "C", "B" });
        EXPECT_EQ(moves, (QStringList { "BCD", "BC", "B" }));
        EXPECT_EQ(Selected(), QStringList { "B" });
        for (const QRubberBand* band : tree.findChildren<QRubberBand*>())
            EXPECT_FALSE(band->isVisible()) << "the band is erased at its end";
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last(), button == Qt::LeftButton ? "click" : "rclick");
    }
}

// A right click on empty space clears the selection, as a left one does; a Ctrl+right click on
// an item selects nothing (it only sets the anchor).
TEST_F(MultiTreeRules, RightClicksBesideAndOnItems)
{
    Click("B");
    Click("C", Qt::ControlModifier);
    log.clear();
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, Beside("E"));
    griddriver::Flush();
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(log, (QStringList { "-B", "-C", "rclick" }));
    Click("B");
    log.clear();
    QTest::mouseClick(tree.viewport(), Qt::RightButton, Qt::ControlModifier, At("D"));
    griddriver::Flush();
    EXPECT_EQ(Selected(), QStringList { "B" });
    EXPECT_EQ(log, QStringList { "rclick" });
}

// Moving the caret with SetItemState leaves the old caret selected when it was, and selects
// the new one only when the state asks for it.
TEST_F(MultiTreeRules, MovingTheCaretKeepsTheOldCaretSelected)
{
    Click("B");
    ASSERT_EQ(tree.Caret(), Item("B"));
    EXPECT_TRUE(tree.SetItemState(Item("D"), CMultiTree::kFocused, CMultiTree::kFocused));
    EXPECT_EQ(tree.Caret(), Item("D"));
    EXPECT_EQ(Selected(), QStringList { "B" });
    EXPECT_EQ(
        tree.GetItemState(Item("B"), CMultiTree::kFocused | CMultiTree::kSelected), CMultiTree::kSelected);
    EXPECT_TRUE(tree.SetItemState(Item("E"), CMultiTree::kFocused | CMultiTree::kSelected,
        CMultiTree::kFocused | CMultiTree::kSelected));
    EXPECT_EQ(tree.Caret(), Item("E"));
    EXPECT_EQ(Selected(), (QStringList { "B", "E" }));
    EXPECT_EQ(tree.GetItemState(Item("E"), CMultiTree::kFocused | CMultiTree::kSelected),
        CMultiTree::kFocused | CMultiTree::kSelected);
    tree.SelectItem(Item("A"));
    EXPECT_EQ(tree.Caret(), Item("A"));
    EXPECT_EQ(Selected(), (QStringList { "B", "E" }));
}

// The selected items are walked in display order (roots, each followed by its expanded
// children), whatever order they were selected in, and the walk goes on from any item, selected
// or not.
TEST_F(MultiTreeRules, SelectedItemsAreWalkedInDisplayOrderFromAnyItem)
{
    Click("G2");
    Click("B", Qt::ControlModifier);
    Click("D", Qt::ControlModifier);
    EXPECT_EQ(tree.GetFirstSelectedItem(), Item("B"));
    EXPECT_EQ(tree.GetNextSelectedItem(Item("B")), Item("D"));
    EXPECT_EQ(tree.GetNextSelectedItem(Item("A")), Item("B"));
    EXPECT_EQ(tree.GetNextSelectedItem(Item("E")), Item("G2"));
    EXPECT_EQ(tree.GetNextSelectedItem(Item("G2")), nullptr);
    EXPECT_EQ(tree.GetSelectedCount(), 3);
}

// A Shift+click without an anchor takes the caret as the anchor, also a caret the program set.
TEST_F(MultiTreeRules, ShiftClickRunsFromACaretTheProgramSet)
{
    ASSERT_TRUE(tree.SetItemState(Item("B"), CMultiTree::kFocused, CMultiTree::kFocused));
    ASSERT_TRUE(Selected().isEmpty());
    Click("D", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList { "B", "C", "D" }));
    EXPECT_EQ(tree.Caret(), Item("D"));
}

// Up and Down with Shift select from the anchor to the item they reach and nothing else, with
// Ctrl held as well; a Shift+click's anchor stays the anchor for the keys.
TEST_F(MultiTreeRules, ShiftArrowsSelectFromTheAnchorAlone)
{
    struct Case {
        const char* name;
        std::function<void()> before;
        QStringList selected;
        const char* caret;
    };
    const Case cases[] = {
        { "Ctrl+Shift+Down",
            [this] {
                Click("B");
                Click("E", Qt::ControlModifier);
                QTest::keyClick(&tree, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
            },
            { "E", "F" }, "F" },
        { "Shift+Down after Shift+click",
            [this] {
                Click("B");
                Click("D", Qt::ShiftModifier);
                QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
            },
            { "B", "C", "D", "E" }, "E" },
        { "Shift+Up after Shift+click",
            [this] {
                Click("B");
                Click("D", Qt::ShiftModifier);
                QTest::keyClick(&tree, Qt::Key_Up, Qt::ShiftModifier);
                QTest::keyClick(&tree, Qt::Key_Up, Qt::ShiftModifier);
                QTest::keyClick(&tree, Qt::Key_Up, Qt::ShiftModifier);
            },
            { "A", "B" }, "A" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        griddriver::Flush();
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(tree.Caret(), Item(c.caret));
    }
}

// A click on an item or beside the items gives the tree the keyboard focus.
TEST(MultiTreeFocus, ClicksTakeTheKeyboardFocus)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* tree = new CMultiTree(&window);
    tree->setGeometry(0, 30, 200, 200);
    for (const char* name : { "A", "B" })
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList { name }));
    window.resize(200, 240);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QPoint onItem = treedriver::ItemPoint(tree, QStringLiteral("B"));
    const QPoint beside(180, onItem.y());
    for (const QPoint& point : { onItem, beside }) {
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
        griddriver::Flush();
        EXPECT_TRUE(tree->hasFocus()) << point.x();
    }
}

// After the user expands an item, its previous sibling is scrolled into view, or the first root item when
// the item has no previous sibling.
TEST(MultiTreeExpand, TheItemBeforeTheExpandedOneIsScrolledIntoView)
{
    struct Case {
        const char* expanded;
        const char* shown;
    };
    const Case cases[] = {
        { "R30", "R29" }, { "K", "R0" }, // the first child of R45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expanded);
        CMultiTree tree;
        QTreeWidgetItem* r30 = nullptr;
        QTreeWidgetItem* k = nullptr;
        for (int i = 0; i < 60; ++i) {
            auto* root = new QTreeWidgetItem(QStringList { QStringLiteral("R%1").arg(i) });
            tree.addTopLevelItem(root);
            if (i == 30) {
                r30 = root;
                root->addChild(new QTreeWidgetItem(QStringList { QStringLiteral("R30 child") }));
            }
            if (i == 45) {
                k = new QTreeWidgetItem(QStringList { QStringLiteral("K") });
                root->addChild(k);
                k->addChild(new QTreeWidgetItem(QStringList { QStringLiteral("K child") }));
                root->setExpanded(true);
            }
        }
        tree.resize(200, 200);
        tree.show();
        (void)QTest::qWaitForWindowExposed(&tree);
        QTreeWidgetItem* expanded = QByteArray(c.expanded) == "K" ? k : r30;
        tree.scrollToItem(expanded, QAbstractItemView::PositionAtTop);
        griddriver::Flush();
        QTreeWidgetItem* shown = tree.findItems(QString::fromLatin1(c.shown), Qt::MatchExactly).value(0);
        ASSERT_NE(shown, nullptr);
        ASSERT_FALSE(tree.viewport()->rect().intersects(tree.visualItemRect(shown)));
        const QRect rect = tree.visualItemRect(expanded); // its expand button lies left of it
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
            QPoint(rect.left() - tree.indentation() / 2, rect.center().y()));
        griddriver::Flush();
        ASSERT_TRUE(expanded->isExpanded());
        EXPECT_TRUE(tree.viewport()->rect().intersects(tree.visualItemRect(shown)));
    }
}

} // namespace
