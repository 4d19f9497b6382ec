#include "config/DorvanteIniRec.h"

#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

bool IsKnownLabel(const std::string& label)
{
    return label == "SUBNET_MASK" || label == "YORB_EXPORT";
}

} // namespace

CDorvanteIniRec::CDorvanteIniRec(const std::string& label, const std::string& data)
    : m_strData(data)
{
    m_strName = label;
}

void CDorvanteIniRec::Assign(const CDorvanteIniRec& src)
{
    AssignBase(src);
    m_strData = src.m_strData;
}

void CDorvanteIniRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strData);
}

int CDorvanteIniRec::ParseLine(std::string_view line, int, int)
{
    SetDefaults();
    m_strData.clear();
    std::string label, data;
    if (ScanText(line, "%[^:]: @%[^\n] \n", &label, &data) < 1)
        return 0;
    label = ParseText(label, {});
    if (!IsKnownLabel(label))
        return 0;
    m_strName = label;
    m_strData = ParseText(data, {});
    return 1;
}

void CDorvanteIniRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%-15s@%s\n", (m_strName + ":").c_str(), m_strData.c_str());
}

std::string CDorvanteIniRec::GetSectionHeader() const
{
    return "[DORVANTE_INI]";
}
