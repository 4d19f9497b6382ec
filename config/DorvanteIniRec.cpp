#include "config/DorvanteIniRec.h"

#include "config/AsciiText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

const char* const kExportLabel = "YORB_EXPORT";

bool IsKnownLabel(const std::string& label)
{
    return label == "SUBNET_MASK" || label == kExportLabel;
}

bool IsQuoted(std::string_view value)
{
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// A path may hold quotes and blanks of its own: quotes around the whole value are taken off, as
// around any value, but every character inside stays.
std::string ReadPath(std::string_view data)
{
    std::string_view value = ascii::TrimView(data);
    if (IsQuoted(value))
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// A path that would not read back as itself (blanks at an end, or quotes around it) is written
// inside quotes, which the reading takes off again.
std::string WrittenPath(const std::string& path)
{
    if (IsQuoted(path) || ascii::TrimView(path).size() != path.size())
        return "\"" + path + "\"";
    return path;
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
    m_strData = label == kExportLabel ? ReadPath(data) : ParseText(data, {});
    return 1;
}

void CDorvanteIniRec::WriteRecord(CTextWriter& out)
{
    const std::string data = m_strName == kExportLabel ? WrittenPath(m_strData) : m_strData;
    out.Printf("%-15s@%s\n", (m_strName + ":").c_str(), data.c_str());
}

std::string CDorvanteIniRec::GetSectionHeader() const
{
    return "[DORVANTE_INI]";
}
