#pragma once

#include <string>

#include "config/ConfigSection.h"
#include "config/RelayTable.h"
#include "config/SystemConfigTable.h"
#include "platform/PropertySheet.h"

class CDocumentData;
class CRouterSourceTables;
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

    // Opens the sheet of one source on copies of the router sources editors' tables; after OK
    // the copies go back (with markModified a change marks the document modified at once).
    // TRUE after OK.
    static bool Edit(QWidget* parent, CRouterSourceTables& tables, const std::string& name,
        const std::string& shortName, CDocumentData& doc, bool markModified = true);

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
