/*
 * Asks for one whole number and lets OK close the dialog only when the text is one from 0 to
 * kMaxInputs. OnInitDialog shows m_nInputs; OnOK checks the form of the text first and its range
 * second, each with its own message, and stores the value only after both pass. The caller's value
 * therefore stays as it was after Cancel or a refused entry.
 */
#include "editors/SourceInputsDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "config/ConfigContext.h"
#include "config/Messages.h"
#include "platform/DialogKit.h"

CSourceInputsDlg::CSourceInputsDlg(QWidget* parent)
    : CModalDialog(parent)
    , m_pInputs(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Number of Source Inputs"));
    m_pInputs->setObjectName(QStringLiteral("sourceInputs"));
    kit::TakeAltKeysAsCommands(m_pInputs); // Alt+5 types no digit into the count
    QDialogButtonBox* buttons = kit::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("How many sources do you have connected to the Master Control?"), this));
    layout->addWidget(m_pInputs);
    layout->addWidget(buttons);
}

void CSourceInputsDlg::OnInitDialog()
{
    m_pInputs->setText(QString::number(m_nInputs));
    m_pInputs->setFocus();
    m_pInputs->selectAll();
}

namespace {

// An optional sign and digits, blanks around them allowed, as an integer field reads.
bool IsIntegerText(const QString& text)
{
    // One leading sign is taken off before the digits are tested: "-5" passes here and is refused
    // later by the range, while "+", an empty text and "1 2" fail here.
    const QString digits = text.startsWith(u'-') || text.startsWith(u'+') ? text.mid(1) : text;
    return !digits.isEmpty()
        && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

void CSourceInputsDlg::OnOK()
{
    const QString text = m_pInputs->text().trimmed();
    if (!IsIntegerText(text)) {
        CConfigContext::ShowMessage("Please enter an integer.", kMsgOk | kMsgIconError);
        // With the refused text selected, the next key typed replaces it.
        m_pInputs->setFocus();
        m_pInputs->selectAll();
        return;
    }
    // A number too large for an integer is out of the range like any other.
    bool fits = false;
    const int value = text.toInt(&fits);
    if (!fits || value < 0 || value > kMaxInputs) {
        CConfigContext::ShowMessage(
            "Please enter an integer between 0 and " + std::to_string(kMaxInputs) + ".",
            kMsgOk | kMsgIconError);
        m_pInputs->setFocus();
        m_pInputs->selectAll();
        return;
    }
    m_nInputs = value;
    CModalDialog::OnOK();
}
