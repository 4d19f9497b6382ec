#pragma once

#include <array>
#include <string>
#include <vector>

#include "editors/model/PhysSrcIndex.h"
#include "editors/model/RouterSourceTables.h"

class CPhysSrcRec;
class CRouterDataFile;
class CRouterSrcRec;
class CSystemConfigFile;

// The record rules of the router sources editor that works with a router database: level cells
// hold router source names, a name that a router source bears brings that source in, custom
// names can be synchronised with the router sources they use. It works on the shared working
// copies (CRouterSourceTables, key-input buttons included) and keeps one placeholder record,
// a blank source that stands for the editor's blank last row. Record indexes never move while
// the editor is open: sources that go away stay in the table as deleted blanks.
class CRouterSourceTreeTables {
public:
    static constexpr int kLevelCount = 8; // logical levels 1 to 8 have columns

    CRouterSourceTreeTables(CRouterSourceTables& tables, const CRouterDataFile& routerData);

    // Takes the working copies out of config (and relays) and the level map of its first
    // logical-to-physical record, then appends the placeholder.
    void Load(const CSystemConfigFile& config, const CRelayTable& relays);
    // Drops the placeholder and writes the copies back (CRouterSourceTables::Commit).
    void Commit(CSystemConfigFile& config, CDocumentData& doc);

    CRouterSourceTables& Tables() const { return m_tables; }
    const CPhysSrcIndex& RouterSources() const { return m_index; }
    int Placeholder() const { return m_nPlaceholder; }
    // The placeholder becomes an ordinary source (it took a name) or is taken out (sorting);
    // a new one is appended. Returns its index.
    int NewPlaceholder();
    // The placeholder leaves the table's content (it stays as a deleted blank).
    void DropPlaceholder();

    // The physical level (0 to 15) of logical level i (0 to 7), -1 when unmapped.
    int PhysicalLevel(int i) const;
    bool AnyLevelMapped() const;
    // The heading of logical level i: the router database's level name, else the fixed name.
    std::string LevelHeading(int i) const;
    // What a level cell shows: the router source the level refers to, when it has an input on
    // the level's physical level.
    std::string LevelText(const CRouterSrcRec& source, int i) const;
    // The text a router source name gives a level cell: the name when a router source bears it
    // and has an input on the level's physical level, else empty.
    std::string LevelTextOfName(const std::string& name, int i) const;
    // A level cell's text taken into the record: the router source of that name becomes the
    // level (TRUE); an empty text or a name no router source bears unsets it (FALSE). A level
    // already on a router source of that name keeps it.
    bool TakeLevelText(CRouterSrcRec& source, int i, const std::string& text);

    // Brings router source routerSource into the row of record index: refused (returns -1)
    // when another source already bears its name; otherwise the record is removed everywhere
    // and a new source made from the router source is appended. Returns the new index.
    int InsertRouterSource(int index, const CPhysSrcRec& routerSource);
    // The name of a source typed into its Name cell, not empty and not its own: the source
    // takes it as a custom name and everything that follows the source is renamed.
    void TakeCustomName(CRouterSrcRec& source, const std::string& name);
    // Removes a source and what hangs on its name (CRouterSourceTables::RemoveSource).
    void RemoveSource(int index) { m_tables.RemoveSource(index); }

    struct CSyncedName {
        int index;
        std::string oldName;
    };
    // Every source with a custom name takes the names of the router source its first level
    // uses, and its index as UID8 and key; renames follow. Returns the sources renamed.
    std::vector<CSyncedName> SynchronizeNames();

    // Orders sources a and b by a grid column as CRouterSourceTables::Compare does, except that
    // level columns (3 to 10) compare the names of the router sources the levels refer to,
    // without regard to case (an unset level or an unknown source counts as the empty name).
    int Compare(int column, int a, int b) const;

    // The router sources a double-click or a drop brings in, in order, by name.
    std::vector<std::string> GroupNames(int groupKey) const;

private:
    std::string ReferredName(const CRouterSrcRec& source, int i) const;
    // The router source's name when it exists on the physical level logical level i maps to;
    // "" for none, an unmapped level or a router source not on it.
    std::string ShownOnLevel(const CPhysSrcRec* routerSource, int i) const;

    CRouterSourceTables& m_tables;
    CPhysSrcIndex m_index;
    std::array<int, kLevelCount> m_physical {};
    int m_nPlaceholder = -1;
};
