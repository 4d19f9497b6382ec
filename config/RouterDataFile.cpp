/*
 * Holds the router database in ten tables and finds, fills, copies and writes them through two
 * static lists. A header goes through kSections to an element type id, the read mask decides
 * whether that section is wanted, and GetTable finds the member with that id; writing walks
 * kTableMembers under a separate write mask. The masks must therefore be set before a load or a
 * save. Look-ups by key scan a table, except that physical sources go through a CSourceIndex while
 * one is in force.
 */
#include "config/RouterDataFile.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "config/LevelRec.h"
#include "config/PhysDstRec.h"
#include "config/PhysSrcRec.h"

namespace {

// IsSelected uses the id as the position in kSections, so entry i must describe id i. The mask bit
// is independent of that position: kGroupNames4 is id 1 but has bit 8.
struct SectionInfo {
    int id;
    const char* header;
    uint32_t maskBit;
};

// Each section's header and its bit in the read and write masks, by element type id. The bits
// follow the member order, except that REVISION and FORMAT have 512 and 256.
const SectionInfo kSections[CRouterDataTable::kKindCount] = {
    { CRouterDataTable::kGroupNames, "[GROUP_NAMES_TABLE]", 1 },
    { CRouterDataTable::kGroupNames4, "[GROUP_NAMES4_TABLE]", 8 },
    { CRouterDataTable::kSrcNameExtension, "[SRC_NAME_EXTENSION]", 2 },
    { CRouterDataTable::kDstNameExtension, "[DST_NAME_EXTENSION]", 4 },
    { CRouterDataTable::kLevels, "[LEVEL_TABLE]", 16 },
    { CRouterDataTable::kPhysDst, "[PHYS_DST_TABLE]", 32 },
    { CRouterDataTable::kPhysSrc, "[PHYS_SRC_TABLE]", 64 },
    { CRouterDataTable::kControllers, "[RZ_7]", 128 },
    { CRouterDataTable::kRevision, "[REVISION]", 512 },
    { CRouterDataTable::kFormat, "[FORMAT]", 256 },
};

} // namespace

// The member tables in declaration order: the order in which the file is written.
CRouterDataTable CRouterDataFile::*const CRouterDataFile::kTableMembers[CRouterDataTable::kKindCount] = {
    &CRouterDataFile::m_groupNames,
    &CRouterDataFile::m_srcNameExtension,
    &CRouterDataFile::m_dstNameExtension,
    &CRouterDataFile::m_groupNames4,
    &CRouterDataFile::m_levels,
    &CRouterDataFile::m_physDst,
    &CRouterDataFile::m_physSrc,
    &CRouterDataFile::m_controllers,
    &CRouterDataFile::m_revision,
    &CRouterDataFile::m_format,
};

const std::string CRouterDataFile::kStartTag = "[DATASTORE]";
const std::string CRouterDataFile::kEndTag = "[END_INI]";
const std::string CRouterDataFile::kDefaultFileName = "YORBEXPORT.TXT";

CRouterDataFile::CRouterDataFile() = default;

bool CRouterDataFile::Load(const std::string& path)
{
    return Load(path, kStartTag, kEndTag);
}

CRouterDataTable* CRouterDataFile::GetTable(int id)
{
    // The members are not in id order, so the table is found by its element type and not by
    // position: id 1 is the fourth member.
    for (auto member : kTableMembers)
        if ((this->*member).GetElementType() == id)
            return &(this->*member);
    return nullptr;
}

const CRouterDataTable* CRouterDataFile::GetTable(int id) const
{
    // The cast only shares the search; the other overload changes nothing.
    return const_cast<CRouterDataFile*>(this)->GetTable(id);
}

bool CRouterDataFile::IsSelected(int id, uint32_t mask) const
{
    // The range test must come first, because FindSectionId answers -1 for an unknown header and
    // that would index outside kSections. A mask of 96 (32 + 64) selects physical destinations and
    // sources.
    return id >= 0 && id < CRouterDataTable::kKindCount && (mask & kSections[id].maskBit) != 0;
}

bool CRouterDataFile::Parse(
    const char* text, size_t length, const std::string& startTag, const std::string& endTag)
{
    // Every table is emptied, even those the read mask leaves out, so no records of an earlier
    // load stay beside the new ones.
    for (auto member : kTableMembers)
        (this->*member).RemoveAll();
    const bool result = CConfigFile::Parse(text, length, startTag, endTag);
    // Done whatever the result, so the default levels are there after a failed parse too.
    EnsureDefaultLevels();
    return result;
}

int CRouterDataFile::FindSectionId(const std::string& header) const
{
    for (const SectionInfo& s : kSections)
        if (header == s.header)
            return s.id;
    return -1;
}

CConfigTable* CRouterDataFile::GetSectionTable(const std::string& header)
{
    const int id = FindSectionId(header);
    return IsSelected(id, m_nOptionWord1) ? GetTable(id) : nullptr;
}

