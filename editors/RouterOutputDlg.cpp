#include "editors/RouterOutputDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/RouterPrimaryOutputRec.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// Column widths are multiples of one unit of the grids' width: the primary grid's first
// column and levels take 183 units, so every grid divides its width by that and shows its
// columns whole, in the same proportions.
constexpr int kWidthUnits = 183;
// Item data of a row that no record was filled into; 0 is a record index like any other.
constexpr qint64 kNoRecord = -1;

bool Contains(const std::string& name, const char* part)
{
    return name.find(part) != std::string::npos;
}

// A small keyer picture beside the key grid: a fill and a key signal over a background.
QPixmap KeyerPicture()
{
    QPixmap picture(64, 48);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(2, 2, 59, 43);
    painter.setBrush(Qt::white);
    painter.drawEllipse(14, 10, 36, 26);
    painter.setBrush(Qt::black);
    painter.drawEllipse(24, 17, 16, 12);
    return picture;
}

} // namespace

CRouterOutputDlg::CRouterOutputDlg(CSystemConfigTable& outputs, CDocumentData* doc, QWidget* parent)
    : CModalDialog(parent)
    , m_outputs(outputs)
    , m_doc(doc)
{
    setWindowTitle(QStringLiteral("Router Output Configuration"));
    const char* names[kGridCount] = { "primaryGrid", "keyGrid", "auxGrid" };
    for (int g = 0; g < kGridCount; ++g) {
        auto* grid = new CZVListCtrl(this);
        grid->setObjectName(text::ToQt(names[g]));
        grid->SetListId(g);
        grid->setMinimumWidth(640);
        grid->setFixedHeight(grid->HeightForRows(kRows[g]));
        m_grids[size_t(g)] = grid;
    }
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("keyerPicture"));
    picture->setPixmap(KeyerPicture());
    QPushButton* keyer = kit::Button(this, QStringLiteral("Keyer"), "keyerButton");

    auto* layout = new QGridLayout(this);
    layout->addWidget(kit::Label(this, QStringLiteral("Primary Outputs")), 0, 0);
    layout->addWidget(m_grids[kPrimary], 1, 0);
    layout->addWidget(kit::Label(this, QStringLiteral("Key Outputs")), 2, 0);
    layout->addWidget(m_grids[kKey], 3, 0);
    auto* keyerColumn = new QVBoxLayout;
    keyerColumn->addWidget(picture);
    keyerColumn->addWidget(keyer);
    keyerColumn->addStretch(1);
    layout->addLayout(keyerColumn, 3, 1);
    layout->addWidget(kit::Label(this, QStringLiteral("Aux Outputs")), 4, 0);
    layout->addWidget(m_grids[kAux], 5, 0);
    layout->addWidget(kit::OkCancel(this), 6, 0, 1, 2);
}

void CRouterOutputDlg::CreateColumns()
{
    if (m_grids[kPrimary]->GetColumnCount() == 1 + kLevelCount)
        return;
    layout()->activate(); // the grids' width decides the column widths
    const CZVColumn level { {}, 17, CZVCellInfo::kEdit, CZVCellInfo::kDefaultEditStyle, 3,
        QStringLiteral("0123456789") };
    for (int g = 0; g < kGridCount; ++g) {
        std::vector<CZVColumn> columns;
        if (g == kKey)
            columns.push_back({ text::TableText(IDS_TYPE), 30, CZVCellInfo::kReadOnly, 0, 8 });
        else
            columns.push_back({ text::TableText(IDS_NAME), 47, CZVCellInfo::kReadOnly, 0, 8 });
        for (int i = 0; i < kLevelCount; ++i) {
            columns.push_back(level);
            columns.back().title = QStringLiteral("L%1").arg(i + 1);
        }
        m_grids[size_t(g)]->LayoutColumns(columns, kWidthUnits);
        // The heading's height is known once it has its titles: every row shows whole below it.
        m_grids[size_t(g)]->setFixedHeight(m_grids[size_t(g)]->HeightForRows(kRows[g]));
    }
}

void CRouterOutputDlg::FillRow(int grid, int row, const QString& label, int index)
{
    CZVListCtrl* list = m_grids[size_t(grid)];
    if (grid == kKey)
        list->SetItemText(row, 0, label);
    else
        row = list->InsertItem(list->GetItemCount(), label);
    list->SetItemData(row, index);
    const auto* record = m_copy.m_outputs.GetAtAs<CRouterPrimaryOutputRec>(index);
    for (int i = 0; i < kLevelCount; ++i)
        list->SetCellText(row, 1 + i, text::ToQt(record->GetLevelText(i)));
}

void CRouterOutputDlg::OnInitDialog()
{
    m_copy.Load(m_outputs);
    CreateColumns();
    for (CZVListCtrl* grid : m_grids)
        grid->DeleteAllItems();
    for (int row = 0; row < kKeyRows; ++row) {
        m_grids[kKey]->InsertItem(row, QString());
        m_grids[kKey]->SetItemData(row, kNoRecord);
    }
    const int primaryLabels[] = { IDS_OUTPUT_PROGRAM, IDS_OUTPUT_PRESET, IDS_OUTPUT_PREVIEW };
    const int auxLabels[] = { IDS_OUTPUT_AUX_BUS_1, IDS_OUTPUT_AUX_BUS_2 };
    int p = 0;
    int k = 0;
    int a = 0;
    for (int i = 0; i < m_copy.m_outputs.GetSize(); ++i) {
        const std::string name = m_copy.m_outputs.GetAt(i)->GetName();
        if (Contains(name, "PR")) {
            FillRow(kPrimary, p, p < 3 ? text::TableText(primaryLabels[p]) : QString(), i);
            ++p;
        } else if (Contains(name, "KEY")) {
            // Fills go to the even rows, signals to the odd ones; the key grid has eight rows,
            // so a ninth key output is not shown (and OK leaves it as it is).
            if (k < 4)
                FillRow(kKey, 2 * k, QStringLiteral("Fill"), i);
            else if (k < kKeyRows)
                FillRow(kKey, 2 * (k - 4) + 1, QStringLiteral("Signal"), i);
            ++k;
        } else if (Contains(name, "AUX")) {
            FillRow(kAux, a, a < 2 ? text::TableText(auxLabels[a]) : QString(), i);
            ++a;
        }
    }
    m_grids[kPrimary]->setFocus();
}

void CRouterOutputDlg::OnOK()
{
    for (CZVListCtrl* grid : m_grids)
        grid->EndEdit();
    for (CZVListCtrl* grid : m_grids) {
        for (int row = 0; row < grid->GetItemCount(); ++row) {
            const qint64 index = grid->GetItemData(row);
            auto* record = index == kNoRecord ? nullptr
                                              : m_copy.m_outputs.GetAtAs<CRouterPrimaryOutputRec>(int(index));
            if (!record)
                continue;
            for (int i = 0; i < kLevelCount; ++i)
                record->SetLevelText(i, grid->GetItemBytes(row, 1 + i));
        }
    }
    m_copy.Commit(m_outputs, m_doc);
    CModalDialog::OnOK();
}
