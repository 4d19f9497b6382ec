/*
 * Shows and edits the properties of one audio-only source at a time, working on the copies in
 * m_props. The opener fills the source names, the chosen name and m_props before the dialog runs;
 * OnInitDialog then binds the relay lists to the copied relay table and loads the chosen source.
 * LoadSource puts a source's values into the controls and remembers what they then give as
 * m_loaded, and StoreSource writes back if ShownValues has since become different. Changing the
 * source stores the old one first, and OK stores the last one shown.
 */
#include "editors/AudioOnlyPropDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "config/FieldText.h"
#include "editors/AudioLevelSliders.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// Slider positions start at 0, so decibels are shifted by 48: -48 dB is position 0, 0 dB is 48 and
// +12 dB is 60.
constexpr int kLevelOffset = CAudioLevelSliders::kLevelOffset;

// A new list has no relay table yet; OnInitDialog supplies it before ShowRelay is first called.
CRelayChoiceCombo* RelayList(QWidget* parent, const char* name)
{
    auto* list = new CRelayChoiceCombo(CRelayChoiceCombo::kRelay, parent);
    list->setObjectName(text::ToQt(name));
    return list;
}

// The empty first entry lets the user choose no type; SelectedEntry returns an empty string for
// it.
QComboBox* TypeList(QWidget* parent, const char* name)
{
    return kit::Combo(parent, name, { QString(), QStringLiteral("LATCH"), QStringLiteral("PULSE") });
}

// The list must have its relay table by now, as its entries depend on which relays are free there.
void ShowRelay(CRelayChoiceCombo* list, int relay)
{
    list->Fill(fieldtext::NumberOrEmpty(relay));
    list->Rebuild();
}

// The text of the entry that is selected; empty when the shown text is none of the entries.
std::string SelectedEntry(const QComboBox* list)
{
    const int index = list->currentIndex();
    // The index can still point at an entry after other text was typed: with MONO at the index and
    // MON in the field, the result is empty and not MONO.
    if (index < 0 || list->itemText(index) != list->currentText())
        return {};
    return text::FromQt(list->itemText(index));
}

} // namespace

