#include "editors/SourceInputsDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>

#include "config/ConfigContext.h"
#include "config/Messages.h"

CSourceInputsDlg::CSourceInputsDlg(QWidget* parent)
    : CModalDialog(parent)
    , m_pInputs(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Number of Source Inputs"));
    m_pInputs->setObjectName(QStringLiteral("sourceInputs"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("How many sources do you have connected to the Master Control?"), this));
    layout->addWidget(m_pInputs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSourceInputsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSourceInputsDlg::reject);
}

void CSourceInputsDlg::OnInitDialog()
{
    m_pInputs->setText(QString::number(m_nInputs));
    m_pInputs->setFocus();
    m_pInputs->selectAll();
}

void CSourceInputsDlg::OnOK()
{
    // An optional sign and digits, blanks around them allowed, as an integer field reads.
    bool ok = false;
    const int value = m_pInputs->text().trimmed().toInt(&ok);
    if (!ok) {
        CConfigContext::ShowMessage("Please enter an integer.", kMsgOk | kMsgIconError);
        m_pInputs->setFocus();
        return;
    }
    if (value < 0 || value > kMaxInputs) {
        CConfigContext::ShowMessage(
            "Please enter an integer between 0 and " + std::to_string(kMaxInputs) + ".",
            kMsgOk | kMsgIconError);
        m_pInputs->setFocus();
        return;
    }
    m_nInputs = value;
    CModalDialog::OnOK();
}
