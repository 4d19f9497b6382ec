/*
 * A tree in which several items can be selected by mouse, band or keys, apart from the caret,
 * which is the view's current index. Selection changes pass through SetSelected or the selection
 * part of SetItemState, and both let a SelChanging handler refuse before they report SelChanged. A
 * left or right press outside an expand button starts tracking an item or a band, and m_track
 * sends the following moves and the release to the matching handler. m_pAnchor carries the fixed
 * end of a Shift range from one click or arrow key to the next.
 */
#include "editors/controls/MultiTree.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kBandTimerMs = 75;

// Strictly more than the drag distance on either axis: with a distance of 10, a move of 10 both
// ways is not beyond, a move of 11 one way is.
bool Beyond(const QPoint& a, const QPoint& b)
{
    const int distance = QApplication::startDragDistance();
    return std::abs(a.x() - b.x()) > distance || std::abs(a.y() - b.y()) > distance;
}

// An item is not under itself, and a null item is under nothing, so OnCollapsed can pass a missing
// caret.
bool IsUnder(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    for (const QTreeWidgetItem* p = item ? item->parent() : nullptr; p; p = p->parent())
        if (p == ancestor)
            return true;
    return false;
}

} // namespace

CMultiTree::CMultiTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("multiTree"));
    // The tree keeps the selection itself; the view's own clicks and keys only move the caret.
    setSelectionMode(QAbstractItemView::NoSelection);
    setHeaderHidden(true);
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kBandTimerMs);
    connect(m_pTimer, &QTimer::timeout, this, &CMultiTree::OnBandTimer);
    connect(this, &QTreeView::collapsed, this, &CMultiTree::OnCollapsed);
    connect(this, &QTreeView::expanded, this, &CMultiTree::OnExpanded);
}

// --- Selection ---------------------------------------------------------------------------

QList<QTreeWidgetItem*> CMultiTree::VisibleItems() const
{
    // itemBelow skips the children of collapsed items but not rows scrolled out of view, so the
    // list is the tree as currently expanded, top to bottom.
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item = topLevelItem(0); item; item = itemBelow(item))
        items.append(item);
    return items;
}

QTreeWidgetItem* CMultiTree::GetFirstSelectedItem() const
{
    QTreeWidgetItem* first = topLevelItem(0);
    return first && first->isSelected() ? first : GetNextSelectedItem(first);
}

// Follows the displayed order, so a selected item inside a collapsed branch is not reached, though
// GetSelectedCount counts it.
QTreeWidgetItem* CMultiTree::GetNextSelectedItem(QTreeWidgetItem* item) const
{
    for (item = item ? itemBelow(item) : nullptr; item; item = itemBelow(item))
        if (item->isSelected())
            return item;
    return nullptr;
}

int CMultiTree::GetSelectedCount() const
{
    return int(selectedItems().size());
}

QTreeWidgetItem* CMultiTree::Caret() const
{
    return itemFromIndex(currentIndex());
}

void CMultiTree::SelectItem(QTreeWidgetItem* item)
{
    selectionModel()->setCurrentIndex(
        item ? indexFromItem(item) : QModelIndex(), QItemSelectionModel::NoUpdate);
}

// False means that a handler refused; a null item or one already in the wanted state counts as
// success and emits nothing. The callers here ignore the result, so a refusal leaves that one item
// as it was while the others still change.
bool CMultiTree::SetSelected(QTreeWidgetItem* item, bool selected)
{
    if (!item || item->isSelected() == selected)
        return true;
    bool cancel = false;
    emit SelChanging(item, selected, cancel);
    if (cancel)
        return false;
    item->setSelected(selected);
    emit SelChanged(item, selected);
    return true;
}

void CMultiTree::DeselectAllBut(QTreeWidgetItem* keep)
{
    for (QTreeWidgetItem* item : selectedItems())
        if (item != keep)
            SetSelected(item, false);
}

// Both ends are included and may come in either order: positions 5 and 2 are swapped and give the
// four items 2 to 5.
QList<QTreeWidgetItem*> CMultiTree::Range(QTreeWidgetItem* from, QTreeWidgetItem* to) const
{
    const QList<QTreeWidgetItem*> items = VisibleItems();
    qsizetype a = items.indexOf(from);
    qsizetype b = items.indexOf(to);
    // A start that is null or not displayed falls back to the target, a range of one; a target
    // that is not displayed gives an empty range.
    if (a < 0)
        a = b;
    if (b < 0)
        return {};
    if (a > b)
        std::swap(a, b);
    return items.mid(a, b - a + 1);
}

