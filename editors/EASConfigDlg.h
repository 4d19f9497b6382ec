#pragma once

#include <QString>

#include <array>
#include <vector>

#include "editors/model/EASSettings.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CLimitEdit;
class CSystemConfigFile;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

// "EAS Configuration": the emergency-alert settings of the switcher: the EAS keywords of the
// miscellaneous section, the crawl and notify displays, and how the master control receives
// alerts (not at all, over the network, or on a serial port with its settings). The dialog
// reads the working configuration's tables when it opens and writes them only on OK, which
// marks the document modified; Cancel changes nothing.
class CEASConfigDlg : public CModalDialog {
    Q_OBJECT
public:
    CEASConfigDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    int Mode() const { return m_nMode; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    QWidget* BuildControls();
    QWidget* BuildTimers();
    QWidget* BuildHoldoff();
    QWidget* BuildCrawl();
    QWidget* BuildNotify();
    QWidget* BuildMasterControl();
    // A labelled combo in the next row of grid.
    QComboBox* AddCombo(
        QGridLayout* grid, const QString& label, const char* name, const QStringList& entries);
    QLineEdit* AddEdit(QGridLayout* grid, const QString& label, QLineEdit* edit, const char* name);

    void FillMacroNumbers();
    void FillPorts();
    void ShowMisc();
    void ShowDisplays();
    void ShowSerial();
    void SetMode(int mode);
    void StoreMisc();

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;

    std::array<QWidget*, eas::kMiscFieldCount> m_misc {}; // the control of each keyword
    QComboBox* m_pMode = nullptr;
    QComboBox* m_pAudioMacro = nullptr;
    QComboBox* m_pLiveAudioMacro = nullptr;
    QLineEdit* m_pDisplayMin = nullptr;
    QLineEdit* m_pAutoForward = nullptr;
    QLineEdit* m_pSageWait = nullptr;
    QComboBox* m_pGpiNumber = nullptr;
    QComboBox* m_pHoldoffMode = nullptr;
    QComboBox* m_pCrawlLocation = nullptr;
    QComboBox* m_pCrawlSpeed = nullptr;
    QComboBox* m_pCrawlFg = nullptr;
    QComboBox* m_pCrawlBg = nullptr;
    CLimitEdit* m_pIterations = nullptr;
    QComboBox* m_pNotifyActive = nullptr;
    QComboBox* m_pNotifyFg = nullptr;
    QComboBox* m_pNotifyBg = nullptr;
    QComboBox* m_pNotifyBlink = nullptr;
    QRadioButton* m_pDisabled = nullptr;
    QRadioButton* m_pNetwork = nullptr;
    QRadioButton* m_pSerial = nullptr;
    QComboBox* m_pPort = nullptr;
    QComboBox* m_pBaud = nullptr;
    QComboBox* m_pCharLength = nullptr;
    QComboBox* m_pParity = nullptr;
    QComboBox* m_pStopBits = nullptr;
    QComboBox* m_pXonXoff = nullptr;
    QComboBox* m_pRtsCts = nullptr;
    std::vector<QWidget*> m_portControls; // the port combos and their labels

    int m_nOpenedPortIndex = -1; // the EAS port when the dialog opened
    int m_nMode = eas::kDisabled;
};
