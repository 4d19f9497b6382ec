#include "platform/IPAddressCtrl.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "platform/DialogKit.h"

CIPAddressCtrl::CIPAddressCtrl(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0)
            layout->addWidget(kit::Label(this, QStringLiteral(".")));
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("field%1").arg(i));
        field->setMaxLength(kFieldDigits);
        // Digits 0-9 only, as the address is read from the fields' text.
        auto* validator = new QIntValidator(0, 255, field);
        validator->setLocale(kit::NumberLocale());
        field->setValidator(validator);
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
        connect(field, &QLineEdit::editingFinished, this, [field] { ShowAsRead(field); });
        // A full field goes on to the next one as the user types its last digit.
        connect(field, &QLineEdit::textEdited, this, [this, i, field](const QString& text) {
            if (text.size() == kFieldDigits && field->cursorPosition() == kFieldDigits)
                MoveToNextField(i);
        });
        field->installEventFilter(this);
        kit::TakeAltKeysAsCommands(field);
        layout->addWidget(field);
        m_fields[i] = field;
    }
    layout->addStretch();
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_fields[0]);
}

void CIPAddressCtrl::SetFields(const dotted::Fields& fields)
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(QString::number(fields[i] & 0xFF));
}

bool CIPAddressCtrl::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(m_fields.begin(), m_fields.end(), watched);
    if (it == m_fields.end())
        return QWidget::eventFilter(watched, event);
    QLineEdit* field = *it;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QStringLiteral(".")) {
            // The separator is never part of a number: it ends a field the user typed in, and
            // is ignored in a field that is empty or wholly selected.
            if (!field->text().isEmpty() && field->selectedText() != field->text())
                MoveToNextField(size_t(it - m_fields.begin()));
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving with a number above 255 ends no edit (the validator holds it as unfinished).
        ShowAsRead(field);
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            field->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

void CIPAddressCtrl::ShowAsRead(QLineEdit* field)
{
    if (!field->text().isEmpty())
        field->setText(QString::number(std::min(field->text().toInt(), 255)));
}

void CIPAddressCtrl::MoveToNextField(size_t i)
{
    if (i + 1 >= m_fields.size())
        return;
    QLineEdit* next = m_fields[i + 1];
    next->setFocus();
    next->selectAll();
}

dotted::Fields CIPAddressCtrl::GetFields() const
{
    dotted::Fields fields {};
    for (size_t i = 0; i < m_fields.size(); ++i)
        fields[i] = std::clamp(m_fields[i]->text().toInt(), 0, 255);
    return fields;
}
