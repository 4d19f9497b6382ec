/*
 * Carries an audio source editor's grid through the level check and shows the outcome. Grid texts
 * are read into rows, the check turns them into messages, and selecting a message colours the
 * cells that the check names for it. The check object is kept between these steps, because a
 * selection made later is resolved through it. The remaining functions set up what surrounds the
 * grid: its columns, cell rules and dialog layout.
 */
#include "editors/AudioLevelMessageList.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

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

void CAudioLevelMessageList::SetOpenedFromOther(const std::string& connector, int level)
{
    // These values live in the check itself, so they must be set before ShowOpenedFromOther, which
    // does nothing while the flag is off.
    m_check.m_bOpenedFromOther = true;
    m_check.m_strConnector = connector;
    m_check.m_nLevel = level;
}

void CAudioLevelMessageList::ShowOpenedFromOther(QPushButton* otherButton, const CConfigTable& other)
{
    if (!m_check.m_bOpenedFromOther)
        return;
    otherButton->hide();
    if (!m_check.m_strConnector.empty())
        Verify(other);
}

void CAudioLevelMessageList::LayOut(QDialog* dialog, std::initializer_list<QPushButton*> commands)
{
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : commands)
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(kit::OkCancel(dialog));

    auto* layout = new QVBoxLayout(dialog);
    // The stretch factor gives the grid the extra height when the dialog grows.
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(this);
    layout->addLayout(buttons);
}

std::vector<CZVColumn> CAudioLevelMessageList::Columns(int nameWidth, int groupWidth, int levelWidth)
{
    std::vector<CZVColumn> columns {
        { {}, 9, CZVCellInfo::kReadOnly },
        { text::TableText(IDS_NAME), nameWidth, CZVCellInfo::kAskParent },
        { text::TableText(IDS_INPUT_GROUP), groupWidth, CZVCellInfo::kAskParent },
    };
    // The levels follow three fixed columns, so L1 has index 3 here. ReadRows finds them through
    // kFirstLevelColumn, and the two must agree.
    for (int k = 0; k < CAudioLevelCheck::kLevelCount; ++k)
        columns.push_back({ QStringLiteral("L%1").arg(k + 1), levelWidth, CZVCellInfo::kAskParent });
    return columns;
}

void CAudioLevelMessageList::NameCell(CZVCellInfo& info)
{
    info.type = CZVCellInfo::kEdit;
    info.style = CZVCellInfo::kDefaultEditStyle;
    info.limit = 8;
    info.nameMode = 1;
    info.refused = CZVListCtrl::kCommaFieldRefused;
    info.refusedFirst = CZVListCtrl::kLineStartRefused; // the name begins its line
}

void CAudioLevelMessageList::LevelCell(CZVCellInfo& info)
{
    info.type = CZVCellInfo::kEdit;
    info.style = CZVCellInfo::kDefaultEditStyle;
    // Two digits allow 0 to 99 to be typed; narrowing that range is left to the check.
    info.limit = 2;
    info.allowed = QStringLiteral("0123456789");
}

std::vector<CAudioLevelRow> CAudioLevelMessageList::ReadRows() const
{
    std::vector<CAudioLevelRow> rows;
    // kLastCheckedRow is an index, hence the + 1 to make it a count; grid rows beyond it are not
    // read.
    const int count = std::min(m_pGrid->GetItemCount(), CAudioLevelCheck::kLastCheckedRow + 1);
    for (int r = 0; r < count; ++r) {
        CAudioLevelRow row;
        row.label = m_pGrid->GetItemBytes(r, kColLabel);
        row.group = m_pGrid->GetItemBytes(r, kColGroup);
        for (int k = 0; k < CAudioLevelCheck::kLevelCount; ++k)
            row.levels[size_t(k)] = m_pGrid->GetItemBytes(r, CAudioLevelCheck::kFirstLevelColumn + k);
        rows.push_back(row);
    }
    return rows;
}

void CAudioLevelMessageList::Verify(const CConfigTable& other)
{
    // A level still being typed (Alt+V presses Verify without taking the focus) is checked too.
    m_pGrid->EndEdit();
    Show(m_check.Verify(ReadRows(), other));
}

bool CAudioLevelMessageList::CheckRange()
{
    const CAudioLevelCheck::Result result = m_check.CheckRange(ReadRows());
    // Returning before Show keeps the earlier messages and cell colours in place.
    if (!result.errors)
        return true;
    Show(result);
    return false;
}

void CAudioLevelMessageList::Show(const CAudioLevelCheck::Result& result)
{
    {
        // Blocked signals keep clear and setCurrentRow from reaching OnSelectionChanged halfway
        // through the refill. The colouring is done once below, after the block has ended.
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
    // The selection can also become empty, and then the present colours stay.
    if (!selected.isEmpty())
        ColourMessage(row(selected.first()));
}

void CAudioLevelMessageList::ColourMessage(int index)
{
    // Clearing comes before the lookup, so an index without an item still removes the colours of
    // the previous message.
    m_pGrid->ClearCellColors();
    const QListWidgetItem* message = item(index);
    if (!message)
        return;
    // The cells are looked up by the message's text, so items must show the check's messages
    // unaltered; a prefix or numbering added in Show would break the match.
    for (const auto& [row, column] : m_check.SelectMessage(text::FromQt(message->text())))
        m_pGrid->SetCellColor(row, column, CZVListCtrl::kErrorBackground, CZVListCtrl::kErrorText);
}
