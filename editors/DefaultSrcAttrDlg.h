#pragma once

#include <string>

#include "platform/ModalDialog.h"

class CDocumentData;
class CSrcAttrPanel;
class CSystemConfigTable;

// "Default Source Attributes": the attributes record named "DEFAULT", which stands for every
// source without a record of its own. OK writes it into the attributes table it was given
// (kept even when it equals the built-in defaults) and marks the document modified.
class CDefaultSrcAttrDlg : public CModalDialog {
    Q_OBJECT
public:
    CDefaultSrcAttrDlg(CSystemConfigTable& attrs, CDocumentData& doc, QWidget* parent = nullptr);

    std::string m_strName = "DEFAULT";

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CSystemConfigTable& m_attrs;
    CDocumentData& m_doc;
    CSrcAttrPanel* m_pPanel;
};
