#include "editors/ReplicateDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

QString Span(const std::string& first, const std::string& last)
{
    return QStringLiteral("%1 - %2").arg(text::ToQt(first), text::ToQt(last));
}

// The count edit takes any text typed. A text that is not a number from 1 up counts as above
// the range, and a count above it is brought back to its end: the edit then shows the count
// that OK stores, as setting the spin's position shows it.
class CCountSpin : public QSpinBox {
public:
    explicit CCountSpin(QWidget* parent)
        : QSpinBox(parent)
    {
        // The count is read with QString::toInt: the box writes it the same way.
        setLocale(kit::NumberLocale());
        kit::TakeAltKeysAsCommands(this); // Alt+5 types no digit, as in the kit's spin boxes
        // After the spin has taken the text's value: a count above the range, or a text that is
        // no count, shows the range's end.
        connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
            const QString shown = textFromValue(value());
            if (value() == maximum() && lineEdit()->text() != shown)
                lineEdit()->setText(shown);
        });
    }

protected:
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    int valueFromText(const QString& text) const override
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok && value >= minimum() ? std::min(value, maximum()) : maximum();
    }
};

} // namespace

CReplicateDlg::CReplicateDlg(QWidget* parent)
    : CModalDialog(parent)
    , m_pPrompt(new QLabel(this))
    , m_pCount(new CCountSpin(this))
    , m_pAssignLevels(kit::Check(this, QStringLiteral("Assign Levels"), "assignLevels"))
{
    setWindowTitle(QStringLiteral("Replicate"));
    m_pPrompt->setObjectName(QStringLiteral("prompt"));
    m_pCount->setObjectName(QStringLiteral("count"));

    auto* names = new QGroupBox(QStringLiteral("New Sources"), this);
    m_pShortNames = new QLabel(names);
    m_pShortNames->setObjectName(QStringLiteral("shortNames"));
    m_pLongNames = new QLabel(names);
    m_pLongNames->setObjectName(QStringLiteral("longNames"));
    auto* namesLayout = new QVBoxLayout(names);
    namesLayout->addWidget(m_pShortNames);
    namesLayout->addWidget(m_pLongNames);

    auto* count = new QFormLayout;
    count->addRow(QStringLiteral("Count:"), m_pCount);
    QDialogButtonBox* buttons = kit::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPrompt);
    layout->addLayout(count);
    layout->addWidget(names);
    layout->addWidget(m_pAssignLevels);
    layout->addWidget(buttons);
    connect(m_pCount, &QSpinBox::valueChanged, this, &CReplicateDlg::OnCountChanged);
}

void CReplicateDlg::OnInitDialog()
{
    m_pPrompt->setText(text::ToQt(strings::Format(IDS_REPLICATE_SOURCE, m_strName.c_str())));
    m_pAssignLevels->setChecked(true);
    m_pCount->setRange(1, std::max(1, m_range.GetCount()));
    m_pCount->setValue(1);
    OnCountChanged(1);
    m_pCount->setFocus();
    m_pCount->selectAll();
}

void CReplicateDlg::OnCountChanged(int count)
{
    if (count > m_range.GetCount()) {
        m_pCount->setValue(m_range.GetCount()); // runs this again
        return;
    }
    if (count <= 1) {
        m_pShortNames->setText(text::ToQt(m_range.GetFirstShort()));
        m_pLongNames->setText(text::ToQt(m_range.GetFirstLong()));
        return;
    }
    m_pShortNames->setText(Span(m_range.GetFirstShort(), m_range.GetShort(count - 1)));
    m_pLongNames->setText(Span(m_range.GetFirstLong(), m_range.GetLong(count - 1)));
}

void CReplicateDlg::OnOK()
{
    m_nCount = std::min(m_pCount->value(), m_range.GetCount());
    m_bAssignLevels = m_pAssignLevels->isChecked() ? 1 : 0;
    CModalDialog::OnOK();
}
