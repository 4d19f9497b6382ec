#pragma once

#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class QButtonGroup;
class QLabel;
class QRadioButton;

// "Relay Properties": the relay hardware type, "21 Relays" or "16 Relays, 5 Optos". Opening it
// sets the type that the miscellaneous value "DAUGHTER_CARD_TYPE" names in the document's
// relay table at once; OK sets the type chosen, after the relay table's question when points
// would lose their use, and stays open when the user refuses. A QT730 system's type is fixed:
// the dialog then only says how many points there are.
class CRelayPropDlg : public CModalDialog {
    Q_OBJECT
public:
    CRelayPropDlg(const CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    bool IsTypeFixed() const { return m_bFixedType; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    const CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    QLabel* m_pPrompt;
    QRadioButton* m_pAllRelays;
    QRadioButton* m_pRelaysOptos;
    QButtonGroup* m_pTypes;
    QLabel* m_pFixedLabel;
    bool m_bFixedType = false;
};
