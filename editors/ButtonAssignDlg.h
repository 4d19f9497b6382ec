#pragma once

#include <string>
#include <vector>

#include "editors/model/ButtonAssignRows.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;
#include <QStringList>

// "Button Assignments": what the panel's buttons select at a hard reset, in three grids: the
// 30 source-select buttons (Panel), the four key-input buttons (Key) and the audio-only buttons
// 1 to 3 (Audio Only), each with a source name and its assignment. OK rebuilds the three
// button tables from the grids and marks the document modified; Cancel changes nothing.
// A preset makes its grid open with the row of that record name selected.
class CButtonAssignDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int { kColNumber = 0, kColName = 1, kColAssignment = 2, kColumnCount = 3 };
    enum ListId : int { kAudioOnlyList = 0, kPanelList = 1, kKeyList = 2 };

    CButtonAssignDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    void SetPanelPreset(const std::string& name) { m_strPanelPreset = name; }
    void SetAudioOnlyPreset(const std::string& name) { m_strAudioOnlyPreset = name; }
    void SetKeyPreset(const std::string& name) { m_strKeyPreset = name; }

    CZVListCtrl* PanelGrid() const { return m_pPanel; }
    CZVListCtrl* KeyGrid() const { return m_pKey; }
    CZVListCtrl* AudioOnlyGrid() const { return m_pAudioOnly; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    // Fills a grid from its rows, labelled from firstLabel.
    void FillGrid(CZVListCtrl* grid, const std::vector<CButtonAssignRows::Row>& rows, int firstLabel);
    static void ReadGrid(const CZVListCtrl* grid, std::vector<CButtonAssignRows::Row>& rows);
    void OnChoicesRequested(uint32_t cellCode, QStringList& choices);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    std::string m_strPanelPreset;
    std::string m_strAudioOnlyPreset;
    std::string m_strKeyPreset;
    CZVListCtrl* m_pPanel;
    CZVListCtrl* m_pKey;
    CZVListCtrl* m_pAudioOnly;
    std::vector<std::string> m_sourceChoices;
    std::vector<std::string> m_audioOnlyChoices;
    CButtonAssignRows m_rows;
};
