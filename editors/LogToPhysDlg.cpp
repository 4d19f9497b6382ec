#include "editors/LogToPhysDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "config/LevelRec.h"
#include "config/RouterDataFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 210;

} // namespace

static_assert(CLogToPhysDlg::kShownLevels <= CLevelRec::kFixedNameCount);

CLogToPhysDlg::CLogToPhysDlg(
    CSystemConfigFile& config, CDocumentData& doc, const CRouterDataFile* routerData, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("Logical to Physical Device Mapping"));
    m_mapping.fill(-1);
    m_copy.Load(config);
    for (int i = 0; i < kLevelCount; ++i)
        SetMapping(i, m_copy.m_levels[size_t(i)]);
    m_opened = m_mapping;
    for (int p = 0; p < kLevelCount; ++p) {
        m_names[size_t(p)] = std::to_string(p + 1);
        if (!routerData)
            continue;
        if (p < kShownLevels)
            m_names[size_t(p)] = CLevelRec::FixedName(p);
        if (const CLevelRec* level = routerData->GetLevel(p + 1))
            m_names[size_t(p)] = level->GetName();
    }
    m_pGrid->setObjectName(QStringLiteral("mappingGrid"));
    m_pGrid->setMinimumWidth(580);
    m_pGrid->setFixedHeight(CZVListCtrl::kDefaultRowHeight + 34);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid);
    layout->addWidget(kit::OkCancel(this));
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CLogToPhysDlg::OnChoicesRequested);
}

void CLogToPhysDlg::SetMapping(int logical, int physical)
{
    if (logical >= 0 && logical < kLevelCount && physical >= -1 && physical < kLevelCount)
        m_mapping[size_t(logical)] = physical;
}

int CLogToPhysDlg::GetMapping(int logical) const
{
    return logical >= 0 && logical < kLevelCount ? m_mapping[size_t(logical)] : -1;
}

void CLogToPhysDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == 1 + kShownLevels)
        return;
    layout()->activate(); // the grid's width decides the column widths
    std::vector<CZVColumn> columns { { {}, 0, CZVCellInfo::kReadOnly } };
    for (int p = 0; p < kShownLevels; ++p)
        columns.push_back({ text::ToQt(CLevelRec::FixedName(p)), 35, CZVCellInfo::kDropDown });
    // Eight columns of 35 units are wider than 210: keep their proportions, inside the grid.
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

void CLogToPhysDlg::OnInitDialog()
{
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    m_pGrid->InsertItem(0, QString());
    // Logical levels past the eighth have no cell; setting them does nothing.
    for (int i = 0; i < kLevelCount; ++i) {
        const int physical = m_mapping[size_t(i)];
        m_pGrid->SetCellText(0, i + 1, physical == -1 ? QString() : text::ToQt(m_names[size_t(physical)]));
    }
}

void CLogToPhysDlg::OnChoicesRequested(uint32_t, QStringList& choices)
{
    choices.clear();
    choices.append(QString());
    for (int p = 0; p < kShownLevels; ++p)
        choices.append(text::ToQt(m_names[size_t(p)]));
}

void CLogToPhysDlg::OnOK()
{
    m_pGrid->EndEdit();
    for (int i = 0; i < kLevelCount; ++i) {
        // Logical levels 9 to 16 have no cell and keep their mapping. A level whose cell still
        // shows the name of its physical level keeps it too: one mapped above the eighth
        // physical level (a name none of the choices bears), or one whose name another level
        // shares.
        if (i >= kShownLevels)
            continue;
        const std::string text = m_pGrid->GetItemBytes(0, i + 1);
        const int current = m_mapping[size_t(i)];
        if (current != -1 && text == m_names[size_t(current)])
            continue;
        int found = -1;
        for (int p = 0; p < kShownLevels && found == -1; ++p)
            if (m_names[size_t(p)] == text)
                found = p;
        m_mapping[size_t(i)] = found;
    }
    // A level the dialog could not hold (a value outside -1 to 15) and nobody changed keeps its
    // value: levels 9 to 16 are carried unchanged, and OK changes no value the user left alone.
    for (int i = 0; i < kLevelCount; ++i)
        if (GetMapping(i) != m_opened[size_t(i)])
            m_copy.m_levels[size_t(i)] = GetMapping(i);
    m_copy.Commit(m_config, m_doc);
    CModalDialog::OnOK();
}
