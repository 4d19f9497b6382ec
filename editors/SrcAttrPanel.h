#pragma once

#include <QWidget>

#include <string>

#include "config/RouterSrcAttrRec.h"
#include "editors/AudioLevelSliders.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSlider;

// The controls of one source's audio attributes, shared by the Attributes page of the source
// property sheet and the Default Source Attributes dialog: audio level (-48 to +12 dB), source
// type, keyer enables, number of processing levels and audio mode. Load shows a record; Build
// makes a record of the shown values under a name; IsAsLoaded tells whether the controls still
// show what Load put in them.
class CSrcAttrPanel : public QWidget {
    Q_OBJECT
public:
    explicit CSrcAttrPanel(QWidget* parent = nullptr);

    void Load(const CRouterSrcAttrRec& record);
    CRouterSrcAttrRec Build(const std::string& name) const;
    // The controls hold the values Load set (a record's values they cannot show included: key
    // enables beyond the four keyers, processing masks other than the lowest bits, levels
    // beyond the slider).
    bool IsAsLoaded() const;
    // Gives the level slider the focus, as the pages do when they open.
    void FocusLevel();

    static constexpr int kLevelOffset = CAudioLevelSliders::kLevelOffset;

private:
    QSlider* m_pLevel;
    QLabel* m_pLevelText;
    QRadioButton* m_pEmbedded;
    QRadioButton* m_pAes;
    QButtonGroup* m_pSrcType;
    QCheckBox* m_pKeyers[4];
    QSlider* m_pProcessing;
    QComboBox* m_pMode;
    CRouterSrcAttrRec m_loaded; // what the controls gave right after Load
};
