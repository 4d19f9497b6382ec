#include "config/VideoFormatMiscRec.h"

#include "config/LabelValueLine.h"

namespace {

const char kEnabled[] = "ENABLED";

}  // namespace

CVideoFormatMiscRec::CVideoFormatMiscRec(const std::string& keyword, const std::string& value)
    : m_strValue(value)
{
    m_strName = keyword;
}

bool CVideoFormatMiscRec::IsEnabled() const { return m_strName == kEnabled && m_strValue == "TRUE"; }

void CVideoFormatMiscRec::SetEnabled(bool enabled)
{
    if (m_strName == kEnabled)
        m_strValue = enabled ? "TRUE" : "FALSE";
}

void CVideoFormatMiscRec::Assign(const CVideoFormatMiscRec& src)
{
    AssignBase(src);
    m_strValue = src.m_strValue;
}

void CVideoFormatMiscRec::SetDefaults() { *this = CVideoFormatMiscRec(); }

void CVideoFormatMiscRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strValue);
}

int CVideoFormatMiscRec::ParseLine(const std::string& line, int, int)
{
    std::string keyword;
    std::string value;
    if (!CLabelValueLine::Read(line, CLabelValueLine::kWordLabel, &keyword, &value) || keyword != kEnabled)
        return 0;
    m_strName = keyword;
    m_strValue = value;
    return 1;
}

void CVideoFormatMiscRec::WriteRecord(CTextWriter& out) { CLabelValueLine::Write(out, m_strName, m_strValue); }

std::string CVideoFormatMiscRec::GetSectionHeader() const { return "{MISC}"; }
