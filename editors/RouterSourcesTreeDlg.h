#pragma once

#include <QStringList>

#include <array>
#include <string>
#include <vector>

#include "editors/RouterSourcesDlg.h"
#include "editors/model/CellDistribution.h"
#include "editors/model/RouterSourceTables.h"
#include "editors/model/RouterSourceTreeTables.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CMultiTree;
class CPhysSrcRec;
class CRouterDataFile;
class CRouterSrcRec;
class CSystemConfigFile;
class CTreeGridDrag;
class CZVListCtrl;
class QPushButton;
class QTreeWidgetItem;

// "Router Sources" with a router database: the source grid of the router sources editor whose
// level cells show the names of router database sources, beside a tree of those sources by
// group. Sources come in by double-click or drag and drop from the tree, or by typing a router
// source's name; level cells are cut, copied and pasted as names and spread over several cells
// by the shape they were copied in (CellDistribution). The last row is always blank and stands
// for a placeholder source. Everything happens in working copies (CRouterSourceTreeTables);
// OK writes them back and marks the document modified, Cancel discards them.
class CRouterSourcesTreeDlg : public CModalDialog {
    Q_OBJECT
public:
    // The same columns as the grid editor's.
    using Column = CRouterSourcesDlg::Column;
    using enum CRouterSourcesDlg::Column;

    // routerData must outlive the dialog.
    CRouterSourcesTreeDlg(CSystemConfigFile& config, CDocumentData& doc, const CRouterDataFile& routerData,
        QWidget* parent = nullptr);
    ~CRouterSourcesTreeDlg() override;

    CZVListCtrl* Grid() const { return m_pGrid; }
    CMultiTree* Tree() const { return m_pTree; }
    const CRouterSourceTables& Tables() const { return m_tables; }
    const CRouterSourceTreeTables& TreeTables() const { return m_treeTables; }
    const CCellMarks& Marks() const { return m_marks; }
    const std::vector<std::string>& Names() const { return m_names; }
    int NamesShape() const { return m_nNamesShape; }
    bool IsDragging() const;

    void OnDelete();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnProperties();
    void OnSynchronize();

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateColumns();
    CLevelGrid LevelGrid() const;
    bool IsLevelColumn(int column) const { return column >= kColFirstLevel && column <= kColLastLevel; }
    // Appends a row for the record (labelled " ", numbered after).
    int AppendRow(int recordIndex, const std::string* propertiesText = nullptr);
    // The texts of a row for source, column 1 on (levels only for a named source).
    QStringList RowTexts(const CRouterSrcRec& source, const std::string* propertiesText) const;
    // Sets a row's cells anew, with notification, as an edit would.
    void FillRow(int row);
    void AppendPlaceholderRow();
    void Renumber(int from = 0);
    CRouterSrcRec* RecordOf(int row) const;
    int RecordIndexOf(int row) const;
    bool IsBlankLastRow(int row) const;
    void WriteLevelName(int row, int column, const std::string& name);

    void OnCellChanged(uint32_t cellCode, const QString& oldText);
    void OnNameChanged(int row, CRouterSrcRec& source, const std::string& text);
    void OnCurrentCellChanged();
    void OnShiftClicked(int row, int idColumn);
    void OnPreviewKey(QKeyEvent* key, bool& consumed);
    bool HandleKey(QKeyEvent* key);
    void OnSort(int column);
    void UpdateButtons();
    void ClearMarks();

    // Brings the router source into the row; false (with the message) when another source
    // already bears its name.
    bool InsertRouterSource(int row, const CPhysSrcRec& routerSource);
    // The names list from row on; returns how many were inserted.
    int InsertNames(int row);
    void Distribute();

    void BuildTree();
    void CollectTreeSelection();
    void OnTreeDoubleClicked(QTreeWidgetItem* item);
    // Names dragged from the tree, dropped on the grid's cell.
    void Drop(int row, int column);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CRouterSourceTables m_tables;
    CRouterSourceTreeTables m_treeTables;
    CZVListCtrl* m_pGrid;
    CMultiTree* m_pTree;
    QPushButton* m_pDelete;
    QPushButton* m_pCut;
    QPushButton* m_pCopy;
    QPushButton* m_pPaste;
    QPushButton* m_pProperties;
    QPushButton* m_pSynchronize;

    std::vector<std::string> m_names;
    int m_nNamesShape = kNamesSingle;
    std::vector<CGridCell> m_targets;
    CCellMarks m_marks;
    std::array<bool, kColumnCount> m_bSortDescending {};
    CTreeGridDrag* m_pDrag = nullptr;
};
