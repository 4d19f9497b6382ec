/*
 * Builds the dialog's groups of controls in the constructor, fills and selects them in
 * OnInitDialog, and writes them back in OnOK. The functions of the eas model turn configuration
 * tables into display texts and back, so the code here moves only text, the mode and a port index
 * between them and the controls. Combos are matched by entry text and not by position, so the
 * wording of an entry is part of the contract with the model. The lists that depend on the
 * configuration, macro numbers and ports, have to be filled before stored values are looked up in
 * them.
 */
#include "editors/EASConfigDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/FieldText.h"
#include "config/MacroRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/LimitEdit.h"
#include "editors/controls/TypingFilter.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// The order matters to Select, which can settle for an entry that only begins with the text and
// takes the first one it meets. Renaming an entry breaks the match with the text the model
// supplies for it.
const QStringList kColors = { QStringLiteral("None"), QStringLiteral("White"), QStringLiteral("Yellow"),
    QStringLiteral("Cyan"), QStringLiteral("Green"), QStringLiteral("Magenta"), QStringLiteral("Red"),
    QStringLiteral("Blue"), QStringLiteral("100% Black"), QStringLiteral("100% White"),
    QStringLiteral("100% Yellow"), QStringLiteral("100% Cyan"), QStringLiteral("100% Green"),
    QStringLiteral("100% Magenta"), QStringLiteral("100% Red"), QStringLiteral("100% Blue"),
    QStringLiteral("Transparent White"), QStringLiteral("Transparent Black"), QStringLiteral("Black") };
const QStringList kYesNo = { QStringLiteral("Yes"), QStringLiteral("No") };

// The foreground list plus one choice that only the two background combos offer. It goes last, so
// the shared colours keep their positions.
QStringList BackgroundColors()
{
    return kColors + QStringList { QStringLiteral("Sage Auto") };
}

// The combo boxes' own search: from the second entry on, wrapping to the first, an equal entry
// first, else one that begins with the text; none found leaves the selection as it was.
bool Select(QComboBox* combo, const std::string& text)
{
    // The 0 is the entry the search starts after. In kColors "White" finds the equal entry at
    // index 1, while "Bl" has no equal and stops at "Blue" (index 7) before it gets to "Black"
    // (index 18).
    return CComboSelect::SelectString(combo, 0, text::ToQt(text)) >= 0;
}

// Select's search, or the text itself shown when no entry matches.
void SelectOrShow(QComboBox* combo, const std::string& text)
{
    // Unlike Select, this keeps a stored value that the list does not offer in view, so OnOK reads
    // that value back instead of a blank.
    CComboSelect::SelectOrShow(combo, text, 0);
}

// A miscellaneous value is read back up to its field length and without double quotes: typing
// stops at that length and takes no '"', so what OK stores reads back the same.
void LimitValueTyping(QWidget* control)
{
    CTypingFilter* filter = nullptr;
    // Only a combo with a line edit accepts typing. One without it falls through to the second
    // cast, which fails, and the function returns with no filter set.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        filter = CTypingFilter::ForCombo(combo);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        filter = new CTypingFilter(edit, edit);
    if (!filter)
        return;
    filter->SetLimit(int(fieldtext::kFieldLimit));
    filter->SetRefused(QStringLiteral("\""));
}

// Lets StoreMisc read combos and line edits alike through the QWidget pointers in m_misc. A null
// pointer or another kind of widget gives an empty string.
std::string TextOf(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return CComboSelect::Text(combo);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return text::FromQt(edit->text());
    return {};
}

} // namespace

