#pragma once

#include <QIcon>

#include <functional>
#include <string>
#include <vector>

#include "editors/model/CellDistribution.h"

class CConfigRecord;
class CMultiTree;
class QStyle;
class QTreeWidgetItem;

// The items of a router's names tree: the router at the root, its groups below it and each
// group's entries (sources or destinations) below those. Every item knows what it stands for
// and a number that its dialog gives it (a group's key or place, an entry's place in its
// table), so that a selection can be read back as the names it picks.
class CNamesTreeItems {
public:
    explicit CNamesTreeItems(const QStyle* style);

    // The root, named after the router; the caller adds it to its tree.
    QTreeWidgetItem* Root(const std::string& routerName) const;
    // A group's item, added under root.
    QTreeWidgetItem* Group(QTreeWidgetItem* root, const std::string& name, int number) const;
    // An entry's item, shown as "name (short name)"; the caller adds it to its group.
    QTreeWidgetItem* Entry(const std::string& name, const std::string& shortName, int number) const;

    // The number of item when it stands for an entry, else -1.
    static int EntryNumber(const QTreeWidgetItem* item);
    // The selected items of tree as picks, in display order: a group picks groupNames(its
    // number), an entry the name of the record entry(its number) gives (nothing when it gives
    // none), the root nothing.
    static std::vector<CTreePick> SelectedPicks(const CMultiTree& tree,
        const std::function<std::vector<std::string>(int)>& groupNames,
        const std::function<const CConfigRecord*(int)>& entry);

private:
    enum Kind : int { kRoot = 0, kGroup = 1, kEntry = 2 };
    static constexpr int kKindRole = 0x0100; // Qt::UserRole
    static constexpr int kNumberRole = 0x0101;

    static void Tag(QTreeWidgetItem* item, Kind kind, int number);
    static Kind KindOf(const QTreeWidgetItem* item);
    static int NumberOf(const QTreeWidgetItem* item);

    QIcon m_rootIcon;
    QIcon m_groupIcon;
    QIcon m_entryIcon;
};
