/*
 * Reads and writes macro lines, which come in two shapes told apart by the action column.
 * ParseLine scans and stores the first two columns and, because IsDescription looks at the stored
 * action, only then hands the whole line to ParseDescription or ParseStatement, which scan it
 * again from its start. WriteRecord makes the same choice, so fields belonging to the other shape
 * are not written.
 */
#include "config/MacroRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

std::string CMacroRec::GetNumberText() const
{
    return std::to_string(m_nNumber);
}

void CMacroRec::SetNumberText(const std::string& text)
{
    m_nNumber = ascii::AtoI(text);
}

void CMacroRec::Assign(const CMacroRec& src)
{
    // Only this class's own fields are copied; nothing of the base record is.
    m_nNumber = src.m_nNumber;
    m_strAction = src.m_strAction;
    m_strArea = src.m_strArea;
    m_strFcn = src.m_strFcn;
    m_strValue = src.m_strValue;
    m_strState = src.m_strState;
    m_strText8 = src.m_strText8;
    m_strDescription = src.m_strDescription;
}

void CMacroRec::SetDefaults()
{
    *this = CMacroRec();
}

void CMacroRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    // The order here is the archive's layout, so moving or adding a field changes how stored
    // documents are read.
    Exchange(ar, m_nNumber);
    for (std::string* field :
        { &m_strAction, &m_strArea, &m_strFcn, &m_strValue, &m_strState, &m_strText8, &m_strDescription })
        Exchange(ar, *field);
}

int CMacroRec::ParseLine(std::string_view line, int, int)
{
    std::string number;
    std::string action;
    if (ScanText(line, "%4[^,],%4[^,],", &number, &action) != 2)
        return 0;
    m_nNumber = ParseInt(number, 0);
    m_strAction = ParseText(action, {});
    return IsDescription() ? ParseDescription(line) : ParseStatement(line);
}

int CMacroRec::ParseDescription(std::string_view line)
{
    std::string number;
    std::string action;
    std::string description;
    if (ScanText(line, "%4[^,],%4[^,],%[^\n]\n", &number, &action, &description) != 3)
        return 0;
    m_strDescription = ParseText(description, {});
    return fieldtext::WithinLimit({ m_strDescription }, fieldtext::kRestOfLineLimit) ? 1 : 0;
}

int CMacroRec::ParseStatement(std::string_view line)
{
    std::string f[7];
    // Only the first four columns are required; a line that ends after the function leaves f[4] to
    // f[6] empty.
    if (ScanText(line, "%4[^,],%4[^,],%12[^,],%12[^,],%12[^,],%4[^,],%8[^\n]\n", &f[0], &f[1], &f[2], &f[3],
            &f[4], &f[5], &f[6])
        < 4)
        return 0;
    m_strArea = ParseText(f[2], {});
    m_strFcn = ParseText(f[3], {});
    m_strValue = ParseText(f[4], {});
    m_strState = ParseText(f[5], {});
    m_strText8 = ParseText(f[6], {});
    return 1;
}

void CMacroRec::WriteRecord(CTextWriter& out)
{
    if (IsDescription()) {
        out.Printf("%-4d,%-4s,%s\n", m_nNumber, m_strAction.c_str(), m_strDescription.c_str());
        return;
    }
    // The widths pad with blanks but do not cut: number 7 is written as "7" and three blanks.
    out.Printf("%-4d,%-4s,%-12s,%-12s,%-12s,%-4s,%-8s\n", m_nNumber, m_strAction.c_str(), m_strArea.c_str(),
        m_strFcn.c_str(), m_strValue.c_str(), m_strState.c_str(), m_strText8.c_str());
}

std::string CMacroRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionMacro);
}
