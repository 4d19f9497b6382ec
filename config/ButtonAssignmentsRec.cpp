#include "config/ButtonAssignmentsRec.h"

#include <array>

#include "config/AsciiText.h"
#include "config/FieldScan.h"
#include "config/SourceChanges.h"
#include "config/TextWriter.h"

CButtonAssignmentsRec::CButtonAssignmentsRec(const std::string& name, const std::string& assignmentText)
{
    m_strName = name;
    SetAssignmentText(assignmentText);
}

std::string CButtonAssignmentsRec::GetAssignmentText() const
{
    if (m_strAssignment == "Y")
        return "Fixed";
    if (m_strAssignment == "N")
        return "Soft";
    if (m_strAssignment == "A")
        return "Auto";
    return {};
}

void CButtonAssignmentsRec::SetAssignmentText(const std::string& text)
{
    m_strAssignment = text == "Fixed" ? "Y" : text == "Auto" ? "A" : "N";
}

void CButtonAssignmentsRec::Assign(const CButtonAssignmentsRec& src)
{
    AssignBase(src);
    m_strAssignment = src.m_strAssignment;
    m_strShortName = src.m_strShortName;
    m_strLocation = src.m_strLocation;
}

void CButtonAssignmentsRec::SetDefaults() { *this = CButtonAssignmentsRec(); }

void CButtonAssignmentsRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strAssignment);
    Exchange(ar, m_strShortName);
    Exchange(ar, m_strLocation);
}

int CButtonAssignmentsRec::ParseLine(const std::string& line, int, int)
{
    // A line that starts with a comma has an empty name; only fixed or soft are taken then.
    std::array<std::string, 4> f;
    if (!fieldscan::ScanAll(line, "%8[^,],%4[^,],%2[^,],%1[YNAyna]\n", f, "        ,%4[^,],%2[^,],%1[YNyn]\n"))
        return 0;
    m_strName = ParseText(f[0], {});
    m_strShortName = f[1];
    m_strLocation = f[2];
    m_strAssignment = ascii::Upper(ParseText(f[3], {}));
    return 1;
}

void CButtonAssignmentsRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%-8s,%-4s,%-2s,%-1s\n", m_strName.c_str(), m_strShortName.c_str(), m_strLocation.c_str(),
        m_strAssignment.c_str());
}

std::string CButtonAssignmentsRec::GetSectionHeader() const { return "{BUTTON_ASSIGNMENTS}"; }

bool CButtonAssignmentsRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    if (!sourcechanges::Follow(changes, m_strName, &m_strShortName)) {
        m_strName.clear();
        m_strShortName.clear();
    }
    return true;
}
