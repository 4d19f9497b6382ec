#pragma once

#include <vector>

#include "platform/ModalDialog.h"

class CPropertyPage;
class QTabWidget;

// A modal dialog of tabbed pages with OK and Cancel. OK lets every page whose controls the user
// changed write back (CPropertyPage::OnOK, in tab order) and closes; Cancel closes and nothing
// runs.
class CPropertySheet : public CModalDialog {
    Q_OBJECT
public:
    explicit CPropertySheet(QWidget* parent = nullptr);

    // The sheet takes the page; pages appear in the order they are added.
    void AddPage(CPropertyPage* page);
    void SetActivePage(int index);
    CPropertyPage* GetPage(int index) const { return m_pages.at(size_t(index)); }
    int GetPageCount() const { return int(m_pages.size()); }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void OnCurrentChanged(int index);
    void StepPage(int step);

    QTabWidget* m_pTabs;
    std::vector<CPropertyPage*> m_pages;
    bool m_bOpen = false; // pages are activated once the sheet is shown
};
