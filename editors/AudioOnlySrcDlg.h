#pragma once

#include <string>

#include "editors/model/AudioOnlyTables.h"
#include "platform/ModalDialog.h"

class CAudioLevelMessageList;
class CDocumentData;
class CSystemConfigFile;
class CZVCellInfo;
class CZVListCtrl;
class QPushButton;

// "Edit Audio Only Sources": the audio-only sources in a grid (name, input group and the input
// level of each of the 16 processing levels, and which properties the source has), with the
// verification of the level numbers, the properties of a source and the audio monitor sources.
// Everything happens in working copies (CAudioOnlyTables); OK refuses level numbers out of
// range, else writes the copies back and marks the document modified. Cancel discards them.
class CAudioOnlySrcDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColNumber = 0,
        kColName = 1,
        kColGroup = 2,
        kColFirstLevel = 3,
        kColLastLevel = 18,
        kColProperties = 19,
        kColumnCount = 20,
    };
    enum {
        kUserRows = 10, // the sources the user names; the properties are for these
        kNamedRows = 13, // rows whose names the properties dialog offers
    };

    CAudioOnlySrcDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    // Opened from the audio monitor sources editor with its connector and level: the Audio
    // Monitor button is hidden, and with a connector the dialog opens verified.
    void SetOpenedFromMonitor(const std::string& connector, int level);

    CZVListCtrl* Grid() const { return m_pGrid; }
    CAudioLevelMessageList* Messages() const { return m_pMessages; }
    const CAudioOnlyTables& Tables() const { return m_tables; }

    void OnVerify();
    void OnProperties();
    void OnAudioMonitor();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void SetPropertiesCell(int row);
    void OnCellInfo(uint32_t cellCode, CZVCellInfo& info);
    void OnChoices(uint32_t cellCode, QStringList& choices);
    void OnCellChanged(uint32_t cellCode, const QString& oldText);
    void UpdatePropertiesButton();

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    QPushButton* m_pProperties;
    QPushButton* m_pAudioMonitor;
    QPushButton* m_pVerify;
    CZVListCtrl* m_pGrid;
    CAudioLevelMessageList* m_pMessages;
    std::string m_strSelectedName;
    CAudioOnlyTables m_tables;
};
