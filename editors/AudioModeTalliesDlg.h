#pragma once

#include <array>

#include "config/RelayTable.h"
#include "editors/model/AudioModeTallies.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;

// "Audio Mode Tallies": a program and a preset tally relay, each with its action, for each of
// the four audio modes, kept as the device tallies "TMONO", "TSTEREO", "TSAP" and "TDOLBY".
// A relay chosen in a cell is claimed at once in a working copy of the document's relay table
// (the relay the cell held before is freed); OK stores the four records and the relay table and
// marks the document modified, Cancel discards both.
class CAudioModeTalliesDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColNumber = 0,
        kColName = 1,
        kColPgmRelay = 2,
        kColPgmType = 3,
        kColPstRelay = 4,
        kColPstType = 5,
        kColumnCount = 6,
    };

    CAudioModeTalliesDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }
    const CRelayTable& Relays() const { return m_relays; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void OnChoices(uint32_t cellCode, QStringList& choices);
    void OnCellChanged(uint32_t cellCode, const QString& oldText);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CZVListCtrl* m_pGrid;
    CRelayTable m_relays;
    // The program and the preset relay each row holds claimed; -1 none.
    std::array<std::array<int, 2>, audiomodetallies::kModeCount> m_held;
};
