#include "config/RouterSrcMacroRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/FieldText.h"

namespace {

// The trailing comma of the scan format is never reached; it is part of the format.
const char kScan[] = "%8[^,],%[^,],%[^,],%[^,],%[^\n],\n";

std::string KeywordText(const std::string& keyword)
{
    if (keyword == "ON")
        return "On";
    if (keyword == "OFF")
        return "Off";
    if (keyword == "BOTH")
        return "Both";
    return {};
}

} // namespace

void CRouterSrcMacroRec::Assign(const CRouterSrcMacroRec& src)
{
    AssignBase(src);
    m_strBus = src.m_strBus;
    m_strMacroNumber = src.m_strMacroNumber;
    m_strAction = src.m_strAction;
    m_strMacroState = src.m_strMacroState;
}

bool CRouterSrcMacroRec::IsEqualFields(const CRouterSrcMacroRec& other) const
{
    return m_strName == other.m_strName && m_strBus == other.m_strBus
        && m_strMacroNumber == other.m_strMacroNumber && m_strAction == other.m_strAction
        && m_strMacroState == other.m_strMacroState;
}

std::string CRouterSrcMacroRec::GetActionText() const
{
    return KeywordText(m_strAction);
}

std::string CRouterSrcMacroRec::GetMacroStateText() const
{
    return KeywordText(m_strMacroState);
}

void CRouterSrcMacroRec::SetAction(const std::string& text)
{
    m_strAction = ascii::Upper(text);
}

void CRouterSrcMacroRec::SetMacroState(const std::string& text)
{
    m_strMacroState = ascii::Upper(text);
}

void CRouterSrcMacroRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strBus);
    Exchange(ar, m_strAction);
    Exchange(ar, m_strMacroNumber);
    Exchange(ar, m_strMacroState);
}

int CRouterSrcMacroRec::ParseLine(std::string_view line, int, int)
{
    // Columns in the file: source, bus, action, macro number, macro state.
    static const CScanFormat format(kScan);
    fieldscan::CFields<5> fields;
    if (!fields.ScanAll(line, format))
        return 0;
    // The four columns after the source have no width in the scan; longer texts than a column
    // may hold are outside the format and reject the line.
    for (size_t i = 1; i < 5; ++i)
        if (!fieldtext::TrimmedWithinLimit(fields[i], fieldtext::kRestOfLineLimit))
            return 0;
    m_strName = fields.Text(0);
    m_strBus = fields.Text(1);
    m_strAction = fields.Text(2);
    m_strMacroNumber = fields.Text(3);
    m_strMacroState = fields.Text(4);
    return 1;
}

void CRouterSrcMacroRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%-8s,%-4s,%-4s,%-4s,%-4s\n", m_strName.c_str(), m_strBus.c_str(), m_strAction.c_str(),
        m_strMacroNumber.c_str(), m_strMacroState.c_str());
}

std::string CRouterSrcMacroRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionRouterSrcMacro);
}
