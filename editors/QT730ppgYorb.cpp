/*
 * Shows one video format on a property page and writes the user's choices back to its record
 * through m_page. The page is filled the first time it is activated, from the stored buttons,
 * outputs, level map and reference signal. After that, m_mapping follows every accepted edit in
 * the mapping grid, while button names, assignments and the reference signal stay in their
 * controls until OnOK reads them. Outputs take another path: the editor works on a temporary
 * table, and its result goes into the record at once, before OnOK. m_bFilled separates filling
 * from user edits, so m_bCellsChanged reports only the latter.
 */
#include "editors/QT730ppgYorb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/LevelRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/SystemConfigTable.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths: the mapping grid's in two-hundred-and-tenths of its width, the other two
// grids' in ninetieths (or the sums of their widths, when larger, so every column fits).
constexpr int kMappingUnits = 210;
// The output columns add up to 164 units and the button columns to 116, so for both of them the
// sum replaces this 90.
constexpr int kGridUnits = 90;

// The mapping grid: a choice of physical level for each logical level.
std::vector<CZVColumn> MappingColumns()
{
    // One logical level takes 35 units, a sixth of the 210. The zero-width read-only column put in
    // front takes column 0, so logical level i sits in column i + 1.
    const CZVColumn levelChoice { {}, 35, CZVCellInfo::kDropDown };
    std::vector<CZVColumn> mapping { { {}, 0, CZVCellInfo::kReadOnly } };
    for (int i = 0; i < CLevelRec::kFixedNameCount; ++i) {
        mapping.push_back(levelChoice);
        mapping.back().title = text::ToQt(CLevelRec::FixedName(i));
    }
    return mapping;
}

// Nothing stores what an output's value cell would offer: outputs change through Edit
// Outputs only, so the value cells are not edited.
std::vector<CZVColumn> OutputColumns()
{
    return {
        { text::TableText(IDS_NAME), 84, CZVCellInfo::kReadOnly },
        { QStringLiteral("N/A"), 80, CZVCellInfo::kReadOnly, 0, 8 },
    };
}

// The first column holds a fixed row number. OnOK reads columns 1 and 2 back by position, and
// OnChoices picks their lists by the same numbers, so a change of column order must reach both.
std::vector<CZVColumn> ButtonColumns()
{
    return {
        { {}, 12, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_NAME), 55, CZVCellInfo::kDropDown, CZVCellInfo::kDefaultListOnlyStyle, 8 },
        { text::TableText(IDS_ASSIGNMENT), 49, CZVCellInfo::kDropDown, CZVCellInfo::kDefaultListOnlyStyle,
            4 },
    };
}

// The list id becomes part of the cell codes that the grid sends, and OnChoices uses it to tell
// the mapping grid from the button grid.
CZVListCtrl* MakeGrid(QWidget* parent, const char* name, int listId)
{
    auto* grid = new CZVListCtrl(parent);
    grid->setObjectName(text::ToQt(name));
    grid->SetListId(listId);
    grid->setProperty(CPropertyPage::kOwnStateProperty, true);
    return grid;
}

QGroupBox* Group(QWidget* parent, const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    layout->addStretch(1); // a taller box keeps its content at the top
    return box;
}

} // namespace

