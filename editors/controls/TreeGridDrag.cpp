/*
 * Runs a drag from the tree to the grid through an event filter on the host. BeginDrag from the
 * tree starts it and makes the host grab mouse and keyboard, so later moves and the release reach
 * the filter in host coordinates. A left release ends the drag first and then looks up the grid
 * cell; CancelDrag takes the same ending without the lookup. A second filter, on the tree's
 * viewport, reports double-clicks whether or not a drag is under way.
 */
#include "editors/controls/TreeGridDrag.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"

namespace {

// The picture that follows the pointer while tree items are dragged.
QPixmap DragPicture(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // The margins leave 4 pixels at each side and 2 above and below: a text 40 wide and 16 high
    // gives a 48 by 20 picture.
    QPixmap picture(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
    picture.fill(QColor(255, 255, 225));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given size, so the full width and height
    // would lose the right and bottom edges.
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    return picture;
}

} // namespace

CTreeGridDrag::CTreeGridDrag(
    QWidget* host, CMultiTree* tree, CZVListCtrl* grid, DropHandler onDrop, DoubleClickHandler onDoubleClick)
    : QObject(host)
    , m_pHost(host)
    , m_pTree(tree)
    , m_pTreeViewport(tree->viewport())
    , m_pGrid(grid)
    , m_onDrop(std::move(onDrop))
    , m_onDoubleClick(std::move(onDoubleClick))
{
    connect(m_pTree, &CMultiTree::BeginDrag, this, &CTreeGridDrag::OnBeginDrag);
    m_pHost->installEventFilter(this); // the held mouse
    m_pTreeViewport->installEventFilter(this); // double-clicks on items
}

CTreeGridDrag::~CTreeGridDrag()
{
    // The picture is a top-level label without a parent, so no other object deletes it.
    delete m_pDragImage;
}

void CTreeGridDrag::OnBeginDrag(QTreeWidgetItem* item, const QPoint&, bool rightButton)
{
    if (rightButton || !item || m_bDragging)
        return;
    m_pTree->setFocus();
    m_pTree->SelectItem(item);
    if (!m_pDragImage) {
        m_pDragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_pDragImage->setObjectName(QStringLiteral("dragImage"));
        m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_pDragImage->setPixmap(DragPicture(item->text(0), m_pTree->font()));
    m_pDragImage->adjustSize();
    m_pDragImage->move(QCursor::pos() + QPoint(8, 8));
    m_pDragImage->show();
    m_bDragging = true;
    // Stays false until the first move, so a press and release without movement drops nothing.
    m_bDragCursorShown = false;
    m_pHost->grabMouse();
    m_pHost->grabKeyboard();
}

void CTreeGridDrag::OnMouseMove(QMouseEvent* event)
{
    if (m_pDragImage)
        m_pDragImage->move(event->globalPosition().toPoint() + QPoint(8, 8));
    m_pHost->setCursor(Qt::DragCopyCursor);
    m_bDragCursorShown = true;
}

void CTreeGridDrag::OnMouseRelease(QMouseEvent* event)
{
    // Read before EndDrag, which clears the flag.
    const bool drop = m_bDragCursorShown;
    EndDrag();
    if (drop)
        Drop(event->position().toPoint());
}

void CTreeGridDrag::EndDrag()
{
    m_pHost->releaseMouse();
    m_pHost->releaseKeyboard();
    m_pHost->unsetCursor();
    if (m_pDragImage)
        m_pDragImage->hide();
    m_bDragging = false;
    m_bDragCursorShown = false;
}

bool CTreeGridDrag::CancelDrag()
{
    if (!m_bDragging)
        return false;
    EndDrag();
    return true;
}

void CTreeGridDrag::Drop(const QPoint& hostPoint)
{
    // mapFrom needs the host to be an ancestor of the grid's viewport.
    const QPoint point = m_pGrid->viewport()->mapFrom(m_pHost, hostPoint);
    if (!m_pGrid->viewport()->rect().contains(point))
        return;
    const int row = m_pGrid->HitTestRow(point);
    const int column = m_pGrid->HitTestColumn(point);
    if (row < 0 || column < 0)
        return;
    m_onDrop(row, column);
}

bool CTreeGridDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pHost && m_bDragging) {
        if (event->type() == QEvent::MouseMove) {
            OnMouseMove(static_cast<QMouseEvent*>(event));
            return true;
        }
        // Releases of other buttons do not end the drag.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            OnMouseRelease(static_cast<QMouseEvent*>(event));
            return true;
        }
    }
    // Not consumed: the tree still handles the double-click itself after the handler returns.
    if (watched == m_pTreeViewport && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            if (QTreeWidgetItem* item = m_pTree->itemAt(mouse->position().toPoint()))
                m_onDoubleClick(item);
    }
    return QObject::eventFilter(watched, event);
}