// Creates and lays out the controls but reads no configuration; the values arrive in OnInitDialog.
// The references to the configuration and the document are kept, so both must outlive the dialog.
CEASConfigDlg::CEASConfigDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
{
    setWindowTitle(QStringLiteral("EAS Configuration"));

    auto* left = new QVBoxLayout;
    left->addWidget(BuildControls());
    left->addWidget(BuildTimers());
    left->addWidget(BuildHoldoff());
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(BuildCrawl());
    middle->addWidget(BuildNotify());
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildMasterControl());
    right->addStretch(1);
    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addLayout(middle);
    groups->addLayout(right);

    // "Default" and "Help" are there but do nothing.
    QDialogButtonBox* buttons = kit::OkCancel(this);
    buttons->addButton(kit::Button(this, QStringLiteral("Help"), "helpButton"), QDialogButtonBox::HelpRole);
    buttons->addButton(
        kit::Button(this, QStringLiteral("Default"), "defaultButton"), QDialogButtonBox::ResetRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);

    // Must follow the Build calls, which set these pointers. The position in the array is the
    // field number that ShowMisc and StoreMisc hand to the model, so the order has to stay that of
    // the eas field constants; swapping two entries would store each value under the other's
    // keyword.
    m_misc = { m_pMode, m_pAudioMacro, m_pLiveAudioMacro, m_pDisplayMin, m_pAutoForward, m_pSageWait,
        m_pGpiNumber, m_pHoldoffMode, m_pIterations };
    for (QWidget* control : m_misc)
        LimitValueTyping(control);
}

QComboBox* CEASConfigDlg::AddCombo(
    QGridLayout* grid, const QString& label, const char* name, const QStringList& entries)
{
    // rowCount is the index of the next row once the grid holds something. An empty QGridLayout
    // already reports one row, so the first control of a group lands in row 1 and row 0 stays
    // empty, taking no widget.
    const int row = grid->rowCount();
    QComboBox* combo = kit::Combo(this, name, entries, true);
    QLabel* caption = kit::Label(this, label);
    caption->setBuddy(combo);
    grid->addWidget(caption, row, 0);
    grid->addWidget(combo, row, 1);
    return combo;
}

