#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class CMultiTree;
class CZVListCtrl;
class QEvent;
class QLabel;
class QMouseEvent;
class QTreeWidgetItem;
class QWidget;

// Drags items of a tree onto the cells of a grid beside it, within one dialog (the host): a
// drag begun on a tree item selects it, shows its text in a small picture that follows the
// pointer and holds the host's mouse and keyboard until the left button is released or the
// drag is cancelled. A release after the pointer has moved over the host drops on the grid cell
// under it (onDrop with the cell's row and column). Left double-clicks on the tree's items
// come out as onDoubleClick. The host keeps its own keys: it cancels a drag with CancelDrag.
class CTreeGridDrag : public QObject {
    Q_OBJECT
public:
    using DropHandler = std::function<void(int row, int column)>;
    using DoubleClickHandler = std::function<void(QTreeWidgetItem* item)>;

    // Both handlers are called with the host's state as it is; the drag has ended before onDrop.
    CTreeGridDrag(QWidget* host, CMultiTree* tree, CZVListCtrl* grid, DropHandler onDrop,
        DoubleClickHandler onDoubleClick);
    ~CTreeGridDrag() override;

    bool IsDragging() const { return m_bDragging; }
    // Ends a drag under way without a drop; false when there was none.
    bool CancelDrag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnBeginDrag(QTreeWidgetItem* item, const QPoint& pressPoint, bool rightButton);
    void OnMouseMove(QMouseEvent* event);
    void OnMouseRelease(QMouseEvent* event);
    void EndDrag();
    void Drop(const QPoint& hostPoint);

    QWidget* m_pHost;
    CMultiTree* m_pTree;
    QWidget* m_pTreeViewport;
    CZVListCtrl* m_pGrid;
    DropHandler m_onDrop;
    DoubleClickHandler m_onDoubleClick;

    bool m_bDragging = false;
    bool m_bDragCursorShown = false;
    QLabel* m_pDragImage = nullptr;
};
