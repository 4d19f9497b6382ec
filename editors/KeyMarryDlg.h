#pragma once

#include <string>
#include <vector>

#include "editors/model/KeyMarryRows.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;
#include <QStringList>

// "Key Marry Definitions": 25 rows of a key video source and the key signal source married to
// it, both chosen from the router sources. OK rebuilds the key marry table from the rows in
// which both are filled and marks the document modified; Cancel changes nothing.
class CKeyMarryDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int { kColNumber = 0, kColKeyVideo = 1, kColKeySignal = 2, kColumnCount = 3 };

    CKeyMarryDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void OnChoicesRequested(uint32_t cellCode, QStringList& choices);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CZVListCtrl* m_pGrid;
    std::vector<std::string> m_sourceChoices;
    CKeyMarryRows m_rows;
};
