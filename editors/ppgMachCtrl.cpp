/*
 * Edits one source's machine-control record through rows of lists, two spin boxes and two type
 * lists. The constructor only builds the widgets; the first activation looks the record up by name
 * and fills them, and OK writes them into a new record that takes the old one's place. The name
 * and the machine-control table must therefore be set before the page is first shown. The
 * relay-mode flag, refreshed from the interface list, decides both in filling and in storing
 * whether a row carries relay and opto texts or an opcode.
 */
#include "editors/ppgMachCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "config/MachCtrlRec.h"
#include "config/RelayTable.h"
#include "config/SystemConfigTable.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// The blank first entry lets a function have no opcode.
const char* const kOpcodes[] = { "", "Play", "Stop", "Fast Forward", "Rewind", "Ready", "Shuttle Reverse",
    "Shuttle Forward", "Manual Control", "Cue", "Jog Reverse", "Jog Forward" };

} // namespace

CppgMachCtrl::CppgMachCtrl(QWidget* parent)
    : CPropertyPage(QStringLiteral("Machine Control"), parent)
{
    QStringList opcodes;
    for (const char* opcode : kOpcodes)
        opcodes << text::ToQt(opcode);

    auto* mapping = new QGroupBox(QStringLiteral("Function Mapping"), this);
    auto* grid = new QGridLayout(mapping);
    grid->addWidget(new QLabel(QStringLiteral("Serial Opcode"), mapping), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Relay"), mapping), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Opto"), mapping), 0, 3);
    // Row 0 holds the headings and names count from one, so index 0 becomes "opcode1" in grid row
    // 1 and index 9 "opcode10" in row 10. The record is addressed with the zero-based index.
    for (int i = 0; i < kFunctionCount; ++i) {
        const QString n = QString::number(i + 1);
        Function& f = m_functions[i];
        f.opcode = kit::Combo(mapping, QStringLiteral("opcode") + n, opcodes);
        f.relay = new CRelayChoiceCombo(CRelayChoiceCombo::kRelay, mapping);
        f.relay->setObjectName(QStringLiteral("relay") + n);
        f.opto = new CRelayChoiceCombo(CRelayChoiceCombo::kOpto, mapping);
        f.opto->setObjectName(QStringLiteral("opto") + n);
        grid->addWidget(new QLabel(QStringLiteral("Function %1:").arg(n), mapping), i + 1, 0);
        grid->addWidget(f.opcode, i + 1, 1);
        grid->addWidget(f.relay, i + 1, 2);
        grid->addWidget(f.opto, i + 1, 3);
    }

    auto* preroll = new QGroupBox(QStringLiteral("Pre-Roll Time"), this);
    m_pSeconds = kit::Spin(preroll, "prerollSeconds", 0, 9);
    m_pFrames = kit::Spin(preroll, "prerollFrames", 0, 29);
    auto* prerollLayout = new QHBoxLayout(preroll);
    prerollLayout->addWidget(new QLabel(QStringLiteral("Seconds:"), preroll));
    prerollLayout->addWidget(m_pSeconds);
    prerollLayout->addWidget(new QLabel(QStringLiteral("Frames:"), preroll));
    prerollLayout->addWidget(m_pFrames);

    m_pInterface = kit::Combo(
        this, QStringLiteral("interfaceType"), { QStringLiteral("Ethernet"), QStringLiteral("Relay") });
    m_pMachineType = kit::Combo(
        this, QStringLiteral("machineType"), { QStringLiteral("VTR"), QStringLiteral("Server") });
    // QComboBox emits activated only for a user's choice, so Fill has to call ApplyInterfaceMode
    // itself after selecting the stored interface.
    connect(m_pInterface, &QComboBox::activated, this, &CppgMachCtrl::ApplyInterfaceMode);

    auto* types = new QGridLayout;
    types->addWidget(new QLabel(QStringLiteral("Interface Type"), this), 0, 0);
    types->addWidget(m_pInterface, 0, 1);
    types->addWidget(new QLabel(QStringLiteral("Machine Type"), this), 1, 0);
    types->addWidget(m_pMachineType, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mapping);
    layout->addWidget(preroll);
    layout->addLayout(types);
}

