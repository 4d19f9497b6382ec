#include "editors/DefaultSrcAttrDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "config/RouterSrcAttrRec.h"
#include "config/SystemConfigTable.h"
#include "editors/SrcAttrPanel.h"
#include "platform/DialogKit.h"

CDefaultSrcAttrDlg::CDefaultSrcAttrDlg(CSystemConfigTable& attrs, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_attrs(attrs)
    , m_doc(doc)
    , m_pPanel(new CSrcAttrPanel(this))
{
    setWindowTitle(QStringLiteral("Default Source Attributes"));
    QDialogButtonBox* buttons = kit::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPanel);
    layout->addWidget(buttons);
}

void CDefaultSrcAttrDlg::OnInitDialog()
{
    const auto* current = static_cast<const CRouterSrcAttrRec*>(m_attrs.FindByName(m_strName));
    m_pPanel->Load(current ? *current : CRouterSrcAttrRec());
    m_pPanel->FocusLevel();
}

void CDefaultSrcAttrDlg::OnOK()
{
    const CRouterSrcAttrRec record = m_pPanel->Build(m_strName);
    const auto* current = static_cast<const CRouterSrcAttrRec*>(m_attrs.FindByName(m_strName));
    // A record left as the dialog showed it stays as it was: the controls cannot show all it
    // may hold, and rebuilding it would change values the user never touched.
    const bool untouched = current && m_pPanel->IsAsLoaded();
    if (!untouched && (!current || !current->IsEqualFields(record))) {
        m_attrs.RemoveByName(m_strName, true);
        m_attrs.Add(record);
    }
    m_doc.SetModifiedFlag();
    CModalDialog::OnOK();
}
