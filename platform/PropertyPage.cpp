#include "platform/PropertyPage.h"

CPropertyPage::CPropertyPage(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_strCaption(caption)
{
}

void CPropertyPage::Activate()
{
    m_bShown = true;
    OnSetActive();
}
