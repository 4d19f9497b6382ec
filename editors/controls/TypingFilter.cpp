#include "editors/controls/TypingFilter.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {

bool IsAsciiLetterOrDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Keys with a text that are commands to the field or its owner, never typed characters.
bool IsCommandKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// Refuses every edit that leaves the text beginning with one of the given characters, or holding
// the given text. The line edit undoes such an edit whichever way it came (a key, a paste, a cut,
// Backspace, Delete, undo); a text the program sets is not checked.
class CLineTextValidator : public QValidator {
public:
    CLineTextValidator(const QString* refusedFirst, const QString* refusedText, QObject* parent)
        : QValidator(parent)
        , m_pRefusedFirst(refusedFirst)
        , m_pRefusedText(refusedText)
    {
    }

    State validate(QString& input, int&) const override
    {
        if (CTypingFilter::BeginsWithOneOf(input, *m_pRefusedFirst))
            return Invalid;
        return !m_pRefusedText->isEmpty() && input.contains(*m_pRefusedText) ? Invalid : Acceptable;
    }

private:
    const QString* m_pRefusedFirst;
    const QString* m_pRefusedText;
};

// The name of an item of a line edit's standard context menu: its object name where the
// library gives one, else the one its text stands for (the library's items carry no object
// name in every version, but always their untranslated texts here).
QString StandardActionName(const QAction* action)
{
    if (!action->objectName().isEmpty())
        return action->objectName();
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    static const std::pair<const char*, const char*> kNames[] = {
        { "Undo", "edit-undo" },
        { "Redo", "edit-redo" },
        { "Cut", "edit-cut" },
        { "Paste", "edit-paste" },
    };
    for (const auto& [shown, name] : kNames)
        if (text == QLatin1String(shown))
            return QLatin1String(name);
    return {};
}

} // namespace

CTypingFilter::CTypingFilter(QLineEdit* edit, QWidget* keyTarget)
    : QObject(edit)
    , m_pEdit(edit)
    , m_pKeyTarget(keyTarget)
{
    if (keyTarget)
        keyTarget->installEventFilter(this);
    if (keyTarget != edit)
        edit->installEventFilter(this); // the context menu goes to the line edit itself
    edit->setAcceptDrops(false); // a drop would bypass every rule
}

CTypingFilter* CTypingFilter::ForCombo(QComboBox* combo)
{
    auto* filter = new CTypingFilter(combo->lineEdit(), combo->lineEdit());
    filter->m_pCombo = combo;
    combo->installEventFilter(filter);
    return filter;
}

void CTypingFilter::SetRefusedFirst(const QString& refused)
{
    m_sRefusedFirst = refused;
    UpdateValidator();
}

void CTypingFilter::SetRefusedText(const QString& refused)
{
    m_sRefusedText = refused;
    UpdateValidator();
}

void CTypingFilter::UpdateValidator()
{
    if (!m_pValidator)
        m_pValidator = new CLineTextValidator(&m_sRefusedFirst, &m_sRefusedText, this);
    const bool checked = !m_sRefusedFirst.isEmpty() || !m_sRefusedText.isEmpty();
    m_pEdit->setValidator(checked ? m_pValidator : nullptr);
}

bool CTypingFilter::BeginsWithOneOf(const QString& text, const QString& refusedFirst)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return refusedFirst.contains(c);
    return false;
}

bool CTypingFilter::Accepts(QChar c) const
{
    // The configuration holds one byte per character: a character beyond Latin-1 has none.
    if (m_bDropAll || c.unicode() > 0xFF || m_sRefused.contains(c))
        return false;
    if (m_bDigitsOnly && !IsAsciiDigit(c))
        return false;
    if (!m_sAllowed.isEmpty() && IsAsciiLetterOrDigit(c) && !m_sAllowed.contains(c))
        return false;
    return true;
}

bool CTypingFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_pKeyTarget || watched == m_pCombo))
        return FilterKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ContextMenu && watched == m_pEdit)
        return FilterContextMenu(event);
    return false;
}

bool CTypingFilter::IsModifyingShortcut(QKeyEvent* key) const
{
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo)
        || key->matches(QKeySequence::Redo);
}

bool CTypingFilter::FilterKey(QKeyEvent* key)
{
    if (key->matches(QKeySequence::Paste)) {
        if (!m_bDropAll)
            Paste();
        return true; // pasting goes through the same rules as typing
    }
    if (IsModifyingShortcut(key))
        return m_bDropAll;
    if (key->key() == Qt::Key_Backspace)
        return m_bDropAll;
    if (IsCommandKey(key->key()) || (key->modifiers() & Qt::ControlModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20)
        return false;
    // A key held with Alt alone is a command (Alt+C copies in the output tree), never a typed
    // character; Ctrl+Alt is AltGr on some keyboards and types.
    if (key->modifiers() & Qt::AltModifier)
        return true;
    for (QChar c : text)
        if (!Accepts(c))
            return true;
    return Room() < int(text.size());
}

int CTypingFilter::Room() const
{
    if (m_nLimit < 0)
        return INT_MAX;
    const int kept = int(m_pEdit->text().size() - m_pEdit->selectedText().size());
    return std::max(0, m_nLimit - kept);
}

void CTypingFilter::Paste()
{
    QString typed;
    for (QChar c : QGuiApplication::clipboard()->text())
        if (c.unicode() >= 0x20 && Accepts(c))
            typed += c;
    // Where the pasted text would begin the field's text, a character it may not begin with
    // is dropped, as one that may not be typed at all is.
    const int at = m_pEdit->hasSelectedText() ? m_pEdit->selectionStart() : m_pEdit->cursorPosition();
    const QString before = m_pEdit->text().left(at);
    if (std::all_of(before.begin(), before.end(), [](QChar c) { return c == QLatin1Char(' '); })) {
        for (qsizetype first = 0; first < typed.size();) {
            if (typed.at(first) == QLatin1Char(' '))
                ++first;
            else if (m_sRefusedFirst.contains(typed.at(first)))
                typed.remove(first, 1);
            else
                break;
        }
    }
    typed.truncate(std::min<qsizetype>(typed.size(), Room()));
    // A paste that brings no character (an empty clipboard, one that holds only a picture, or
    // text the rules drop whole) changes nothing: the selected text stays.
    if (typed.isEmpty())
        return;
    m_pEdit->insert(typed);
    // A paste is the user's edit: whoever checks the user's edits must see it.
    emit m_pEdit->textEdited(m_pEdit->text());
}

bool CTypingFilter::FilterContextMenu(QEvent* event)
{
    QMenu* menu = m_pEdit->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString name = StandardActionName(action);
        if (name == QLatin1String("edit-paste")) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CTypingFilter::Paste);
            action->setEnabled(
                !m_bDropAll && !m_pEdit->isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
        } else if (m_bDropAll
            && (name == QLatin1String("edit-cut") || name == QLatin1String("edit-undo")
                || name == QLatin1String("edit-redo"))) {
            action->setEnabled(false);
        }
    }
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    delete menu;
    return true;
}
