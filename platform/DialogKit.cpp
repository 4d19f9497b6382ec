/*
 * Makes dialog controls that carry an object name and handle keys in the way the dialogs expect.
 * The forms taking a const char* name convert it and hand over to the QString forms, which do the
 * work. Two event filters sit between Qt and the controls: one turns the vertical keys round on
 * sliders, the other keeps Alt characters out of combos and number boxes. Each filter is a child
 * of the control it watches and is deleted with it.
 */
#include "platform/DialogKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/SliderScale.h"
#include "platform/TextBoundary.h"

namespace kit {

namespace {

    // Up and Page Up move a horizontal track bar toward its minimum, as Left does, and Down and
    // Page Down toward its maximum; Qt moves a slider the other way for those keys.
    class CTrackBarKeys : public QObject {
    public:
        explicit CTrackBarKeys(QSlider* slider)
            : QObject(slider)
            , m_pSlider(slider)
        {
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched != m_pSlider || event->type() != QEvent::KeyPress)
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            // With Shift, Ctrl, Alt or Meta held, the slider handles the key itself. The keypad
            // flag is masked out so that the number pad's arrows count as plain ones.
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            switch (key->key()) {
            case Qt::Key_Up:
                // triggerAction uses the slider's own step sizes and stops at the ends of its
                // range. Returning true then keeps the key from the slider, which would otherwise
                // move back the other way.
                m_pSlider->triggerAction(QAbstractSlider::SliderSingleStepSub);
                return true;
            case Qt::Key_Down:
                m_pSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                return true;
            case Qt::Key_PageUp:
                m_pSlider->triggerAction(QAbstractSlider::SliderPageStepSub);
                return true;
            case Qt::Key_PageDown:
                m_pSlider->triggerAction(QAbstractSlider::SliderPageStepAdd);
                return true;
            default:
                return false;
            }
        }

    private:
        QSlider* m_pSlider;
    };

    // A key held with Alt alone is a command (a button's letter), never a character for a box or
    // field: a box would otherwise take Alt+1 as "1" typed, or search its list for it, and
    // choose that entry; an address field would take the digit.
    class CAltKeysAreCommands : public QObject {
    public:
        using QObject::QObject;

    protected:
        // Only the key press is stopped. Qt matches shortcuts before it delivers the press, so a
        // button's Alt letter still works while the control has the focus.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Ctrl+Alt is AltGr on some keyboards and types.
            const Qt::KeyboardModifiers modifiers = key->modifiers();
            // Alt+1 carries the text "1" (0x31) and is stopped. Alt+Down carries no text and
            // passes, so it can still open a combo's list; control characters below 0x20 pass too.
            return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !text.isEmpty()
                && text.at(0).unicode() >= 0x20;
        }
    };

    // Returns the widget under its own type, so that it can be created and named in one
    // expression.
    template <typename Widget> Widget* Named(Widget* widget, const QString& name)
    {
        if (!name.isEmpty())
            widget->setObjectName(name);
        return widget;
    }

    QString NameOf(const char* name)
    {
        return text::ToQt(name);
    }

} // namespace

QPushButton* Button(QWidget* parent, const QString& text, const char* name)
{
    // NameOf gives a QString, which selects the overload below; passing name itself would call
    // this function again without end.
    return Button(parent, text, NameOf(name));
}

QPushButton* Button(QWidget* parent, const QString& text, const QString& name)
{
    auto* button = Named(new QPushButton(text, parent), name);
    // Enter presses the button that has the focus, as in a dialog of push buttons; once the
    // focus leaves it, Enter presses the dialog's default button again.
    button->setAutoDefault(true);
    return button;
}

QCheckBox* Check(QWidget* parent, const QString& text, const char* name)
{
    return Check(parent, text, NameOf(name));
}

QCheckBox* Check(QWidget* parent, const QString& text, const QString& name)
{
    return Named(new QCheckBox(text, parent), name);
}

QRadioButton* Radio(QWidget* parent, const QString& text, const char* name)
{
    return Radio(parent, text, NameOf(name));
}

