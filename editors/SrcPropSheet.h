#pragma once

#include <string>

#include "config/ConfigSection.h"
#include "config/RelayTable.h"
#include "config/SystemConfigTable.h"
#include "platform/PropertySheet.h"

class CppgMachCtrl;
class CppgSrcAttr;
class CppgSrcTally;

// The property sheet of one source: its audio attributes, device tallies and machine control,
// edited in copies of the tables and of the relay table that the caller fills before the sheet
// runs and takes back after OK. Only pages the user opened write back.
class CSrcPropSheet : public CPropertySheet {
    Q_OBJECT
public:
    explicit CSrcPropSheet(QWidget* parent = nullptr);

    std::string m_strName;
    std::string m_strShortName;
    CSystemConfigTable m_tallies { kSectionDeviceTally };
    CSystemConfigTable m_attrs { kSectionRouterSrcAttr };
    CSystemConfigTable m_machCtrl { kSectionMachCtrl };
    CRelayTable m_relays;

    CppgSrcAttr* AttrPage() const { return m_pAttrPage; }
    CppgSrcTally* TallyPage() const { return m_pTallyPage; }
    CppgMachCtrl* MachCtrlPage() const { return m_pMachCtrlPage; }

protected:
    void OnInitDialog() override;

private:
    CppgSrcAttr* m_pAttrPage;
    CppgSrcTally* m_pTallyPage;
    CppgMachCtrl* m_pMachCtrlPage;
};
