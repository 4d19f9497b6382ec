#pragma once

#include <string>

#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;
struct CZVCellInfo;

// "Miscellaneous Parameters": 17 of the switcher's single-valued settings in a two-column grid,
// a fixed description and the value, each value edited as its keyword needs. A keyword without
// a record shows an empty value and is not written. F1 over the grid shows the help.
class CMiscParamDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int { kColName = 0, kColValue = 1 };
    // The help topic that describes the parameters.
    static constexpr const char* kHelpTopic = "dorvante.chm::/MiscParamDesc.htm>popup";

    CMiscParamDlg(
        CSystemConfigFile& config, CDocumentData& doc, std::string programDir, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateColumns();
    void OnCellInfo(uint32_t cellCode, CZVCellInfo& info);
    void OnChoices(uint32_t cellCode, QStringList& choices);
    void OnPreviewKey(QKeyEvent* key, bool& consumed);
    void ShowHelp();

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    std::string m_programDir;
    CZVListCtrl* m_pGrid;
};
