#include "app/TargetIPDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/DialogKit.h"
#include "platform/IPAddressCtrl.h"

CTargetIPDlg::CTargetIPDlg(QWidget* parent)
    : CModalDialog(parent)
    , m_address(new CIPAddressCtrl(this))
{
    setWindowTitle(QStringLiteral("Ethernet Connection Information"));
    m_address->setObjectName(QStringLiteral("targetAddress"));
    auto* prompt = kit::Label(this,
        QStringLiteral("Enter the IP address used to communicate with the Master Control Processor.  "),
        "prompt");
    prompt->setWordWrap(true);
    auto* box = new QGroupBox(QStringLiteral("Target Ethernet Address"), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_address);
    auto* buttons = kit::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(box);
    layout->addWidget(buttons);
    FitTitle();
}

void CTargetIPDlg::OnInitDialog()
{
    // The dialog opens at the height its wrapped prompt needs at its width; a narrower dialog
    // would wrap the prompt onto more lines than its least height has room for and squeeze the
    // address fields under it, so the size it opens at is the least one.
    setMinimumSize(size().expandedTo(minimumSize()));
    m_address->SetAddress(m_dwAddress);
    m_address->setFocus();
}

// The control's address is taken however the dialog ends; the caller reads it only after OK.
void CTargetIPDlg::done(int result)
{
    m_dwAddress = m_address->GetAddress();
    CModalDialog::done(result);
}
