#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QComboBox;

// Choosing and ordering the entries of drop-down lists, shared by the grid's combo editor and the
// dialogs' own combo boxes.
//
// Selecting by text takes an entry equal to the text first and only then the first entry that
// begins with it (letter case ignored), so that opening a dialog and pressing OK never turns a
// value into a longer entry that merely begins with it.
class CComboSelect {
public:
    // The index in entries of the entry equal to text, else of the first that begins with it
    // (case ignored); -1 when none.
    static int FindExactThenPrefix(const QStringList& entries, const QString& text);

    // The same search over a combo box's entries, starting after index startAfter and wrapping
    // around (-1 searches from the first entry).
    static int FindString(const QComboBox* combo, int startAfter, const QString& text);

    // Makes the entry that FindString finds the current one and returns its index; with none
    // found the combo box is left as it was and -1 is returned. A selection made this way does
    // not emit QComboBox::activated, the signal of the user's own choice.
    static int SelectString(QComboBox* combo, int startAfter, const QString& text);

    // SelectString from the first entry with a text of the configuration's bytes.
    static int SelectText(QComboBox* combo, const std::string& text);
    // SelectString after startAfter; when no entry matches, the editable combo box shows the
    // text itself, so that a value its list does not hold is stored back as it was.
    static void SelectOrShow(QComboBox* combo, const std::string& text, int startAfter = -1);
    // The combo box's current text as the configuration's bytes.
    static std::string Text(const QComboBox* combo);

    // Appends a choice list whose unnamed entries are left out: its first (empty) entry always,
    // every further one only when it has a name.
    static void AppendNamed(QStringList& entries, const std::vector<std::string>& choices);

    // Orders entries as a sorted drop-down list shows them: alphabetically with letter case
    // ignored (the empty entry first); equal entries keep their order.
    static void Sort(QStringList& entries);
};