// Builds the controls and connections but reads no format data; that waits for OnSetActive. m_page
// is initialised from references to the record and the sources, which is why both must outlive the
// page.
CQT730ppgYorb::CQT730ppgYorb(const QString& caption, CQT730VideoFormatRec& record,
    const CConfigTable& sources, const CRouterDataFile* routerData, QWidget* parent)
    : CPropertyPage(caption, parent)
    , m_page(record, sources, routerData)
    , m_pEditOutputs(kit::Button(this, QStringLiteral("Edit Outputs"), "editOutputsButton"))
    , m_pEnable(kit::Check(this, QStringLiteral("Enable"), "enableCheck"))
    , m_pMapping(MakeGrid(this, "mappingGrid", kMappingListId))
    , m_pRefSignal(kit::Combo(this, "refSignalCombo"))
    , m_pOutputs(MakeGrid(this, "outputsGrid", kOutputsListId))
    , m_pButtons(MakeGrid(this, "buttonsGrid", kButtonsListId))
{
    // Each grid is as wide as its columns at a whole number of pixels per width unit, so the
    // columns fill it however the page is laid out (CreateColumns gives the heights).
    const int frame = 2 * m_pMapping->frameWidth();
    // Only the button grid shows a vertical scroll bar, so only its width includes one. Its 116
    // units at 3 pixels make 348, plus frame and scroll bar; the outputs grid's 164 units at 2
    // pixels make 328 plus frame.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_pMapping->setFixedWidth(TotalUnits(MappingColumns()) * 2 + frame);
    m_pMapping->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pMapping->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pOutputs->setFixedWidth(TotalUnits(OutputColumns()) * 2 + frame);
    m_pOutputs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pOutputs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pButtons->setFixedWidth(TotalUnits(ButtonColumns()) * 3 + frame + scrollBar);
    m_pButtons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is shown even when all rows fit, so the space reserved for it in the fixed width is
    // never left over as a gap beside the columns.
    m_pButtons->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* reference = new QWidget(this);
    auto* referenceLayout = new QHBoxLayout(reference);
    referenceLayout->setContentsMargins(0, 0, 0, 0);
    referenceLayout->addWidget(m_pRefSignal, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(m_pEnable);
    top->addStretch(1);
    auto* grids = new QGridLayout;
    grids->addWidget(Group(this, QStringLiteral("Outputs"), m_pOutputs), 0, 0);
    grids->addLayout(kit::ButtonRow({ m_pEditOutputs }), 1, 0);
    // Spans two rows, so the button group stands beside both the outputs group and the Edit
    // Outputs button below it.
    grids->addWidget(Group(this, QStringLiteral("Button Assignments"), m_pButtons), 0, 1, 2, 1);
    grids->addWidget(Group(this, QStringLiteral("Reference Signal"), reference), 2, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Group(this, QStringLiteral("Logical to Physical Device Mapping"), m_pMapping));
    layout->addLayout(grids, 1);

    connect(m_pEnable, &QCheckBox::clicked, this, &CQT730ppgYorb::OnEnable);
    connect(m_pEditOutputs, &QPushButton::clicked, this, &CQT730ppgYorb::OnEditOutputs);
    for (CZVListCtrl* grid : { m_pMapping, m_pOutputs, m_pButtons })
        connect(grid, &CZVListCtrl::ChoicesRequested, this, &CQT730ppgYorb::OnChoices);
    connect(m_pMapping, &CZVListCtrl::CellChanged, this, &CQT730ppgYorb::OnMappingChanged);
    // Button cells need no copy in a member, as OnOK reads them from the grid. A change signalled
    // before filling ends leaves the flag false.
    connect(m_pButtons, &CZVListCtrl::CellChanged, this, [this] { m_bCellsChanged = m_bFilled; });
}

void CQT730ppgYorb::OnSetActive()
{
    // Later activations must not fill again, as that would replace unsaved edits with the stored
    // values.
    if (!m_bFilled)
        OnInitDialog();
}

void CQT730ppgYorb::OnInitDialog()
{
    CreateColumns();
    // Without this data the check box and the enabled state of the controls stay as the
    // constructor left them.
    if (m_page.HasMisc()) {
        m_pEnable->setChecked(m_page.IsEnabled());
        EnableControls(m_page.IsEnabled());
    }

    const auto rows = m_page.ButtonRows();
    m_pButtons->DeleteAllItems();
    for (int i = 0; i < CVideoFormatPage::kButtonRows; ++i) {
        m_pButtons->InsertItem(i, QString::number(i + 1));
        m_pButtons->SetItemText(i, 1, text::ToQt(rows[size_t(i)].name));
        m_pButtons->SetItemText(i, 2, text::ToQt(rows[size_t(i)].assignment));
    }
    FillOutputs();

    // Both members must be loaded before FillMapping, which looks up each mapped level's name.
    // OnChoices later offers the same names.
    m_mapping = m_page.StoredMapping();
    m_levelNames = m_page.LevelNames();
    FillMapping();

    // A sorted list without regard to case, the empty entry first.
    std::vector<std::string> choices = m_page.SourceChoices();
    // Sorting starts at the second entry, so the list must hold at least its empty first one. That
    // entry has to stay at index 0, because OnOK takes index 0 as no reference signal.
    std::stable_sort(choices.begin() + 1, choices.end(),
        [](const std::string& a, const std::string& b) { return ascii::CompareNoCase(a, b) < 0; });
    // Blocks the combo box's signals until the function returns, so clearing, filling and
    // selecting do not look like a user's choice.
    const QSignalBlocker block(m_pRefSignal);
    m_pRefSignal->clear();
    m_pRefSignal->addItems(text::ToQt(choices));
    CComboSelect::SelectText(m_pRefSignal, m_page.RefSignalName());
    // Set last, so that cell changes signalled while the grids are being filled do not count as
    // edits.
    m_bFilled = true;
}

void CQT730ppgYorb::CreateColumns()
{
    // Columns are laid out once; a grid that already has some keeps them.
    if (m_pMapping->GetColumnCount() > 0)
        return;
    if (layout())
        layout()->activate(); // the grids' widths decide the column widths
    const std::vector<CZVColumn> mapping = MappingColumns();
    m_pMapping->LayoutColumns(mapping, FitUnits(mapping, kMappingUnits));
    const std::vector<CZVColumn> outputs = OutputColumns();
    m_pOutputs->LayoutColumns(outputs, FitUnits(outputs, kGridUnits));
    const std::vector<CZVColumn> buttons = ButtonColumns();
    m_pButtons->LayoutColumns(buttons, FitUnits(buttons, kGridUnits));

    const int header = m_pMapping->horizontalHeader()->sizeHint().height();
    const int frame = 2 * m_pMapping->frameWidth();
    // The mapping grid is exactly one row high, since FillMapping inserts a single row. The other
    // two share the height of kOutputRows rows, and further button rows are reached by scrolling.
    m_pMapping->setFixedHeight(header + CZVListCtrl::kDefaultRowHeight + frame);
    const int rows = header + CVideoFormatPage::kOutputRows * CZVListCtrl::kDefaultRowHeight + frame;
    m_pOutputs->setFixedHeight(rows);
    m_pButtons->setFixedHeight(rows);
}

// Rebuilds all rows from the record, both at first filling and after the output editor has changed
// the record.
void CQT730ppgYorb::FillOutputs()
{
    m_pOutputs->DeleteAllItems();
    const auto values = m_page.OutputValues();
    for (int row = 0; row < CVideoFormatPage::kOutputRows; ++row) {
        m_pOutputs->InsertItem(row, text::ToQt(CVideoFormatPage::OutputLabel(row)));
        m_pOutputs->SetItemText(row, 1, text::ToQt(values[size_t(row)]));
    }
    // Replaces the "N/A" heading that OutputColumns gives the value column.
    m_pOutputs->SetHeaderText(1, text::ToQt(m_page.OutputsTitle()));
}

void CQT730ppgYorb::FillMapping()
{
    m_pMapping->DeleteAllItems();
    m_pMapping->InsertItem(0, QString());
    for (int c = 1; c <= CVideoFormatPage::kMappedColumns; ++c) {
        // Grid column c shows m_mapping[c - 1]: a 0 in m_mapping[0] puts m_levelNames[0] into
        // column 1. A value outside the level range, such as -1, gives a blank cell instead of an
        // index outside the array.
        const int physical = m_mapping[size_t(c - 1)];
        const std::string name = physical >= 0 && physical < CVideoFormatPage::kLevels
            ? m_levelNames[size_t(physical)]
            : std::string();
        m_pMapping->SetItemText(0, c, text::ToQt(name));
    }
}

void CQT730ppgYorb::EnableControls(bool enabled)
{
    for (CZVListCtrl* grid : { m_pMapping, m_pOutputs, m_pButtons }) {
        // Any open cell editor is closed first, so none stays active in a grid that is about to be
        // disabled.
        grid->EndEdit();
        grid->SelectRows(-1, -1);
        grid->setEnabled(enabled);
    }
    m_pRefSignal->setEnabled(enabled);
    m_pEditOutputs->setEnabled(enabled);
}

void CQT730ppgYorb::OnEnable()
{
    EnableControls(m_pEnable->isChecked());
}

void CQT730ppgYorb::OnChoices(uint32_t cellCode, QStringList& choices)
{
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // Column numbers overlap between the grids: column 1 is a level in the mapping grid but a
    // source name in the button grid. The list id therefore has to be tested before the column.
    if (CZVListCtrl::ListIdOf(cellCode) == kMappingListId) {
        // The blank choice lets the user clear a level's mapping.
        choices << QString();
        for (int n = 0; n < CVideoFormatPage::kMappedColumns; ++n)
            choices << text::ToQt(m_levelNames[size_t(n)]);
        return;
    }
    if (column == 1) {
        CComboSelect::AppendNamed(choices, m_page.SourceChoices());
    } else if (column == 2) {
        choices << text::ToQt(CVideoFormatPage::AssignmentChoices());
    }
}

void CQT730ppgYorb::OnMappingChanged(uint32_t cellCode, const QString&)
{
    const int column = CZVListCtrl::ColumnOf(cellCode);
    // Keeps column - 1 within m_mapping, and leaves out the zero-width column 0.
    if (CZVListCtrl::RowOf(cellCode) != 0 || column < 1 || column > CVideoFormatPage::kMappedColumns)
        return;
    const QString text = m_pMapping->GetItemText(0, column);
    m_mapping[size_t(column - 1)] = m_page.LevelOfName(text::FromQt(text));
    // The first logical level's physical name also heads the outputs' value column, cut to the
    // title length, so the heading follows the edit at once.
    if (column == 1)
        m_pOutputs->SetHeaderText(1, text.left(CVideoFormatPage::kTitleLength));
    m_bCellsChanged = m_bFilled;
}

void CQT730ppgYorb::OnEditOutputs()
{
    m_pOutputs->EndEdit();
    // Calling an empty std::function would throw, so the button does nothing further until
    // SetOutputsEditor has supplied an editor.
    if (!m_editOutputs)
        return;
    // The editor changes this temporary table, so refusing its dialog leaves the record's outputs
    // as they were. It also gets m_mapping, which includes level changes not yet stored by OnOK.
    CSystemConfigTable outputs(kSectionPrimaryOutput);
    outputs.AssignSubsection(m_page.Record().m_outputs);
    if (!m_editOutputs(this, outputs, m_page.RouterData(), m_mapping))
        return;
    m_page.Record().m_outputs.AssignSystemTable(outputs);
    FillOutputs();
}

void CQT730ppgYorb::EndEdits()
{
    for (CZVListCtrl* grid : { m_pMapping, m_pOutputs, m_pButtons })
        grid->EndEdit();
}

void CQT730ppgYorb::OnOK()
{
    // Open edits have to end before anything is read, since the button texts come from the grid
    // cells and the level map from m_mapping, which OnMappingChanged updates.
    EndEdits();
    std::array<CVideoFormatPage::CButtonRow, CVideoFormatPage::kButtonRows> buttons;
    for (int i = 0; i < CVideoFormatPage::kButtonRows; ++i)
        buttons[size_t(i)] = { m_pButtons->GetItemBytes(i, 1), m_pButtons->GetItemBytes(i, 2) };
    // Index 0 is the empty entry and -1 means no selection; both store an empty name.
    const std::string reference
        = m_pRefSignal->currentIndex() > 0 ? CComboSelect::Text(m_pRefSignal) : std::string();
    // Outputs are not passed, because OnEditOutputs has already put them into the record.
    m_page.Store(m_pEnable->isChecked(), reference, buttons, m_mapping);
}
