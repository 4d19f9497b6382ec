#pragma once

#include <string>
#include <vector>

#include "editors/model/MacroStatements.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CMacroFormat;
class CSystemConfigFile;
class CZVListCtrl;
class QLineEdit;
class QPushButton;
struct CZVCellInfo;

// "Macro Edit": the macros of the configuration in two grids, the macro list (number and
// description) and the macro details (every statement of every macro, each macro's statements
// together). Statement cells are chosen from what the macro format definitions offer; a
// statement the definitions do not know is shown and kept as it is. Verify checks the macro
// grammar and shows the result in the dialog; OK verifies, then rewrites the whole macro table
// from the grids. The details grid is the working state.
class CMacroEditDlg : public CModalDialog {
    Q_OBJECT
public:
    enum ListColumn : int { kListId = 0, kListDescription = 1 };
    enum DetailsColumn : int {
        kDetailsId = 0,
        kDetailsAction = 1,
        kDetailsArea = 2,
        kDetailsFunction = 3,
        kDetailsValue = 4,
        kDetailsState = 5,
        kDetailsText = 6,
    };
    static constexpr int kListGridId = 0;
    static constexpr int kDetailsGridId = 1;

    CMacroEditDlg(
        CSystemConfigFile& config, CDocumentData& doc, const CMacroFormat& format, QWidget* parent = nullptr);

    CZVListCtrl* MacroList() const { return m_pList; }
    CZVListCtrl* Details() const { return m_pDetails; }

    void OnNewMacro();
    void OnCopyMacro();
    void OnPasteMacro();
    void OnDeleteMacro();
    void OnNewStatement();
    void OnCutStatements();
    void OnCopyStatements();
    void OnPasteStatements();
    void OnDeleteStatements();
    // Checks the statements; shows the result in the status line and, on a fault, moves to its
    // cell. TRUE when no fault was found.
    bool Verify();

protected:
    void OnInitDialog() override;
    void OnOK() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateColumns();
    void UpdateButtons(CZVListCtrl* grid);
    void OnDetailsInfo(uint32_t cellCode, CZVCellInfo& info);
    void OnChoices(uint32_t cellCode, QStringList& choices);
    void OnDetailsChanged(uint32_t cellCode, const QString& oldText);
    void OnListCurrent();
    void OnDetailsCurrent();
    // Insert, Delete and the copy and paste keys; TRUE when the key is used up.
    bool HandleCommandKey(QKeyEvent* key);
    void OnPreviewKey(QKeyEvent* key, bool& consumed);
    static bool IsCommandKey(const QKeyEvent* key);

    int NumberOf(const CZVListCtrl* grid, int row) const;
    std::vector<int32_t> DetailNumbers() const;
    CMacroStatement StatementAt(int row) const;
    std::vector<CMacroStatement> Statements() const;
    std::vector<CMacroListEntry> ListEntries() const;
    void InsertStatement(int row, int32_t number, const CMacroStatement& statement);
    int InsertListRow(int32_t number);
    // Selects the statements of the macro, or none when it has none.
    void SelectMacroRows(int32_t number);
    // Selects the statements of the macro selected in the list and gives its list row (-1 when
    // none is selected). The macro commands call it before they act: a Shift+click moves the
    // list's selection without a current-cell notification, which would leave another macro's
    // statements selected.
    int SelectListMacroRows();
    void RemoveListRow(int32_t number);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    const CMacroFormat& m_format;
    QLineEdit* m_pStatus;
    QPushButton* m_pVerify;
    CZVListCtrl* m_pList;
    CZVListCtrl* m_pDetails;
    QPushButton* m_pListPaste;
    QPushButton* m_pListNew;
    QPushButton* m_pListDelete;
    QPushButton* m_pListCopy;
    QPushButton* m_pDetailsDelete;
    QPushButton* m_pDetailsNew;
    QPushButton* m_pDetailsPaste;
    QPushButton* m_pDetailsCut;
    QPushButton* m_pDetailsCopy;
    std::vector<CMacroStatement> m_copyBuffer;
    std::string m_strCopiedDescription;
};
