/*
 * Shows monitor text records as grid rows, checks them for shared positions on request and writes
 * them back on OK. Grid row and record index are the same number from OnInitDialog to OnOK, and
 * nothing may shift one against the other. RowAt turns a grid row back into a CMonitorTextRow for
 * checking, colouring and storing alike. OnVerify fills the message list, and OnMessageSelChange
 * reads the position back out of the chosen message's text, so the wording that Verify writes and
 * ParseMessage reads must agree.
 */
#include "editors/MonitorTextDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/MonitorTextRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/MonitorTextRows.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 210;
constexpr int kChoiceLimit = 8;

} // namespace

CMonitorTextDlg::CMonitorTextDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pMessages(new QListWidget(this))
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("Monitor text Configuration"));
    m_pMessages->setObjectName(QStringLiteral("messageList"));
    m_pMessages->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pMessages->setMaximumHeight(90);
    // A hidden widget takes no room in the layout; the list appears with the first Verify.
    m_pMessages->hide();
    m_pGrid->setObjectName(QStringLiteral("monitorTextGrid"));
    m_pGrid->SetSingleSelection(true);
    // Wide enough for four pixels a unit: the item names and headings fit their columns.
    m_pGrid->setMinimumSize(920, 7 * CZVListCtrl::kDefaultRowHeight + 50);
    QPushButton* verify = kit::Button(this, QStringLiteral("Verify"), "verifyButton");

    QHBoxLayout* bottom = kit::ButtonRow({ verify });
    bottom->addWidget(kit::OkCancel(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(m_pMessages);
    layout->addLayout(bottom);

    connect(verify, &QPushButton::clicked, this, &CMonitorTextDlg::OnVerify);
    connect(m_pMessages, &QListWidget::itemSelectionChanged, this, &CMonitorTextDlg::OnMessageSelChange);
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CMonitorTextDlg::OnChoices);
}

void CMonitorTextDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColBlink + 1)
        return;
    layout()->activate(); // the grid's width decides the column widths
    // Line is limited to one character, Column and Length to two, so no position or length above
    // 99 can be typed.
    const std::vector<CZVColumn> columns {
        { text::TableText(IDS_MONITOR_ITEM), 38, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_MONITOR_ACTIVE), 16, CZVCellInfo::kDropDown, 0, kChoiceLimit },
        { text::TableText(IDS_MONITOR_LINE), 24, CZVCellInfo::kEdit, 0, 1, QStringLiteral("12345678") },
        { text::TableText(IDS_MONITOR_COLUMN), 16, CZVCellInfo::kEdit, 0, 2 },
        { text::TableText(IDS_MONITOR_LENGTH), 16, CZVCellInfo::kEdit, 0, 2 },
        { text::TableText(IDS_MONITOR_FOREGROUND), 48, CZVCellInfo::kDropDown, 0, kChoiceLimit },
        { text::TableText(IDS_MONITOR_BACKGROUND), 48, CZVCellInfo::kDropDown, 0, kChoiceLimit },
        { text::TableText(IDS_MONITOR_BLINK), 18, CZVCellInfo::kDropDown, 0, kChoiceLimit },
    };
    // The widths add up to 224 units, which at four pixels each take 896 of the grid's minimum 920
    // pixels.
    m_pGrid->LayoutColumns(columns, kWidthUnits);
}

void CMonitorTextDlg::OnInitDialog()
{
    m_pGrid->DeleteAllItems();
    // Marks of an earlier check must not show up on the freshly loaded rows.
    m_pGrid->ClearCellColors();
    CreateColumns();
    m_pGrid->setFocus();
    const CSystemConfigTable& table = m_config.GetTable(kSectionMonitorText);
    for (int i = 0; i < CMonitorTextRows::kRowCount && i < table.GetSize(); ++i) {
        const auto* record = table.GetAtAs<CMonitorTextRec>(i);
        // Stops instead of skipping: leaving out one record would move the later ones up a row,
        // and OnOK would write them into the wrong records.
        if (!record)
            break;
        const CMonitorTextRow shown = CMonitorTextRows::FromRecord(*record);
        const int row = m_pGrid->InsertItem(i, text::ToQt(shown.item));
        // Listed in column order from kColActive on, as the loop indexes by column - kColActive:
        // kColForeground is 5, so it finds index 4, the foreground.
        const std::string* cells[] = { &shown.active, &shown.line, &shown.column, &shown.length,
            &shown.foreground, &shown.background, &shown.blink };
        for (int column = kColActive; column <= kColBlink; ++column)
            m_pGrid->SetCellText(row, column, text::ToQt(*cells[column - kColActive]));
    }
}

