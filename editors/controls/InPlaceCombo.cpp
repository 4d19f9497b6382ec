#include "editors/controls/InPlaceCombo.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "editors/controls/CellKeyRoute.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/TypingFilter.h"
#include "editors/controls/ZVListCtrl.h"

CInPlaceCombo::CInPlaceCombo(CZVListCtrl* grid, QWidget* parent)
    : QComboBox(parent)
    , m_pGrid(grid)
    , m_pFilter(nullptr)
{
    setObjectName(QStringLiteral("inPlaceCombo"));
    // Always a drop-down with an edit field; typed text never becomes an entry and is never
    // completed from the entries.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    m_pFilter = new CTypingFilter(lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, &CInPlaceCombo::OnUserChange);
    connect(this, &QComboBox::activated, this, &CInPlaceCombo::OnUserChange);
}

int CInPlaceCombo::DropRows(int choiceCount)
{
    return std::min(choiceCount + 1, kMaxDropCells);
}

QRect CInPlaceCombo::DroppedRect(const QRect& cell, int choiceCount)
{
    QRect dropped = cell;
    dropped.setBottom(cell.bottom() + DropRows(choiceCount) * cell.height());
    return dropped;
}

void CInPlaceCombo::Open(
    int row, int column, const QString& text, const QStringList& choices, const CZVCellInfo& info)
{
    m_choices = choices;
    if (info.style & CZVCellInfo::kDropDownSorted)
        CComboSelect::Sort(m_choices);
    // The cell's own text goes in front of the choices, of sorted ones too: it is no choice.
    if (!m_choices.contains(text))
        m_choices.prepend(text);
    clear();
    addItems(m_choices);
    setMaxVisibleItems(DropRows(int(choices.size())));
    setCurrentIndex(CComboSelect::FindExactThenPrefix(m_choices, text));
    setEditText(currentIndex() >= 0 ? currentText() : text);

    // A list-only column takes no typing, whatever an earlier column set up.
    const bool listOnly = info.IsListOnly();
    const QString allowed = listOnly ? QString() : info.allowed;
    m_pFilter->SetAllowed(allowed);
    m_pFilter->SetRefused(info.refused);
    m_pFilter->SetLimit(listOnly ? -1 : info.limit);
    m_pFilter->SetDropAll(allowed.isEmpty());

    m_bEscaped = false;
    m_bUserChanged = false;
    m_nRow = row;
    m_nColumn = column;
    m_sInitialText = text;
    lineEdit()->selectAll();
    m_bPending = true;
}

QString CInPlaceCombo::FinalText() const
{
    // Closing without a choice or typing of the user's keeps the cell as it was, even where
    // the list shows a longer entry that merely begins with the cell's text.
    if (m_bEscaped || !m_bUserChanged)
        return m_sInitialText;
    const QString shown = currentText();
    if (shown.isEmpty() && currentIndex() >= 0)
        return itemText(currentIndex());
    return shown;
}

void CInPlaceCombo::EndEdit()
{
    m_bPending = false;
    m_pGrid->OnEndEdit(m_nRow, m_nColumn, FinalText());
}

void CInPlaceCombo::EndEditIfPending()
{
    if (m_bPending)
        EndEdit();
}

void CInPlaceCombo::OnUserChange()
{
    // A choice or typing after Escape is the user's new value, not the cancelled one.
    m_bEscaped = false;
    m_bUserChanged = true;
}

void CInPlaceCombo::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    m_bPending = true;
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Its own list keeps the edit open, also where the platform activates the list's window;
    // a window that is closing or being destroyed takes no commit (the dialog's handlers may
    // already be gone). Hiding the part of the window around the editor (another page of a
    // sheet brought to the front) takes the focus away and commits, like a click elsewhere.
    const bool ownList = event->reason() == Qt::PopupFocusReason || view()->isVisible();
    if (!ownList && !isHidden() && !window()->isHidden())
        EndEditIfPending();
}

bool CInPlaceCombo::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QComboBox::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    return RouteCellKey(
        key, HandleOwnKey(key), m_pGrid, m_pFilter, [this, event] { QComboBox::event(event); });
}

bool CInPlaceCombo::HandleOwnKey(QKeyEvent* key)
{
    QLineEdit* edit = lineEdit();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_pGrid->QueueNavigation((key->modifiers() & Qt::ShiftModifier) ? Qt::Key_Up : Qt::Key_Down);
        return true;
    case Qt::Key_Escape:
        setEditText(m_sInitialText);
        m_bEscaped = true;
        return true;
    case Qt::Key_Left:
        if (!CInPlaceEdit::SelectionAtStart(edit))
            return false;
        m_pGrid->QueueNavigation(Qt::Key_Left);
        return true;
    case Qt::Key_Right:
        if (!CInPlaceEdit::SelectionAtEnd(edit))
            return false;
        m_pGrid->QueueNavigation(Qt::Key_Right);
        return true;
    default:
        return false;
    }
}
