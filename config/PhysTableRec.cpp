/*
 * Reads and writes router table lines of 21 comma-separated columns, five fixed ones and 16
 * levels. ParseLine stores a level as the entry's own key or -1, while the text carries only a
 * mark, so the key has to be parsed before the levels.
 */
#include "config/PhysTableRec.h"

#include "config/AsciiText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

// Columns 1 to 5 are INDEX, NAME, SHORT, GRPID and GRPID4; the level columns follow.
enum { kFixedColumns = 5, kColumns = kFixedColumns + CPhysTableRec::kLevelCount };

} // namespace

CPhysTableRec::CPhysTableRec()
{
    // -1 means absent; levels left at 0 would be written as "T".
    m_nLevel.fill(-1);
}

CPhysTableRec::CPhysTableRec(
    const std::string& name, const std::string& shortName, int key, const Levels& levels)
    : m_strShort(shortName)
    , m_nLevel(levels)
{
    m_strName = name;
    m_nKey = key;
}

void CPhysTableRec::Assign(const CPhysTableRec& src)
{
    AssignBase(src);
    m_nKey = src.m_nKey;
    m_nGroupId = src.m_nGroupId;
    m_strShort = src.m_strShort;
    m_nLevel = src.m_nLevel;
    m_nGroupId4 = src.m_nGroupId4;
}

int CPhysTableRec::ParseLine(std::string_view line, int, int)
{
    std::array<std::string, kColumns> c;
    const int fields = ScanText(line,
        "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],"
        "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,]\n",
        &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10], &c[11], &c[12], &c[13],
        &c[14], &c[15], &c[16], &c[17], &c[18], &c[19], &c[20]);
    if (fields != kColumns)
        return 0;
    m_nKey = ParseInt(c[0], 0);
    m_strName = ParseText(c[1], {});
    m_strShort = ParseText(c[2], {});
    m_nGroupId = ParseInt(c[3], 0);
    m_nGroupId4 = ParseInt(c[4], 0);
    // With key 12, "T" gives 12 and any other text gives -1. Trim matters for the last column too,
    // since %[^,] does not stop at the line end.
    for (size_t i = 0; i < kLevelCount; ++i)
        m_nLevel[i] = ascii::Trim(c[kFixedColumns + i]) == "T" ? m_nKey : -1;
    return 1;
}

void CPhysTableRec::WriteRecord(CTextWriter& out)
{
    out.Printf(
        "%-6d,%-20s,%-8s,%-6d,%-6d", m_nKey, m_strName.c_str(), m_strShort.c_str(), m_nGroupId, m_nGroupId4);
    // An absent level is written as a blank because %[^,] needs at least one character to match.
    for (int32_t level : m_nLevel)
        out.Printf(",%s", level != -1 ? "T" : " ");
    out.Printf("\n");
}
