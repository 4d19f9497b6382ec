#include "platform/DialogKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "platform/TextBoundary.h"

namespace kit {

namespace {

    template <typename Widget> Widget* Named(Widget* widget, const char* name)
    {
        if (name)
            widget->setObjectName(text::ToQt(name));
        return widget;
    }

} // namespace

QPushButton* Button(QWidget* parent, const QString& text, const char* name)
{
    auto* button = Named(new QPushButton(text, parent), name);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* Check(QWidget* parent, const QString& text, const char* name)
{
    return Named(new QCheckBox(text, parent), name);
}

QRadioButton* Radio(QWidget* parent, const QString& text, const char* name)
{
    return Named(new QRadioButton(text, parent), name);
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& entries, bool editable)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(editable);
    if (editable) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    combo->addItems(entries);
    return combo;
}

QSpinBox* Spin(QWidget* parent, const char* name, int min, int max)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(min, max);
    return spin;
}

QSlider* Slider(QWidget* parent, const char* name, int min, int max)
{
    auto* slider = Named(new QSlider(Qt::Horizontal, parent), name);
    slider->setRange(min, max);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

QLabel* Label(QWidget* parent, const QString& text, const char* name)
{
    return Named(new QLabel(text, parent), name);
}

namespace {

    QDialogButtonBox* Buttons(QDialog* dialog, QDialogButtonBox::StandardButtons which)
    {
        auto* buttons = new QDialogButtonBox(which, dialog);
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setObjectName(QStringLiteral("okButton"));
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setObjectName(QStringLiteral("cancelButton"));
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

} // namespace kit
