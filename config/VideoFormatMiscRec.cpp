/*
 * Reads and switches a video format's enabled flag, which counts only while the record's name is
 * the expected keyword.
 */
#include "config/VideoFormatMiscRec.h"

namespace {

const char kEnabled[] = "ENABLED";

} // namespace

CVideoFormatMiscRec::CVideoFormatMiscRec()
    : CLabelValueRec({}, "FALSE")
{
}

bool CVideoFormatMiscRec::IsEnabled() const
{
    return m_strName == kEnabled && m_strValue == "TRUE";
}

void CVideoFormatMiscRec::SetEnabled(bool enabled)
{
    if (m_strName == kEnabled)
        m_strValue = enabled ? "TRUE" : "FALSE";
}

int CVideoFormatMiscRec::ParseLine(std::string_view line, int, int)
{
    std::string keyword;
    std::string value;
    // Both parts go into locals first, so a line that is refused leaves the record as it was.
    if (!ReadLabelLine(line, kWordLabel, &keyword, &value) || keyword != kEnabled)
        return 0;
    m_strName = keyword;
    m_strValue = value;
    return 1;
}

std::string CVideoFormatMiscRec::GetSectionHeader() const
{
    return "{MISC}";
}
