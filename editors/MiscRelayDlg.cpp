/*
 * Lets relays be handed out to grid rows and to the take relay from one shared working table,
 * m_tables.m_relays. OnInitDialog loads that table before it fills the grid and the take relay's
 * box, since both depend on it. Each row keeps the number of the relay it holds as item data; when
 * a relay cell changes, OnCellChanged trades that claim for the new one, so later lists are built
 * from the current claims. OnOK closes the open cell, gathers the rows and the take relay's state,
 * and leaves the writing to Commit.
 */
#include "editors/MiscRelayDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdlib>

#include "config/DocumentData.h"
#include "config/MachCtrlRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 60;

} // namespace

CMiscRelayDlg::CMiscRelayDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pEnableTake(kit::Check(this, QStringLiteral("Enable Take Relay"), "enableTakeRelay"))
    , m_pTakeRelay(new CRelayChoiceCombo(CRelayChoiceCombo::kRelay, this))
    , m_pGrid(new CZVListCtrl(this))
{
    setWindowTitle(QStringLiteral("Miscellaneous Relays"));
    m_pGrid->setObjectName(QStringLiteral("relayGrid"));
    m_pGrid->setMinimumSize(460, 420);
    m_pGrid->SetSingleSelection(true);
    // The 32 rows never fit: the scroll bar is there from the start, so the columns fit beside it.
    m_pGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The take relay's list: editable, no empty entry (unchecking the box gives the relay up).
    m_pTakeRelay->setObjectName(QStringLiteral("takeRelay"));
    // Making the box editable comes before setCompleter, because Qt gives an editable box a
    // completer of its own and this one is to have none. NoInsert keeps typed text from becoming a
    // list entry.
    m_pTakeRelay->setEditable(true);
    m_pTakeRelay->setInsertPolicy(QComboBox::NoInsert);
    m_pTakeRelay->setCompleter(nullptr);
    m_pTakeRelay->SetNoneOffered(false);
    m_pTakeRelay->SetRelayTable(&m_tables.m_relays);
    m_pTakeRelay->setMinimumWidth(90);

    auto* take = new QHBoxLayout;
    take->addWidget(m_pEnableTake);
    take->addWidget(m_pTakeRelay);
    take->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(take);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(kit::OkCancel(this));

    // The clicked signal comes only from the user; setChecked in FillTakeRelay does not raise it,
    // so loading the dialog does not run the handler.
    connect(m_pEnableTake, &QCheckBox::clicked, this, &CMiscRelayDlg::OnEnableTakeRelay);
    // A claim of the grid's open cell comes first, so that the take relay's list leaves it out.
    connect(m_pTakeRelay, &CRelayChoiceCombo::PopupAboutToShow, m_pGrid, &CZVListCtrl::EndEdit);
    connect(m_pGrid, &CZVListCtrl::ChoicesRequested, this, &CMiscRelayDlg::OnChoicesRequested);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CMiscRelayDlg::OnCellChanged);
}

void CMiscRelayDlg::OnInitDialog()
{
    m_tables.Load(m_config, m_doc.m_relays);
    m_pGrid->setFocus();
    m_pGrid->DeleteAllItems();
    CreateColumns();
    for (int r = 0; r < CMiscRelayTables::kRowCount; ++r) {
        const int row = m_pGrid->InsertItem(r, QString::number(r + 1));
        const CMiscRelayTables::Row record = m_tables.RowOf(r);
        m_pGrid->SetCellText(row, kColName, text::ToQt(record.name), false);
        m_pGrid->SetCellText(row, kColRelay, text::ToQt(record.relay), false);
        m_pGrid->SetCellText(row, kColType, text::ToQt(record.type), false);
        // The relay held by the row, or -1 for none: "12" gives 12, and an empty text stays apart
        // from relay 0.
        m_pGrid->SetItemData(row, record.relay.empty() ? -1 : std::atoi(record.relay.c_str()));
    }
    FillTakeRelay();
}

void CMiscRelayDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const std::vector<CZVColumn> columns {
        { .widthUnits = 6, .type = CZVCellInfo::kReadOnly },
        { .title = QStringLiteral("Name"),
            .widthUnits = 25,
            .type = CZVCellInfo::kEdit,
            .limit = 8,
            .refused = CZVListCtrl::kCommaFieldRefused,
            .refusedFirst = CZVListCtrl::kLineStartRefused,
            .refusedText = CZVListCtrl::kVersionMarkRefused },
        { .title = QStringLiteral("Relay"),
            .widthUnits = 18,
            .type = CZVCellInfo::kDropDown,
            .style = CZVCellInfo::kListOnlyStyle },
        { .title = QStringLiteral("Type"),
            .widthUnits = 20,
            .type = CZVCellInfo::kDropDown,
            .style = CZVCellInfo::kListOnlyStyle },
    };
    // The widths add up to 69 units, more than kWidthUnits: 600 pixels at 10 a unit would need
    // 690. So FitUnits works out the divisor instead of 60 being passed as it is.
    m_pGrid->LayoutColumns(columns, FitUnits(columns, kWidthUnits));
}

void CMiscRelayDlg::FillTakeRelay()
{
    const CMachCtrlRec* take = CMiscRelayTables::FindTakeRelay(m_config);
    m_pEnableTake->setChecked(take != nullptr);
    m_pTakeRelay->setEnabled(take != nullptr);
    m_pTakeRelay->Fill(take ? take->GetRelayText(0) : std::string());
    // With no entry in the list there would be nothing to make current; the added empty entry is
    // then the one at index 0.
    if (take && m_pTakeRelay->count() == 0) {
        m_pTakeRelay->addItem(QString());
        m_pTakeRelay->setCurrentIndex(0);
    }
}

void CMiscRelayDlg::OnEnableTakeRelay()
{
    if (m_pEnableTake->isChecked()) {
        m_pTakeRelay->setEnabled(true);
        m_pTakeRelay->Fill(std::string());
        m_pTakeRelay->addItem(QString());
        m_pTakeRelay->setCurrentIndex(0);
    } else {
        // The claim is given up at once rather than at OK, so the relay can be offered to a grid
        // row in the meantime.
        m_pTakeRelay->Release();
        m_pTakeRelay->setEnabled(false);
    }
}

void CMiscRelayDlg::OnChoicesRequested(uint32_t cellCode, QStringList& choices)
{
    const int column = CZVListCtrl::ColumnOf(cellCode);
    if (column == kColRelay) {
        choices << CRelayChoiceCombo::FreeChoices(&m_tables.m_relays, CRelayChoiceCombo::kRelay);
    } else if (column == kColType) {
        choices << QStringLiteral("LATCH") << QStringLiteral("PULSE");
    }
}

void CMiscRelayDlg::OnCellChanged(uint32_t cellCode, const QString&)
{
    if (CZVListCtrl::ColumnOf(cellCode) != kColRelay)
        return;
    const int row = CZVListCtrl::RowOf(cellCode);
    const int held = int(m_pGrid->GetItemData(row));
    // A row that held 12 and now shows 15 calls ChangeRelay(12, "15"), and the result becomes the
    // claim held for the next change.
    m_pGrid->SetItemData(row, m_tables.ChangeRelay(held, m_pGrid->GetItemBytes(row, kColRelay)));
}

void CMiscRelayDlg::OnOK()
{
    // Ending the edit can still change a cell and, through OnCellChanged, a claim, so it comes
    // before anything is read.
    m_pGrid->EndEdit();
    std::vector<CMiscRelayTables::Row> rows;
    for (int r = 0; r < m_pGrid->GetItemCount(); ++r) {
        rows.push_back({ m_pGrid->GetItemBytes(r, kColName), m_pGrid->GetItemBytes(r, kColRelay),
            m_pGrid->GetItemBytes(r, kColType) });
    }
    CMiscRelayTables::TakeRelay take;
    take.enabled = m_pEnableTake->isChecked();
    // The box takes typed text, so the claimed relay and the text shown can differ; Commit gets
    // both.
    take.held = m_pTakeRelay->GetClaimed();
    take.text = text::FromQt(m_pTakeRelay->currentText());
    m_tables.Commit(rows, take, m_config, m_doc);
    CModalDialog::OnOK();
}
