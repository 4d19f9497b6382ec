#include "editors/ppgSrcAttr.h"

#include <QVBoxLayout>

#include "config/SystemConfigTable.h"
#include "editors/SrcAttrPanel.h"

CppgSrcAttr::CppgSrcAttr(QWidget* parent)
    : CPropertyPage(QStringLiteral("Attributes"), parent)
    , m_pPanel(new CSrcAttrPanel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPanel);
}

void CppgSrcAttr::OnSetActive()
{
    // Filled once: coming back to the tab keeps what the user set.
    if (!m_bFilled) {
        m_bFilled = true;
        // An empty name would find the blanks that deleted records leave.
        const CConfigRecord* shown = m_strName.empty() ? nullptr : m_pAttrs->FindByName(m_strName);
        if (!shown)
            shown = m_pAttrs->FindByName("DEFAULT");
        m_pPanel->Load(shown ? static_cast<const CRouterSrcAttrRec&>(*shown) : CRouterSrcAttrRec());
    }
    m_pPanel->FocusLevel();
}

void CppgSrcAttr::OnOK()
{
    if (m_strName.empty())
        return; // a source without a name has no records to replace
    m_pAttrs->RemoveByName(m_strName, false);
    const CRouterSrcAttrRec record = m_pPanel->Build(m_strName);
    if (record.IsNonDefault())
        m_pAttrs->Add(record);
}