QRadioButton* Radio(QWidget* parent, const QString& text, const QString& name)
{
    return Named(new QRadioButton(text, parent), name);
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& entries, bool editable)
{
    return Combo(parent, NameOf(name), entries, editable);
}

QComboBox* Combo(QWidget* parent, const QString& name, const QStringList& entries, bool editable)
{
    auto* combo = Named(new QComboBox(parent), name);
    TakeAltKeysAsCommands(combo);
    // Must come before the completer is removed: the completer belongs to the line edit, which
    // exists only once the combo is editable.
    combo->setEditable(editable);
    if (editable) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    // Filling an empty combo makes its first entry current. This happens before the caller has the
    // pointer, so signals it connects later do not report that change.
    combo->addItems(entries);
    return combo;
}

void TakeAltKeysAsCommands(QWidget* control)
{
    control->installEventFilter(new CAltKeysAreCommands(control));
}

QSpinBox* Spin(QWidget* parent, const char* name, int min, int max)
{
    return Spin(parent, NameOf(name), min, max);
}

QSpinBox* Spin(QWidget* parent, const QString& name, int min, int max)
{
    auto* spin = Named(new QSpinBox(parent), name);
    TakeAltKeysAsCommands(spin);
    spin->setLocale(NumberLocale());
    // A new box holds 0, and a range without 0 moves it to the nearest bound: 1 to 10 opens at 1.
    spin->setRange(min, max);
    return spin;
}

QLocale NumberLocale()
{
    // The C locale gives ASCII digits and a plain minus sign. The options make 1000 show as "1000"
    // and make "1,000" fail to read; setNumberOptions replaces the whole set, so both flags are
    // passed together.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QSlider* Slider(QWidget* parent, const char* name, int min, int max)
{
    return Slider(parent, NameOf(name), min, max);
}

// The page step follows from the range: 0 to 255 gives 51, while 0 to 3 divides to 0 and is raised
// to 1, since a page of 0 would leave Page Up and Page Down without effect.
QSlider* Slider(QWidget* parent, const QString& name, int min, int max)
{
    auto* slider = Named(new QSlider(Qt::Horizontal, parent), name);
    slider->setRange(min, max);
    slider->setTickPosition(QSlider::TicksBelow);
    // A page of the platform's track bar is a fifth of its range (at least 1).
    slider->setPageStep(std::max(1, (max - min) / 5));
    slider->installEventFilter(new CTrackBarKeys(slider));
    return slider;
}

QWidget* WithScale(QSlider* slider, const std::vector<std::pair<int, QString>>& marks)
{
    // The box takes the slider's present parent, so it must be made before addWidget moves the
    // slider into it. From then on the caller places the returned box, not the slider.
    auto* box = new QWidget(slider->parentWidget());
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider);
    layout->addWidget(new CSliderScale(slider, marks, box));
    return box;
}

QLabel* Label(QWidget* parent, const QString& text, const char* name)
{
    return Named(new QLabel(text, parent), NameOf(name));
}

namespace {

    QDialogButtonBox* Buttons(QDialog* dialog, QDialogButtonBox::StandardButtons which)
    {
        auto* buttons = new QDialogButtonBox(which, dialog);
        // button() returns null for a button not asked for, as Cancel is when Ok calls this.
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setObjectName(QStringLiteral("okButton"));
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setObjectName(QStringLiteral("cancelButton"));
        // accept and reject are virtual, so a dialog that overrides them has its own version run
        // by these connections.
        QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        return buttons;
    }

} // namespace

QDialogButtonBox* OkCancel(QDialog* dialog)
{
    return Buttons(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

QDialogButtonBox* Ok(QDialog* dialog)
{
    return Buttons(dialog, QDialogButtonBox::Ok);
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    // The row has no parent yet; the layout or widget the caller adds it to takes ownership.
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    return row;
}

QString TitleText(QString text)
{
    // The text put in is not searched again, so each mark doubles just once: "A[*]" becomes
    // "A[*][*]".
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace kit
