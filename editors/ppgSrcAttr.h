#pragma once

#include <string>

#include "platform/PropertyPage.h"

class CSrcAttrPanel;
class CSystemConfigTable;

// The Attributes page of the source property sheet: the audio attributes of one source, shown
// from its own record, else from the "DEFAULT" record, else from the built-in defaults. OK
// replaces the source's records in the sheet's attributes copy by one record of the shown
// values, or by none when they equal the built-in defaults.
class CppgSrcAttr : public CPropertyPage {
    Q_OBJECT
public:
    explicit CppgSrcAttr(QWidget* parent = nullptr);

    void OnOK() override;

    std::string m_strName;
    CSystemConfigTable* m_pAttrs = nullptr;

protected:
    void OnSetActive() override;

private:
    CSrcAttrPanel* m_pPanel;
    bool m_bFilled = false;
};
