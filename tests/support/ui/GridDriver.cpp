#include "support/ui/GridDriver.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include "editors/controls/ZVListCtrl.h"

namespace griddriver {

void ClickCell(CZVListCtrl* grid, int row, int column, Qt::KeyboardModifiers modifiers)
{
    // The user's click makes the grid's window active; offscreen nothing does after a pop-up or
    // an inner dialog closed, and a grid in a window that is not active keeps no editor open,
    // so the check that follows would read an unchanged grid.
    QWidget* window = grid->window();
    if (!window->isActiveWindow() && !QApplication::activePopupWidget()) {
        QApplication::setActiveWindow(window);
        (void)QTest::qWaitForWindowActive(window);
    }
    EXPECT_TRUE(window->isActiveWindow()) << "the grid's window cannot be made active";
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->visualRect(index).center());
    Flush();
}

void ClickHeader(CZVListCtrl* grid, int column)
{
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    Flush();
}

void PressKey(CZVListCtrl* grid, int key, Qt::KeyboardModifiers modifiers)
{
    // An open pop-up (a drop-down's list) takes the keys, as it does for the user.
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    QTest::keyClick(target ? target : static_cast<QWidget*>(grid), Qt::Key(key), modifiers);
    Flush();
}

void DoubleClick(QWidget* widget, const QPoint& point, Qt::MouseButton button)
{
    QTest::mouseClick(widget, button, {}, point);
    QTest::mouseDClick(widget, button, {}, point);
    QTest::mouseRelease(widget, button, {}, point);
    Flush();
}

void TypeText(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // A key of a national keyboard or a compose sequence: its key code is the upper-case
            // letter's in Latin-1, beyond it unknown.
            const QChar upper = c.toUpper();
            const Qt::Key key = upper.unicode() <= 0xFF ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
        }
    }
    Flush();
}

void Flush()
{
    // Queued work may queue more (a navigation queues a click, the click a notification).
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace griddriver

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *os << (i ? ", \"" : "\"") << texts[i].toStdString() << '"';
    *os << '}';
}
