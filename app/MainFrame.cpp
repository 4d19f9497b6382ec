#include "app/MainFrame.h"

#include <QCloseEvent>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "panelview/DorvanteView.h"

CMainFrame::CMainFrame(CDorvanteApp& app)
    : m_app(app)
{
    setObjectName(QStringLiteral("mainFrame"));
    m_pView = new CDorvanteView(this);
    setCentralWidget(m_pView);
    resize(1000, 700);
    connect(m_app.GetDocument(), &CDorvanteDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    UpdateTitle();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::InitialUpdateFrame()
{
    UpdateTitle();
    m_pView->OnInitialUpdate();
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(QString::fromLocal8Bit(m_app.GetDocument()->GetTitle().c_str()) + QStringLiteral(" - Dorvante"));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_app.GetDocument()->SaveModified())
        event->accept();
    else
        event->ignore();
}
