#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;

// The controls of the editing dialogs, each made with the object name tests find it by. Push
// buttons never become the dialog's default button on their own: Enter in a dialog reaches OK
// only through the button box.
namespace kit {

QPushButton* Button(QWidget* parent, const QString& text, const char* name);
QCheckBox* Check(QWidget* parent, const QString& text, const char* name);
QRadioButton* Radio(QWidget* parent, const QString& text, const char* name);
// A drop-down list with its entries; editable combos neither insert typed entries nor complete
// them, like the edit-and-list controls they stand for.
QComboBox* Combo(QWidget* parent, const char* name, const QStringList& entries = {}, bool editable = false);
// A number box that shows and reads its number in NumberLocale.
QSpinBox* Spin(QWidget* parent, const char* name, int min, int max);
// The way the number boxes and fields write and read numbers, whatever the user's locale: in the
// ASCII digits, without group separators, as the grids, the files and the switcher have them. A
// box in a locale with other digits would show a number in digits that the program's own
// readers do not take.
QLocale NumberLocale();
// A horizontal slider with ticks below, moved by the keys as the platform's track bar is.
QSlider* Slider(QWidget* parent, const char* name, int min, int max);
// The slider in a box with its scale beneath it: each label under its own value.
QWidget* WithScale(QSlider* slider, const std::vector<std::pair<int, QString>>& marks);
// Keys held with Alt alone reach the control as commands only, never as typed characters.
void TakeAltKeysAsCommands(QWidget* control);
// name may be null for a caption nobody looks up.
QLabel* Label(QWidget* parent, const QString& text, const char* name = nullptr);
// The same with names made at run time ("relay" + number, ...).
QPushButton* Button(QWidget* parent, const QString& text, const QString& name);
QCheckBox* Check(QWidget* parent, const QString& text, const QString& name);
QRadioButton* Radio(QWidget* parent, const QString& text, const QString& name);
QComboBox* Combo(
    QWidget* parent, const QString& name, const QStringList& entries = {}, bool editable = false);
QSpinBox* Spin(QWidget* parent, const QString& name, int min, int max);
QSlider* Slider(QWidget* parent, const QString& name, int min, int max);
// OK and Cancel, wired to the dialog's accept and reject, named "okButton" and "cancelButton".
QDialogButtonBox* OkCancel(QDialog* dialog);
// OK alone, wired to the dialog's accept, named "okButton".
QDialogButtonBox* Ok(QDialog* dialog);
// A row of command buttons, left-aligned, the rest of the row empty.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// A window title that shows text as it is: in a title Qt takes "[*]" for the place of the
// window's modified mark and hides it, and shows "[*][*]" as "[*]".
QString TitleText(QString text);

} // namespace kit
