/*
 * Lets the user choose between two relay hardware types, or shows a fixed notice when the system
 * allows no choice. OnInitDialog asks CRelayHardwareChoice what to show and keeps the fixed state
 * in m_bFixedType; OnOK uses that flag to decide whether a choice has to be applied to the
 * document. Both the configuration and the document are held by reference and must outlive the
 * dialog.
 */
#include "editors/RelayPropDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "editors/model/RelayHardwareChoice.h"
#include "platform/DialogKit.h"

CRelayPropDlg::CRelayPropDlg(const CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pPrompt(
          kit::Label(this, QStringLiteral("Select the type of relays installed in your system. "), "prompt"))
    , m_pAllRelays(kit::Radio(this, QStringLiteral("21 Relays"), "allRelays"))
    , m_pRelaysOptos(kit::Radio(this, QStringLiteral("16 Relays, 5 Optos"), "relaysOptos"))
    , m_pTypes(new QButtonGroup(this))
    , m_pFixedLabel(kit::Label(this, QStringLiteral("8 Relays/Optos are available"), "fixedTypeLabel"))
{
    setWindowTitle(QStringLiteral("Relay Properties"));
    m_pTypes->addButton(m_pAllRelays, CRelayHardwareChoice::kAllRelays);
    m_pTypes->addButton(m_pRelaysOptos, CRelayHardwareChoice::kRelaysOptos);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPrompt);
    layout->addWidget(m_pAllRelays);
    layout->addWidget(m_pRelaysOptos);
    layout->addWidget(m_pFixedLabel);
    layout->addStretch(1);
    layout->addWidget(kit::OkCancel(this));
    setMinimumWidth(340);
}

void CRelayPropDlg::OnInitDialog()
{
    // The card type comes from the configuration, while the relay table belongs to the document.
    // Open gets both and returns whether the type is fixed and which button to check.
    const CRelayHardwareChoice::Shown shown
        = CRelayHardwareChoice::Open(CRelayHardwareChoice::CardType(m_config), m_doc.m_relays);
    m_bFixedType = shown.fixed;
    // The prompt and both buttons are shown or hidden together, and the fixed label is their
    // opposite, so the user sees either a choice or the notice.
    m_pPrompt->setVisible(!shown.fixed);
    m_pAllRelays->setVisible(!shown.fixed);
    m_pRelaysOptos->setVisible(!shown.fixed);
    m_pFixedLabel->setVisible(shown.fixed);
    // Neither button may be checked: the group lets go of its exclusiveness to clear both.
    m_pTypes->setExclusive(false);
    // A value that matches neither constant leaves both buttons clear.
    m_pAllRelays->setChecked(shown.checked == CRelayHardwareChoice::kAllRelays);
    m_pRelaysOptos->setChecked(shown.checked == CRelayHardwareChoice::kRelaysOptos);
    // Restored after both buttons are set, so that from here on checking one clears the other.
    m_pTypes->setExclusive(true);
}

void CRelayPropDlg::OnOK()
{
    // With a fixed type the buttons are hidden and their state means nothing, so OK just closes
    // the dialog.
    if (!m_bFixedType) {
        // kNone stands for neither button checked, which is possible because the dialog can open
        // that way.
        const int choice = m_pRelaysOptos->isChecked() ? CRelayHardwareChoice::kRelaysOptos
            : m_pAllRelays->isChecked()                ? CRelayHardwareChoice::kAllRelays
                                                       : CRelayHardwareChoice::kNone;
        // A false result returns before the base class's OnOK, so the dialog stays open and the
        // user can choose again or cancel.
        if (!CRelayHardwareChoice::Apply(choice, m_doc.m_relays, m_doc))
            return;
    }
    CModalDialog::OnOK();
}
