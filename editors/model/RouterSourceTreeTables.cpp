/*
 * Edits router sources by name while the records store keys: m_index turns a level's key into a
 * router source name for display and a typed name back into a key. Load comes first, because it
 * fills the level map and appends the placeholder; Commit drops the placeholder before the tables
 * are written. Renames and removals go through the shared CRouterSourceTables, so that the records
 * hanging on a name follow its rules.
 */
#include "editors/model/RouterSourceTreeTables.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/LevelRec.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterLevelCheck.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"

namespace {

// Columns 3 to 10 are logical levels 0 to 7: column 5 is level 2.
constexpr int kFirstLevelColumn = 3;
// LevelHeading passes any index below kLevelCount to FixedName, so there must be a fixed name for
// each.
static_assert(CRouterSourceTreeTables::kLevelCount <= CLevelRec::kFixedNameCount);

} // namespace

CRouterSourceTreeTables::CRouterSourceTreeTables(
    CRouterSourceTables& tables, const CRouterDataFile& routerData)
    : m_tables(tables)
    , m_index(routerData)
{
    // Zero is a valid physical level, so unmapped has to be set explicitly.
    m_physical.fill(-1);
}

void CRouterSourceTreeTables::Load(const CSystemConfigFile& config, const CRelayTable& relays)
{
    m_tables.Load(config, relays, true);
    const auto* map = config.GetRecordAs<CRouterLogicalToPhysicalRec>(kSectionRouterLogicalToPhysical, 0);
    for (int i = 0; i < kLevelCount; ++i) {
        const int physical = routerlevels::PhysicalLevel(map, i);
        // Anything outside 0 to 15 becomes -1 here, so later code need only test for -1.
        m_physical[size_t(i)] = physical >= 0 && physical < 16 ? physical : -1;
    }
    m_nPlaceholder = -1;
    NewPlaceholder();
}

void CRouterSourceTreeTables::Commit(CSystemConfigFile& config, CDocumentData& doc)
{
    // This also leaves m_nPlaceholder at -1: editing on after a commit needs NewPlaceholder or
    // Load first.
    DropPlaceholder();
    m_tables.Commit(config, doc);
}

int CRouterSourceTreeTables::NewPlaceholder()
{
    // The former placeholder is not touched. It lives on as an ordinary source unless
    // DropPlaceholder ran before.
    m_nPlaceholder = m_tables.m_sources.Add(CRouterSrcRec());
    return m_nPlaceholder;
}

void CRouterSourceTreeTables::DropPlaceholder()
{
    if (CRouterSrcRec* placeholder = m_tables.Source(m_nPlaceholder)) {
        placeholder->SetName({});
        placeholder->SetDeleted(true);
    }
    m_nPlaceholder = -1;
}

int CRouterSourceTreeTables::PhysicalLevel(int i) const
{
    return i >= 0 && i < kLevelCount ? m_physical[size_t(i)] : -1;
}

bool CRouterSourceTreeTables::AnyLevelMapped() const
{
    return std::any_of(m_physical.begin(), m_physical.end(), [](int p) { return p != -1; });
}

std::string CRouterSourceTreeTables::LevelHeading(int i) const
{
    if (i < 0 || i >= kLevelCount)
        return {};
    const int physical = PhysicalLevel(i);
    // The map counts physical levels from 0, GetLevel from 1: physical level 0 asks for level 1. A
    // level the database lacks falls through to the fixed name.
    if (const CLevelRec* level = physical == -1 ? nullptr : m_index.RouterData().GetLevel(physical + 1))
        return level->GetName();
    return CLevelRec::FixedName(i);
}

std::string CRouterSourceTreeTables::LevelText(const CRouterSrcRec& source, int i) const
{
    if (i < 0 || i >= kLevelCount)
        return {};
    return ShownOnLevel(m_index.ByKey(source.m_nLevels[size_t(i)]), i);
}

std::string CRouterSourceTreeTables::LevelTextOfName(const std::string& name, int i) const
{
    return ShownOnLevel(m_index.ByName(name), i);
}

std::string CRouterSourceTreeTables::ShownOnLevel(const CPhysSrcRec* routerSource, int i) const
{
    const int physical = PhysicalLevel(i);
    if (!routerSource || physical == -1 || routerSource->GetLevel(physical) == -1)
        return {};
    return routerSource->GetName();
}

