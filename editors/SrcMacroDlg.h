#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;

// "Router Source Macro Definitions": the macros run when a source is selected on a bus, in a
// grid of a fixed number of rows (source, bus, action, macro state, macro), each cell chosen
// from a sorted list. OK rewrites the whole table from the rows that name a source; records
// beyond the grid's rows are not shown and are dropped. Cancel changes nothing.
class CSrcMacroDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColRow = 0,
        kColSource = 1,
        kColBus = 2,
        kColAction = 3,
        kColState = 4,
        kColMacro = 5,
    };

    CSrcMacroDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void OnChoices(uint32_t cellCode, QStringList& choices);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CZVListCtrl* m_pGrid;
    std::vector<std::string> m_sourceChoices;
    std::vector<std::string> m_macroChoices;
    // By row, the macro number of the record shown there, until its Macro cell changes.
    std::vector<std::optional<std::string>> m_readMacroNumbers;
};