void CRouterDataFile::EnsureDefaultLevels()
{
    // Levels from the file win, since only absent keys are added. If the file has levels 1 and 3,
    // then 2 and 4 onwards are appended behind them. Keys start at 1 but the fixed names at 0,
    // hence k - 1.
    for (int k = 1; k <= CLevelRec::kFixedNameCount; ++k)
        if (!m_levels.GetByKey(k))
            m_levels.Add(CLevelRec(k, CLevelRec::FixedName(k - 1)));
}

int CRouterDataFile::GetRevision() const
{
    return m_revision.GetSize() > 0 ? m_revision.GetKeyAt(0) : 0;
}

CPhysSrcRec* CRouterDataFile::GetPhysSrc(int index) const
{
    // While an index is in force its answer is final: a null from it is not followed by a scan.
    if (m_pPhysSrcIndex)
        return m_pPhysSrcIndex->Find(index);
    return static_cast<CPhysSrcRec*>(m_physSrc.GetByKey(index));
}

namespace {

// Tables up to this size are scanned: building an index costs more than it saves.
constexpr int kSmallestIndexedTable = 16;

} // namespace

CRouterDataFile::CSourceIndex::CSourceIndex(const CRouterDataFile& routerData)
    : m_routerData(routerData)
{
    // An index already held (a pass within a pass) stays the one in force.
    const CRouterDataTable& sources = routerData.m_physSrc;
    // Returning here leaves m_held false, so this object's destructor does not disturb an outer
    // index.
    if (routerData.m_pPhysSrcIndex || sources.GetSize() <= kSmallestIndexedTable)
        return;
    // The records lie apart: the one some way ahead is fetched while this one's key is read.
    constexpr size_t kAhead = 64;
    const auto& records = sources.Records();
    int64_t lowest = INT64_MAX, highest = INT64_MIN;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i + kAhead < records.size() && records[i + kAhead])
            __builtin_prefetch(&records[i + kAhead]->m_nKey);
        if (const auto& record = records[i]) {
            lowest = std::min<int64_t>(lowest, record->m_nKey);
            highest = std::max<int64_t>(highest, record->m_nKey);
        }
    }
    const int64_t span = highest - lowest + 1;
    // A direct table is used while it needs at most four slots per record plus 64. With 20 records
    // the limit is 144: keys 100 to 240 span 141 and go direct, with key 103 in slot 3, while keys
    // 1 to 200 go to the map.
    if (lowest <= highest && span <= 4 * int64_t(sources.GetSize()) + 64) {
        m_lowestKey = lowest;
        m_dense.assign(size_t(span), nullptr);
        for (const auto& record : sources.Records()) {
            // A null record borrows slot 0 just to give the reference a target; the test below
            // keeps it from being written.
            CPhysSrcRec*& slot = m_dense[size_t(record ? record->m_nKey - lowest : 0)];
            // Filling only an empty slot keeps the first record of a duplicate key, as the table's
            // scan would.
            if (record && !slot)
                slot = static_cast<CPhysSrcRec*>(record.get());
        }
    } else {
        m_byKey.reserve(size_t(sources.GetSize()));
        for (const auto& record : sources.Records())
            if (record)
                m_byKey.emplace(record->m_nKey, static_cast<CPhysSrcRec*>(record.get()));
    }
    // Published last, when the index is complete. The pointer is mutable, so this works on a const
    // database.
    routerData.m_pPhysSrcIndex = this;
    m_held = true;
}

CRouterDataFile::CSourceIndex::~CSourceIndex()
{
    if (m_held)
        m_routerData.m_pPhysSrcIndex = nullptr;
}

CPhysSrcRec* CRouterDataFile::CSourceIndex::Find(int key) const
{
    // An empty direct table means the map was filled, as a direct table has at least one slot.
    if (!m_dense.empty()) {
        // Computed in 64 bits, so that a key far from the lowest cannot overflow before the range
        // test.
        const int64_t at = int64_t(key) - m_lowestKey;
        return at >= 0 && at < int64_t(m_dense.size()) ? m_dense[size_t(at)] : nullptr;
    }
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second;
}

CPhysDstRec* CRouterDataFile::GetPhysDst(int index) const
{
    return static_cast<CPhysDstRec*>(m_physDst.GetByKey(index));
}

CLevelRec* CRouterDataFile::GetLevel(int level) const
{
    // The cast is unchecked and relies on the table's element type, which makes its records
    // CLevelRec; GetPhysDst and GetPhysSrc rely on theirs in the same way.
    return static_cast<CLevelRec*>(m_levels.GetByKey(level));
}

CRouterDataFile& CRouterDataFile::Assign(const CRouterDataFile& src)
{
    AssignBase(src);
    m_strRouterName = src.m_strRouterName;
    // The index pointer is not copied, because a CSourceIndex belongs to the one database it was
    // built on.
    for (auto member : kTableMembers)
        (this->*member).Assign(src.*member);
    return *this;
}

void CRouterDataFile::WriteSections(CTextWriter& out)
{
    for (auto member : kTableMembers)
        if (IsSelected((this->*member).GetElementType(), m_nOptionWord2))
            (this->*member).WriteSection(out);
}
