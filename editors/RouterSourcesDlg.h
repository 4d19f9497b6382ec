#pragma once

#include <array>
#include <vector>

#include "editors/controls/ZVColumn.h"
#include "editors/model/RouterSourceTables.h"
#include "editors/model/SrcNameRange.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CLevelCaptions;
class CRouterSrcRec;
class CSystemConfigFile;
class CZVListCtrl;
class QLabel;
class QPushButton;

// "Router Sources": the source list in a grid (long and short name, the router input of each of
// the first eight logical levels, and which properties the source has), with New, Delete,
// Properties and Replicate. Everything happens in working copies (CRouterSourceTables); OK
// writes them back and marks the document modified, Cancel discards them. Renames and
// deletions are carried to the tables that follow a source's name as they are made.
class CRouterSourcesDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Column : int {
        kColNumber = 0,
        kColName = 1,
        kColShortName = 2,
        kColFirstLevel = 3,
        kColLastLevel = 10,
        kColProperties = 11,
        kColumnCount = 12,
    };

    CRouterSourcesDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    // The columns both router sources editors share: row number, Name and Name 4 (columns 0 to
    // 2), and Properties (column 11).
    static std::vector<CZVColumn> NameColumns();
    static CZVColumn PropertiesColumn();

    CZVListCtrl* Grid() const { return m_pGrid; }
    const CRouterSourceTables& Tables() const { return m_tables; }

    void OnNew();
    void OnDelete();
    void OnProperties();
    void OnReplicate();

protected:
    void OnInitDialog() override;
    void OnOK() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateColumns();
    // Puts each level caption above its column.
    // propertiesText: the Properties cell when known (filling a whole list), else worked out.
    void AppendRow(int recordIndex, const std::string* propertiesText = nullptr);
    // The same row, each cell set with notification (a record whose names the cells cannot
    // show whole).
    void AppendRowNotified(int recordIndex, const std::string* propertiesText);
    void SetPropertiesCell(int row, bool notify);
    void OnCellChanged(uint32_t cellCode, const QString& oldText);
    void OnPreviewKey(QKeyEvent* key, bool& consumed);
    // Insert, Delete, Alt+N, Alt+P and Alt+R (the dialog's own keys, ahead of the buttons' Alt
    // keys), wherever the focus is; TRUE when the key was taken.
    bool HandleCommandKey(QKeyEvent* key);
    void OnSort(int column);
    void UpdateButtons();
    // The row's record; null for a row without one.
    CRouterSrcRec* RecordOf(int row) const;

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CRouterSourceTables m_tables;
    CZVListCtrl* m_pGrid;
    QPushButton* m_pNew;
    QPushButton* m_pDelete;
    QPushButton* m_pProperties;
    QPushButton* m_pReplicate;
    QLabel* m_pRangeLong;
    QLabel* m_pRangeShort;
    CLevelCaptions* m_pCaptions;
    CSrcNameRange m_range;
    int m_nSelectedRow = -1; // the row a single selection remembers
    int m_nSelectedRecord = -1; // and its record
    std::array<bool, kColumnCount> m_bSortDescending {};
};
