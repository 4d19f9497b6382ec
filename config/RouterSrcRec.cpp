#include "config/RouterSrcRec.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/ColumnLine.h"
#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/FieldText.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterLevelCheck.h"
#include "config/Scan.h"

namespace {

const char kScan[] = "%8[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
                     "%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%[^,],%[^\n]\n";
const int kFieldCount = 20;
const int kOldFormFieldCount = 18;
const int kLongNameWidth = 8;
const int kShortNameWidth = 4;
// The UID columns have no width in the scan; a longer text is outside the format.
const size_t kUidLimit = 249;

// Whether normalising and fitting leave a router database name as it is: no lower-case letter,
// no blank at an end and nothing that may not begin a line, and either the column's width or
// no trailing digits to pad. Most router names are, and the pass meets every one of them on
// each open.
bool StandsInColumn(std::string_view name, int width)
{
    if (name.empty())
        return true;
    if (name.size() > size_t(width) || ascii::IsSpace(name.front()) || ascii::IsSpace(name.back())
        || CConfigRecord::IsLineStartMark(name.front())
        || (name.size() < size_t(width) && ascii::IsDigit(name.back())))
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

CRouterSrcRec::CRouterSrcRec()
{
    m_nKey = -1;
}

std::string CRouterSrcRec::FitName(std::string name, int width)
{
    const size_t fit = size_t(width);
    if (name.size() <= fit)
        return name;
    size_t stemLength = name.size();
    while (stemLength > 0 && ascii::IsDigit(name[stemLength - 1]))
        --stemLength;
    const size_t digits = name.size() - stemLength;
    if (digits == 0 || digits >= fit)
        return ascii::TrimRight(std::string_view(name).substr(0, fit));
    return name.substr(0, fit - digits) + name.substr(stemLength);
}

std::string CRouterSrcRec::ColumnName(std::string_view routerName, int width)
{
    if (StandsInColumn(routerName, width))
        return std::string(routerName);
    const std::string_view stem = width == kLongNameWidth ? LineStartName(routerName) : routerName;
    return FitName(NormalizeName(stem, width), width);
}

std::string_view CRouterSrcRec::LineStartName(std::string_view name)
{
    size_t start = 0;
    while (start < name.size() && (name[start] == ' ' || IsLineStartMark(name[start])))
        ++start;
    // A name of nothing else stays as it is: a short one is written after a blank
    // (CTextWriter::KeepRecordLine), and no source is left without a name.
    return start == name.size() ? name : name.substr(start);
}

std::string CRouterSrcRec::LongNameOf(const CPhysSrcRec& routerSource)
{
    return FitName(std::string(LineStartName(routerSource.m_strName)), kLongNameWidth);
}

std::string CRouterSrcRec::ShortNameOf(const CPhysSrcRec& routerSource)
{
    return FitName(routerSource.GetShortName(), kShortNameWidth);
}

CRouterSrcRec::CRouterSrcRec(const CPhysSrcRec& routerSource)
    : m_strShortName(ShortNameOf(routerSource))
    , m_nUid8(routerSource.m_nKey)
    , m_nUid4(routerSource.m_nKey)
{
    m_strName = LongNameOf(routerSource);
    m_nKey = routerSource.m_nKey;
    // Every level carries the router source's input, when its column holds the number.
    if (levels::Holds(routerSource.m_nKey))
        m_nLevels.fill(routerSource.m_nKey);
}

void CRouterSrcRec::Assign(const CRouterSrcRec& src)
{
    AssignBase(src);
    m_nKey = src.m_nKey;
    m_strShortName = src.m_strShortName;
    m_nLevels = src.m_nLevels;
    m_nUid8 = src.m_nUid8;
    m_nUid4 = src.m_nUid4;
}

void CRouterSrcRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strShortName);
    levels::Exchange(ar, m_nLevels);
}

int CRouterSrcRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    fieldscan::CFields<kFieldCount> fields;
    const int converted = fields.Scan(line, format);
    for (int i = kOldFormFieldCount; i < converted; ++i)
        if (!fieldtext::TrimmedWithinLimit(fields[size_t(i)], kUidLimit))
            return 0;
    m_nUid8 = m_nUid4 = m_nKey = -1;
    if (converted == kFieldCount) {
        m_nUid8 = ParseInt(fields[18], -1);
        m_nUid4 = ParseInt(fields[19], -1);
        // The key keeps the value as read; UIDs beyond the custom-name value mean none.
        m_nKey = m_nUid8;
        if (m_nUid8 > kCustomName)
            m_nUid8 = -1;
        if (m_nUid4 > kCustomName)
            m_nUid4 = -1;
    } else if (converted < kOldFormFieldCount) {
        return 0;
    }
    m_strName = fields.Text(0);
    m_strShortName = fields.Text(1);
    levels::Parse(m_nLevels, fields.data() + 2);
    return 1;
}

void CRouterSrcRec::WriteRecord(CTextWriter& out)
{
    // "%-8s,%-4s,%-4s x 16,%-4d,%-4d\n"
    CColumnLine line;
    levels::WriteNamedColumns(line, m_strName, m_strShortName, m_nLevels);
    line.Put(',');
    line.Left(m_nUid8, kShortNameWidth);
    line.Put(',');
    line.Left(m_nUid4, kShortNameWidth);
    line.Put('\n');
    out.Put(line.Text());
}

std::string CRouterSrcRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionRouterSrc);
}

void CRouterSrcRec::Record(
    CSrcNameChangeList* changes, int kind, const std::string& newLong, const std::string& newShort) const
{
    if (!changes)
        return;
    changes->emplace_back(m_nUid8, newLong, m_strName, newShort, m_strShortName, kind);
}

bool CRouterSrcRec::SynchroniseNames(
    CRouterDataFile& routerData, CSrcNameChangeList* changes, int* routerIndex, const CPhysSrcRec** found)
{
    const int index = m_nUid8 == -1 ? GetFirstLevel() : m_nUid8;
    if (index == -1)
        return false;
    const CPhysSrcRec* routerSource = routerData.GetPhysSrc(index);
    *routerIndex = index;
    *found = routerSource;
    if (!routerSource) {
        if (m_nUid8 != -1) {
            Record(changes, CSrcNameChange::kRemoved);
            return false;
        }
        m_nUid8 = kCustomName;
        return true;
    }
    std::string newLong = ColumnName(routerSource->m_strName, kLongNameWidth);
    std::string newShort = ColumnName(routerSource->GetShortName(), kShortNameWidth);
    if (m_strName == newLong && m_strShortName == newShort)
        return true;
    // A source that never carried a router source's names keeps its own from now on.
    if (m_nUid8 == -1) {
        m_nUid8 = kCustomName;
        return true;
    }
    // A router source named by blanks only gives no name, and no source is left without one: the
    // source keeps its names, and what hangs on them stays with it.
    if (newLong.empty())
        return true;
    Record(changes, CSrcNameChange::kRenamed, newLong, newShort);
    m_strName = std::move(newLong);
    m_strShortName = std::move(newShort);
    return true;
}

bool CRouterSrcRec::UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes)
{
    if (routerData) {
        // The levels mostly name the router source that the names came from: it is not looked
        // up again.
        int namesIndex = -1;
        const CPhysSrcRec* namesSource = nullptr;
        if (m_nUid8 < kCustomName && !SynchroniseNames(*routerData, changes, &namesIndex, &namesSource))
            return false;
        routerlevels::UnsetUnconfirmed(
            m_nLevels,
            [&](int index) { return index == namesIndex ? namesSource : routerData->GetPhysSrc(index); },
            [&] { Record(changes, CSrcNameChange::kLevelDropped); });
    }
    if (HasCheckedLevel())
        return true;
    Record(changes, CSrcNameChange::kRemoved);
    return false;
}
