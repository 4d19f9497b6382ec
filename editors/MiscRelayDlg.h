#pragma once

#include <QStringList>

#include "editors/model/MiscRelayTables.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CRelayChoiceCombo;
class CSystemConfigFile;
class CZVListCtrl;
class QCheckBox;

// "Miscellaneous Relays": the switcher's miscellaneous relay functions in a grid of 32 rows
// (name, relay and type; a row's number is its function number) and the take relay, the relay
// that fires on a take. Relays are claimed in a working relay table as they are chosen; OK
// writes the rows, the take relay and the relay table back and marks the document modified,
// Cancel discards everything.
class CMiscRelayDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int { kColNumber = 0, kColName = 1, kColRelay = 2, kColType = 3, kColumnCount = 4 };

    CMiscRelayDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }
    const CMiscRelayTables& Tables() const { return m_tables; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void FillTakeRelay();
    void OnChoicesRequested(uint32_t cellCode, QStringList& choices);
    void OnCellChanged(uint32_t cellCode, const QString& oldText);
    void OnEnableTakeRelay();

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CMiscRelayTables m_tables;
    QCheckBox* m_pEnableTake;
    CRelayChoiceCombo* m_pTakeRelay;
    CZVListCtrl* m_pGrid;
};