void CMultiTree::SelectOnlyRange(QTreeWidgetItem* from, QTreeWidgetItem* to, bool keepOthers)
{
    const QList<QTreeWidgetItem*> range = Range(from, to);
    if (!keepOthers)
        for (QTreeWidgetItem* item : selectedItems())
            if (!range.contains(item))
                SetSelected(item, false);
    for (QTreeWidgetItem* item : range)
        SetSelected(item, true);
}

// mask picks the properties to touch and state gives their new values: a mask of kSelected and
// kBold with state kBold deselects the item and makes it bold. A refused selection returns after
// the caret change and before expansion and bold.
bool CMultiTree::SetItemState(QTreeWidgetItem* item, unsigned state, unsigned mask)
{
    if (!item)
        return false;
    if (mask & kFocused) {
        if (state & kFocused)
            SelectItem(item); // the caret moves; which items are selected does not change
        else if (Caret() == item)
            SelectItem(nullptr);
    }
    if (mask & kSelected) {
        const bool selected = state & kSelected;
        bool cancel = false;
        emit SelChanging(item, selected, cancel);
        if (cancel)
            return false;
        item->setSelected(selected);
        emit SelChanged(item, selected);
    }
    if (mask & kExpanded)
        item->setExpanded(state & kExpanded);
    if (mask & kBold) {
        QFont font = item->font(0);
        font.setBold(state & kBold);
        item->setFont(0, font);
    }
    return true;
}

unsigned CMultiTree::GetItemState(QTreeWidgetItem* item, unsigned mask) const
{
    if (!item)
        return 0;
    unsigned state = 0;
    if (item == Caret())
        state |= kFocused;
    if (item->isSelected())
        state |= kSelected;
    if (item->font(0).bold())
        state |= kBold;
    if (item->isExpanded())
        state |= kExpanded;
    return state & mask;
}

// --- Mouse -------------------------------------------------------------------------------

bool CMultiTree::IsOnExpandButton(QTreeWidgetItem* item, const QPoint& point) const
{
    // The button area is the one indentation step left of the item: with the item at 40 and an
    // indentation of 20 it covers x 20 to 39.
    const QRect rect = visualItemRect(item);
    return item->childCount() > 0 && point.x() < rect.left() && point.x() >= rect.left() - indentation();
}

bool CMultiTree::IsOnLabel(QTreeWidgetItem* item, const QPoint& point) const
{
    // The item's rectangle runs on past its text, so the label's right edge is worked out: left
    // 40, an icon 16 wide and 50 pixels of text give 40 + 20 + 50 + 8 = 118, and a press at 118
    // starts a band.
    const QRect rect = visualItemRect(item);
    const int iconWidth = item->icon(0).isNull() ? 0 : iconSize().width() + 4;
    const int labelRight = rect.left() + iconWidth + fontMetrics().horizontalAdvance(item->text(0)) + 8;
    return point.x() >= rect.left() && point.x() < labelRight;
}

void CMultiTree::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(point);
    if (item && IsOnExpandButton(item, point)) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    m_button = button;
    m_pressModifiers = event->modifiers();
    m_pressPoint = point;
    m_lastPoint = point;
    if (item && IsOnLabel(item, point)) {
        PressOnItem(item, button, event->modifiers());
        m_pPressed = item;
        m_track = Track::kItem;
    } else {
        StartBand(point);
    }
}

// Does the part of a click that takes effect at the press; EndItemTracking does the rest. Pressing
// an item that is already selected keeps the others selected, so a group can be dragged, and Ctrl
// with the left button changes no selection yet. Shift selects from the anchor, or from the caret
// when there is none, and keeps the anchor for further Shift clicks.
void CMultiTree::PressOnItem(QTreeWidgetItem* item, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    if (button == Qt::RightButton) {
        if (shift)
            return;
        if (ctrl) {
            m_pAnchor = item;
            return;
        }
    } else if (shift) {
        if (!m_pAnchor)
            m_pAnchor = Caret();
        SelectOnlyRange(m_pAnchor, item, ctrl);
        SelectItem(item);
        return;
    }
    if (!ctrl) {
        if (!item->isSelected())
            DeselectAllBut(item);
        SetSelected(item, true);
        SelectItem(item);
    }
    m_pAnchor = nullptr;
}

