#pragma once

#include <QStringList>

#include "editors/model/GPIOptoTables.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigFile;
class CZVListCtrl;

// "GPI Optos": the eight GPI inputs in a grid, each an opto point with the function it
// triggers, a value and a type. Optos are claimed in a working relay table as they are chosen;
// OK writes the rows with an opto back as the GPI table, with the relay table, and marks the
// document modified. Cancel discards both.
class CGPIOptosDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColNumber = 0,
        kColOpto = 1,
        kColFunction = 2,
        kColValue = 3,
        kColType = 4,
        kColumnCount = 5,
    };

    CGPIOptosDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    CZVListCtrl* Grid() const { return m_pGrid; }
    const CGPIOptoTables& Tables() const { return m_tables; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void OnChoicesRequested(uint32_t cellCode, QStringList& choices);
    void OnCellChanged(uint32_t cellCode, const QString& oldText);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CGPIOptoTables m_tables;
    CZVListCtrl* m_pGrid;
};
