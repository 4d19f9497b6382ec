#pragma once

#include <string>
#include <vector>

#include "config/LevelRec.h"
#include "editors/model/CellDistribution.h"
#include "editors/model/LevelMapCopy.h"
#include "editors/model/RouterOutputCopy.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CLevelCaptions;
class CMultiTree;
class CPhysDstRec;
class CRouterDataFile;
class CRouterPrimaryOutputRec;
class CTreeGridDrag;
class CZVListCtrl;
class QPushButton;

// "Router Output Configuration" with a router database: the thirteen outputs in one grid whose
// level cells show the names of router destinations, beside a tree of the router database's
// destinations by group. Names come in by double-click, drag and drop from the tree, typing,
// or cut, copy and paste between cells; a name spreads over several cells by the shape it was
// copied in (CellDistribution). Every cell change goes at once into a working copy of the
// output table it is given; OK copies it back, marking the document it is given (if any)
// modified when it differs.
class CRouterOutputTreeDlg : public CModalDialog {
    Q_OBJECT
public:
    static constexpr int kRowCount = 13;
    static constexpr int kLevelCount = CLevelRec::kFixedNameCount;
    static constexpr int kFirstLevelColumn = 1;

    // levelMap: for logical levels 1 to 16 the physical level of the router (0 to 15), -1
    // unmapped. routerData must outlive the dialog.
    CRouterOutputTreeDlg(CSystemConfigTable& outputs, const CLevelMap& levelMap,
        const CRouterDataFile& routerData, CDocumentData* doc, QWidget* parent = nullptr);
    ~CRouterOutputTreeDlg() override;

    CZVListCtrl* Grid() const { return m_pGrid; }
    CMultiTree* Tree() const { return m_pTree; }
    const CRouterOutputCopy& Copy() const { return m_copy; }
    const CCellMarks& Marks() const { return m_marks; }
    const std::vector<std::string>& Names() const { return m_names; }
    bool IsDragging() const;

    void OnCut();
    void OnCopy();
    void OnPaste();

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateColumns();
    void BuildTree();
    void FillRow(int row, int recordIndex);
    // The physical level the column's logical level maps to; -1 for none.
    int PhysicalLevel(int column) const;
    CLevelGrid LevelGrid() const;
    bool IsLevelColumn(int column) const;
    CRouterPrimaryOutputRec* RecordOf(int row) const;
    // The destination's name when it has a crosspoint on the column's physical level, else "".
    QString DestinationText(const CPhysDstRec* destination, int column) const;
    void WriteValue(int row, int column, int value);
    void WriteName(int row, int column, const std::string& name);
    void OnCellChanged(uint32_t cellCode, const QString& oldText);
    void OnCurrentCellChanged(int row, int idColumn);
    void OnShiftClicked(int row, int idColumn);
    void ClearMarks();
    void UpdateButtons();
    void Distribute();
    std::vector<std::string> GroupNames(int groupPosition) const;
    void CollectTreeSelection();
    // A double-click on a tree item.
    void OnTreeDoubleClicked();
    // Names dragged from the tree, dropped on the grid's cell.
    void Drop(int row, int column);
    // The dialog's keys, wherever the focus is; true when the key is consumed.
    bool HandleKey(QKeyEvent* key);
    void OnPreviewKey(QKeyEvent* key, bool& consumed);

    CSystemConfigTable& m_outputs;
    CDocumentData* m_doc; // marked modified by a changed OK; none: the caller marks
    const CRouterDataFile& m_routerData;
    CLevelMap m_levelMap;
    CRouterOutputCopy m_copy;

    CZVListCtrl* m_pGrid;
    CMultiTree* m_pTree;
    QPushButton* m_pCut;
    QPushButton* m_pCopy;
    QPushButton* m_pPaste;
    CLevelCaptions* m_pCaptions;

    std::vector<std::string> m_names;
    int m_nNamesShape = kNamesSingle;
    std::vector<CGridCell> m_targets;
    CCellMarks m_marks;
    CTreeGridDrag* m_pDrag = nullptr;
};
