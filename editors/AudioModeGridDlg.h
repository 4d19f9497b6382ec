#pragma once

#include "editors/model/AudioModeLevels.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;

// The grid of an audio mode table: the first four modes, each with the processing channel
// (0 to 7 can be typed) of its first eight output levels; an empty level is off. The Audio
// Source Mode and Audio Monitor Mode dialogs are this grid on their own tables. It works on
// the table directly: OK writes the shown values back, Cancel changes nothing.
class CAudioModeGridDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColNumber = 0,
        kColName = 1,
        kColFirstLevel = 2,
        kColumnCount = 10,
    };

    // How a dialog's table is shown and stored.
    struct Rules {
        const char* title;
        int section; // the mode table's section id
        audiomodes::OffText off; // which level texts store "off"
        bool markOnlyChanges; // mark the document only when a shown value changed
    };

    CAudioModeGridDlg(const Rules& rules, CSystemConfigFile& config, CDocumentData& doc, QWidget* parent);

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();

    Rules m_rules;
    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CZVListCtrl* m_pGrid;
};