CAudioOnlyPropDlg::CAudioOnlyPropDlg(QWidget* parent)
    : CModalDialog(parent)
{
    setWindowTitle(QStringLiteral("Audio Only Properties"));

    auto* sourceBox = new QGroupBox(QStringLiteral("Source"), this);
    m_pSource = kit::Combo(sourceBox, "source", {}, true);
    auto* sourceLayout = new QHBoxLayout(sourceBox);
    sourceLayout->addWidget(m_pSource);

    auto* attributes = new QGroupBox(QStringLiteral("Attributes"), this);
    m_pMode = kit::Combo(attributes, "audioMode",
        { QStringLiteral("MONO"), QStringLiteral("STEREO"), QStringLiteral("SAP"), QStringLiteral("DOLBY"),
            QStringLiteral("DOLBY E") },
        true);
    // LevelBox creates the slider and its text and returns them through the two reference
    // arguments, so m_pLevel is usable from the next line on.
    QGroupBox* levelBox = CAudioLevelSliders::LevelBox(attributes, m_pLevel, m_pLevelText);
    m_pLevel->setMinimumWidth(180);
    QGroupBox* processingBox = CAudioLevelSliders::ProcessingBox(attributes, m_pProcessing);
    auto* modeLayout = new QHBoxLayout;
    modeLayout->addWidget(kit::Label(attributes, QStringLiteral("Audio Mode")));
    modeLayout->addWidget(m_pMode, 1);
    auto* attributesLayout = new QVBoxLayout(attributes);
    attributesLayout->addLayout(modeLayout);
    attributesLayout->addWidget(levelBox);
    attributesLayout->addWidget(processingBox);

    auto* tally = new QGroupBox(QStringLiteral("Tally"), this);
    m_pPgmRelay = RelayList(tally, "pgmRelay");
    m_pPgmType = TypeList(tally, "pgmType");
    m_pPstRelay = RelayList(tally, "pstRelay");
    m_pPstType = TypeList(tally, "pstType");
    auto* tallyLayout = new QGridLayout(tally);
    tallyLayout->addWidget(kit::Label(tally, QStringLiteral("Relay")), 0, 1);
    tallyLayout->addWidget(kit::Label(tally, QStringLiteral("Type")), 0, 2);
    tallyLayout->addWidget(kit::Label(tally, QStringLiteral("Program:")), 1, 0);
    tallyLayout->addWidget(m_pPgmRelay, 1, 1);
    tallyLayout->addWidget(m_pPgmType, 1, 2);
    tallyLayout->addWidget(kit::Label(tally, QStringLiteral("Preset:")), 2, 0);
    tallyLayout->addWidget(m_pPstRelay, 2, 1);
    tallyLayout->addWidget(m_pPstType, 2, 2);

    auto* machine = new QGroupBox(QStringLiteral("Machine Control"), this);
    m_pMp3 = kit::Check(machine, QStringLiteral("MP3"), "mp3");
    m_pPlayRelay = RelayList(machine, "playRelay");
    auto* preroll = new QGroupBox(QStringLiteral("Pre-Roll Time"), machine);
    // A stored pre-roll beyond these ranges is shown at the limit, for example 12 seconds as 9.
    // This does not count as an edit, because m_loaded is read from the controls.
    m_pSeconds = kit::Spin(preroll, "prerollSeconds", 0, 9);
    m_pFrames = kit::Spin(preroll, "prerollFrames", 0, 29);
    auto* prerollLayout = new QGridLayout(preroll);
    prerollLayout->addWidget(kit::Label(preroll, QStringLiteral("Seconds:")), 0, 0);
    prerollLayout->addWidget(m_pSeconds, 0, 1);
    prerollLayout->addWidget(kit::Label(preroll, QStringLiteral("Frames:")), 1, 0);
    prerollLayout->addWidget(m_pFrames, 1, 1);
    auto* machineLayout = new QGridLayout(machine);
    machineLayout->addWidget(m_pMp3, 0, 0, 1, 2);
    machineLayout->addWidget(kit::Label(machine, QStringLiteral("Play Relay:")), 1, 0);
    machineLayout->addWidget(m_pPlayRelay, 1, 1);
    machineLayout->addWidget(preroll, 2, 0, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(tally);
    right->addWidget(machine);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(attributes, 1);
    columns->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceBox);
    layout->addLayout(columns);
    layout->addWidget(kit::OkCancel(this));

    // Both signals report user actions and stay silent when code changes the control. Selecting
    // the source in OnInitDialog therefore does not run OnSourceChosen, and LoadSource has to call
    // ApplyMp3Rule itself after setChecked.
    connect(m_pSource, &QComboBox::activated, this, &CAudioOnlyPropDlg::OnSourceChosen);
    connect(m_pMp3, &QCheckBox::clicked, this, &CAudioOnlyPropDlg::ApplyMp3Rule);
}

void CAudioOnlyPropDlg::OnInitDialog()
{
    m_pSource->clear();
    for (const std::string& name : m_sourceNames)
        m_pSource->addItem(text::ToQt(name));
    CComboSelect::SelectText(m_pSource, m_strSourceName);
    // The lists claim directly in m_props.m_relays, the table the opener takes back after OK. They
    // need it before LoadSource shows any relay.
    for (CRelayChoiceCombo* list : { m_pPgmRelay, m_pPstRelay, m_pPlayRelay })
        list->SetRelayTable(&m_props.m_relays);
    LoadSource();
}

