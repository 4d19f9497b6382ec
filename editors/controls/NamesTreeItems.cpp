/*
 * Builds tagged items for a names tree and turns a selection back into picks. Tag stores a kind
 * and a number in an item's column 0 data, and KindOf and NumberOf read them back, so the shown
 * text is never parsed. SelectedPicks walks the tree's selection and hands the numbers to the
 * caller's callbacks, which supply the names.
 */
#include "editors/controls/NamesTreeItems.h"

#include <QStyle>
#include <QTreeWidgetItem>

#include "config/ConfigRecord.h"
#include "editors/controls/MultiTree.h"
#include "platform/TextBoundary.h"

CNamesTreeItems::CNamesTreeItems(const QStyle* style)
    : m_rootIcon(style->standardIcon(QStyle::SP_ComputerIcon))
    , m_groupIcon(style->standardIcon(QStyle::SP_DirIcon))
    , m_entryIcon(style->standardIcon(QStyle::SP_FileIcon))
{
}

QTreeWidgetItem* CNamesTreeItems::Root(const std::string& routerName) const
{
    auto* root = new QTreeWidgetItem(QStringList { text::ToQt(routerName) });
    root->setIcon(0, m_rootIcon);
    Tag(root, kRoot, 0);
    return root;
}

QTreeWidgetItem* CNamesTreeItems::Group(QTreeWidgetItem* root, const std::string& name, int number) const
{
    auto* group = new QTreeWidgetItem(root, QStringList { text::ToQt(name) });
    group->setIcon(0, m_groupIcon);
    Tag(group, kGroup, number);
    return group;
}

QTreeWidgetItem* CNamesTreeItems::Entry(
    const std::string& name, const std::string& shortName, int number) const
{
    auto* entry = new QTreeWidgetItem(QStringList { text::ToQt(name + " (" + shortName + ")") });
    entry->setIcon(0, m_entryIcon);
    Tag(entry, kEntry, number);
    return entry;
}

int CNamesTreeItems::EntryNumber(const QTreeWidgetItem* item)
{
    return item && KindOf(item) == kEntry ? NumberOf(item) : -1;
}

std::vector<CTreePick> CNamesTreeItems::SelectedPicks(const CMultiTree& tree,
    const std::function<std::vector<std::string>(int)>& groupNames,
    const std::function<const CConfigRecord*(int)>& entry)
{
    // Picks are not merged: a selected group and a selected entry below it give two picks.
    std::vector<CTreePick> picks;
    for (QTreeWidgetItem* item = tree.GetFirstSelectedItem(); item; item = tree.GetNextSelectedItem(item)) {
        switch (KindOf(item)) {
        case kGroup:
            picks.push_back({ CTreePick::kGroup, groupNames(NumberOf(item)) });
            break;
        case kEntry:
            // A null record drops the pick altogether, whereas the root case still adds one, with
            // an empty name list.
            if (const CConfigRecord* record = entry(NumberOf(item)))
                picks.push_back({ CTreePick::kEntry, { record->GetName() } });
            break;
        default:
            picks.push_back({ CTreePick::kRoot, {} });
            break;
        }
    }
    return picks;
}

void CNamesTreeItems::Tag(QTreeWidgetItem* item, Kind kind, int number)
{
    item->setData(0, kKindRole, int(kind));
    // The root's number is ignored, and NumberOf would read 0 there, a value a group or entry may
    // also have. Check the kind first, as EntryNumber does.
    if (kind != kRoot)
        item->setData(0, kNumberRole, number);
}

CNamesTreeItems::Kind CNamesTreeItems::KindOf(const QTreeWidgetItem* item)
{
    // An item without a tag reads as 0, which is kRoot.
    return Kind(item->data(0, kKindRole).toInt());
}

int CNamesTreeItems::NumberOf(const QTreeWidgetItem* item)
{
    return item->data(0, kNumberRole).toInt();
}
