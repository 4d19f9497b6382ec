#include "config/AudioModeRec.h"

#include "config/FieldScan.h"

namespace {

// The second column is a connector column that modes do not use: skipped on reading, but it
// must hold one to four characters; written as four blanks.
const char kScan[] = "%8[^,],%*4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
                     "%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^\n]\n";
const char kWrite[] = "%-8s,    ,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,"
                      "%-4s,%-4s\n";

} // namespace

CAudioModeRec::CAudioModeRec(const std::string& name, const int32_t (&values)[8])
    : m_nLevels(levels::FirstEight(values))
{
    m_strName = name;
}

void CAudioModeRec::Assign(const CAudioModeRec& src)
{
    AssignBase(src);
    m_nLevels = src.m_nLevels;
}

void CAudioModeRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    levels::Exchange(ar, m_nLevels);
}

int CAudioModeRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    fieldscan::CFields<1 + levels::kCount> fields;
    if (!fields.ScanAll(line, format))
        return 0;
    m_strName = fields.Text(0);
    levels::Parse(m_nLevels, fields.data() + 1);
    return 1;
}

void CAudioModeRec::WriteRecord(CTextWriter& out)
{
    std::array<std::string, 1 + levels::kCount> fields;
    fields[0] = m_strName;
    for (int i = 0; i < levels::kCount; ++i)
        fields[size_t(1 + i)] = GetLevelText(i);
    fieldscan::Print(out, kWrite, fields);
}