void CAudioOnlyPropDlg::LoadSource()
{
    const CAudioOnlyPropValues values = m_props.Load(m_strSourceName);
    m_pLevel->setValue(values.levelDb + kLevelOffset);
    // The slider signals when its value changes; for a source with the same level as the one
    // before it stays silent, so the text is set here as well.
    m_pLevelText->setText(QString::number(values.levelDb));
    m_pProcessing->setValue(values.levelCount);
    // A mode that is not in the list leaves nothing selected instead of the previous source's
    // mode.
    if (CComboSelect::SelectText(m_pMode, values.modeText) < 0)
        m_pMode->setCurrentIndex(-1);
    m_pLevel->setFocus();

    ShowRelay(m_pPgmRelay, values.pgmRelay);
    // findText gives -1 for a type that is not in the list, which clears the selection.
    m_pPgmType->setCurrentIndex(m_pPgmType->findText(text::ToQt(values.pgmType)));
    ShowRelay(m_pPstRelay, values.pstRelay);
    m_pPstType->setCurrentIndex(m_pPstType->findText(text::ToQt(values.pstType)));

    m_pMp3->setChecked(values.mp3);
    ShowRelay(m_pPlayRelay, values.playRelay);
    m_pSeconds->setValue(values.prerollSeconds);
    m_pFrames->setValue(values.prerollFrames);
    ApplyMp3Rule();
    // Taken from the controls and not from values, because a control may not be able to show a
    // stored value exactly. A level of 20 dB would need position 68, stops at 60 and reads back as
    // 12; compared with values, the untouched source would look edited.
    m_loaded = ShownValues();
}

// Stores under m_strSourceName and not under the text of the Source list, which already shows the
// new choice when OnSourceChosen calls this.
void CAudioOnlyPropDlg::StoreSource()
{
    if (m_strSourceName.empty()) {
        // Nothing is stored for a source without a name, so the relays its lists claimed are
        // given back, or they would stay claimed by no record.
        for (CRelayChoiceCombo* list : { m_pPgmRelay, m_pPstRelay, m_pPlayRelay })
            list->Release();
        return;
    }
    // A source left as it was shown keeps its records: rebuilt from the few values shown, they
    // would lose what the dialog does not show (source type, key enables, phase reverse, a
    // machine's interface, type and other functions).
    const CAudioOnlyPropValues shown = ShownValues();
    if (shown == m_loaded)
        return;
    m_props.Store(m_strSourceName, shown);
}

// Used both for the snapshot in LoadSource and for the comparison in StoreSource, so a rounding or
// limit in a control affects both sides alike.
CAudioOnlyPropValues CAudioOnlyPropDlg::ShownValues() const
{
    CAudioOnlyPropValues shown;
    shown.modeText = SelectedEntry(m_pMode);
    // Reverses the shift made in LoadSource: position 42 gives 42 - 48 = -6 dB.
    shown.levelDb = m_pLevel->value() - kLevelOffset;
    shown.levelCount = m_pProcessing->value();
    shown.pgmRelay = m_pPgmRelay->GetClaimed();
    shown.pgmType = SelectedEntry(m_pPgmType);
    shown.pstRelay = m_pPstRelay->GetClaimed();
    shown.pstType = SelectedEntry(m_pPstType);
    shown.mp3 = m_pMp3->isChecked();
    // Unlike the two tally relays, which are read as claims, this one is the number at the start
    // of the shown text, or -1 when there is none.
    shown.playRelay = fieldtext::LeadingNumber(text::FromQt(m_pPlayRelay->currentText()), -1);
    shown.prerollSeconds = m_pSeconds->value();
    shown.prerollFrames = m_pFrames->value();
    return shown;
}

void CAudioOnlyPropDlg::OnSourceChosen(int index)
{
    // The order matters: the controls still hold the old source's values, so they are stored
    // before the name changes, and loading then replaces them.
    StoreSource();
    m_strSourceName = text::FromQt(m_pSource->itemText(index));
    LoadSource();
}

void CAudioOnlyPropDlg::ApplyMp3Rule()
{
    // Disabling the list leaves its text alone, so the play relay is still part of ShownValues
    // while MP3 is checked.
    m_pPlayRelay->setEnabled(!m_pMp3->isChecked());
}

void CAudioOnlyPropDlg::OnOK()
{
    // The shown source must be in m_props before the dialog closes, since the opener copies
    // m_props back right after exec returns.
    StoreSource();
    CModalDialog::OnOK();
}
