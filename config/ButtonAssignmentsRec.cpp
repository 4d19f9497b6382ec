/*
 * Stores one button's assignment as a single letter and converts it to and from display words and
 * file lines. Scanning and writing of the line go through the button base class, with this class
 * supplying the formats and the letter, while UpdateReferences hands renames and removals to
 * namechanges.
 */
#include "config/ButtonAssignmentsRec.h"

#include "config/AsciiText.h"
#include "config/NameChanges.h"
#include "config/ScanFormat.h"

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
    m_strAssignment.assign(1, text == "Fixed" ? 'Y' : text == "Auto" ? 'A' : 'N');
}

void CButtonAssignmentsRec::Assign(const CButtonAssignmentsRec& src)
{
    AssignButton(src);
    m_strAssignment = src.m_strAssignment;
}

void CButtonAssignmentsRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strAssignment);
    Exchange(ar, m_strShortName);
    Exchange(ar, m_strLocation);
}

int CButtonAssignmentsRec::ParseLine(std::string_view line, int, int)
{
    // A line that starts with a comma has an empty name; only fixed or soft are taken then.
    std::string letter;
    static const CScanFormat format("%8[^,],%4[^,],%2[^,],%1[YNAyna]\n");
    // A %8[^,] conversion needs at least one character, so an empty name takes a format without a
    // name column.
    static const CScanFormat emptyName("        ,%4[^,],%2[^,],%1[YNyn]\n");
    if (!ScanButtonLine(line, format, emptyName, letter))
        return 0;
    // The scan takes either case, but GetAssignmentText compares capitals, so y must be stored as
    // Y.
    m_strAssignment = ascii::Upper(letter);
    return 1;
}

void CButtonAssignmentsRec::WriteRecord(CTextWriter& out)
{
    WriteButtonLine(out, m_strAssignment);
}

std::string CButtonAssignmentsRec::GetSectionHeader() const
{
    return "{BUTTON_ASSIGNMENTS}";
}

bool CButtonAssignmentsRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    // Both names go into one call so that the long and the short name change together.
    return namechanges::Apply(changes, { &m_strName }, &m_strShortName, namechanges::OnRemoved::EmptyNames);
}