bool CRouterSourceTreeTables::TakeLevelText(CRouterSrcRec& source, int i, const std::string& text)
{
    if (i < 0 || i >= kLevelCount)
        return false;
    int32_t& level = source.m_nLevels[size_t(i)];
    // A level on a router source of that name keeps it: another source of the same name must
    // not take its place when the cell merely shows it again.
    if (const CPhysSrcRec* held = text.empty() ? nullptr : m_index.ByKey(level);
        held && held->GetName() == text)
        return true;
    // A router source whose index the level's column cannot hold is no input: the saved line
    // would not be read back.
    if (const CPhysSrcRec* routerSource = m_index.ByName(text);
        routerSource && levels::Holds(routerSource->GetKey())) {
        level = routerSource->GetKey();
        return true;
    }
    // The old input is lost even when the text was merely unknown: a level on key 12 ends at -1.
    level = -1;
    return false;
}

int CRouterSourceTreeTables::InsertRouterSource(int index, const CPhysSrcRec& routerSource)
{
    const CRouterSrcRec* own = m_tables.Source(index);
    // The name the new source would bear, as its column holds it.
    const std::string name = CRouterSrcRec::LongNameOf(routerSource);
    // The row's own name is exempt, or bringing the same router source in again would find the row
    // itself and be refused.
    const bool ownName = own && own->GetName() == name;
    if (!name.empty() && !ownName && m_tables.m_sources.FindByName(name))
        return -1;
    // The refusal above comes before any change, so -1 leaves the tables as they were. After this
    // branch there is no placeholder until NewPlaceholder is called.
    if (index == m_nPlaceholder) {
        DropPlaceholder();
    } else {
        m_tables.RemoveSource(index);
    }
    return m_tables.m_sources.Add(CRouterSrcRec(routerSource));
}

void CRouterSourceTreeTables::TakeCustomName(CRouterSrcRec& source, const std::string& name)
{
    if (name.empty() || name == source.GetName())
        return;
    m_tables.RenameSource(source, name);
    // This mark is what makes SynchronizeNames pick the source up later.
    source.m_nUid8 = CRouterSrcRec::kCustomName;
}

std::vector<CRouterSourceTreeTables::CSyncedName> CRouterSourceTreeTables::SynchronizeNames()
{
    std::vector<CSyncedName> synced;
    std::vector<CRouterSourceTables::CRename> renames;
    for (int i = 0; i < m_tables.m_sources.GetSize(); ++i) {
        CRouterSrcRec* source = m_tables.Source(i);
        if (!source || source->IsDeleted() || source->m_nUid8 < CRouterSrcRec::kCustomName)
            continue;
        const CPhysSrcRec* routerSource = m_index.ByKey(source->GetFirstLevel());
        if (!routerSource)
            continue;
        const std::string oldName = source->GetName();
        const std::string newName = CRouterSrcRec::LongNameOf(*routerSource);
        // A router source of blanks gives no name, and a source may not be without one: the
        // source stays as it is, with its name and what hangs on it, as for no router source.
        if (newName.empty())
            continue;
        // Renames are collected and run together: with A becoming B and B becoming A, single
        // renames would find each name still borne and leave the records behind. The pointers hold
        // because no source is added or removed before RenameSources.
        renames.push_back({ source, newName });
        source->SetShortName(CRouterSrcRec::ShortNameOf(*routerSource));
        source->m_nUid8 = routerSource->GetKey();
        source->SetKey(routerSource->GetKey());
        // A source that already bears the router source's name is listed too, with oldName equal
        // to its present name.
        synced.push_back({ i, oldName });
    }
    m_tables.RenameSources(renames);
    return synced;
}

std::string CRouterSourceTreeTables::ReferredName(const CRouterSrcRec& source, int i) const
{
    // The index is not checked here; Compare has done so. The physical level is ignored, so a
    // source sorts by its name even where LevelText shows nothing.
    const CPhysSrcRec* routerSource = m_index.ByKey(source.m_nLevels[size_t(i)]);
    return routerSource ? routerSource->GetName() : std::string();
}

int CRouterSourceTreeTables::Compare(int column, int a, int b) const
{
    const int i = column - kFirstLevelColumn;
    if (i < 0 || i >= kLevelCount)
        return m_tables.Compare(column, a, b);
    const CRouterSrcRec* first = m_tables.Source(a);
    const CRouterSrcRec* second = m_tables.Source(b);
    if (!first || !second)
        return 0;
    const int order = ascii::CompareNoCase(ReferredName(*first, i), ReferredName(*second, i));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::vector<std::string> CRouterSourceTreeTables::GroupNames(int groupKey) const
{
    std::vector<std::string> names;
    // Positions without a record are skipped, so the list can be shorter than the group.
    for (int position : m_index.GroupSources(groupKey))
        if (const CPhysSrcRec* source = m_index.At(position))
            names.push_back(source->GetName());
    return names;
}
