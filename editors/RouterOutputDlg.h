#pragma once

#include <array>

#include "editors/model/RouterOutputCopy.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CZVListCtrl;

// "Router Output Configuration" without a router database: the router destination numbers of
// levels 1 to 8 of each output, typed as digits, in three grids (primary, key and auxiliary
// outputs). Each row stands for the record it was filled from. It edits a working copy of the
// output table it is given; OK writes every row back into the copy, then the copy into the
// table, marking the document it is given (if any) modified when it differs. Cancel changes
// nothing.
class CRouterOutputDlg : public CModalDialog {
    Q_OBJECT
public:
    enum Grid : int { kPrimary = 0, kKey = 1, kAux = 2, kGridCount = 3 };
    static constexpr int kLevelCount = 8;
    static constexpr int kKeyRows = 8;
    // The rows of each grid, all shown.
    static constexpr int kRows[kGridCount] = { 3, kKeyRows, 2 };

    CRouterOutputDlg(CSystemConfigTable& outputs, CDocumentData* doc, QWidget* parent = nullptr);

    CZVListCtrl* GetGrid(int grid) const { return m_grids[size_t(grid)]; }
    const CRouterOutputCopy& Copy() const { return m_copy; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    // Appends (or, for the key grid, fills) the row that stands for record index.
    void FillRow(int grid, int row, const QString& label, int index);

    CSystemConfigTable& m_outputs;
    CDocumentData* m_doc; // marked modified by a changed OK; none: the caller marks
    CRouterOutputCopy m_copy;
    std::array<CZVListCtrl*, kGridCount> m_grids {};
};
