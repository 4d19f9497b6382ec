#include "platform/IPAddressCtrl.h"

#include <QHBoxLayout>
#include <QIntValidator>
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
        field->setMaxLength(3);
        field->setValidator(new QIntValidator(0, 255, field));
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
        // A finished number above 255 shows as 255, as it is read.
        connect(field, &QLineEdit::editingFinished, this, [field] {
            if (!field->text().isEmpty())
                field->setText(QString::number(std::min(field->text().toInt(), 255)));
        });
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

dotted::Fields CIPAddressCtrl::GetFields() const
{
    dotted::Fields fields {};
    for (size_t i = 0; i < m_fields.size(); ++i)
        fields[i] = std::clamp(m_fields[i]->text().toInt(), 0, 255);
    return fields;
}
