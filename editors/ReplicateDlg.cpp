#include "editors/ReplicateDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "res/StringTable.h"

namespace {

QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

QString Span(const std::string& first, const std::string& last)
{
    return QStringLiteral("%1 - %2").arg(Latin1(first), Latin1(last));
}

} // namespace

CReplicateDlg::CReplicateDlg(QWidget* parent)
    : CModalDialog(parent)
    , m_pPrompt(new QLabel(this))
    , m_pCount(new QSpinBox(this))
    , m_pAssignLevels(new QCheckBox(QStringLiteral("Assign Levels"), this))
{
    setWindowTitle(QStringLiteral("Replicate"));
    m_pPrompt->setObjectName(QStringLiteral("prompt"));
    m_pCount->setObjectName(QStringLiteral("count"));
    // The spin takes any count typed; a count past the range is brought back to its end
    // (OnCountChanged), where a plain spin box would refuse the keystroke.
    m_pCount->setRange(1, std::numeric_limits<int>::max());
    m_pAssignLevels->setObjectName(QStringLiteral("assignLevels"));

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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPrompt);
    layout->addLayout(count);
    layout->addWidget(names);
    layout->addWidget(m_pAssignLevels);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CReplicateDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CReplicateDlg::reject);
    connect(m_pCount, &QSpinBox::valueChanged, this, &CReplicateDlg::OnCountChanged);
}

void CReplicateDlg::OnInitDialog()
{
    m_pPrompt->setText(Latin1(strings::Format(IDS_REPLICATE_SOURCE, m_strName.c_str())));
    m_pAssignLevels->setChecked(true);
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
        m_pShortNames->setText(Latin1(m_range.GetFirstShort()));
        m_pLongNames->setText(Latin1(m_range.GetFirstLong()));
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
