/*
 * Edits three button tables on a copy of their rows. OnInitDialog loads m_rows from the
 * configuration and fills the grids, the grids ask OnChoicesRequested for their drop-down texts,
 * and OnOK reads the cells back into m_rows and commits them. A grid row and its m_rows entry are
 * linked by index alone, so the rows must keep their order and number while the dialog is open.
 */
#include "editors/ButtonAssignDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/FontScale.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

constexpr int kNameLimit = 8;
constexpr int kAssignmentLimit = 4;
constexpr int kPanelVisibleRows = 16;
constexpr int kPixelsPerUnit = 3;

// The columns of one grid; the widths are given in units whose sum spans the grid, so each grid
// shows its three columns without a scroll bar, in the proportions 12 : 55 : assignment.
std::vector<CZVColumn> Columns(const CZVColumn& name, int assignmentWidth)
{
    return {
        { {}, 12, CZVCellInfo::kReadOnly },
        name,
        { text::TableText(IDS_ASSIGNMENT), assignmentWidth, CZVCellInfo::kDropDown,
            CZVCellInfo::kListOnlyStyle, kAssignmentLimit },
    };
}

} // namespace

CButtonAssignDlg::CButtonAssignDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pPanel(new CZVListCtrl(this))
    , m_pKey(new CZVListCtrl(this))
    , m_pAudioOnly(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("Button Assignments"));
    m_pPanel->setObjectName(QStringLiteral("panelGrid"));
    m_pKey->setObjectName(QStringLiteral("keyGrid"));
    m_pAudioOnly->setObjectName(QStringLiteral("audioOnlyGrid"));
    // The list id becomes part of the cell codes, which is how the shared OnChoicesRequested slot
    // learns which grid is asking.
    m_pPanel->SetListId(kPanelList);
    m_pKey->SetListId(kKeyList);
    m_pAudioOnly->SetListId(kAudioOnlyList);
    for (CZVListCtrl* grid : { m_pPanel, m_pKey, m_pAudioOnly }) {
        grid->SetSingleSelection(true);
        connect(grid, &CZVListCtrl::ChoicesRequested, this, &CButtonAssignDlg::OnChoicesRequested);
    }
    // The Key grid's names are typed: the dialog gives every such cell a free-text edit.
    connect(m_pKey, &CZVListCtrl::CellInfoRequested, this, [](uint32_t, CZVCellInfo& info) {
        // The cell code can be ignored, because the name column is the only one of this grid
        // declared as kAskParent in CreateColumns.
        info.type = CZVCellInfo::kEdit;
        info.style = CZVCellInfo::kDefaultEditStyle;
        info.limit = kNameLimit;
    });

    auto* left = new QVBoxLayout;
    left->addWidget(kit::Label(this, QStringLiteral("Panel")));
    left->addWidget(m_pPanel);
    // The stretch takes the spare height, so the fixed-height grid stays directly under its label.
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(kit::Label(this, QStringLiteral("Key")));
    right->addWidget(m_pKey);
    right->addWidget(kit::Label(this, QStringLiteral("Audio Only")));
    right->addWidget(m_pAudioOnly);
    right->addStretch(1);
    auto* grids = new QHBoxLayout;
    grids->addLayout(left);
    grids->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addWidget(kit::OkCancel(this));
}

