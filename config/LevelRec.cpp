/*
 * Reads and writes one router level as a line of six comma-separated columns and supplies the
 * fixed level names from string resources. Parsing scans into temporaries and stores them only
 * when all six converted, so a rejected line leaves the record as it was.
 */
#include "config/LevelRec.h"

#include "config/Scan.h"
#include "config/TextWriter.h"
#include "res/StringTable.h"

namespace {

// Entry 0 is level 1; FixedName indexes this array directly, so the order must stay the level
// order.
const int kFixedNames[CLevelRec::kFixedNameCount]
    = { IDS_ROUTER_LEVEL_1, IDS_ROUTER_LEVEL_2, IDS_ROUTER_LEVEL_3, IDS_ROUTER_LEVEL_4, IDS_ROUTER_LEVEL_5,
          IDS_ROUTER_LEVEL_6, IDS_ROUTER_LEVEL_7, IDS_ROUTER_LEVEL_8 };

} // namespace

std::string CLevelRec::FixedName(int index)
{
    return index >= 0 && index < kFixedNameCount ? strings::Get(kFixedNames[index]) : std::string();
}

CLevelRec::CLevelRec(int key, const std::string& name)
{
    m_nKey = key;
    m_strName = name;
}

void CLevelRec::Assign(const CLevelRec& src)
{
    AssignBase(src);
    m_nKey = src.m_nKey;
    m_nAttr = src.m_nAttr;
    m_strInput = src.m_strInput;
    m_nRouter = src.m_nRouter;
    m_nFollow = src.m_nFollow;
}

int CLevelRec::ParseLine(std::string_view line, int, int)
{
    std::string index, name, attr, input, router, follow;
    if (ScanText(
            line, "%[^,],%[^,],%[^,],%[^,],%[^,],%[^,\n]\n", &index, &name, &attr, &input, &router, &follow)
        != 6)
        return 0;
    m_nKey = ParseInt(index, 0);
    m_strName = ParseText(name, {});
    m_nAttr = ParseInt(attr, 0);
    m_strInput = ParseText(input, {});
    m_nRouter = ParseInt(router, 0);
    m_nFollow = ParseInt(follow, 0);
    return 1;
}

void CLevelRec::WriteRecord(CTextWriter& out)
{
    // Empty texts are padded to twenty blanks, which gives the column scan in ParseLine characters
    // to convert; it then trims them back to empty.
    out.Printf("%-6d,%-20s,%-6d,%-20s,%-6d,%d\n", m_nKey, m_strName.c_str(), m_nAttr, m_strInput.c_str(),
        m_nRouter, m_nFollow);
}

std::string CLevelRec::GetSectionHeader() const
{
    return "[LEVEL_TABLE]";
}
