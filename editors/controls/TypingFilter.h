#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QValidator;

// The typing rules of a single-line text field: which letters and digits may be typed, how many
// characters typing may bring the text to, and whether anything may be typed at all. The rules
// apply to what the user types or pastes only; a text set by the program is never cut or
// filtered, so a cell or field that holds a longer text keeps it whole until the user edits it.
//
// It acts on the given line edit. With a key target it watches that widget's key presses itself;
// without one, the owner passes them to FilterKey at the point where typing is handled (after
// its own key rules and those of the widgets around it).
class CTypingFilter : public QObject {
    Q_OBJECT
public:
    explicit CTypingFilter(QLineEdit* edit, QWidget* keyTarget = nullptr);
    // The filter of an editable combo box's field. A focused combo box hands the keys it gets to
    // its field directly, past the field's own event filters, so the combo box's keys are watched
    // as well as the field's.
    static CTypingFilter* ForCombo(QComboBox* combo);

    // Letters and digits (A-Z, a-z, 0-9) that may be typed; empty: every one. Other characters
    // are accepted, except those beyond Latin-1, which the configuration's bytes cannot hold.
    void SetAllowed(const QString& allowed) { m_sAllowed = allowed; }
    // Most characters that typing may bring the text to; -1: no limit.
    void SetLimit(int limit) { m_nLimit = limit; }
    // Characters that may never be typed or pasted, whatever the other rules say.
    void SetRefused(const QString& refused) { m_sRefused = refused; }
    // Characters that the text may not begin with (its first character after any blanks):
    // an edit of the user's that would make the text begin with one, typed, pasted or by
    // deleting what stood before it, does not happen; a paste drops such characters where
    // they would begin the text. A text set by the program is kept as it is.
    void SetRefusedFirst(const QString& refused);
    // Whether text begins, after any blanks, with a character of refusedFirst.
    static bool BeginsWithOneOf(const QString& text, const QString& refusedFirst);
    // A text that the field may never come to hold: an edit of the user's that would make the
    // text hold it, typed, pasted or by deleting what stood between its parts, does not happen.
    // A text set by the program is kept as it is.
    void SetRefusedText(const QString& refused);
    // Only the digits 0-9 may be typed (every other printable character is dropped).
    void SetDigitsOnly(bool digitsOnly) { m_bDigitsOnly = digitsOnly; }
    // Nothing at all may be typed, Backspace, cutting and pasting included.
    void SetDropAll(bool dropAll) { m_bDropAll = dropAll; }

    // Whether c may be typed by the allowed-characters and digits rules (not the limit).
    bool Accepts(QChar c) const;

    // True when the key press is a typed character (or paste) that the rules drop; a paste
    // that passes is inserted here.
    bool FilterKey(QKeyEvent* key);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateValidator();
    bool FilterContextMenu(QEvent* event);
    bool IsModifyingShortcut(QKeyEvent* key) const;
    int Room() const; // characters typing may still add (replacing the selection)
    void Paste();

    QLineEdit* m_pEdit;
    QWidget* m_pKeyTarget;
    QWidget* m_pCombo = nullptr; // a combo box whose keys are watched too
    QString m_sAllowed;
    QString m_sRefused;
    QString m_sRefusedFirst;
    QString m_sRefusedText;
    QValidator* m_pValidator = nullptr;
    int m_nLimit = -1;
    bool m_bDigitsOnly = false;
    bool m_bDropAll = false;
};