void CButtonAssignDlg::CreateColumns()
{
    // Columns that already exist are kept, so a repeated call changes neither widths nor heights.
    if (m_pPanel->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grids' widths decide the column widths
    const QString name = text::TableText(IDS_NAME);
    const CZVColumn choice { name, 55, CZVCellInfo::kDropDown, CZVCellInfo::kListOnlyStyle, kNameLimit };
    // The cell type is left open here; the CellInfoRequested handler connected in the constructor
    // supplies it.
    CZVColumn typed { name, 55, CZVCellInfo::kAskParent, 0, kNameLimit };
    typed.nameMode = 1;
    typed.refused = CZVListCtrl::kCommaFieldRefused; // the name goes into a comma-separated line
    typed.refusedFirst = CZVListCtrl::kLineStartRefused; // and begins it
    const auto panel = Columns(choice, 43);
    const auto key = Columns(typed, 34);
    const auto audioOnly = Columns(choice, 34);
    const std::pair<CZVListCtrl*, const std::vector<CZVColumn>*> grids[] = {
        { m_pPanel, &panel },
        { m_pKey, &key },
        { m_pAudioOnly, &audioOnly },
    };
    // The headings decide the heights that show the rows (the Panel grid scrolls), and the
    // heights whether a scroll bar takes part of the width: lay the columns out once more.
    for (const auto& [grid, columns] : grids) {
        grid->LayoutColumns(*columns, TotalUnits(*columns));
        // Whole pixels per unit, so the columns fill the grid's width exactly; more of them under
        // a larger font, so the headings and names fit.
        const int scrollBar = grid == m_pPanel ? grid->verticalScrollBar()->sizeHint().width() : 0;
        // Before font scaling, Panel has 12 + 55 + 43 = 110 units, or 330 pixels of columns, and
        // the other two have 12 + 55 + 34 = 101 units, or 303 pixels. The frame and Panel's scroll
        // bar come on top, so they take nothing from the columns.
        grid->setFixedWidth(TotalUnits(*columns) * fontscale::Pixels(*this, kPixelsPerUnit)
            + 2 * grid->frameWidth() + scrollBar);
    }
    m_pPanel->setFixedHeight(m_pPanel->HeightForRows(kPanelVisibleRows));
    m_pKey->setFixedHeight(m_pKey->HeightForRows(CButtonAssignRows::kKeyRows));
    m_pAudioOnly->setFixedHeight(m_pAudioOnly->HeightForRows(CButtonAssignRows::kAudioOnlyRows));
    // Applies the fixed sizes set above at once; without this the second LayoutColumns would still
    // measure the old widths.
    layout()->activate();
    for (const auto& [grid, columns] : grids)
        grid->LayoutColumns(*columns, TotalUnits(*columns));
}

void CButtonAssignDlg::FillGrid(
    CZVListCtrl* grid, const std::vector<CButtonAssignRows::Row>& rows, int firstLabel)
{
    // Old rows go first, so that filling a grid again does not append to them.
    grid->DeleteAllItems();
    for (size_t r = 0; r < rows.size(); ++r) {
        // The label is display text only: index 4 with firstLabel 1 reads 5, while the cells are
        // still addressed by the returned row.
        const int row = grid->InsertItem(int(r), QString::number(int(r) + firstLabel));
        // A button without a record keeps its numbered row, so that grid rows and entries of rows
        // stay aligned.
        if (!rows[r].hasRecord)
            continue;
        grid->SetCellText(row, kColName, text::ToQt(rows[r].name));
        grid->SetCellText(row, kColAssignment, text::ToQt(rows[r].assignment));
    }
}

void CButtonAssignDlg::OnInitDialog()
{
    setFocus();
    // The rows must be loaded before the grids are filled and the presets looked up, as both work
    // from m_rows.
    m_rows.Load(m_config);
    m_sourceChoices = CButtonAssignRows::SourceChoices(m_config);
    m_audioOnlyChoices = CButtonAssignRows::AudioOnlyChoices(m_config);
    CreateColumns();
    FillGrid(m_pPanel, m_rows.m_panel, 1);
    FillGrid(m_pAudioOnly, m_rows.m_audioOnly, 2);
    FillGrid(m_pKey, m_rows.m_key, 1);
    // The preset names are read only here, so they have to be set before the dialog is
    // initialised.
    const std::pair<CZVListCtrl*, int> presets[] = {
        { m_pPanel, CButtonAssignRows::PresetRow(m_rows.m_panel, m_strPanelPreset, false) },
        { m_pAudioOnly, CButtonAssignRows::PresetRow(m_rows.m_audioOnly, m_strAudioOnlyPreset, true) },
        { m_pKey, CButtonAssignRows::PresetRow(m_rows.m_key, m_strKeyPreset, true) },
    };
    // A negative row means there is nothing to preselect, and that grid is left as it was filled.
    for (const auto& [grid, row] : presets)
        if (row >= 0)
            grid->GotoCell(row, kColNumber);
}

// Chooses the list by column and grid: names come from the lists cached in OnInitDialog,
// assignments from the model's lists for Panel or for the other two grids. The name column of the
// Key grid matches no branch and gets an empty list, because its names are typed.
void CButtonAssignDlg::OnChoicesRequested(uint32_t cellCode, QStringList& choices)
{
    choices.clear();
    const int list = CZVListCtrl::ListIdOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    if (column == kColName && list == kPanelList)
        CComboSelect::AppendNamed(choices, m_sourceChoices);
    else if (column == kColName && list == kAudioOnlyList)
        CComboSelect::AppendNamed(choices, m_audioOnlyChoices);
    else if (column == kColAssignment)
        CComboSelect::AppendNamed(choices,
            list == kPanelList ? CButtonAssignRows::PanelAssignments()
                               : CButtonAssignRows::FixedAssignments());
}

// Overwrites the name and assignment of the existing entries. The number of rows comes from the
// vector, not from the grid, and hasRecord keeps the value it had after loading, so Commit must
// not take it as a sign that the cells are filled.
void CButtonAssignDlg::ReadGrid(const CZVListCtrl* grid, std::vector<CButtonAssignRows::Row>& rows)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].name = grid->GetItemBytes(int(r), kColName);
        rows[r].assignment = grid->GetItemBytes(int(r), kColAssignment);
    }
}

void CButtonAssignDlg::OnOK()
{
    // An edit may still be open when OK is pressed; ending it first lets ReadGrid see the text
    // typed last.
    m_pAudioOnly->EndEdit();
    m_pPanel->EndEdit();
    m_pKey->EndEdit();
    ReadGrid(m_pAudioOnly, m_rows.m_audioOnly);
    ReadGrid(m_pPanel, m_rows.m_panel);
    ReadGrid(m_pKey, m_rows.m_key);
    // The configuration is touched only here, after the three grids have been read, and before the
    // base class finishes the dialog.
    m_rows.Commit(m_config, m_doc);
    CModalDialog::OnOK();
}
