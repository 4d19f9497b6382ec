#pragma once

#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;
class QListWidget;
struct CMonitorTextRow;

// "Monitor text Configuration": where the seven text items of the monitor output are placed,
// one grid row per record of the first seven. Verify lists the display positions that more than
// one active item starts at; choosing a message colours the cells it names. OK writes the rows
// back into their records (duplicates are allowed); records after the seventh are neither shown
// nor changed.
class CMonitorTextDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColItem = 0,
        kColActive = 1,
        kColLine = 2,
        kColColumn = 3,
        kColLength = 4,
        kColForeground = 5,
        kColBackground = 6,
        kColBlink = 7,
    };

    CMonitorTextDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }
    QListWidget* Messages() const { return m_pMessages; }

    void OnVerify();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void OnChoices(uint32_t cellCode, QStringList& choices);
    // Colours the line and column cells of the active rows at the position the chosen message
    // names.
    void OnMessageSelChange();
    CMonitorTextRow RowAt(int row) const;

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    QListWidget* m_pMessages;
    CZVListCtrl* m_pGrid;
};
