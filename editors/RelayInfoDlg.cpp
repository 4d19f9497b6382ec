/*
 * Lists the relay points in use in a table the user can only look at. The constructor builds the
 * empty list, and OnInitDialog collects the rows from the relay table when the dialog opens, then
 * sizes the columns and adds one item per row. The table is held by reference, so it must outlive
 * the dialog.
 */
#include "editors/RelayInfoDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/model/RelayInfoRows.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// Column widths are multiples of the list's client width divided by this.
constexpr int kWidthUnits = 90;
// One entry per column, in heading order. They add up to 83 of the 90 units, which leaves a margin
// at the right.
constexpr int kWidths[] = { 8, 20, 15, 40 };

} // namespace

CRelayInfoDlg::CRelayInfoDlg(const CRelayTable& relays, QWidget* parent)
    : CModalDialog(parent)
    , m_relays(relays)
    , m_pList(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Relay Information"));
    m_pList->setObjectName(QStringLiteral("relayList"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Otherwise Qt would widen the last column to fill the list and override its width from
    // kWidths.
    m_pList->header()->setStretchLastSection(false);
    m_pList->setMinimumSize(520, 320);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addWidget(kit::Ok(this));
}

void CRelayInfoDlg::OnInitDialog()
{
    m_pList->clear();
    const std::vector<CRelayInfoRow> rows = CRelayInfoRow::Collect(m_relays);
    if (rows.empty()) {
        // Zero columns and a hidden header clear headings left from an earlier opening; the path
        // below shows the header again.
        m_pList->setColumnCount(0);
        m_pList->setHeaderHidden(true);
        return;
    }
    m_pList->setHeaderHidden(false);
    m_pList->setHeaderLabels({ QStringLiteral("Relay"), QStringLiteral("Source Name"), QStringLiteral("Type"),
        QStringLiteral("Description") });
    layout()->activate(); // the list's width decides the column widths
    // Integer division rounds down, so the columns never outgrow the viewport: at 500 pixels a
    // unit is 5, and the columns take 40, 100, 75 and 200.
    const int unit = m_pList->viewport()->width() / kWidthUnits;
    for (int c = 0; c < 4; ++c)
        m_pList->setColumnWidth(c, kWidths[c] * unit);
    for (const CRelayInfoRow& row : rows) {
        m_pList->addTopLevelItem(new QTreeWidgetItem({ QString::number(row.number), text::ToQt(row.user),
            text::ToQt(row.type), text::ToQt(row.description) }));
    }
}
