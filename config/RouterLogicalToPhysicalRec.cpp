/*
 * Converts the level mapping between its array, a text line of sixteen four-character columns, and
 * the archive. A new record starts as the identity. ParseLine fills the array only after all
 * sixteen columns have scanned, so a rejected line leaves the mapping as it was.
 */
#include "config/RouterLogicalToPhysicalRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/FieldScan.h"

namespace {

// The comma after the sixteenth conversion comes too late to alter the number of converted
// columns, so a line from kWrite, which ends without it, still scans in full.
const char kScan[] = "%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
                     "%4[^,],%4[^,],%4[^,],%4[^,],\n";
const char kWrite[] = "%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s\n";

} // namespace

CRouterLogicalToPhysicalRec::CRouterLogicalToPhysicalRec()
{
    for (int i = 0; i < levels::kCount; ++i)
        m_nPhysLevels[size_t(i)] = i;
}

void CRouterLogicalToPhysicalRec::Assign(const CRouterLogicalToPhysicalRec& src)
{
    m_nPhysLevels = src.m_nPhysLevels;
}

void CRouterLogicalToPhysicalRec::SetPhysicalLevel(int i, int value)
{
    // An index outside 0 to 15 is ignored; the value is stored as given.
    if (i >= 0 && i < levels::kCount)
        m_nPhysLevels[size_t(i)] = value;
}

void CRouterLogicalToPhysicalRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    levels::Exchange(ar, m_nPhysLevels);
}

int CRouterLogicalToPhysicalRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    fieldscan::CFields<levels::kCount> fields;
    if (!fields.ScanAll(line, format))
        return 0;
    levels::Parse(m_nPhysLevels, fields.data());
    return 1;
}

void CRouterLogicalToPhysicalRec::WriteRecord(CTextWriter& out)
{
    // Unmapped levels are written as "-001", which reads back as -1.
    std::array<std::string, levels::kCount> fields;
    for (int i = 0; i < levels::kCount; ++i)
        fields[size_t(i)] = ascii::Format("%04d", m_nPhysLevels[size_t(i)]);
    fieldscan::Print(out, kWrite, fields);
}

std::string CRouterLogicalToPhysicalRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionRouterLogicalToPhysical);
}
