#pragma once

#include <string>

#include "config/ConfigSection.h"
#include "config/SystemConfigTable.h"
#include "platform/ModalDialog.h"

class CAudioLevelMessageList;
class CDocumentData;
class CSystemConfigFile;
class CZVCellInfo;
class CZVListCtrl;
class QPushButton;

// "Edit Audio Monitor Sources": the sources the control-room monitor can select, in a grid
// (name, input group and the input level of each of the 16 levels); the first three, the
// program, preset and preview inputs, are fixed. The level numbers are verified as in the
// audio-only sources editor, with the audio-only sources as the other side. The grid alone
// holds the edits: OK refuses level numbers out of range, else rebuilds the table from the grid
// and marks the document modified. Cancel leaves the table as it was.
class CAudioMonitorSrcDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColNumber = 0,
        kColName = 1,
        kColGroup = 2,
        kColFirstLevel = 3,
        kColLastLevel = 18,
        kColumnCount = 19,
    };
    enum { kFixedRows = 3 };

    CAudioMonitorSrcDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    // Opened from the audio-only sources editor with its connector and level: the Audio Only
    // button is hidden, and with a connector the dialog opens verified.
    void SetOpenedFromAudioOnly(const std::string& connector, int level);

    CZVListCtrl* Grid() const { return m_pGrid; }
    CAudioLevelMessageList* Messages() const { return m_pMessages; }

    void OnVerify();
    void OnAudioOnly();
    void OnAudioMonitorMode();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void OnCellInfo(uint32_t cellCode, CZVCellInfo& info);
    void OnChoices(uint32_t cellCode, QStringList& choices);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    QPushButton* m_pAudioOnly;
    QPushButton* m_pAudioMonitorMode;
    QPushButton* m_pVerify;
    CZVListCtrl* m_pGrid;
    CAudioLevelMessageList* m_pMessages;
    CSystemConfigTable m_sources { kSectionAudioMonitorSrc };
};
