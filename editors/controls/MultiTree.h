#pragma once

#include <QList>
#include <QPoint>
#include <QTreeWidget>

class QRubberBand;
class QTimer;

// A tree in which several items can be selected at once: Ctrl+click toggles an item,
// Shift+click and Shift+Up/Down select a range from the anchor, and dragging a band over the
// items from empty space selects them. The focused item (the caret) is separate from the
// selection: it can be focused without being selected. Only visible items are ever selected;
// collapsing an item deselects everything below it.
//
// Every change of an item's selection is announced with SelChanging (which may cancel it) and
// SelChanged. Presses on items end in TreeClicked or, when the pointer moves beyond the drag
// distance, BeginDrag; a band selection ends in TreeClicked.
class CMultiTree : public QTreeWidget {
    Q_OBJECT
public:
    // State bits of SetItemState and GetItemState.
    static constexpr unsigned kFocused = 0x0001;
    static constexpr unsigned kSelected = 0x0002;
    static constexpr unsigned kBold = 0x0010;
    static constexpr unsigned kExpanded = 0x0020;

    explicit CMultiTree(QWidget* parent = nullptr);

    // The selected visible items in display order (roots first, each followed by its expanded
    // descendants).
    QTreeWidgetItem* GetFirstSelectedItem() const;
    QTreeWidgetItem* GetNextSelectedItem(QTreeWidgetItem* item) const;
    int GetSelectedCount() const;
    // Makes item the caret without changing the selection; nullptr leaves no caret.
    void SelectItem(QTreeWidgetItem* item);
    QTreeWidgetItem* Caret() const;
    // Sets the state bits in mask to those of state; false when the parent cancelled a
    // selection change.
    bool SetItemState(QTreeWidgetItem* item, unsigned state, unsigned mask);
    unsigned GetItemState(QTreeWidgetItem* item, unsigned mask) const;
    // While drag and drop is disabled, a press that moves beyond the drag distance still selects
    // its item and makes it the caret, but no BeginDrag is emitted (nor a click).
    void SetDragDropDisabled(bool disabled) { m_bDragDropDisabled = disabled; }

signals:
    // item is about to become selected (selecting) or deselected; set cancel to refuse.
    void SelChanging(QTreeWidgetItem* item, bool selecting, bool& cancel);
    void SelChanged(QTreeWidgetItem* item, bool selected);
    void TreeClicked(bool rightButton);
    void BeginDrag(QTreeWidgetItem* item, const QPoint& pressPoint, bool rightButton);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Track { kNone, kItem, kBand };

    bool IsOnExpandButton(QTreeWidgetItem* item, const QPoint& point) const;
    bool IsOnLabel(QTreeWidgetItem* item, const QPoint& point) const;
    QList<QTreeWidgetItem*> VisibleItems() const;
    QList<QTreeWidgetItem*> Range(QTreeWidgetItem* from, QTreeWidgetItem* to) const;
    bool SetSelected(QTreeWidgetItem* item, bool selected);
    void DeselectAllBut(QTreeWidgetItem* keep);
    void SelectOnlyRange(QTreeWidgetItem* from, QTreeWidgetItem* to, bool keepOthers);
    void PressOnItem(QTreeWidgetItem* item, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void EndItemTracking(bool dragged);
    void StartBand(const QPoint& point);
    void MoveBand(const QPoint& point);
    void EndBand(bool cancelled);
    void MatchBand(const QRect& band);
    void OnBandTimer();
    void OtherKey(QKeyEvent* event);
    void OnCollapsed(const QModelIndex& index);
    void OnExpanded(const QModelIndex& index);
    QPoint ScrollOffset() const;

    QTreeWidgetItem* m_pAnchor = nullptr;
    bool m_bDragDropDisabled = false;

    Track m_track = Track::kNone;
    Qt::MouseButton m_button = Qt::NoButton;
    Qt::KeyboardModifiers m_pressModifiers;
    QPoint m_pressPoint;
    QTreeWidgetItem* m_pPressed = nullptr;
    QPoint m_bandStart; // in content coordinates
    QPoint m_lastPoint;
    bool m_bBandShown = false;
    QList<QTreeWidgetItem*> m_initial;
    QRubberBand* m_pBand = nullptr;
    QTimer* m_pTimer = nullptr;
};
