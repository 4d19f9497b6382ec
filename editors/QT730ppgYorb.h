#pragma once

#include <array>
#include <functional>

#include "editors/model/VideoFormatPage.h"
#include "platform/PropertyPage.h"

class CConfigTable;
class CQT730VideoFormatRec;
class CRouterDataFile;
class CSystemConfigTable;
class CZVListCtrl;
class QCheckBox;
class QComboBox;
class QPushButton;

// One page of the video-format sheet: a format's level map, reference signal, outputs and
// button assignments, with the "Enable" check box that switches them all on or off. It edits
// the format's working copy (CVideoFormatPage); its OK, which runs only when the user changed
// something, rebuilds the page's subsections from what it shows.
class CQT730ppgYorb : public CPropertyPage {
    Q_OBJECT
public:
    // Opens the output editor on a working copy of the format's outputs; TRUE after OK.
    using COutputsEditor = std::function<bool(QWidget* parent, CSystemConfigTable& outputs,
        const CRouterDataFile* routerData, const CVideoFormatPage::CLevelMap& levelMap)>;

    static constexpr int kMappingListId = 0;
    static constexpr int kOutputsListId = 0;
    static constexpr int kButtonsListId = 1;

    // record, sources and routerData (null for none) must outlive the page.
    CQT730ppgYorb(const QString& caption, CQT730VideoFormatRec& record, const CConfigTable& sources,
        const CRouterDataFile* routerData, QWidget* parent = nullptr);

    void SetOutputsEditor(COutputsEditor editor) { m_editOutputs = std::move(editor); }

    CZVListCtrl* MappingGrid() const { return m_pMapping; }
    CZVListCtrl* OutputsGrid() const { return m_pOutputs; }
    CZVListCtrl* ButtonsGrid() const { return m_pButtons; }
    QComboBox* RefSignal() const { return m_pRefSignal; }
    QCheckBox* EnableBox() const { return m_pEnable; }
    const CVideoFormatPage::CLevelMap& Mapping() const { return m_mapping; }

    void EndEdits() override;
    void OnOK() override;
    void OnEditOutputs();

protected:
    void OnSetActive() override;
    bool HasOwnChanges() const override { return m_bCellsChanged; }

private:
    // Fills the page from its record; runs the first time the page is brought to the front.
    void OnInitDialog();
    void CreateColumns();
    void FillOutputs();
    void FillMapping();
    void EnableControls(bool enabled);
    void OnEnable();
    void OnChoices(uint32_t cellCode, QStringList& choices);
    void OnMappingChanged(uint32_t cellCode, const QString& oldText);

    CVideoFormatPage m_page;
    QPushButton* m_pEditOutputs;
    QCheckBox* m_pEnable;
    CZVListCtrl* m_pMapping;
    QComboBox* m_pRefSignal;
    CZVListCtrl* m_pOutputs;
    CZVListCtrl* m_pButtons;
    CVideoFormatPage::CLevelMap m_mapping {};
    std::array<std::string, CVideoFormatPage::kLevels> m_levelNames;
    COutputsEditor m_editOutputs;
    bool m_bFilled = false;
    bool m_bCellsChanged = false;
};