void CMultiTree::EndItemTracking(bool dragged)
{
    // Taken over and reset before any signal, since a handler may bring the tree further mouse
    // events, which must find this tracking ended.
    QTreeWidgetItem* item = m_pPressed;
    const bool right = m_button == Qt::RightButton;
    m_track = Track::kNone;
    m_pPressed = nullptr;
    if (!item)
        return;
    if (dragged) {
        // A drag selects the pressed item also where drags are disabled; only the start of
        // the drag is not announced then.
        SetSelected(item, true);
        SelectItem(item);
        if (!m_bDragDropDisabled)
            emit BeginDrag(item, m_pressPoint, right);
        return;
    }
    // Right and Shift presses were settled by PressOnItem. With A, B and C selected, a plain press
    // on A keeps all three and this release deselects B and C.
    if (!right && !(m_pressModifiers & Qt::ShiftModifier)) {
        if (m_pressModifiers & Qt::ControlModifier) {
            SetSelected(item, !item->isSelected());
        } else {
            DeselectAllBut(item);
            SetSelected(item, true);
        }
        SelectItem(item);
    }
    setFocus(Qt::MouseFocusReason);
    emit TreeClicked(right);
}

void CMultiTree::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_track == Track::kItem) {
        if (Beyond(point, m_pressPoint))
            EndItemTracking(true);
        return;
    }
    if (m_track == Track::kBand) {
        MoveBand(point);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CMultiTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_track == Track::kItem)
        EndItemTracking(false);
    else if (m_track == Track::kBand)
        EndBand(false);
    else
        QTreeWidget::mouseReleaseEvent(event);
}

// --- Band selection ----------------------------------------------------------------------

QPoint CMultiTree::ScrollOffset() const
{
    return QPoint(horizontalOffset(), verticalOffset());
}

void CMultiTree::StartBand(const QPoint& point)
{
    setFocus(Qt::MouseFocusReason);
    m_initial.clear();
    if (m_pressModifiers & (Qt::ShiftModifier | Qt::ControlModifier))
        m_initial = selectedItems();
    // Kept in content coordinates so that it scrolls with the items: a press at y 30 with the view
    // scrolled by 100 is stored as 130, and after scrolling to 150 that corner lies at -20.
    m_bandStart = point + ScrollOffset();
    m_bBandShown = false;
    m_track = Track::kBand;
    m_pTimer->start();
}

void CMultiTree::MoveBand(const QPoint& point)
{
    m_lastPoint = point;
    if (!m_bBandShown) {
        if (!Beyond(point + ScrollOffset(), m_bandStart))
            return;
        m_bBandShown = true;
        // A plain band clears the old selection once the mouse has really moved; a click without
        // movement is left to EndBand.
        if (!(m_pressModifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
            DeselectAllBut(nullptr);
        if (!m_pBand)
            m_pBand = new QRubberBand(QRubberBand::Rectangle, viewport());
        m_pBand->show();
    }
    const QRect client = viewport()->rect();
    if (point.y() < client.top())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() > client.bottom())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (point.x() < client.left())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.x() > client.right())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The offset is read after the scroll steps above, or the band's fixed corner would lag behind
    // the items.
    const QRect band = QRect(m_bandStart - ScrollOffset(), point).normalized();
    MatchBand(band);
    m_pBand->setGeometry(band);
}

void CMultiTree::MatchBand(const QRect& band)
{
    const bool ctrl = m_pressModifiers & Qt::ControlModifier;
    const bool shift = m_pressModifiers & Qt::ShiftModifier;
    for (QTreeWidgetItem* item : VisibleItems()) {
        const QRect itemRect = visualItemRect(item);
        // The row spans the whole viewport, so a band drawn beside a label still catches its item.
        const QRect row(0, itemRect.top(), viewport()->width(), itemRect.height());
        const bool initial = m_initial.contains(item);
        if (row.intersects(band)) {
            // The selection at the start of the band decides, not just the current one, so
            // repeated moves over a row do not toggle it: under a Ctrl band an item selected
            // beforehand is deselected once, and it comes back when the band leaves it.
            if (!item->isSelected() && !initial)
                SetSelected(item, true);
            else if (ctrl && initial)
                SetSelected(item, false);
            else if (shift && initial)
                m_initial.removeAll(item); // stays selected when the band moves away
        } else if (item->isSelected() != initial) {
            SetSelected(item, initial);
        }
    }
    viewport()->repaint();
}

