/*
 * Reads, writes, archives and compares a button's source names, location and assignment mode. The
 * mode is a number in memory, a word for GetAssignmentText and SetAssignmentText, and a letter in
 * the file.
 */
#include "config/PanelButtonRec.h"

#include "config/ConfigSection.h"
#include "config/NameChanges.h"
#include "config/ScanFormat.h"

namespace {

// Both tables are indexed by AssignMode, so their order must follow the enum: mode 1 is "Fixed"
// here and "Y" in the file.
const char* const kAssignmentTexts[] = { "Soft", "Fixed", "Auto" };
const char* const kLetters[] = { "N", "Y", "A" };

// The index of text in list, -1 when absent.
int IndexIn(const char* const (&list)[3], const std::string& text)
{
    for (int i = 0; i < 3; ++i)
        if (text == list[i])
            return i;
    return -1;
}

bool IsMode(int mode)
{
    // Guards the table look-ups, since the public field can hold any number.
    return mode >= CPanelButtonRec::kSoft && mode <= CPanelButtonRec::kAuto;
}

} // namespace

void CPanelButtonRec::Assign(const CPanelButtonRec& src)
{
    AssignButton(src);
    m_nAssignMode = src.m_nAssignMode;
}

bool CPanelButtonRec::IsEqualFields(const CPanelButtonRec& other) const
{
    return ButtonEqual(other) && m_nAssignMode == other.m_nAssignMode;
}

std::string CPanelButtonRec::GetAssignmentText() const
{
    return IsMode(m_nAssignMode) ? kAssignmentTexts[m_nAssignMode] : "";
}

void CPanelButtonRec::SetAssignmentText(const std::string& text)
{
    const int mode = IndexIn(kAssignmentTexts, text);
    if (mode >= 0)
        m_nAssignMode = mode;
}

void CPanelButtonRec::Serialize(CArchive& ar)
{
    // The order of these calls is the archive's layout, so changing it would misread stored data.
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_nAssignMode);
    Exchange(ar, m_strShortName);
    Exchange(ar, m_strLocation);
}

int CPanelButtonRec::ParseLine(std::string_view line, int, int)
{
    std::string letter;
    static const CScanFormat format("%8[^,],%4[^,],%2[^,],%1[YNA]\n");
    // For a line with eight blanks as its name; it converts three fields instead of four.
    static const CScanFormat emptyName("        ,%4[^,],%2[^,],%1[YNA]\n");
    if (!ScanButtonLine(line, format, emptyName, letter))
        return 0;
    m_nAssignMode = IndexIn(kLetters, letter);
    return 1;
}

void CPanelButtonRec::WriteRecord(CTextWriter& out)
{
    WriteButtonLine(out, IsMode(m_nAssignMode) ? kLetters[m_nAssignMode] : "");
}

std::string CPanelButtonRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionPanelButton);
}

bool CPanelButtonRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    // With EmptyNames, Apply never asks for removal, so this returns true even when the source is
    // gone.
    return namechanges::Apply(changes, { &m_strName }, &m_strShortName, namechanges::OnRemoved::EmptyNames);
}