void CppgMachCtrl::OnSetActive()
{
    // Filled once: coming back to the tab keeps what the user set.
    if (m_bFilled)
        return;
    m_bFilled = true;
    Fill();
}

void CppgMachCtrl::Fill()
{
    // An empty name would find the blanks that deleted records leave.
    const CConfigRecord* found = m_strName.empty() ? nullptr : m_pMachCtrl->FindByName(m_strName);
    // Without a stored record a default-constructed one is shown, so the code below needs no
    // separate case. The cast relies on the table holding CMachCtrlRec records.
    const CMachCtrlRec record = found ? static_cast<const CMachCtrlRec&>(*found) : CMachCtrlRec();
    CComboSelect::SelectText(m_pInterface, record.GetInterfaceName());
    // Must come after the interface is selected and before the loop, which reads the m_bRelayMode
    // set here.
    ApplyInterfaceMode();
    // findText gives -1 for a text the list lacks, and index -1 leaves the list with nothing
    // selected.
    const int type = m_pMachineType->findText(text::ToQt(record.GetMachineTypeText()));
    m_pMachineType->setCurrentIndex(type);
    for (int i = 0; i < kFunctionCount; ++i) {
        Function& f = m_functions[i];
        f.relay->SetRelayTable(m_pRelays);
        f.opto->SetRelayTable(m_pRelays);
        if (m_bRelayMode) {
            f.relay->Fill(record.GetRelayText(i));
            f.opto->Fill(record.GetOptoText(i));
            f.relay->Rebuild();
            f.opto->Rebuild();
        } else {
            CComboSelect::SelectText(f.opcode, record.GetCommandName(i));
        }
    }
    // A spin box clamps to its range: a stored 12 seconds would show as 9, and OK would store 9.
    m_pSeconds->setValue(record.m_nPrerollSeconds);
    m_pFrames->setValue(record.m_nPrerollFields);
}

void CppgMachCtrl::ApplyInterfaceMode()
{
    // Any text but "Relay", an empty one included, counts as the serial interface.
    m_bRelayMode = m_pInterface->currentText() == QLatin1String("Relay");
    // Optos need relay mode and hardware that is not all relays; with no relay table they stay
    // enabled in relay mode.
    const bool optos
        = m_bRelayMode && !(m_pRelays && m_pRelays->GetHardwareType() == CRelayTable::kTypeAllRelays);
    for (Function& f : m_functions) {
        // Only the enabled state changes, so choices made under the other interface stay in their
        // lists until OK.
        f.opcode->setEnabled(!m_bRelayMode);
        f.relay->setEnabled(m_bRelayMode);
        f.opto->setEnabled(optos);
    }
}

void CppgMachCtrl::OnOK()
{
    if (m_strName.empty()) {
        // A source without a name has no records to replace, and none is stored for it: the
        // points its lists claimed are given back, or they would stay claimed by no record.
        for (Function& f : m_functions) {
            f.relay->Release();
            f.opto->Release();
        }
        return;
    }
    // Removal comes before the default check at the end, so a page holding only defaults leaves
    // the source without a record.
    m_pMachCtrl->RemoveByName(m_strName, false);
    CMachCtrlRec record(m_strName, m_strShortName);
    record.SetInterfaceText(CComboSelect::Text(m_pInterface));
    record.SetMachineTypeText(CComboSelect::Text(m_pMachineType));
    for (int i = 0; i < kFunctionCount; ++i) {
        Function& f = m_functions[i];
        if (m_bRelayMode) {
            record.SetRelayText(i, CComboSelect::Text(f.relay));
            record.SetOptoText(i, CComboSelect::Text(f.opto));
        } else {
            record.SetCommandText(i, CComboSelect::Text(f.opcode));
            // The lists may still hold claims from before a switch to Ethernet; this record names
            // no relay or opto, so they are released.
            f.relay->Release();
            f.opto->Release();
        }
    }
    record.m_nPrerollSeconds = m_pSeconds->value();
    record.m_nPrerollFields = m_pFrames->value();
    if (record.IsNonDefault())
        m_pMachCtrl->Add(record);
}