void CMultiTree::OnBandTimer()
{
    // A mouse held still sends no moves, so each tick repeats the last point while it lies outside
    // the viewport, and MoveBand scrolls one more step.
    if (m_track == Track::kBand && !viewport()->rect().contains(m_lastPoint))
        MoveBand(m_lastPoint);
}

void CMultiTree::EndBand(bool cancelled)
{
    m_pTimer->stop();
    m_track = Track::kNone;
    if (cancelled)
        DeselectAllBut(nullptr);
    else if (!m_bBandShown && !(m_pressModifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
        DeselectAllBut(nullptr); // a click on empty space clears the selection
    if (m_pBand)
        m_pBand->hide();
    m_initial.clear();
    // Escape ends the band like a release does: the parent hears of the click either way.
    emit TreeClicked(m_button == Qt::RightButton);
}

// --- Keys, focus, expanding --------------------------------------------------------------

void CMultiTree::keyPressEvent(QKeyEvent* event)
{
    if (m_track == Track::kBand && event->key() == Qt::Key_Escape) {
        EndBand(true);
        return;
    }
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        OtherKey(event);
        return;
    }
    QTreeWidgetItem* previous = Caret();
    // The anchor stays for later Shift arrows: from row 3, Shift+Down twice selects 3 to 4 and
    // then 3 to 5, and Shift+Up goes back to 3 to 4.
    if (!m_pAnchor)
        m_pAnchor = previous;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (!shift && !ctrl) {
        m_pAnchor = nullptr;
        DeselectAllBut(nullptr);
        QTreeWidget::keyPressEvent(event);
        SetSelected(Caret(), true);
        return;
    }
    QTreeWidget::keyPressEvent(event);
    // Counted from the old caret, so the target is one row away whatever the base class made of
    // the modifier; at either end of the tree it is the old caret itself.
    QTreeWidgetItem* target
        = previous ? (key == Qt::Key_Up ? itemAbove(previous) : itemBelow(previous)) : nullptr;
    if (!target)
        target = previous;
    if (shift)
        SelectOnlyRange(m_pAnchor, target, false);
    SelectItem(target);
}

void CMultiTree::OtherKey(QKeyEvent* event)
{
    // The tree's own keys (Home, End, the page keys, Left to the parent, typing a name) move the
    // caret, and the selection goes with it as a tree's does: the item left is deselected, the
    // item reached selected; other selected items stay. With Ctrl held the selection stays.
    QTreeWidgetItem* previous = Caret();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* caret = Caret();
    // A key that leaves the caret in place, such as Left collapsing the current item, changes no
    // selection here.
    if (!caret || caret == previous || (event->modifiers() & Qt::ControlModifier))
        return;
    if (previous)
        SetSelected(previous, false);
    SetSelected(caret, true);
}

void CMultiTree::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update(); // selected items look different in a focused tree
}

void CMultiTree::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void CMultiTree::OnCollapsed(const QModelIndex& index)
{
    QTreeWidgetItem* collapsed = itemFromIndex(index);
    // Items hidden by the collapse are deselected through SetSelected, so listeners hear of them
    // and may refuse.
    for (QTreeWidgetItem* item : selectedItems())
        if (IsUnder(item, collapsed))
            SetSelected(item, false);
    // A caret hidden by the collapse goes to the collapsed item when that is selected (as a
    // tree moves it), and away otherwise, so that the collapse selects nothing.
    if (IsUnder(Caret(), collapsed))
        SelectItem(collapsed->isSelected() ? collapsed : nullptr);
    viewport()->update();
}

// Scrolls the sibling before the expanded item into view: expanding a node's third child brings up
// its second.
void CMultiTree::OnExpanded(const QModelIndex& index)
{
    QTreeWidgetItem* item = itemFromIndex(index);
    QTreeWidgetItem* parent = item->parent();
    const int position = parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
    QTreeWidgetItem* previous = position > 0
        ? (parent ? parent->child(position - 1) : topLevelItem(position - 1))
        : topLevelItem(0);
    if (previous)
        scrollToItem(previous);
}
