#include "platform/DialogKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kit {

namespace {

    template <typename Widget> Widget* Named(Widget* widget, const char* name)
    {
        if (name)
            widget->setObjectName(QString::fromLatin1(name));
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

QWidget* WithScale(QSlider* slider, const QStringList& labels)
{
    auto* box = new QWidget(slider->parentWidget());
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider);
    auto* scale = new QHBoxLayout;
    for (int i = 0; i < labels.size(); ++i) {
        if (i > 0)
            scale->addStretch();
        scale->addWidget(new QLabel(labels[i], box));
    }
    layout->addLayout(scale);
    return box;
}

QLabel* Label(QWidget* parent, const QString& text, const char* name)
{
    return Named(new QLabel(text, parent), name);
}

QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace kit
