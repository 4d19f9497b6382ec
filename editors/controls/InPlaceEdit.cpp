#include "editors/controls/InPlaceEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include "config/ConfigRecord.h"
#include "editors/controls/CellKeyRoute.h"
#include "editors/controls/TypingFilter.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/TextBoundary.h"

CInPlaceEdit::CInPlaceEdit(CZVListCtrl* grid, QWidget* parent)
    : QLineEdit(parent)
    , m_pGrid(grid)
    , m_pFilter(new CTypingFilter(this))
{
    setObjectName(QStringLiteral("inPlaceEdit"));
    setFrame(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QLineEdit::textEdited, this, &CInPlaceEdit::OnTextEdited);
}

void CInPlaceEdit::Open(int row, int column, const QString& text, const CZVCellInfo& info)
{
    m_nRow = row;
    m_nColumn = column;
    m_nNameMode = info.nameMode;
    m_nLimit = info.limit;
    m_bounds.Set(info.max, info.hasMax, info.min, info.hasMin);
    m_pFilter->SetLimit(info.limit);
    m_pFilter->SetAllowed(info.allowed);
    m_pFilter->SetRefused(info.refused);
    m_pFilter->SetRefusedFirst(info.refusedFirst);
    m_pFilter->SetRefusedText(info.refusedText);
    m_pFilter->SetDigitsOnly((info.style & CZVCellInfo::kEditDigitsOnly) != 0);
    SetTexts(text);
    selectAll();
    m_bPending = true;
}

void CInPlaceEdit::SetTexts(const QString& text)
{
    m_sInitialText = text;
    setText(text);
}

QString CInPlaceEdit::FinalText() const
{
    if (m_nNameMode != 1)
        return text();
    return text::ToQt(CConfigRecord::NormalizeName(text::FromQt(text()), m_nLimit));
}

bool CInPlaceEdit::SelectionAtStart(const QLineEdit* edit)
{
    return (edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) == 0;
}

bool CInPlaceEdit::SelectionAtEnd(const QLineEdit* edit)
{
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    return end == edit->text().size();
}

void CInPlaceEdit::EndEdit()
{
    m_bPending = false;
    // A text the user left as it started commits nothing: a merely visited name is not
    // normalised into a rename.
    m_pGrid->OnEndEdit(m_nRow, m_nColumn, text() == m_sInitialText ? m_sInitialText : FinalText());
}

void CInPlaceEdit::EndEditIfPending()
{
    if (m_bPending)
        EndEdit();
}

void CInPlaceEdit::OnTextEdited(const QString& text)
{
    if (const auto clamped = m_bounds.Clamp(text)) {
        setText(*clamped);
        m_sInitialText = *clamped;
    }
}

void CInPlaceEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_bPending = true;
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Its own context menu keeps the edit open, also where the platform activates the menu's
    // window; a window that is closing or being destroyed takes no commit (the dialog's
    // handlers may already be gone). Hiding the part of the window around the editor (another
    // page of a sheet brought to the front) takes the focus away and commits, like a click
    // elsewhere.
    const bool ownMenu = event->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget();
    if (!ownMenu && !isHidden() && !window()->isHidden())
        EndEditIfPending();
}

bool CInPlaceEdit::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    return RouteCellKey(
        key, HandleOwnKey(key), m_pGrid, m_pFilter, [this, event] { QLineEdit::event(event); });
}

bool CInPlaceEdit::HandleOwnKey(QKeyEvent* key)
{
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_pGrid->QueueNavigation(shift ? Qt::Key_Up : Qt::Key_Down);
        return true;
    case Qt::Key_Escape:
        setText(m_sInitialText);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_pGrid->QueueNavigation(key->key());
        return false;
    case Qt::Key_Left:
        if (SelectionAtStart(this))
            m_pGrid->QueueNavigation(Qt::Key_Left);
        return false;
    case Qt::Key_Right:
        if (SelectionAtEnd(this))
            m_pGrid->QueueNavigation(Qt::Key_Right);
        return false;
    default:
        return false;
    }
}
