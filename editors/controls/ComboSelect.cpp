/*
 * Finds, selects and sorts combo box entries by their text. The searches share one helper that
 * goes through a list of indexes twice, first for an equal entry and then for a prefix; they
 * differ in where that list starts. SelectText and SelectOrShow build on SelectString, which
 * builds on FindString.
 */
#include "editors/controls/ComboSelect.h"

#include <QComboBox>

#include <algorithm>

#include "platform/TextBoundary.h"

namespace {

// Indexes 0..count-1 in the order startAfter+1, ..., count-1, 0, ..., startAfter.
QList<int> WrapOrder(int count, int startAfter)
{
    // With 4 entries and startAfter 1 the order is 2, 3, 0, 1. A negative or too large startAfter
    // begins at 0, and an empty list skips the loop and its modulo.
    QList<int> order;
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int i = 0; i < count; ++i)
        order.append((first + i) % count);
    return order;
}

int FindInOrder(const QStringList& entries, const QList<int>& order, const QString& text)
{
    for (int i : order)
        if (entries.at(i) == text)
            return i;
    // Every string begins with the empty one, so an empty text with no empty entry to equal it
    // matches the first index in the order.
    for (int i : order)
        if (entries.at(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

QStringList EntriesOf(const QComboBox* combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

} // namespace

int CComboSelect::FindExactThenPrefix(const QStringList& entries, const QString& text)
{
    return FindInOrder(entries, WrapOrder(int(entries.size()), -1), text);
}

int CComboSelect::FindString(const QComboBox* combo, int startAfter, const QString& text)
{
    const QStringList entries = EntriesOf(combo);
    return FindInOrder(entries, WrapOrder(int(entries.size()), startAfter), text);
}

int CComboSelect::SelectString(QComboBox* combo, int startAfter, const QString& text)
{
    const int index = FindString(combo, startAfter, text);
    if (index >= 0)
        combo->setCurrentIndex(index);
    return index;
}

void CComboSelect::Sort(QStringList& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

int CComboSelect::SelectText(QComboBox* combo, const std::string& text)
{
    return SelectString(combo, -1, text::ToQt(text));
}

void CComboSelect::SelectOrShow(QComboBox* combo, const std::string& text, int startAfter)
{
    if (SelectString(combo, startAfter, text::ToQt(text)) < 0)
        combo->setEditText(text::ToQt(text));
}

std::string CComboSelect::Text(const QComboBox* combo)
{
    return text::FromQt(combo->currentText());
}

void CComboSelect::AppendNamed(QStringList& entries, const std::vector<std::string>& choices)
{
    // Positions shift when a choice is left out: empty, A, empty, B becomes empty, A, B, so B
    // moves from index 3 to 2.
    for (size_t i = 0; i < choices.size(); ++i)
        if (i == 0 || !choices[i].empty())
            entries.append(text::ToQt(choices[i]));
}
