/*
 * Shows one audio attributes record in a set of controls and makes a record again from what they
 * show. Load fills the controls and then keeps, in m_loaded, what Build reads back from them;
 * IsAsLoaded builds once more and compares with that. The comparison is thus between two readings
 * of the controls, so values they cannot show do not count as changes.
 */
#include "editors/SrcAttrPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

#include "editors/AudioLevelSliders.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// Load picks the mode by looking its text up among these, case included, so a text spelt otherwise
// selects no entry.
const char* const kModes[] = { "MONO", "STEREO", "SAP", "DOLBY", "DOLBY E" };

} // namespace

CSrcAttrPanel::CSrcAttrPanel(QWidget* parent)
    : QWidget(parent)
{
    QGroupBox* levelBox = CAudioLevelSliders::LevelBox(this, m_pLevel, m_pLevelText);

    auto* typeBox = new QGroupBox(QStringLiteral("Audio Source Type"), this);
    m_pEmbedded = kit::Radio(typeBox, QStringLiteral("Embedded"), "embedded");
    m_pAes = kit::Radio(typeBox, QStringLiteral("AES"), "aes");
    m_pSrcType = new QButtonGroup(this);
    m_pSrcType->addButton(m_pEmbedded, 0);
    m_pSrcType->addButton(m_pAes, 1);
    auto* typeLayout = new QVBoxLayout(typeBox);
    typeLayout->addWidget(m_pEmbedded);
    typeLayout->addWidget(m_pAes);

    auto* keyerBox = new QGroupBox(QStringLiteral("Keyer Enable"), this);
    auto* keyerLayout = new QVBoxLayout(keyerBox);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "keyer" + std::to_string(i + 1);
        m_pKeyers[i] = kit::Check(keyerBox, QStringLiteral("Keyer %1").arg(i + 1), name.c_str());
        keyerLayout->addWidget(m_pKeyers[i]);
    }

    QGroupBox* processingBox = CAudioLevelSliders::ProcessingBox(this, m_pProcessing);

    auto* modeLabel = new QLabel(QStringLiteral("Audio Mode"), this);
    m_pMode = kit::Combo(this, "audioMode");
    for (const char* mode : kModes)
        m_pMode->addItem(text::ToQt(mode));

    auto* layout = new QGridLayout(this);
    layout->addWidget(levelBox, 0, 0, 1, 2);
    layout->addWidget(typeBox, 1, 0);
    layout->addWidget(keyerBox, 1, 1);
    layout->addWidget(processingBox, 2, 0, 1, 2);
    layout->addWidget(modeLabel, 3, 0);
    layout->addWidget(m_pMode, 3, 1);
}

void CSrcAttrPanel::Load(const CRouterSrcAttrRec& record)
{
    // The slider works on the level plus kLevelOffset, which Build takes off again. QSlider holds
    // a value beyond its range to the nearest end; the label below is set from the record and so
    // shows the stored level even then.
    m_pLevel->setValue(record.m_nLevelDb + kLevelOffset);
    m_pLevelText->setText(QString::number(record.m_nLevelDb));
    m_pProcessing->setValue(record.GetProcessingLevelCount());
    for (int i = 0; i < 4; ++i)
        m_pKeyers[i]->setChecked((record.m_nKeyEnables >> i) & 1u);
    const int mode = m_pMode->findText(text::ToQt(record.GetModeText()));
    // findText gives -1 for an unknown mode, which leaves the combo without a current entry; Build
    // then reads an empty mode text.
    m_pMode->setCurrentIndex(mode);
    // A type other than 0 and 1 checks neither button.
    m_pSrcType->setExclusive(false);
    m_pEmbedded->setChecked(record.m_nSrcType == 0);
    m_pAes->setChecked(record.m_nSrcType == 1);
    m_pSrcType->setExclusive(true);
    // Has to stay the last step, since it reads every control set above. The name is empty here
    // and in IsAsLoaded, so it makes no difference between the two.
    m_loaded = Build(std::string());
}

CRouterSrcAttrRec CSrcAttrPanel::Build(const std::string& name) const
{
    // Keyer 1 is bit 0, as in Load: keyers 1 and 3 checked give 1 + 4 = 5. Bits above the fourth
    // do not come back.
    uint32_t keyEnables = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_pKeyers[i]->isChecked())
            keyEnables |= 1u << i;
    }
    // With neither type button checked, as after loading a type of 2, this gives type 1.
    return CRouterSrcAttrRec(name, m_pEmbedded->isChecked() ? 0 : 1, text::FromQt(m_pMode->currentText()),
        m_pLevel->value() - kLevelOffset, keyEnables, m_pProcessing->value());
}

bool CSrcAttrPanel::IsAsLoaded() const
{
    return Build(std::string()).IsEqualFields(m_loaded);
}

void CSrcAttrPanel::FocusLevel()
{
    m_pLevel->setFocus();
}
