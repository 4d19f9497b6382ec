/*
 * Runs one discovery without a window and, at its end, makes the selected router the document's
 * target and retrieves its configuration. Two events must both happen, in either order: the
 * discovery's end and the completion of start-up. Each sets its flag and checks the other's, and
 * the later one calls Finish.
 */
#include "app/StartupDiscovery.h"

#include "app/DiscoveryMessage.h"
#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/SelectTargetDlg.h"

CStartupDiscovery::CStartupDiscovery(CDorvanteApp& app)
    : m_app(app)
{
    setObjectName(QStringLiteral("startupDiscovery"));
}

CStartupDiscovery::~CStartupDiscovery() = default;

void CStartupDiscovery::Start()
{
    m_pSelection = std::make_unique<CSelectTargetDlg>(m_app.GetDocument());
    m_bDiscoveryEnded = false;
    m_pSelection->StartDiscovery(this);
}

void CStartupDiscovery::OnStartupComplete()
{
    m_bStartupComplete = true;
    if (m_bDiscoveryEnded)
        Finish();
}

void CStartupDiscovery::customEvent(QEvent* event)
{
    if (event->type() == CDiscoveryMessage::kType)
        OnDiscoveryReply(*static_cast<const CDiscoveryMessage*>(event));
    else
        QObject::customEvent(event);
}

void CStartupDiscovery::OnDiscoveryReply(const CDiscoveryMessage& message)
{
    // There is nothing to collect replies in until Start has made the selection.
    if (!m_pSelection)
        return;
    if (!message.IsEnd()) {
        m_pSelection->AddTargetFromReply(message.Reply());
        return;
    }
    m_bDiscoveryEnded = true;
    if (m_bStartupComplete)
        Finish();
}

void CStartupDiscovery::Finish()
{
    // Cleared first, so that a repeated OnStartupComplete does not handle the same end twice.
    m_bDiscoveryEnded = false;
    // An end that comes while the program waits for a switcher is handled once that transfer
    // is over: the targets it goes to stay as they are until then.
    const auto retrieve = [this] {
        CDorvanteDoc* doc = m_app.GetDocument();
        doc->SetSubnetMask(m_app.CommandLine().m_strSubnetMask);
        // The target must be set before RetrieveFromTarget; a router name that did not answer
        // leaves the document's targets unchanged.
        m_pSelection->SelectTargetByName(m_app.GetSelectedRouterName());
        doc->RetrieveFromTarget();
    };
    if (CMainFrame* frame = m_app.GetMainFrame())
        frame->RunTransfer(retrieve);
    else
        retrieve();
}