// The caller creates the edit, which lets BuildCrawl pass a CLimitEdit through the same path as a
// plain QLineEdit. The return value is that same edit.
QLineEdit* CEASConfigDlg::AddEdit(QGridLayout* grid, const QString& label, QLineEdit* edit, const char* name)
{
    const int row = grid->rowCount();
    edit->setObjectName(text::ToQt(name));
    grid->addWidget(kit::Label(this, label), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QWidget* CEASConfigDlg::BuildControls()
{
    auto* box = new QGroupBox(QStringLiteral("Controls"), this);
    auto* grid = new QGridLayout(box);
    m_pMode = AddCombo(grid, QStringLiteral("EAS Mode:"), "easMode",
        { QStringLiteral("Auto"), QStringLiteral("Manual"), QStringLiteral("Off") });
    // Both macro lists start empty because their entries come from the macro table, which
    // FillMacroNumbers reads when the dialog opens.
    m_pAudioMacro = AddCombo(grid, QStringLiteral("Audio Macro Number:"), "audioMacro", {});
    m_pLiveAudioMacro = AddCombo(grid, QStringLiteral("Live Audio Macro Number:"), "liveAudioMacro", {});
    return box;
}

QWidget* CEASConfigDlg::BuildTimers()
{
    auto* box = new QGroupBox(QStringLiteral("Timers"), this);
    auto* grid = new QGridLayout(box);
    m_pDisplayMin = AddEdit(grid, QStringLiteral("Display Min:"), new QLineEdit(this), "displayMin");
    m_pAutoForward = AddEdit(grid, QStringLiteral("Auto Forward:"), new QLineEdit(this), "autoForward");
    m_pSageWait = AddEdit(grid, QStringLiteral("SAGE Audio Wait:"), new QLineEdit(this), "sageAudioWait");
    return box;
}

QWidget* CEASConfigDlg::BuildHoldoff()
{
    auto* box = new QGroupBox(QStringLiteral("Hold off GPI"), this);
    auto* grid = new QGridLayout(box);
    // "None" has to stay at index 0: ShowMisc falls back to that index when the stored number
    // matches no entry. The loop then adds "1" to "8", so here the index equals the number.
    QStringList numbers = { QStringLiteral("None") };
    for (int i = 1; i <= 8; ++i)
        numbers << QString::number(i);
    m_pGpiNumber = AddCombo(grid, QStringLiteral("GPI Number:"), "gpiNumber", numbers);
    m_pHoldoffMode = AddCombo(grid, QStringLiteral("Mode:"), "holdoffMode",
        { QStringLiteral("None"), QStringLiteral("Active Open"), QStringLiteral("Active Closed") });
    return box;
}

QWidget* CEASConfigDlg::BuildCrawl()
{
    auto* box = new QGroupBox(QStringLiteral("Crawl"), this);
    auto* grid = new QGridLayout(box);
    m_pCrawlLocation = AddCombo(grid, QStringLiteral("Location:"), "crawlLocation",
        { QStringLiteral("Top"), QStringLiteral("Bottom") });
    m_pCrawlSpeed = AddCombo(grid, QStringLiteral("Speed:"), "crawlSpeed",
        { QStringLiteral("Slow"), QStringLiteral("Medium"), QStringLiteral("Fast") });
    m_pCrawlFg = AddCombo(grid, QStringLiteral("Forground:"), "crawlForeground", kColors);
    m_pCrawlBg = AddCombo(grid, QStringLiteral("Background:"), "crawlBackground", BackgroundColors());
    // Kept as a CLimitEdit because OnInitDialog sets its range, 0 to 999. It is still a QLineEdit,
    // so the code for miscellaneous values treats it like the other edits.
    m_pIterations = new CLimitEdit(this);
    AddEdit(grid, QStringLiteral("Iterations"), m_pIterations, "iterations");
    return box;
}

QWidget* CEASConfigDlg::BuildNotify()
{
    auto* box = new QGroupBox(QStringLiteral("Notify"), this);
    auto* grid = new QGridLayout(box);
    m_pNotifyActive = AddCombo(grid, QStringLiteral("Active:"), "notifyActive", kYesNo);
    m_pNotifyFg = AddCombo(grid, QStringLiteral("Forground:"), "notifyForeground", kColors);
    m_pNotifyBg = AddCombo(grid, QStringLiteral("Background:"), "notifyBackground", BackgroundColors());
    m_pNotifyBlink = AddCombo(grid, QStringLiteral("Blink:"), "notifyBlink", kYesNo);
    return box;
}

QWidget* CEASConfigDlg::BuildMasterControl()
{
    auto* box = new QGroupBox(QStringLiteral("Master Control"), this);
    auto* grid = new QGridLayout(box);
    m_pDisabled = kit::Radio(this, QStringLiteral("EAS Disabled"), "easDisabled");
    m_pNetwork = kit::Radio(this, QStringLiteral("EAS Net"), "easNet");
    m_pSerial = kit::Radio(this, QStringLiteral("Serial"), "easSerial");
    grid->addWidget(m_pDisabled, 0, 0, 1, 2);
    grid->addWidget(m_pNetwork, 1, 0, 1, 2);
    grid->addWidget(m_pSerial, 2, 0, 1, 2);
    // The radio buttons fill rows 0 to 2, so first is 3 and marks where the rows that depend on
    // serial mode begin.
    const int first = grid->rowCount();
    m_pPort = AddCombo(grid, QStringLiteral("Port:"), "port", {});
    m_pBaud = AddCombo(grid, QStringLiteral("Baud Rate:"), "baudRate",
        { QStringLiteral("1200"), QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("14400"),
            QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"),
            QStringLiteral("115200"), QStringLiteral("128000") });
    m_pCharLength = AddCombo(grid, QStringLiteral("Char Length:"), "charLength",
        { QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8") });
    m_pParity = AddCombo(grid, QStringLiteral("Parity:"), "parity",
        { QStringLiteral("Odd"), QStringLiteral("Even"), QStringLiteral("None") });
    m_pStopBits = AddCombo(grid, QStringLiteral("Stop Bits:"), "stopBits",
        { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2") });
    m_pXonXoff = AddCombo(grid, QStringLiteral("Xon Xoff:"), "xonXoff", kYesNo);
    m_pRtsCts = AddCombo(grid, QStringLiteral("RTS CTS:"), "rtsCts", kYesNo);
    // Collects the caption and combo of each row added since first: seven rows, 3 to 9, giving 14
    // widgets for SetMode to switch. AddCombo fills both columns, so itemAtPosition finds an item
    // in each; a row here with an empty column would make this dereference null.
    for (int row = first; row < grid->rowCount(); ++row) {
        m_portControls.push_back(grid->itemAtPosition(row, 0)->widget());
        m_portControls.push_back(grid->itemAtPosition(row, 1)->widget());
    }
    // clicked is emitted for a user's click but not for setChecked, which is why ShowSerial calls
    // SetMode itself after checking a button.
    connect(m_pDisabled, &QRadioButton::clicked, this, [this] { SetMode(eas::kDisabled); });
    connect(m_pNetwork, &QRadioButton::clicked, this, [this] { SetMode(eas::kNetwork); });
    connect(m_pSerial, &QRadioButton::clicked, this, [this] { SetMode(eas::kSerial); });
    return box;
}

// The order is fill, clear, show. Adding entries to an empty combo makes Qt select the first one,
// so clearing the selection before the lists are filled would leave the macro and port combos on
// an entry that no stored value chose; clearing after the Show calls would wipe the stored values.
void CEASConfigDlg::OnInitDialog()
{
    m_pIterations->SetMax(999);
    m_pIterations->SetMin(0);
    FillMacroNumbers();
    FillPorts();
    // Nothing is selected until a value selects it.
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setCurrentIndex(-1);
    ShowMisc();
    ShowDisplays();
    ShowSerial();
}

// Offers the number of each macro record once, however many records share it. For records numbered
// 10, 2, 10 the audio combo lists 10, 2 in table order.
void CEASConfigDlg::FillMacroNumbers()
{
    m_pAudioMacro->clear();
    m_pLiveAudioMacro->clear();
    QStringList numbers;
    const CSystemConfigTable& macros = m_config.GetTable(kSectionMacro);
    for (int i = 0; i < macros.GetSize(); ++i) {
        const QString number = QString::number(macros.GetAtAs<CMacroRec>(i)->m_nNumber);
        if (!numbers.contains(number))
            numbers << number;
    }
    m_pAudioMacro->addItems(numbers);
    // Sorted only after the audio combo has taken its copy, so the live audio combo alone gets the
    // sorted order.
    CComboSelect::Sort(numbers);
    m_pLiveAudioMacro->addItems(numbers);
}

// Lists the local ports that nothing in the document's port table uses, numbered from 1: index 0
// appears as "1". A port that EAS itself holds is in use and so left out here; ShowSerial adds it
// back.
void CEASConfigDlg::FillPorts()
{
    m_pPort->clear();
    for (int i = 0; i < CSerialPortTable::kLocalPortCount; ++i) {
        if (m_doc.m_serialPorts.IsInUse(i) == 0)
            m_pPort->addItem(QString::number(i + 1));
    }
}

void CEASConfigDlg::ShowMisc()
{
    const CSystemConfigTable& misc = m_config.GetTable(kSectionMisc);
    for (int field = 0; field < eas::kMiscFieldCount; ++field) {
        const std::optional<std::string> shown = eas::ShowMisc(misc, field);
        // With nothing to show, the control keeps the state OnInitDialog gave it, which for a
        // combo means no selection.
        if (!shown)
            continue;
        QWidget* control = m_misc[size_t(field)];
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(text::ToQt(*shown));
            continue;
        }
        auto* combo = static_cast<QComboBox*>(control);
        switch (field) {
        case eas::kMode:
            SelectOrShow(combo, *shown);
            break;
        case eas::kAudioMacro:
        case eas::kLiveAudioMacro:
            // Preselects the first macro, which remains if the stored number matches none. With no
            // macros listed there is nothing to select, hence the -1.
            combo->setCurrentIndex(combo->count() ? 0 : -1);
            Select(combo, *shown);
            break;
        case eas::kGpiNumber:
            if (!Select(combo, *shown))
                combo->setCurrentIndex(0);
            break;
        // Reached by the hold-off mode, whose combo stays without a selection when no entry
        // matches.
        default:
            Select(combo, *shown);
            break;
        }
    }
}

void CEASConfigDlg::ShowDisplays()
{
    const CSystemConfigTable& displays = m_config.GetTable(kSectionEASDisplayConfig);
    // Crawl and notify are looked up separately, so one may be missing while the other is shown. A
    // missing one leaves its four combos unselected, as does a single text that matches no entry.
    if (const std::optional<eas::CrawlTexts> crawl = eas::ShowCrawl(displays)) {
        Select(m_pCrawlLocation, crawl->location);
        Select(m_pCrawlSpeed, crawl->speed);
        Select(m_pCrawlFg, crawl->foreground);
        Select(m_pCrawlBg, crawl->background);
    }
    if (const std::optional<eas::NotifyTexts> notify = eas::ShowNotify(displays)) {
        Select(m_pNotifyActive, notify->active);
        Select(m_pNotifyFg, notify->foreground);
        Select(m_pNotifyBg, notify->background);
        Select(m_pNotifyBlink, notify->blink);
    }
}

void CEASConfigDlg::ShowSerial()
{
    const eas::Serial serial
        = eas::ShowSerial(m_config.GetTable(kSectionMachCtrlSerialPort), m_doc.m_serialPorts);
    // Remembered because the user may pick another port before OK, and StoreSerial is given both
    // the port held at opening and the one chosen.
    m_nOpenedPortIndex = serial.portIndex;
    // FillPorts offers free ports only, so the port in use by EAS has to be added before it can be
    // selected. It goes at the end of the list, whatever its number.
    if (serial.mode == eas::kSerial) {
        m_pPort->addItem(text::ToQt(serial.texts.port));
        Select(m_pPort, serial.texts.port);
    }
    // Line settings outside the lists are still shown: a baud rate of "2400" matches no entry and
    // appears as its own text. These are filled in for every mode, so they are ready if the user
    // switches to serial.
    SelectOrShow(m_pBaud, serial.texts.baud);
    SelectOrShow(m_pCharLength, serial.texts.charLength);
    SelectOrShow(m_pParity, serial.texts.parity);
    SelectOrShow(m_pStopBits, serial.texts.stopBits);
    SelectOrShow(m_pXonXoff, serial.texts.xonXoff);
    SelectOrShow(m_pRtsCts, serial.texts.rtsCts);
    QRadioButton* radio = serial.mode == eas::kSerial ? m_pSerial
        : serial.mode == eas::kNetwork                ? m_pNetwork
                                                      : m_pDisabled;
    radio->setChecked(true);
    SetMode(serial.mode);
}

// Called on opening and on each radio click, so m_nMode follows the checked button and OnOK need
// not ask the buttons. Disabling the port controls leaves their texts in place, and switching back
// to serial brings them back unchanged.
void CEASConfigDlg::SetMode(int mode)
{
    m_nMode = mode;
    for (QWidget* control : m_portControls)
        control->setEnabled(mode == eas::kSerial);
}

void CEASConfigDlg::StoreMisc()
{
    // Passes every field to the model, blank ones included; what a blank text does to the table is
    // decided there.
    CSystemConfigTable& misc = m_config.GetTable(kSectionMisc);
    for (int field = 0; field < eas::kMiscFieldCount; ++field)
        eas::StoreMisc(misc, field, TextOf(m_misc[size_t(field)]));
}

void CEASConfigDlg::OnOK()
{
    // All tables are written before the base class closes the dialog. The braced lists fill the
    // model's structures by position, so their order must follow the fields of those structures;
    // all values are strings, and the compiler would not notice two exchanged.
    StoreMisc();
    CSystemConfigTable& displays = m_config.GetTable(kSectionEASDisplayConfig);
    eas::StoreCrawl(displays,
        { CComboSelect::Text(m_pCrawlLocation), CComboSelect::Text(m_pCrawlSpeed),
            CComboSelect::Text(m_pCrawlFg), CComboSelect::Text(m_pCrawlBg) });
    eas::StoreNotify(displays,
        { CComboSelect::Text(m_pNotifyActive), CComboSelect::Text(m_pNotifyFg),
            CComboSelect::Text(m_pNotifyBg), CComboSelect::Text(m_pNotifyBlink) });
    // The port texts go along in every mode, even when their controls are disabled, so m_nMode is
    // what tells the model whether they apply.
    eas::StoreSerial(m_config.GetTable(kSectionMachCtrlSerialPort), m_doc.m_serialPorts, m_nOpenedPortIndex,
        m_nMode,
        { CComboSelect::Text(m_pPort), CComboSelect::Text(m_pBaud), CComboSelect::Text(m_pCharLength),
            CComboSelect::Text(m_pParity), CComboSelect::Text(m_pStopBits), CComboSelect::Text(m_pXonXoff),
            CComboSelect::Text(m_pRtsCts) });
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}
