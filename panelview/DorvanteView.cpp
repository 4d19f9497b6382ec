#include "panelview/DorvanteView.h"

#include "app/DiscoveryMessage.h"
#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/SelectTargetDlg.h"

CDorvanteView::CDorvanteView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("view"));
    setAutoFillBackground(true);
    setMinimumSize(320, 240);
}

CDorvanteView::~CDorvanteView() = default;

CDorvanteDoc* CDorvanteView::GetDocument() const
{
    CDorvanteApp* app = CDorvanteApp::Instance();
    return app ? app->GetDocument() : nullptr;
}

void CDorvanteView::OnInitialUpdate()
{
    const CDorvanteApp* app = CDorvanteApp::Instance();
    if (!app || !app->StartedWithRouterFile())
        return;
    m_pStartupSelection = std::make_unique<CSelectTargetDlg>(GetDocument());
    m_bDiscoveryEnded = false;
    m_pStartupSelection->StartDiscovery(this);
}

void CDorvanteView::OnStartupComplete()
{
    m_bStartupComplete = true;
    if (m_bDiscoveryEnded)
        FinishStartupDiscovery();
}

void CDorvanteView::customEvent(QEvent* event)
{
    if (event->type() == CDiscoveryMessage::kType)
        OnDiscoveryReply(*static_cast<const CDiscoveryMessage*>(event));
    else
        QWidget::customEvent(event);
}

void CDorvanteView::OnDiscoveryReply(const CDiscoveryMessage& message)
{
    if (!m_pStartupSelection)
        return;
    if (!message.IsEnd()) {
        m_pStartupSelection->AddTargetFromReply(message.Reply());
        return;
    }
    m_bDiscoveryEnded = true;
    if (m_bStartupComplete)
        FinishStartupDiscovery();
}

void CDorvanteView::FinishStartupDiscovery()
{
    CDorvanteApp* app = CDorvanteApp::Instance();
    CDorvanteDoc* doc = GetDocument();
    m_bDiscoveryEnded = false;
    if (!app || !doc)
        return;
    doc->SetSubnetMask(app->CommandLine().m_strSubnetMask);
    m_pStartupSelection->SelectTargetByName(app->GetSelectedRouterName());
    doc->RetrieveFromTarget();
}

void CDorvanteView::InvalidateButtonAreas()
{
    update();
}

void CDorvanteView::InvalidateKeypad()
{
    const CDorvanteDoc* doc = GetDocument();
    if (doc && doc->m_strPanelType == "ZQTR_PANEL")
        update();
}
