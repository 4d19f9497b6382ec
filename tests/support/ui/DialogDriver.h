#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

class CZVListCtrl;

// What every dialog test does with a dialog: show it as the active window, and press its
// buttons.
namespace dialogdriver {

void Open(QDialog& dialog);
// Clicks a button of the dialog's OK and Cancel box; Ok and Cancel then run the queued events.
void Click(QDialog& dialog, QDialogButtonBox::StandardButton which);
void Ok(QDialog& dialog);
// Ends the dialog: with OK when ok; a dialog still open then (its OK refused, or ok false) with
// Cancel.
void End(QDialog& dialog, bool ok);
void Cancel(QDialog& dialog);
// Runs check on the next modal dialog that opens (from a zero timer, so inside its event loop).
// The test fails when the timer finds no new modal dialog, or when the test ends before it ran.
// Makes each test fail whose OnNextModal check never ran; called once before the tests run.
void WatchModalChecks();
void OnNextModal(const std::function<void(QWidget*)>& check);
// Runs work on the first modal dialog that opens while act runs (and the events it posts), once
// it is shown, then closes it with Cancel unless work closed it; nothing when none opens. Act
// may run inside another modal dialog, which is not the one that opens.
void WhileModal(const std::function<void()>& act, const std::function<void(QDialog*)>& work);
// The class name of the modal dialog that act opens first (closed again with Cancel at once);
// empty when act opens none.
QString ModalOpenedBy(const std::function<void()>& act);
// The child of parent of type T with the object name (of any name when name is null). When it
// has none, the test fails naming what it looked for, and gets a stand-in of type T, kept
// until the test ends, in its place: the checks made on it fail or read its defaults, and the
// test binary goes on to the other tests rather than stopping on a null pointer.
template <class T> T* Child(const QObject& parent, const char* name = nullptr);
// Keeps a stand-in until the current test ends.
void KeepUntilTestEnd(QObject* standIn);
// The dialog's push button of the object name; a stand-in (see Child) when it has none.
QPushButton* Button(const QDialog& dialog, const char* name);
// The entries a combo box offers, in its order.
QStringList Entries(const QComboBox* combo);
// Presses the dialog's Verify button and gives the lines of its message list.
QStringList Verified(QDialog& dialog);
// Picks the entry text of the dialog's combo box named combo as a user would: drops the list
// down (a list that fills itself as it opens does so), chooses, closes it; the dialog is then
// active again, as the user's next click makes it.
void Choose(QDialog& dialog, const char* combo, const QString& text);
// The same for a combo box given itself, where several of a dialog's pages bear one name.
void Choose(QComboBox* combo, const QString& text);
// Drops the combo box's list down as a user does (a list that fills itself as it opens does so),
// gives its entries and closes it again, the dialog active as before.
QStringList DroppedEntries(QComboBox* combo);
// Clicks the cell, replaces its text by typing and ends the edit with Return.
void Type(CZVListCtrl* grid, int row, int column, const QString& text);
// Draws the widget as the screen would; when DORVANTE_GRAB_DIR names a folder, the picture is
// also saved there as <name>.png for a look at it.
void Grab(QWidget& widget, const char* name);

template <class T> T* Child(const QObject& parent, const char* name)
{
    if (T* found = parent.findChild<T*>(name ? QString::fromLatin1(name) : QString()))
        return found;
    ADD_FAILURE() << parent.objectName().toStdString() << " (" << parent.metaObject()->className()
                  << ") has no " << T::staticMetaObject.className() << (name ? " named " : "")
                  << (name ? name : "");
    T* standIn = nullptr;
    if constexpr (std::is_same_v<T, QDialogButtonBox>)
        standIn = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    else
        standIn = new T;
    KeepUntilTestEnd(standIn);
    return standIn;
}

} // namespace dialogdriver