void CMonitorTextDlg::OnChoices(uint32_t cellCode, QStringList& choices)
{
    choices.clear();
    switch (CZVListCtrl::ColumnOf(cellCode)) {
    case kColActive:
    case kColBlink:
        choices = QStringList { QStringLiteral("Yes"), QStringLiteral("No") };
        break;
    case kColForeground:
        choices.append(text::ToQt(CMonitorTextRows::ForegroundChoices()));
        break;
    case kColBackground:
        choices.append(text::ToQt(CMonitorTextRows::BackgroundChoices()));
        break;
    default:
        break;
    }
}

// The braces fill CMonitorTextRow by position, so the cells must follow the order of its members.
CMonitorTextRow CMonitorTextDlg::RowAt(int row) const
{
    auto cell = [this, row](int column) { return m_pGrid->GetItemBytes(row, column); };
    return { cell(kColItem), cell(kColActive), cell(kColLine), cell(kColColumn), cell(kColLength),
        cell(kColForeground), cell(kColBackground), cell(kColBlink) };
}

void CMonitorTextDlg::OnVerify()
{
    std::vector<CMonitorTextRow> rows;
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row)
        rows.push_back(RowAt(row));
    const std::vector<std::string> messages = CMonitorTextRows::Verify(rows);

    {
        const QSignalBlocker quiet(m_pMessages); // the program's own selection is no user's choice
        m_pMessages->clear();
        for (const std::string& message : messages)
            m_pMessages->addItem(text::ToQt(message));
        if (messages.empty())
            m_pMessages->addItem(text::TableText(IDS_VERIFY_NO_ERRORS));
        else
            m_pMessages->setCurrentRow(0);
    }
    m_pMessages->show();
    if (!messages.empty()) {
        // The blocker above held back the signal of setCurrentRow(0), so the first message's cells
        // are coloured by a direct call.
        OnMessageSelChange();
        m_pGrid->SelectRows(-1, -1);
    }
}

void CMonitorTextDlg::OnMessageSelChange()
{
    // Clearing first leaves the cells of one message at most coloured, and none when nothing is
    // selected or the text names no position.
    m_pGrid->ClearCellColors();
    const QList<QListWidgetItem*> selected = m_pMessages->selectedItems();
    int line = 0;
    int column = 0;
    if (selected.isEmpty()
        || !CMonitorTextRows::ParseMessage(text::FromQt(selected.first()->text()), line, column))
        return;
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row) {
        const CMonitorTextRow shown = RowAt(row);
        // Compared as numbers, so a cell with 05 matches a message for column 5. A row whose
        // Active cell is not exactly Yes stays plain even at that position.
        if (shown.active != "Yes" || ascii::AtoI(shown.line) != line || ascii::AtoI(shown.column) != column)
            continue;
        for (int cell : { kColLine, kColColumn })
            m_pGrid->SetCellColor(row, cell, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText);
    }
}

void CMonitorTextDlg::OnOK()
{
    // Puts the open editor's text into its cell, which RowAt reads below.
    m_pGrid->EndEdit();
    CSystemConfigTable& table = m_config.GetTable(kSectionMonitorText);
    // Records are changed in place, not rebuilt, so whatever Apply does not set stays as it was. A
    // row without a matching record is skipped.
    for (int row = 0; row < m_pGrid->GetItemCount() && row < table.GetSize(); ++row)
        if (auto* record = table.GetAtAs<CMonitorTextRec>(row))
            CMonitorTextRows::Apply(RowAt(row), *record);
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}
