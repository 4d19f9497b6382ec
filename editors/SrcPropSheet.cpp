#include "editors/SrcPropSheet.h"

#include "editors/ppgMachCtrl.h"
#include "editors/ppgSrcAttr.h"
#include "editors/ppgSrcTally.h"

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
    setWindowTitle(
        QStringLiteral("Properties for Source { %1 : %2 }")
            .arg(QString::fromLatin1(m_strName.c_str()), QString::fromLatin1(m_strShortName.c_str())));
    m_pAttrPage->m_strName = m_strName;
    m_pAttrPage->m_pAttrs = &m_attrs;
    m_pTallyPage->m_strName = m_strName;
    m_pTallyPage->m_pTallies = &m_tallies;
    m_pTallyPage->m_pRelays = &m_relays;
    m_pMachCtrlPage->m_strName = m_strName;
    m_pMachCtrlPage->m_strShortName = m_strShortName;
    m_pMachCtrlPage->m_pMachCtrl = &m_machCtrl;
    m_pMachCtrlPage->m_pRelays = &m_relays;
    CPropertySheet::OnInitDialog();
}
