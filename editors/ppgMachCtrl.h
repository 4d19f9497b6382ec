#pragma once

#include <string>

#include "platform/PropertyPage.h"

class CRelayChoiceCombo;
class CRelayTable;
class CSystemConfigTable;
class QComboBox;
class QSpinBox;

// The Machine Control page of the source property sheet: how the switcher drives one source's
// machine, by a relay and an opto per function (relay interface) or by a serial opcode per
// function (Ethernet interface), with its pre-roll and machine type. The relay and opto lists
// claim their points in the sheet's relay table as they change. OK replaces the source's
// machine-control records in the sheet's copy by one record, or by none when it holds only
// defaults.
class CppgMachCtrl : public CPropertyPage {
    Q_OBJECT
public:
    enum { kFunctionCount = 10 };

    explicit CppgMachCtrl(QWidget* parent = nullptr);

    void OnOK() override;

    std::string m_strName;
    std::string m_strShortName;
    CSystemConfigTable* m_pMachCtrl = nullptr;
    CRelayTable* m_pRelays = nullptr;

protected:
    void OnSetActive() override;

private:
    struct Function {
        QComboBox* opcode;
        CRelayChoiceCombo* relay;
        CRelayChoiceCombo* opto;
    };

    void Fill();
    // Enables the lists of the selected interface.
    void ApplyInterfaceMode();

    Function m_functions[kFunctionCount];
    QSpinBox* m_pSeconds;
    QSpinBox* m_pFrames;
    QComboBox* m_pInterface;
    QComboBox* m_pMachineType;
    bool m_bRelayMode = true;
    bool m_bFilled = false;
};
