#include "panelview/DorvanteView.h"

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"

CDorvanteView::CDorvanteView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("view"));
    setAutoFillBackground(true);
    setMinimumSize(320, 240);
}

CDorvanteDoc* CDorvanteView::GetDocument() const
{
    CDorvanteApp* app = CDorvanteApp::Instance();
    return app ? app->GetDocument() : nullptr;
}

void CDorvanteView::OnInitialUpdate() {}

void CDorvanteView::InvalidateButtonAreas() { update(); }

void CDorvanteView::InvalidateKeypad()
{
    const CDorvanteDoc* doc = GetDocument();
    if (doc && doc->m_strPanelType == "ZQTR_PANEL")
        update();
}
