/*
 * Edits the attributes, tallies, machine control and relays of one source on three pages, working
 * on tables that belong to the sheet. Edit fills these from the caller's tables, runs the sheet
 * and passes them back through TakeProperties only after OK. OnInitDialog links the pages to them
 * by pointer.
 */
#include "editors/SrcPropSheet.h"

#include "editors/model/RouterSourceTables.h"
#include "editors/ppgMachCtrl.h"
#include "editors/ppgSrcAttr.h"
#include "editors/ppgSrcTally.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

CSrcPropSheet::CSrcPropSheet(QWidget* parent)
    : CPropertySheet(parent)
    , m_pAttrPage(new CppgSrcAttr)
    , m_pTallyPage(new CppgSrcTally)
    , m_pMachCtrlPage(new CppgMachCtrl)
{
    m_pAttrPage->setObjectName(QStringLiteral("attributesPage"));
    m_pTallyPage->setObjectName(QStringLiteral("tallyPage"));
    m_pMachCtrlPage->setObjectName(QStringLiteral("machineControlPage"));
    AddPage(m_pAttrPage);
    AddPage(m_pTallyPage);
    AddPage(m_pMachCtrlPage);
}

void CSrcPropSheet::OnInitDialog()
{
    // The two-argument arg fills both places in one pass, so a "%2" within the name is not taken
    // for a place marker.
    setWindowTitle(
        QStringLiteral("Properties for Source { %1 : %2 }")
            .arg(kit::TitleText(text::ToQt(m_strName)), kit::TitleText(text::ToQt(m_strShortName))));
    m_pAttrPage->m_strName = m_strName;
    m_pAttrPage->m_pAttrs = &m_attrs;
    m_pTallyPage->m_strName = m_strName;
    m_pTallyPage->m_pTallies = &m_tallies;
    // The tally and machine control pages share this one relay table, so both work on the same
    // relays.
    m_pTallyPage->m_pRelays = &m_relays;
    m_pMachCtrlPage->m_strName = m_strName;
    m_pMachCtrlPage->m_strShortName = m_strShortName;
    m_pMachCtrlPage->m_pMachCtrl = &m_machCtrl;
    m_pMachCtrlPage->m_pRelays = &m_relays;
    CPropertySheet::OnInitDialog();
}

bool CSrcPropSheet::Edit(QWidget* parent, CRouterSourceTables& tables, const std::string& name,
    const std::string& shortName, CDocumentData& doc, bool markModified)
{
    CSrcPropSheet sheet(parent);
    sheet.m_strName = name;
    sheet.m_strShortName = shortName;
    sheet.m_attrs.Assign(tables.m_attrs);
    sheet.m_tallies.Assign(tables.m_tallies);
    sheet.m_machCtrl.Assign(tables.m_machCtrl);
    sheet.m_relays.Copy(tables.m_relays);
    // Any other result returns before TakeProperties, the only call here that hands the sheet's
    // tables back.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    tables.TakeProperties(
        sheet.m_attrs, sheet.m_tallies, sheet.m_machCtrl, sheet.m_relays, doc, markModified);
    return true;
}
