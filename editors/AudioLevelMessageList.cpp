#include "editors/AudioLevelMessageList.h"

#include <QSignalBlocker>

#include <algorithm>

#include "editors/controls/ZVListCtrl.h"
#include "platform/TextBoundary.h"

namespace {

enum { kColLabel = 0, kColGroup = 2 };

} // namespace

CAudioLevelMessageList::CAudioLevelMessageList(
    CZVListCtrl* grid, const CAudioLevelCheck::Rules& rules, QWidget* parent)
    : QListWidget(parent)
    , m_pGrid(grid)
    , m_check(rules)
{
    setObjectName(QStringLiteral("messageList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &CAudioLevelMessageList::OnSelectionChanged);
}

std::vector<CAudioLevelRow> CAudioLevelMessageList::ReadRows() const
{
    std::vector<CAudioLevelRow> rows;
    const int count = std::min(m_pGrid->GetItemCount(), CAudioLevelCheck::kLastCheckedRow + 1);
    for (int r = 0; r < count; ++r) {
        CAudioLevelRow row;
        row.label = text::FromQt(m_pGrid->GetItemText(r, kColLabel));
        row.group = text::FromQt(m_pGrid->GetItemText(r, kColGroup));
        for (int k = 0; k < CAudioLevelCheck::kLevelCount; ++k)
            row.levels[size_t(k)]
                = text::FromQt(m_pGrid->GetItemText(r, CAudioLevelCheck::kFirstLevelColumn + k));
        rows.push_back(row);
    }
    return rows;
}

void CAudioLevelMessageList::Verify(const CConfigTable& other)
{
    Show(m_check.Verify(ReadRows(), other));
}

bool CAudioLevelMessageList::CheckRange()
{
    const CAudioLevelCheck::Result result = m_check.CheckRange(ReadRows());
    if (!result.errors)
        return true;
    Show(result);
    return false;
}

void CAudioLevelMessageList::Show(const CAudioLevelCheck::Result& result)
{
    {
        const QSignalBlocker block(this);
        clear();
        for (const std::string& message : result.messages)
            addItem(text::ToQt(message));
        if (result.select >= 0)
            setCurrentRow(result.select);
    }
    if (result.select < 0)
        return; // with no errors the grid keeps its colours
    ColourMessage(result.select);
    m_pGrid->SelectRows(-1, -1);
}

void CAudioLevelMessageList::OnSelectionChanged()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty())
        ColourMessage(row(selected.first()));
}

void CAudioLevelMessageList::ColourMessage(int index)
{
    m_pGrid->ClearCellColors();
    const QListWidgetItem* message = item(index);
    if (!message)
        return;
    for (const auto& [row, column] : m_check.SelectMessage(text::FromQt(message->text())))
        m_pGrid->SetCellColor(row, column, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText);
}
