#pragma once

#include <string>
#include <vector>

#include "editors/model/AudioOnlyProperties.h"
#include "platform/ModalDialog.h"

class CRelayChoiceCombo;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;

// "Audio Only Properties": the audio attributes, tally relays and machine control of one
// audio-only source at a time, chosen in its Source list. It edits copies (m_props) that the
// opener fills before it runs and takes back after OK; the relay lists claim their relays in
// the copy's relay table as they change. Choosing another source, and OK, store the shown
// source's records when the user changed what the dialog showed of them.
class CAudioOnlyPropDlg : public CModalDialog {
    Q_OBJECT
public:
    explicit CAudioOnlyPropDlg(QWidget* parent = nullptr);

    std::string m_strSourceName;
    std::vector<std::string> m_sourceNames;
    CAudioOnlyProperties m_props;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void LoadSource();
    void StoreSource();
    CAudioOnlyPropValues ShownValues() const;
    void OnSourceChosen(int index);
    void ApplyMp3Rule();

    QCheckBox* m_pMp3;
    QSpinBox* m_pFrames;
    QSpinBox* m_pSeconds;
    QComboBox* m_pSource;
    QComboBox* m_pPstType;
    CRelayChoiceCombo* m_pPstRelay;
    CRelayChoiceCombo* m_pPlayRelay;
    QComboBox* m_pPgmType;
    CRelayChoiceCombo* m_pPgmRelay;
    QSlider* m_pProcessing;
    QLabel* m_pLevelText;
    QSlider* m_pLevel;
    QComboBox* m_pMode;
    CAudioOnlyPropValues m_loaded; // what the controls gave right after the source was loaded
};
