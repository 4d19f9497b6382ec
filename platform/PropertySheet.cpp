#include "platform/PropertySheet.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/DialogKit.h"
#include "platform/PropertyPage.h"

CPropertySheet::CPropertySheet(QWidget* parent)
    : CModalDialog(parent)
    , m_pTabs(new QTabWidget(this))
{
    m_pTabs->setObjectName(QStringLiteral("pages"));
    auto* buttons = kit::OkCancel(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(buttons);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropertySheet::OnCurrentChanged);
    // The page keys are the sheet's before any control's: a slider, list or spin box with the
    // focus would otherwise take Ctrl+PageDown as its own page step and change its value.
    const struct {
        QKeyCombination key;
        int step;
    } pageKeys[] = {
        { Qt::CTRL | Qt::Key_Tab, 1 },
        { Qt::CTRL | Qt::Key_PageDown, 1 },
        { Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1 },
        { Qt::CTRL | Qt::Key_PageUp, -1 },
    };
    for (const auto& pageKey : pageKeys) {
        auto* shortcut = new QShortcut(QKeySequence(pageKey.key), this);
        const int step = pageKey.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { StepPage(step); });
    }
}

void CPropertySheet::StepPage(int step)
{
    const int count = m_pTabs->count();
    if (count > 0)
        m_pTabs->setCurrentIndex((m_pTabs->currentIndex() + step + count) % count);
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    m_pages.push_back(page);
    const QSignalBlocker block(m_pTabs); // pages become active only once the sheet is shown
    m_pTabs->addTab(page, page->Caption());
}

void CPropertySheet::SetActivePage(int index)
{
    m_pTabs->setCurrentIndex(index);
}

void CPropertySheet::OnInitDialog()
{
    m_bOpen = true;
    OnCurrentChanged(m_pTabs->currentIndex());
}

void CPropertySheet::OnCurrentChanged(int index)
{
    if (index >= 0 && index < GetPageCount() && m_bOpen)
        m_pages[size_t(index)]->Activate();
}

void CPropertySheet::OnOK()
{
    // A cell edit left open on a page counts as a change of that page: its editor may have lost
    // the focus without finishing (its drop-down list was open when OK was clicked).
    for (CPropertyPage* page : m_pages) {
        if (page->WasShown())
            page->EndEdits();
    }
    for (CPropertyPage* page : m_pages) {
        if (page->IsChanged())
            page->OnOK();
    }
    CModalDialog::OnOK();
}
